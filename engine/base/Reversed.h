#pragma once

// A range's elements from last to first, for a range-based for. It stands in for the standard reverse view,
// which clang before 16 cannot compile against the standard library of GCC 12; the fuzzing build uses clang.
//
//     for (Node* child : reversed(children))

#include <iterator>
#include <utility>

namespace engine {

/// Holds a reference to an lvalue range and a copy of a temporary one.
template <class Range> class Reversed {
public:
    explicit Reversed(Range&& range) : range_(std::forward<Range>(range)) {}

    auto begin() const { return std::rbegin(range_); }
    auto end() const { return std::rend(range_); }

private:
    Range range_;
};

template <class Range> Reversed<Range> reversed(Range&& range) {
    return Reversed<Range>(std::forward<Range>(range));
}

} // namespace engine
