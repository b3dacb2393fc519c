#include "Classes/app/CloseChild.h"

#include "engine/action/Actions.h"

namespace quivane {

namespace act = engine::act;

CloseChild* CloseChild::create() {
    return engine::create<CloseChild>();
}

void CloseChild::closeChild(engine::Node* node, void* data, CloseChildListner* listener, bool remove) {
    if (!node)
        return;
    const engine::Ref closer(create());
    closer->node_ = node;
    closer->data_ = data;
    closer->listener_ = listener;
    closer->remove_ = remove;
    node->addChild(closer);
    node->runAction(act::sequence(act::scaleTo(0, 0), act::call([closer] { closer->close(); })));
}

void CloseChild::close() {
    // The closer stays a child of the node and goes with it, unless the node's children were taken first.
    const engine::Ref node(node_);
    if (listener_)
        listener_->closed(data_);
    if (remove_)
        node->removeFromParent();
    else
        node->setScale(1);
}

} // namespace quivane
