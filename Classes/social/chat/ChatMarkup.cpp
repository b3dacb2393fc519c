/*
 * Turns received chat text into display markup, and writes the links and voice markers that go out
 * in chat texts. parseContent walks the text once and cuts it at the face codes; the stretches
 * between go through parseContent_wp, which looks for links and wraps the text around them in an
 * element chosen by its position. findVoiceMarker reads back what formatVoiceContent writes, so
 * both rest on the same three constants. The functions keep no state between calls.
 */
#include "Classes/social/chat/ChatMarkup.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/pay/ThirdSdkMgr.h"

#include <algorithm>
#include <vector>

namespace quivane {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

constexpr TextId kFacePlaceholder{TextFile::Menu, 76};
constexpr TextId kWideFacePlaceholder{TextFile::Menu, 1011};
constexpr TextId kLinkOpening{TextFile::Menu, 99};
constexpr TextId kLinkClosing{TextFile::Menu, 100};

constexpr int kFirstFacePicture = 210;
/// The slash and two characters.
constexpr size_t kFaceCodeLength = 3;

// A "*" serves as the quote, and "_v" and "_1" belong to the fixed text, not to the values: name
// "a" with seconds "5" is written as FileName=*_va* and TimeSeconds=*_15*.
constexpr std::string_view kVoiceStart = "<voice FileName=*_v";
constexpr std::string_view kVoiceSeconds = "TimeSeconds=*_1";
constexpr std::string_view kVoiceEnd = "*/>";

// Offsets into the segment that was searched, so they must be rebased before use with a shorter
// view of it.
struct Span {
    size_t begin;
    size_t close;
    size_t closeLength;

    size_t end() const { return close + closeLength; }
};

// A closing tag that comes before its opening tag makes no link: the stretch between them would run
// backwards. So does a second link that begins inside the first, which would cut the first in two.
std::optional<Span> findLink(std::string_view segment, std::string_view opening, std::string_view closing) {
    const size_t begin = segment.find(opening);
    const size_t close = segment.find(closing);
    // One comparison covers a missing opening tag too: `begin` is then npos, which is greater than
    // any position found for `close`.
    if (close == kNowhere || begin > close)
        return std::nullopt;
    return Span{begin, close, closing.size()};
}

/// The first item link and the first pet link, in their order.
std::vector<Span> findLinks(std::string_view segment) {
    std::vector<Span> links;
    for (const auto& link : {findLink(segment, "<l", "</l>"), findLink(segment, "<pet", "</pet>")}) {
        // Inserting at the front or the back keeps the links sorted by position, whichever kind
        // comes first in the text.
        if (link)
            links.insert(links.empty() || link->begin < links[0].begin ? links.begin() : links.end(), *link);
    }
    if (links.size() == 2 && links[1].begin < links[0].end())
        links.pop_back();
    return links;
}

// Written text is escaped so that its angle brackets are not read as tags; Markup passes through
// unchanged.
std::string shown(std::string_view text, ChatMarkup::Plain plain) {
    return plain == ChatMarkup::Plain::Written ? escapeMarkup(text) : std::string(text);
}

// Empty content gives no element at all, so callers may pass the empty stretch before or after a
// link.
std::string wrapped(std::string_view element, std::string_view content, ChatMarkup::Plain plain) {
    return content.empty() ? "" : qv::stringFormat("<{0%s}>{1%s}</{0%s}>", element, shown(content, plain));
}

/// One link from `start` to the end of its closing tag, with the text before and after it.
std::string parseContent_text(std::string_view text, size_t start, size_t closeStart, size_t closeLength,
                              ChatMarkup::Plain plain) {
    const size_t end = closeStart + closeLength;
    return wrapped("e", text.substr(0, start), plain) + std::string(text.substr(start, end - start)) +
           wrapped("b", text.substr(end), plain);
}

/// The markup of a stretch of text without faces.
std::string parseContent_wp(std::string_view segment, ChatMarkup::Plain plain) {
    const std::vector<Span> links = findLinks(segment);
    if (links.empty())
        return wrapped("c", segment, plain);
    const Span& first = links[0];
    if (links.size() == 1)
        return parseContent_text(segment, first.begin, first.close, first.closeLength, plain);
    // Say the segment is "a", an item link of 8 characters, "b", a pet link of 12, and "c". The
    // first call gets characters 0 to 8, so nothing follows its link; "b" goes into element d. The
    // last call's view starts at the pet link at 10, so its closing tag at 16 is passed as 16 - 10
    // = 6.
    const Span& second = links[1];
    return parseContent_text(segment.substr(0, first.end()), first.begin, first.close, first.closeLength,
                             plain) +
           wrapped("d", segment.substr(first.end(), second.begin - first.end()), plain) +
           parseContent_text(segment.substr(second.begin), 0, second.close - second.begin, second.closeLength,
                             plain);
}

/// The face whose code `rest` begins with.
std::optional<int> faceAt(std::string_view rest) {
    // The length is tested first, as the two characters after the slash are read below.
    if (rest.size() < kFaceCodeLength || rest[0] != '/')
        return std::nullopt;
    const int index = PublicConst::getInstance()->getFaceIndex(int8_t(rest[1]), int8_t(rest[2]));
    // Codes from kItemLinkFace on have no picture here, so in received text they stay text.
    return index >= 0 && index < PublicConst::kItemLinkFace ? std::optional(index) : std::nullopt;
}

// The name is inserted unescaped, so it must be valid markup already. ChatRoomUI::textLink finds
// the decimal id again by its "ird=" or "prd=" key.
std::string formatLink(std::string_view pattern, uint32_t color, uint64_t id, std::string_view name) {
    const std::string label =
        qv::stringFormat("{0%s}{1%s}<f>{2%s}</f>", text(kLinkOpening), name, text(kLinkClosing));
    return qv::stringFormat(pattern, markupColor(color), std::to_string(id), label);
}

} // namespace

