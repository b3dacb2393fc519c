#pragma once

// The place of a single listener. It is not owned, and one that is destroyed is no longer called. GL thread
// only.

#include "quivanelab/core/ListenerSlot.h"

namespace quivane {

/// The base of a listener interface whose implementer is kept in a `ListenerSlot`.
using SlotListener = qv::SlotListener;
template <typename Listener> using ListenerSlot = qv::ListenerSlot<Listener>;

} // namespace quivane
