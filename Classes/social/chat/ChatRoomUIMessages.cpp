// Drawing a chat message as rich text.

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {

namespace {

// Turns one chat message into rich text in a TextShow. The channel table gives a message its
// channel name, colour and index, and small helpers build the sender, the content and the
// attribute laid over both. One builder writes everything into the view itself. The other puts the
// channel name in a separate label, adds a badge, and returns a node that holds these and the
// view.
constexpr TextId kYou{TextFile::Menu, 42};
constexpr TextId kTo{TextFile::Menu, 43};
constexpr TextId kSays{TextFile::Menu, 44};
constexpr TextId kFirstNation{TextFile::UtilExt, 183};
constexpr TextId kOtherNation{TextFile::UtilExt, 184};

constexpr Rgb kOtherColor = 0xEFE76E;
constexpr char kLabelFont[] = "song";
constexpr int kLabelFontSize = 20;
constexpr float kLabelTop = 2;
constexpr float kBadgeX = 22;
constexpr float kBadgeY = 12.5f;

struct ChannelLook {
    ChatRoomUI::Channel channel;
    uint32_t flag;
    int name; ///< In `TextFile::Menu`.
    Rgb color;
};

/// Of several flags, the first here counts.
constexpr ChannelLook kChannels[] = {
    {ChatRoomUI::kNation, CHAT_CHANNEL_NATION, 35, 0xD27900},
    {ChatRoomUI::kLocalArea, CHAT_CHANNEL_BIT30, 45, 0xE7E7E7},
    {ChatRoomUI::kPrivate, CHAT_CHANNEL_PRIVATE, 38, 0xFF00FF},
    {ChatRoomUI::kTeam, CHAT_CHANNEL_TEAM, 37, 0x00CCFF},
    {ChatRoomUI::kGuild, CHAT_CHANNEL_GUILD, 36, 0x06D01E},
    {ChatRoomUI::kHorn, CHAT_CHANNEL_BIT31, 46, 0xFF3366},
    {ChatRoomUI::kSystem, CHAT_CHANNEL_SYSTEM, 39, 0xFF0000},
};

/// Null for a channel without a name.
const ChannelLook* lookOf(uint32_t flags) {
    // The table is walked in order, so a word with both the nation and the private flag counts as
    // nation for name, colour and index alike.
    for (const ChannelLook& look : kChannels) {
        if (flags & look.flag)
            return &look;
    }
    return nullptr;
}

Rgb colorOf(const CHAT_MESSAGE& message) {
    // This compares the whole word rather than testing a bit: only a message whose channel is
    // exactly this value takes its own name colour, and one with further flags goes through the
    // table.
    if (message.channel == CHAT_CHANNEL_LOCAL)
        return Rgb(message.nameColor);
    const ChannelLook* look = lookOf(message.channel);
    return look ? look->color : kOtherColor;
}

std::string bracketed(TextId name) {
    return "<" + text(name) + ">";
}

/// Only a foreigner's is shown.
std::string nationOf(const CHAT_MESSAGE& message) {
    // Nation 0 and the player's own nation give an empty string, which adds nothing to the text.
    // Of the rest, 1 has its own name and every other number shares the second.
    if (message.nation == 0 || message.nation == MainController::userData->nation)
        return {};
    return bracketed(message.nation == 1 ? kFirstNation : kOtherNation);
}

qv::AttributedString run(const std::string& words, Rgb color, int fontSize) {
    return TextShow::getAttributedString(words, color, float(fontSize), kGameFont);
}

qv::AttributedString senderOf(const CHAT_MESSAGE& message, int fontSize) {
    // A private line is one run in the channel's colour, and `showName` is not consulted. The
    // parties swap sides with `isSelf`: kYou, kTo, name for a sent message, and name, kTo, kYou
    // for a received one.
    if (message.channel == CHAT_CHANNEL_PRIVATE) {
        const std::string other = nationOf(message) + message.sendName;
        const std::string parties =
            message.isSelf ? text(kYou) + text(kTo) + other : other + text(kTo) + text(kYou);
        return run(parties + text(kSays) + ":", colorOf(message), fontSize);
    }
    // Here the nation keeps the channel's colour while the name has its own. Without a name to
    // show, only the nation is left, or nothing.
    qv::AttributedString sender = run(nationOf(message), colorOf(message), fontSize);
    if (message.showName && !message.sendName.empty())
        sender.append(run(message.sendName + ":", Rgb(message.nameColor), fontSize));
    return sender;
}

qv::AttributedString contentOf(const CHAT_MESSAGE& message, int fontSize) {
    // The content's own markup is parsed inside a font element that carries the message's colour
    // and size.
    const auto content =
        TextShow::xmlToAtext(qv::stringFormat(R"(<font color="{0%s}" size="{1%d}">{2%s}</font>)",
                                              markupColor(colorOf(message)), fontSize, message.content));
    // What is no markup is shown as it stands.
    return content ? *content : run(message.content, colorOf(message), fontSize);
}

/// What is laid over every run: the font size, and the link to the sender.
qv::TextAttribute createMessageInfo(const CHAT_MESSAGE& message, int fontSize) {
    qv::TextAttribute attribute;
    attribute.size = float(fontSize);
    // Sender Ann with role 7, nation 1 and server 3 gives "name=Ann|r=7|f=1|server=3|". A message
    // without a sender name gets no link.
    if (!message.sendName.empty())
        attribute.link = qv::stringFormat("name={0%s}|r={1%d}|f={2%d}|server={3%d}|", message.sendName,
                                          int32_t(message.roleId), message.nation, message.serverId);
    return attribute;
}

} // namespace

ChatRoomUI::Channel ChatRoomUI::getChannelIndex(uint32_t flags) {
    const ChannelLook* look = lookOf(flags);
    return look ? look->channel : kOther;
}

// The view's position and parent stay untouched, so one view can take message after message.
void ChatRoomUI::createMessageNode(const CHAT_MESSAGE& message, TextShow& view, int hideChannel,
                                   int fontSize) {
    qv::AttributedString head;
    if (const ChannelLook* look = lookOf(message.channel); look && hideChannel == 0)
        head = run(bracketed({TextFile::Menu, look->name}), colorOf(message), fontSize);
    head.append(senderOf(message, fontSize));

    const qv::TextAttribute info = createMessageInfo(message, fontSize);
    view.addText(std::move(head), qv::TextAnchor::Left, &info, true);
    view.addText(contentOf(message, fontSize), qv::TextAnchor::Left, &info, false);
    // Apart from the content, so that no broken markup can join two messages.
    view.addAttributedString(run("\n", colorOf(message), fontSize));
}

engine::Node* ChatRoomUI::createVipMessageNode(const CHAT_MESSAGE& message, TextShow& view, int hideChannel,
                                               int fontSize, float& labelWidth) {
    auto* line = engine::Node::create();
    // Reset first, so that a hidden or unnamed channel leaves no gap before the badge and the
    // text.
    labelWidth = 0;
    const ChannelLook* look = lookOf(message.channel);
    if (look && hideChannel == 0) {
        engine::LabelTTF* label = uprightLabel(bracketed({TextFile::Menu, look->name}), kLabelFontSize,
                                               colorOf(message), kLabelFont);
        label->setAnchorPoint({0, 1});
        label->setPosition({0, kLabelTop});
        line->addChild(label);
        labelWidth = label->getContentSize().width;
    }
    if (message.badge() != CHAT_MESSAGE::Badge::None) {
        if (ui::SimpleAnimat* badge =
                loopingAnimation(qv::stringFormat("uieffect/vip/vip{0%d}.xml", message.vipLevel), "gif")) {
            badge->setPosition({labelWidth + kBadgeX, kBadgeY});
            line->addChild(badge);
        }
    }
    // With a label 60 wide and a shift of 40, the badge sits at x 82 and the text starts at 102.
    // The shift comes from the message, so the text keeps its place even when no animation was
    // loaded.
    const float start = labelWidth + message.badgeShift();
    const qv::TextAttribute info = createMessageInfo(message, fontSize);
    view.addText(senderOf(message, fontSize), qv::TextAnchor::Left, &info, true);
    view.addText(contentOf(message, fontSize), qv::TextAnchor::Left, &info, false);
    view.addAttributedString(run("\n", colorOf(message), fontSize));
    view.setAnchorPoint({0, 0});
    view.setPosition({start + 2, 0});
    line->addChild(&view);
    // Taken after the text is added, and from the view alone: label and badge do not widen the
    // node, so a caller that needs the label's width reads `labelWidth`.
    line->setContentSize(view.getContentSize());
    return line;
}

} // namespace quivane
