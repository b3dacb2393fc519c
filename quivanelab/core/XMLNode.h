// The element tree through which all XML is read: a name, a text, attributes and child elements.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class XMLNode {
public:
    using Children = std::vector<std::unique_ptr<XMLNode>>;
    /// Sorted by name, each name once.
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    // Each gives null when there is no root element. Malformed text gives whatever was read before the fault.
    static std::unique_ptr<XMLNode> parseFromBuffer(const char* text);
    static std::unique_ptr<XMLNode> parseFromText(std::string_view text);
    /// Takes a scheme path.
    static std::unique_ptr<XMLNode> parseFromFile(std::string_view path);

    explicit XMLNode(std::string name);
    ~XMLNode();
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    const std::string& getName() const { return name_; }
    XMLNode* getParent() const { return parent_; }

    const Children& children() const { return children_; }
    Children::const_iterator childBegin() const { return children_.begin(); }
    Children::const_iterator childEnd() const { return children_.end(); }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The first direct child of that name, or null.
    XMLNode* findChild(std::string_view name) const;
    XMLNode* addChild(std::unique_ptr<XMLNode> child);

    /// The text before the first child, with its white space condensed.
    const std::string& getValue() const { return value_; }
    void setValue(std::string value) { value_ = std::move(value); }
    int32_t getValueAsInt() const;
    float getValueAsFloat() const;
    bool getValueAsBool() const;
    uint32_t getValueAsHexU32() const;
    uint64_t getValueAsU64() const;

    /// Those that were read while absent among them.
    Attributes attributes() const;
    bool isAttribute(std::string_view name) const;
    void setAttribute(std::string name, std::string value);
    /// For a reader that knows how many attributes are to come.
    void reserveAttributes(size_t count) { attributes_.reserve(count); }
    /// The text of that attribute, or null when the element lacks it; never adds it.
    const std::string* findAttribute(std::string_view name) const;

    // Reading an absent attribute adds it with an empty text, which converts to 0 or false: ask `isAttribute`
    // first to tell the two apart. An integer that cannot be read is -1.
    const std::string& getAttribute(std::string_view name) const;
    int32_t getAttributeAsInt(std::string_view name) const;
    float getAttributeAsFloat(std::string_view name) const;
    bool getAttributeAsBool(std::string_view name) const;
    uint32_t getAttributeAsHexU32(std::string_view name) const;

    /// The subtree as indented text, for diagnostics: nothing is escaped.
    std::string toString() const;
    void getString(std::string& out, int depth) const;

private:
    std::string name_;
    std::string value_;
    // Cached layouts hold many thousands of elements for the game's life, so the attributes are a sorted
    // array rather than a tree of nodes, about half the memory. Those that a read adds stand apart, in nodes
    // of their own, so that adding one never moves the text of another that a caller still holds.
    Attributes attributes_;
    mutable std::unique_ptr<std::map<std::string, std::string, std::less<>>> readWhileAbsent_;
    XMLNode* parent_ = nullptr;
    Children children_;
};

} // namespace qv
