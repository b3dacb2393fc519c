/*
 * Builds the chat panel, a text area beside a button, and registers it with ChatData as the chat
 * listener. Received messages enter through newMessage and the client's own notices through
 * addMessage; both end in addLine, which draws the line and then trims the text to the panel's
 * height. A private message also sets privateWaiting_ through showPrivateTip, and itemAction reads
 * that flag to choose the channel on which the chat room opens.
 */
#include "Classes/hud/TouchChat.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"

namespace quivane {

namespace {

constexpr char kOpenAction[] = "chatroom";
constexpr char kVoiceFace[] = R"(<a img="face/mu330.png">1</a>)";

constexpr int kFontSize = 14;
constexpr float kLeftOfCentre = 45;
constexpr float kButtonTouchScale = 1.5f;
constexpr float kButtonMargin = 10;
constexpr float kTextLeft = 3;
constexpr float kTextMargins = 15;

} // namespace

TouchChat* TouchChat::getInstance() {
    return openOrMake([] { return engine::create<TouchChat>(); });
}

bool TouchChat::init() {
    engine::Sprite* background = upright(hudSprite("zjm10"));
    engine::Sprite* normal = hudSprite("zjm11");
    engine::Sprite* pressed = hudSprite("zjm12");
    // Checked before anything is attached or registered, so a panel that lacks a picture does not
    // become the chat listener.
    if (!background || !normal || !pressed)
        return false;

    const engine::Size size = background->getContentSize();
    const float middle = ui::UEEditDecode::getRealUsedScreenSize().width / 2;
    setContentSize(size);
    // The flip below turns about this anchor, so the panel stands above its position rather than
    // hanging under it. At a height of 60, local y 60 lies on the screen's bottom edge and local y
    // 0 is 60 above it.
    setAnchorPoint({0.5f, 1});
    setPosition(ui::UEEditDecode::getRealZeroPositon() + engine::Point{middle - kLeftOfCentre, 0});
    setScaleY(-1);
    place(this, background);

    // Half as large again as the picture: 40 by 30 gives 60 by 45. The text's width is reckoned
    // from this larger size, so the lines stay clear of it.
    const engine::Size buttonSize{pressed->getContentSize().width * kButtonTouchScale,
                                  pressed->getContentSize().height * kButtonTouchScale};
    auto* button = ui::ImageButton::buttonWithEngineNode(normal, pressed, buttonSize);
    button->setAction(kOpenAction, this);
    button->setTag(kChatButtonTag);
    place(this, button, align::kRight, {-kButtonMargin, 0});
    chatButton_ = button;

    lines_ = TextShow::node(int(size.width - buttonSize.width - kTextMargins));
    lines_->setPosition(kTextLeft, 0);
    addChild(lines_);

    // The store holds its listeners weakly, so the registration ends with the panel.
    ChatData::getInstance()->setChatListener(this);
    return true;
}

void TouchChat::newMessage(const CHAT_MESSAGE* received) {
    if (!received)
        return;
    const CHAT_MESSAGE& message = *received;
    CHAT_MESSAGE shown = message;
    // A voice message is shown as a picture in place of its content. Only the copy is changed; the
    // received record keeps its voice data.
    if (!message.voiceFileName.empty()) {
        shown.content = kVoiceFace;
        shown.voiceFileName.clear();
        shown.voiceSeconds.clear();
    }
    addLine(shown, kShowChannel);
    if (message.channel == CHAT_CHANNEL_PRIVATE)
        showPrivateTip(true);
}

void TouchChat::addMessage(const std::string& markup, Rgb color) {
    CHAT_MESSAGE notice = ChatData::getBaseMessage();
    // The channel word of none, for which the drawing takes the record's own colour.
    notice.channel = CHAT_CHANNEL_LOCAL;
    notice.nameColor = int32_t(color);
    notice.content = markup;
    notice.showName = 0;
    addLine(notice, kHideChannel);
}

void TouchChat::addLine(const CHAT_MESSAGE& message, int hideChannel) {
    ChatRoomUI::createMessageNode(message, *lines_, hideChannel, kFontSize);
    checkArea();
}

// Drops lines from the top, the oldest first, until the rest fit. In a panel 60 high, four lines
// of 18 make 72, so one goes and 54 remain. The count bounds the loop, whatever height the layer
// reports.
void TouchChat::checkArea() {
    qv::TextLayer& layer = *lines_->getLayer();
    for (int lines = layer.getLineCount(); lines > 0 && layer.getHeight() > getContentSize().height; --lines)
        layer.removeLine(0);
}

void TouchChat::showPrivateTip(bool show) {
    // Also where the effect could not be made: the chat room's closing then still turns the button back to
    // the local channel.
    privateWaiting_ = show;
    if (!show)
        return chatButton_->removeChildByTag(kPrivateTipTag);
    // A further private message keeps the effect that is already running instead of laying a
    // second one over it.
    if (chatButton_->getChildByTag(kPrivateTipTag))
        return;
    if (auto* tip = loopingAnimation("g2d/effect/liaotian/output/effect.xml", "liaotian")) {
        tip->setPosition(chatButton_->getContentSize().centre());
        chatButton_->addChild(tip, 0, kPrivateTipTag);
    }
}

// Opening the room does not clear the flag here: the button leads to the private channel until
// showPrivateTip(false) is called.
void TouchChat::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (GameScene* scene = GameScene::getInstance(); scene && event->name() == kOpenAction)
        scene->showChatRoom(privateWaiting_ ? ChatRoomUI::kPrivate : ChatRoomUI::kLocalArea);
}

} // namespace quivane
