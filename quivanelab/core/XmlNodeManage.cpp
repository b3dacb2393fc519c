#include "quivanelab/core/XmlNodeManage.h"

#include "quivanelab/core/XMLNode.h"

namespace qv {

XmlNodeManage::XmlNodeManage() = default;

XmlNodeManage::~XmlNodeManage() = default;

XMLNode* XmlNodeManage::addXmlNode(std::string_view path) {
    if (XMLNode* cached = XmlNodeForKey(path))
        return cached;
    auto tree = XMLNode::parseFromFile(path);
    if (!tree)
        return nullptr;
    return trees_.emplace(path, std::move(tree)).first->second.get();
}

XMLNode* XmlNodeManage::XmlNodeForKey(std::string_view key) const {
    const auto found = trees_.find(key);
    return found != trees_.end() ? found->second.get() : nullptr;
}

void XmlNodeManage::removeXmlNodeForKey(std::string_view key) {
    if (const auto found = trees_.find(key); found != trees_.end())
        trees_.erase(found);
}

void XmlNodeManage::removeXmlNode(const XMLNode* root) {
    std::erase_if(trees_, [root](const auto& entry) { return entry.second.get() == root; });
}

void XmlNodeManage::removeAllXmlNodes() {
    trees_.clear();
}

void XmlNodeManage::keepOnly(const std::function<bool(const XMLNode&)>& keep) {
    std::erase_if(trees_, [&](const auto& entry) { return !keep(*entry.second); });
}

} // namespace qv
