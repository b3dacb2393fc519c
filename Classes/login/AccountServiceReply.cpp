/*
 * Parses the reply once and looks values up among the children of its root; without a root, every
 * lookup finds nothing.
 */
#include "Classes/login/AccountServiceReply.h"

#include "quivanelab/core/Strings.h"
#include "quivanelab/core/XMLNode.h"

namespace quivane {

AccountServiceReply::AccountServiceReply(std::string_view xml) : root_(qv::XMLNode::parseFromText(xml)) {}

// Defined here because deleting the root needs the complete `XMLNode`.
AccountServiceReply::~AccountServiceReply() = default;

std::optional<std::string> AccountServiceReply::find(std::string_view name) const {
    const qv::XMLNode* element = root_ ? root_->findChild(name) : nullptr;
    return element ? std::optional(element->getValue()) : std::nullopt;
}

bool AccountServiceReply::succeeded() const {
    return qv::stringToInt(get("status")) == 1;
}

} // namespace quivane
