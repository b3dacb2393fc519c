#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// A node's children, back to front, as they were when the list was taken. Taking one costs no copy, and it
/// keeps its nodes alive, so a loop over it may add, remove and reorder children freely.
class ChildList {
public:
    auto begin() const { return nodes().begin(); }
    auto end() const { return nodes().end(); }
    auto rbegin() const { return nodes().rbegin(); }
    auto rend() const { return nodes().rend(); }

    size_t size() const { return nodes().size(); }
    bool empty() const { return nodes().empty(); }

    /// Null past the end.
    Node* operator[](size_t index) const { return index < size() ? nodes()[index] : nullptr; }

private:
    friend class Node;
    struct Storage;

    const std::vector<Node*>& nodes() const;
    std::vector<Node*>& nodesToChange();

    /// Retains the child and puts it behind the last one whose z order is not above its own.
    void insert(Node* child);
    void erase(Node* child);
    /// Where a child stands, found by its z order.
    size_t indexOf(const Node* child) const;
    /// Moves the child at `index`, whose z order has just changed, behind the last other child whose z order
    /// is not above its new one, as an erase and an insert would. Only the children in between shift.
    void reorder(size_t index);

    std::shared_ptr<Storage> storage_;
};

} // namespace engine
