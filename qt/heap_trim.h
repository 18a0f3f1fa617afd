#pragma once
// Gives the memory the window has let go of back to the system.
#include <QSize>

namespace qm {

// A picture or widget of this many pixels or more is a screen's worth: its
// memory is worth giving back once it is put away.
inline bool IsLarge(QSize px) {
  constexpr qint64 kLargeBytes = 256 * 1024;  // twice a card on a full-HD screen
  return qint64(px.width()) * px.height() * 4 >= kLargeBytes;
}

// Shortly after a large part of the window has been put away (and the one
// shown in its place painted), the allocator returns its free pages: the
// pictures of one screen are freed among long-lived small blocks, and the
// allocator would otherwise keep their pages for good. Calls made before
// then are answered together.
void TrimHeapSoon();

// Lets the threads that paint movie frames allocate from the main thread's
// heap, not one heap of their own each: what a frame frees is then reused
// by the next, and trimmed with the rest. Done as the program loads, before
// any thread starts.
void ShareOneHeap();

// Lets the threads of the global pool end a second after their last task.
// The raster engine splits a large fill among them, so a screen drawn
// anew starts them all, and each keeps the stack it touched until it ends;
// left to the pool they would idle for half a minute first.
void EndIdlePoolThreadsSoon();

// Blocks of this size or more that the heap has no free room for are mapped
// apart from it, and given back to the system the moment they are freed.
constexpr int kLargeBlockBytes = 256 * 1024;

// Holds the size above which blocks are mapped apart at kLargeBlockBytes,
// from now on. Call at start, before the first pictures are drawn.
void MapLargeBlocks();

}  // namespace qm
