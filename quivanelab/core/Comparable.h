#pragma once

// An order between objects of one kind.

namespace qv {

template <typename T> class Comparable {
public:
    virtual ~Comparable() = default;

    /// Below 0 when this comes before `other`, 0 when neither comes first, above 0 when it comes after.
    virtual int compareTo(T other) const = 0;
};

} // namespace qv
