/*
 * Turns markup or UTF-8 into what the text layer takes; the initialisers replace its content,
 * while the appending methods add to it.
 */
#include "quivanelab/ui/text/RichTextHost.h"

#include "quivanelab/core/StringConvert.h"
#include "quivanelab/ui/text/Markup.h"

namespace qv {

bool RichTextHost::initFromFile(const std::string& path) {
    const auto text = loadMarkup(path);
    textLayer_.setString(text.value_or(AttributedString()));
    return text.has_value();
}

bool RichTextHost::initWithXMLText(const std::string& markup) {
    const auto text = parseMarkup(markup);
    textLayer_.setString(text.value_or(AttributedString()));
    return text.has_value();
}

void RichTextHost::appendText(std::string_view utf8) {
    textLayer_.append(StringConvert::utf8ToWS(utf8));
}

void RichTextHost::appendXMLText(const std::string& markup) {
    // Unreadable markup leaves the layer as it was, where the initialisers would empty it.
    if (const auto text = parseMarkup(markup))
        textLayer_.append(*text);
}

} // namespace qv
