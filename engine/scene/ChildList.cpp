/*
 * Implements copy-on-write child lists kept sorted by z order. Copying a list shares its storage,
 * and the first change to a shared list gives it a private copy with its own references, so a loop
 * over the other copy is undisturbed. Insert, erase and reorder all take that step first.
 */
#include "engine/scene/ChildList.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

/// Holds one reference to each node. Lists share it until one of them is changed.
struct ChildList::Storage {
    explicit Storage(const std::vector<Node*>& initial) : nodes(initial) {
        for (const Node* node : nodes)
            node->retain();
    }
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    ~Storage() {
        for (const Node* node : nodes)
            node->release();
    }

    std::vector<Node*> nodes;
};

const std::vector<Node*>& ChildList::nodes() const {
    static constinit const std::vector<Node*> kNone;
    return storage_ ? storage_->nodes : kNone;
}

std::vector<Node*>& ChildList::nodesToChange() {
    // A list without storage has a use count of 0, so it gets its first storage here too.
    if (storage_.use_count() != 1)
        storage_ = std::make_shared<Storage>(nodes());
    return storage_->nodes;
}

void ChildList::insert(Node* child) {
    auto& children = nodesToChange();
    child->retain();
    children.insert(std::ranges::upper_bound(children, child->getZOrder(), {}, &Node::getZOrder), child);
}

void ChildList::erase(Node* child) {
    // The storage is unshared by now, so this gives up only this list's reference; other lists
    // keep theirs.
    if (std::erase(nodesToChange(), child) != 0)
        child->release();
}

size_t ChildList::indexOf(const Node* child) const {
    const auto& children = nodes();
    // Iterator pairs rather than a subrange, which clang's view of the standard library cannot take here.
    const auto [first, last] =
        std::equal_range(children.begin(), children.end(), child, [](const Node* left, const Node* right) {
            return left->getZOrder() < right->getZOrder();
        });
    // The range can miss a child whose z order changed before it was moved, hence the full search.
    // An absent child gives the list's size.
    const auto found = std::find(first, last, child);
    return size_t((found != last ? found : std::ranges::find(children, child)) - children.begin());
}

void ChildList::reorder(size_t index) {
    auto& children = nodesToChange();
    const auto child = children.begin() + ptrdiff_t(index);
    const int zOrder = (*child)->getZOrder();
    if (child != children.begin() && zOrder < child[-1]->getZOrder()) {
        // With z orders 1, 2, 3 and a last child changed from 5 to 2, this finds the 3, and the
        // rotation gives 1, 2, 2, 3 with the moved child third.
        const auto to = std::ranges::upper_bound(children.begin(), child, zOrder, {}, &Node::getZOrder);
        std::rotate(to, child, child + 1);
    } else {
        // A child that is already in place finds child + 1 here, and the rotation then changes
        // nothing.
        const auto to = std::ranges::upper_bound(child + 1, children.end(), zOrder, {}, &Node::getZOrder);
        std::rotate(child, child + 1, to);
    }
}

} // namespace engine
