#pragma once

// The device's own alert, for faults that the game has no screen for.

#include <string>

namespace engine {

/// Logs the message and has the host show it. Returns at once; any thread may call it.
void showMessageBox(const std::string& text, const std::string& title);

} // namespace engine
