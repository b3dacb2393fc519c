// A cache of parsed XML files, keyed by the path exactly as given. It owns the trees that it hands out.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

class XMLNode;

class XmlNodeManage {
public:
    XmlNodeManage();
    virtual ~XmlNodeManage();

    /// The cached tree, parsed on first use; null when that fails, and the next call tries again.
    XMLNode* addXmlNode(std::string_view path);
    /// The cached tree or null; never parses.
    XMLNode* XmlNodeForKey(std::string_view key) const;

    void removeXmlNodeForKey(std::string_view key);
    void removeXmlNode(const XMLNode* root);
    void removeAllXmlNodes();
    /// Drops every tree that `keep` turns down.
    void keepOnly(const std::function<bool(const XMLNode&)>& keep);

private:
    std::map<std::string, std::unique_ptr<XMLNode>, std::less<>> trees_;
};

} // namespace qv
