#pragma once

// The C heap under the game.

namespace engine {

/// Gives what the game has freed and the allocator still keeps back to the system, so that the process's
/// resident size is what the game holds, as a phone's memory figures count it. A few milliseconds on a large
/// heap: for the moments when the game lets go of memory, not for every frame.
void releaseFreedHeap();

} // namespace engine
