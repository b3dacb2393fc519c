#pragma once

// Closes a node one frame later, so that it can be closed from inside its own touch or action handler.

#include "engine/base/WeakListener.h"
#include "engine/scene/Node.h"

namespace quivane {

class CloseChildListner {
public:
    virtual void closed(void* /*data*/) {}

protected:
    ~CloseChildListner() = default;
};

class CloseChild : public engine::Node {
public:
    static CloseChild* create();

    /// At the next frame `listener`, if any, is given `data`; then `node` is removed, or without `remove`
    /// has its scale set back to 1. A listener that goes first is not told.
    static void closeChild(engine::Node* node, void* data, CloseChildListner* listener, bool remove);

private:
    void close();

    /// The node to close. The close step is an action of that node, so it runs only while the node lives.
    engine::Node* node_ = nullptr;
    void* data_ = nullptr;
    engine::WeakListener<CloseChildListner> listener_;
    bool remove_ = false;
};

} // namespace quivane
