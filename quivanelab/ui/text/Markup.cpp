#include "quivanelab/ui/text/Markup.h"

#include "engine/texture/Image.h"
#include "quivanelab/core/StringConvert.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/file/SafePath.h"

namespace qv {
namespace {

constexpr float kMarkupFontSize = 16;

// The writable root holds the player's own files, which are no pictures for others to name.
bool isContentPath(const std::string& path) {
    return getPriFix(path) != kSaveScheme && staysInsideRoot(getSubFix(path));
}

std::string attributeText(const XMLNode& element, std::string_view name) {
    return element.isAttribute(name) ? element.getAttribute(name) : std::string();
}

// A face may name a font file, so it is held to the content just as a picture is.
std::string pathAttribute(const XMLNode& element, std::string_view name) {
    std::string path = attributeText(element, name);
    return isContentPath(path) ? path : std::string();
}

// Decoding any other file would raise a message box on the reader's screen.
std::string pictureAttribute(const XMLNode& element) {
    using engine::Image;
    std::string path = pathAttribute(element, "img");
    const Image::Format format = Image::formatOfPath(path);
    return format == Image::Format::Png || format == Image::Format::Jpeg ? path : std::string();
}

TextAttribute ownAttribute(const XMLNode& element) {
    TextAttribute own;
    if (element.isAttribute("color"))
        own.color.setARGB(element.getAttributeAsHexU32("color"));
    if (element.isAttribute("size"))
        own.size = float(element.getAttributeAsInt("size"));
    own.face = pathAttribute(element, "face");
    own.img = pictureAttribute(element);
    own.link = attributeText(element, "link");
    return own;
}

void appendElement(AttributedString& text, const XMLNode& element, const TextAttribute& inherited,
                   int depth) {
    const TextAttribute attribute = TextAttribute::combine(inherited, ownAttribute(element));
    const auto append = [&](std::u32string_view characters) { text.append(characters, attribute); };
    append(StringConvert::utf8ToWS(element.getValue()));
    if (depth < kMaxMarkupDepth) {
        for (const auto& child : element.children())
            appendElement(text, *child, attribute, depth + 1);
    }
    if (element.getName() == "br")
        append(U"\n");
    else if (element.getName() == "p")
        append(U" ");
}

// A text of several elements side by side, as the text tables and the server give them, reads as all of
// them in turn, each from what the text inherits. A text without an element is still no rich text.
std::optional<AttributedString> textOf(std::string_view markup, const TextAttribute& inherited) {
    const std::unique_ptr<XMLNode> root = XMLNode::parseFromText(markup);
    if (!root)
        return std::nullopt;
    AttributedString text;
    const std::unique_ptr<XMLNode> whole =
        XMLNode::parseFromText(std::string("<markup>").append(markup).append("</markup>"));
    if (whole && whole->childCount() > 1) {
        for (const auto& element : whole->children())
            appendElement(text, *element, inherited, 1);
    } else {
        appendElement(text, *root, inherited, 1);
    }
    return text;
}

} // namespace

TextAttribute markupDefaultAttribute() {
    return {COLOR_WHITE, kMarkupFontSize, "song"};
}

void internalBuildXML(AttributedString& text, const XMLNode& element, const TextAttribute& inherited) {
    appendElement(text, element, inherited, 1);
}

std::optional<AttributedString> parseMarkup(const std::string& markup) {
    return parseMarkup(markup, markupDefaultAttribute());
}

std::optional<AttributedString> parseMarkup(const std::string& markup, const TextAttribute& inherited) {
    return textOf(markup, inherited);
}

std::optional<AttributedString> loadMarkup(const std::string& path) {
    const FileData file = loadData(path);
    if (!file)
        return std::nullopt;
    return textOf(file.text(), markupDefaultAttribute());
}

} // namespace qv
