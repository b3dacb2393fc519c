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
    /// Reads the nested file. The node stays empty unless the answer is a `UERoot`.
    virtual engine::Node* createContent(UIEdit& reader, const std::string& name);

private:
    engine::Ref<UERoot> content_;
};

} // namespace qv_uiedit
