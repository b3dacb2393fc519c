#pragma once

namespace quivane {

/// The audio code cannot play from a package: this writes the sounds that the mounted "/sound/soundlist.txt"
/// names into the writable root, unless they are there or among the assets at their listed size.
void processSoundFile();

} // namespace quivane
