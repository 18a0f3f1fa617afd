#pragma once
// The thread that draws large movie frames.
#include <functional>

namespace qm {

// Runs draw on a thread of the global pool and returns once it is done;
// called from the window's thread.
// Every frame goes to the same pool thread for as long as frames keep
// coming: the pool hands work to its longest idle thread, so frames handed
// to it in turn would go round all of its threads, and each would load the
// fonts, glyphs and stack the frames need, a set a thread. On a pool thread
// the raster engine keeps a frame's fills whole instead of splitting them
// among the pool.
void DrawOnPoolThread(const std::function<void()>& draw);

}  // namespace qm
