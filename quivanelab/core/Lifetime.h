// A member that lets others point at its owner without owning it: their pointers expire with the owner.
#pragma once

#include <memory>

namespace qv {

template <typename Owner> class Lifetime {
public:
    explicit Lifetime(Owner* owner) : self_(owner, [](Owner*) {}) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Locking the pointer does not keep the owner alive.
    std::weak_ptr<Owner> watch() const { return self_; }

private:
    std::shared_ptr<Owner> self_;
};

} // namespace qv
