/*
 * Turns plaza data into what the screens show: option texts from cached lists, a duration in
 * words, and a board message as rich text. createMessageNode adds a message's time, name and
 * content to a TextShow. The content goes through parseExpression first and formatToXml second, so
 * the player's text is already escaped when the font element is put around it. The link that
 * createMessageInfo lays on the name is what SquareMessageBoard::textLink later takes apart.
 */
#include "Classes/social/plaza/SquareUtils.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "quivanelab/core/StringFormat.h"

#include <cstdio>

namespace quivane::SquareUtils {
namespace {

constexpr TextId kHours{TextFile::Manor, 20};
constexpr TextId kMinutes{TextFile::Manor, 21};
constexpr TextId kSeconds{TextFile::Manor, 22};
constexpr TextId kExpression{TextFile::Menu, 76};

constexpr uint32_t kTimeColor = 0x999999;
constexpr uint32_t kManColor = 0x0590bb;
constexpr uint32_t kWomanColor = 0xe776d2;
constexpr int kContentColor = int(0xffffffff);
/// Expression pictures are numbered from here.
constexpr int kFirstExpressionPicture = 210;

// Entry 0 is never handed out: a list of three entries gives texts for 1 and 2 alone.
std::string optionOf(const std::vector<std::string>& options, uint8_t index) {
    return index != 0 && index < options.size() ? options[index] : std::string();
}

} // namespace

void setVisibleUENode(engine::Node* surface, const std::string& name, bool visible) {
    if (!surface)
        return;
    if (auto* component = LayoutView(surface).find(name))
        component->setVisible(visible);
}

void setEnableUENode(engine::Node* surface, const std::string& name, bool enable, bool children) {
    if (!surface)
        return;
    if (auto* component = LayoutView(surface).find(name)) {
        component->setEnable(enable);
        // The children's flag is set whatever `enable` is, so (true, false) leaves the component
        // enabled and its children disabled.
        component->setEnableChildren(children);
    }
}

std::string getCacheSexFromIndex(uint8_t index) {
    return optionOf(SquareCacheData::getInstance()->sexData, index);
}

std::string getCacheAgeFromIndex(uint8_t index) {
    return optionOf(SquareCacheData::getInstance()->ageData, index);
}

std::string getCacheRegionFromIndex(uint8_t index) {
    return optionOf(SquareCacheData::getInstance()->regionData, index);
}

std::string formatTimeWithSecconsInChinese(float seconds) {
    // Adding 0.5 before the cut to a whole number rounds to the nearest second: 59.6 becomes 60.1,
    // then 60, and reads as one minute with no seconds.
    const double rounded = double(seconds) + 0.5;
    // A float outside the unsigned range has no conversion: a wait that has run past 0 is no time at all.
    const uint32_t whole = rounded <= 0 ? 0 : rounded >= 4294967295.0 ? UINT32_MAX : uint32_t(rounded);
    const uint32_t hours = whole / 3600;
    const uint32_t minutes = whole / 60 % 60;
    const uint32_t secs = whole % 60;
    std::string words;
    // Built from the minutes outwards: hours go in front, and seconds go behind when there are no
    // hours. 3725 gives 1 hour and 2 minutes, its 5 seconds dropped.
    if (minutes != 0)
        words = std::to_string(minutes) + text(kMinutes);
    if (hours != 0)
        words = std::to_string(hours) + text(kHours) + words;
    else if (secs != 0)
        words += std::to_string(secs) + text(kSeconds);
    return words;
}

qv::TextAttribute createMessageInfo(const SquareChatData& message, int fontSize) {
    qv::TextAttribute attribute;
    attribute.size = float(fontSize);
    // A message without a name gets the size but no link. Tag and id are written as signed
    // numbers, so an id of 3000000000 goes out as -1294967296.
    if (!message.name.empty())
        attribute.link = qv::stringFormat("tag={0%d}|id={1%d}|name={2%s}|", int32_t(message.tag),
                                          int32_t(message.id), message.name);
    return attribute;
}

void createMessageNode(const SquareChatData& message, TextShow* view, int fontSize, bool noColon) {
    if (!view)
        return;
    // The time keeps the view's own font; the name takes the message's size from its link attribute.
    if (!message.time.empty())
        view->addText(message.time + " ", kTimeColor, qv::TextAnchor::Left);
    if (!message.name.empty()) {
        const qv::TextAttribute info = createMessageInfo(message, fontSize);
        view->addText(message.name + (noColon ? "" : ": "), message.isMan() ? kManColor : kWomanColor,
                      qv::TextAnchor::Left, &info);
    }
    view->addText(formatToXml(parseExpression(message.content), kContentColor, fontSize),
                  qv::TextAnchor::Left);
}

std::string formatToXml(const std::string& markup, const int& colour, int fontSize) {
    char hex[9];
    // Eight digits and the closing null fill `hex` exactly. The alpha is forced to FF: 0x0590bb is
    // written as FF0590BB.
    std::snprintf(hex, sizeof hex, "%08X", unsigned(colour) | 0xff000000u);
    // The markup is joined on after formatting, so braces in a player's text are not taken for
    // placeholders.
    return qv::stringFormat("<font color=\"{0%s}\" size=\"{1%d}\">", std::string(hex), fontSize) + markup +
           "</font>";
}

// If "ab" is the code of face 5, "hi/abyo" becomes the run "hi", picture 215 and the run "yo".
std::string parseExpression(const std::string& text) {
    // Players write these texts: what they write is shown as written, never read as markup.
    if (text.find('/') == std::string::npos)
        return escapeMarkup(text);
    std::string markup;
    std::string run;
    const auto endRun = [&] {
        if (!run.empty())
            markup += "<a>" + escapeMarkup(run) + "</a>";
        run.clear();
    };
    const PublicConst* constants = PublicConst::getInstance();
    for (size_t at = 0; at < text.size(); ++at) {
        // A code is the slash and two characters, so a slash with fewer than two behind it stays
        // text. After an unknown code only the slash joins the run, and the next character is
        // tested afresh.
        if (text[at] == '/' && at + 2 < text.size()) {
            const int8_t face = constants->getFaceIndex(int8_t(text[at + 1]), int8_t(text[at + 2]));
            if (face >= 0) {
                endRun();
                // The parameter `text` hides the function of that name, hence the qualified call.
                markup += qv::stringFormat(R"(<h img="face/mu{0%d}.png" color="ffffffff">{1%s}</h>)",
                                           face + kFirstExpressionPicture, quivane::text(kExpression));
                // Skips the two code characters; the loop's own step skips the slash.
                at += 2;
                continue;
            }
        }
        run += text[at];
    }
    endRun();
    return markup;
}

} // namespace quivane::SquareUtils
