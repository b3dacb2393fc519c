#pragma once

// Rich text: code points that each carry a style. It is built in code, or from markup (see Markup.h).

#include "quivanelab/ui/text/TextAttribute.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class XMLNode;

// Its one virtual operation is `getTChar`; the destructor is not virtual, so it is never deleted through a
// base.
class AttributedString final {
public:
    /// What is appended beyond this length is dropped.
    static constexpr size_t kMaxLength = 0xFFFF;

    AttributedString() = default;
    explicit AttributedString(char32_t character);
    explicit AttributedString(std::u32string_view text);
    AttributedString(std::u32string_view text, const TextAttribute& attribute);

    static AttributedString createFromXML(const XMLNode& root);

    AttributedString& append(const AttributedString& other);
    /// Plain characters continue the style of the last one; in an empty string they are white, size 12.
    AttributedString& append(std::u32string_view text);
    AttributedString& append(char32_t character);
    AttributedString& append(std::u32string_view text, const TextAttribute& attribute);

    /// Combines `attribute` into each character's own. A range is cut to the string.
    AttributedString& addAttribute(const TextAttribute& attribute, bool replace);
    AttributedString& addAttribute(const TextAttribute& attribute, size_t start, size_t count, bool replace);
    /// Replaces the attributes of a range; false, changing nothing, when it reaches past the end.
    bool setAttribute(size_t start, size_t count, const TextAttribute& attribute);

    AttributedString& deleteString(size_t start, size_t count);
    AttributedString& clearString();

    uint16_t length() const { return uint16_t(characters_.size()); }
    bool empty() const { return characters_.empty(); }
    virtual bool getTChar(size_t index, char32_t& character) const;
    bool getAttribute(size_t index, TextAttribute& attribute) const;
    /// `index` must be below the length. Characters that were styled together answer the same object.
    const TextAttribute& attributeAt(size_t index) const { return *attributes_[index]; }

    const std::u32string& toWString() const { return characters_; }
    std::string toString() const;

private:
    /// A run shares one attribute, so that a long link costs its length once.
    using SharedAttribute = std::shared_ptr<const TextAttribute>;

    AttributedString& appendRun(std::u32string_view text, SharedAttribute attribute);

    std::u32string characters_;
    std::vector<SharedAttribute> attributes_;
};

} // namespace qv
