#pragma once

// Shows another layout file inside this one, and takes its size.

#include "quivanelab/uiedit/UEComponent.h"

namespace qv_uiedit {

class UEFileNode : public UEComponent {
public:
    /// The nested layout's root, or null.
    UERoot* getContent() const { return content_; }

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;

protected:
    /// Shows the nested layout's root, in the root's size. The node stays empty unless it is a `UERoot`.
    void showContent(engine::Node* content);

private:
    engine::Ref<UERoot> content_;
};

} // namespace qv_uiedit