std::string ChatMarkup::faceImage(int face) {
    const bool wide = ThirdSdkMgr::isSdkThai() || ThirdSdkMgr::isSingapore();
    // Face 3 gives 210 + 3, hence face/mu213.png.
    return qv::stringFormat(R"(<h img="face/mu{0%d}.png" color="ffffffff">{1%s}</h>)",
                            kFirstFacePicture + face, text(wide ? kWideFacePlaceholder : kFacePlaceholder));
}

std::string ChatMarkup::parseContent(std::string_view received, Plain plain) {
    // Every link has a "/" in its closing tag.
    if (received.find('/') == kNowhere)
        return shown(received, plain);

    std::string markup;
    // `start` is the first character not yet written out. If "/ab" is a face, "hi/abyo" writes
    // "hi" and the picture at position 2, then both positions go to 5 and "yo" is left for the
    // return.
    size_t start = 0;
    for (size_t at = 0; at < received.size();) {
        if (const auto face = faceAt(received.substr(at))) {
            markup += parseContent_wp(received.substr(start, at - start), plain) + faceImage(*face);
            at += kFaceCodeLength;
            start = at;
        } else {
            ++at;
        }
    }
    return markup + parseContent_wp(received.substr(start), plain);
}

// A ">" outside any tag is text: it does not take the depth below nought, so the tags after it are still
// taken out.
std::string ChatMarkup::removeTextFlag(std::string_view markup) {
    std::string plain;
    size_t start = 0;
    int depth = 0;
    for (size_t at = 0; at < markup.size(); ++at) {
        if (markup[at] == '<') {
            ++depth;
            plain += markup.substr(start, at - start);
            // If no ">" follows, `start` stays at this "<" and the tail is kept, so "a<5" comes
            // back whole.
            start = at;
        } else if (markup[at] == '>' && depth > 0 && --depth == 0) {
            start = at + 1;
        }
    }
    return plain += markup.substr(start);
}

// The name must hold no "*", since findVoiceMarker ends it at the first one.
std::string ChatMarkup::formatVoiceContent(std::string_view fileName, std::string_view seconds) {
    return qv::stringFormat("{0%s}{1%s}* {2%s}{3%s}{4%s}", kVoiceStart, fileName, kVoiceSeconds, seconds,
                            kVoiceEnd);
}

std::optional<ChatMarkup::Voice> ChatMarkup::findVoiceMarker(std::string_view received) {
    const size_t begin = received.find(kVoiceStart);
    if (begin == kNowhere)
        return std::nullopt;
    const size_t nameBegin = begin + kVoiceStart.size();
    const size_t nameEnd = received.find('*', nameBegin);
    if (nameEnd == kNowhere)
        return std::nullopt;
    // The seconds are looked for past the space that follows the name.
    const size_t secondsKey = received.find(kVoiceSeconds, nameEnd + 2);
    if (secondsKey == kNowhere)
        return std::nullopt;
    const size_t secondsBegin = secondsKey + kVoiceSeconds.size();
    const size_t secondsEnd = received.find(kVoiceEnd, secondsBegin);
    if (secondsEnd == kNowhere || nameEnd == nameBegin || secondsEnd == secondsBegin)
        return std::nullopt;
    // `begin` and `end` take in the whole marker with its fixed parts, so the text around it is
    // what lies outside them.
    return Voice{std::string(received.substr(nameBegin, nameEnd - nameBegin)),
                 std::string(received.substr(secondsBegin, secondsEnd - secondsBegin)), begin,
                 secondsEnd + kVoiceEnd.size()};
}

std::string ChatMarkup::formatItemLink(uint32_t color, uint64_t itemId, std::string_view name) {
    return formatLink(R"(<l color="{0%s}" link="ird={1%s}|">{2%s}</l>)", color, itemId, name);
}

std::string ChatMarkup::formatPetLink(uint32_t color, uint64_t petId, std::string_view name) {
    return formatLink(R"(<pet color="{0%s}" link="prd={1%s}|">{2%s}</pet>)", color, petId, name);
}

} // namespace quivane
