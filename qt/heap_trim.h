#pragma once
// Gives the memory the window has let go of back to the system.
namespace qm {

// Shortly after a large part of the window has been put away (and the one
// shown in its place painted), the allocator returns its free pages: the
// pictures of one screen are freed among long-lived small blocks, and the
// allocator would otherwise keep their pages for good. Calls made before
// then are answered together.
void TrimHeapSoon();

}  // namespace qm
