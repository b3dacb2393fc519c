#pragma once

// The way to remember a unit. The server may remove one at any moment, so a plain `Unit*` is good only
// until the current call returns.

#include <cstddef>
#include <memory>

namespace quivane {

/// A pointer that turns null when its unit leaves the scene or is destroyed. It keeps nothing alive, and
/// `T` may be incomplete wherever the pointer is only held or read.
///
///     UnitRef<Npc> keeper_;
///     if (keeper_) title->setString(keeper_->getNpcName());
template <typename T> class UnitRef {
public:
    UnitRef() = default;
    UnitRef(std::nullptr_t) {}
    UnitRef(T* unit) : unit_(unit) {
        if (unit)
            presence_ = unit->presence();
    }

    T* get() const { return presence_.expired() ? nullptr : unit_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    void reset() { *this = nullptr; }

private:
    T* unit_ = nullptr;
    std::weak_ptr<const void> presence_;
};

} // namespace quivane
