#pragma once

// What the panels of the event maps share: a layout over the map that lets every touch through to it, and
// the server's notices that count down.

#include <initializer_list>
#include <string>

namespace engine {
class Node;
}

namespace quivane {

class Layout;
class NetPackage;

/// Opens the layout on `owner` with the touches of its main root, of "totalcontainers" and of `canvases` off,
/// so that a touch beside the panel's buttons reaches the map.
[[nodiscard]] bool openEventPanel(Layout& layout, engine::Node& owner, const std::string& path,
                                  std::initializer_list<const char*> canvases = {});

/// A line over the map with the time left filled into the pattern's placeholder, above the title if any.
void showTimedNotice(const std::string& pattern, float seconds, const std::string& title = {});

/// Reads u32 seconds and a text, whose part after its first "<br/>" is the title; nothing when it is short.
void showTitledNotice(NetPackage& package);

} // namespace quivane
