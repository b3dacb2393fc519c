#pragma once

// The shell's device services as far as a desktop has them. Brightness, camera, album, voice and
// notifications stay undefined, so calls to them fail as they would with a shell that lacks them.

#include <cstdint>

namespace desktop {

class DesktopHost;

void defineDeviceServices(DesktopHost& host);

/// The free space under the writable directory.
int32_t freeKilobytes();

} // namespace desktop
