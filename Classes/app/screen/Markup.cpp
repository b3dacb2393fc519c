#include "Classes/app/screen/Markup.h"

#include "quivanelab/core/StringFormat.h"

namespace quivane {

std::string escapeMarkup(std::string_view plainText) {
    std::string markup;
    for (size_t index = 0; index < plainText.size(); ++index) {
        const char character = plainText[index];
        // The markup's reader drops the spaces at either end of an element's text and runs several into
        // one; as a character reference a space stays where it stands.
        const bool wouldBeCondensed =
            index == 0 || index + 1 == plainText.size() || plainText[index - 1] == ' ';
        if (character == ' ' && wouldBeCondensed) {
            markup += "&#32;";
            continue;
        }
        switch (character) {
        case '&':
            markup += "&amp;";
            break;
        case '<':
            markup += "&lt;";
            break;
        case '>':
            markup += "&gt;";
            break;
        case '"':
            markup += "&quot;";
            break;
        case '\'':
            markup += "&apos;";
            break;
        case '\0':
            break; // It would end the document.
        default:
            markup += character;
        }
    }
    return markup;
}

namespace {

// Only the spaces at the ends: the words' own markup stays as it is.
std::string keepEndSpaces(std::string_view words) {
    constexpr std::string_view kSpace = "&#32;";
    const size_t first = words.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        std::string spaces;
        for (size_t count = 0; count < words.size(); ++count)
            spaces += kSpace;
        return spaces;
    }
    const size_t last = words.find_last_not_of(' ');
    std::string kept;
    for (size_t count = 0; count < first; ++count)
        kept += kSpace;
    kept += words.substr(first, last + 1 - first);
    for (size_t count = last + 1; count < words.size(); ++count)
        kept += kSpace;
    return kept;
}

} // namespace

std::string markupAround(std::string_view before, std::string_view inner, std::string_view after) {
    std::string markup = "<f>";
    for (const std::string& piece : {keepEndSpaces(before), std::string(inner), keepEndSpaces(after)}) {
        if (!piece.empty())
            markup.append("<f>").append(piece).append("</f>");
    }
    return markup + "</f>";
}

std::string markupColor(Rgb color) {
    constexpr uint32_t kOpaque = 0xFF000000;
    return qv::stringFormat("{0%X}", (color & rgb::kWhite) | kOpaque);
}

std::string colored(std::string_view markup, Rgb color) {
    return qv::stringFormat(R"(<f color="ff{0%06x}">)", color & rgb::kWhite) + std::string(markup) + "</f>";
}

} // namespace quivane
