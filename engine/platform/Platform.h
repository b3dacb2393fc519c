#pragma once

// The kinds of device that the engine runs on, as the host reports them.

namespace engine {

enum class Platform {
    /// A desktop computer, with a window or headless.
    Desktop = 0,
    /// A phone of the other mobile system, which shows the design area as it is.
    WindowsPhone = 2,
    Android = 3,
    /// A tablet whose keyboard has a key that hides it.
    Tablet = 5,
};

} // namespace engine
