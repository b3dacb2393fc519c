#pragma once

// Shows another layout file inside this one, and takes its size.

#include "quivanelab/uiedit/UEComponent.h"

namespace qv_uiedit {

class UEFileNode : public UEComponent {
public:
    /// The nested layout's root, or null.
    UERoot* getContent() const { return content_; }
    /// Reads the nested file with the reader: its top component, or null.
    engine::Node* createContent(UIEdit& reader, const std::string& name);

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;

protected:
    /// The node clips nothing, takes no touches itself, lets its children take them and shows no background.
    void becomeHolder();
    /// Keeps the answer as the content, and takes its size, only when it is a `UERoot`.
    void adoptContent(engine::Node* answer);

private:
    engine::Ref<UERoot> content_;
};

} // namespace qv_uiedit
