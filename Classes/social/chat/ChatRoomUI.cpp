/*
 * Runs the chat window: a list of messages filtered by tab, an input line with faces and links,
 * and the sending of text and voice. setChannel copies the messages of a tab and showMessage draws
 * the newest; newMessage then adds lines at the bottom, while visit adds older ones on top. The
 * tab that filters the list and the channel that is sent to are separate states. The typed text
 * lives in input_: the field holds it during editing, and parseChatString renders it in the
 * preview otherwise. After a change of input_ or of the send channel, parseChatString must run, as
 * it also drops links whose code is gone.
 */
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/reward/hub/GetRewardMainUI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/debug/QVDebug.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextInputUI.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/social/chat/ChannelSetting.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/social/chat/SelectChannel.h"
#include "Classes/social/chat/SelectItem.h"
#include "Classes/social/chat/SquareChatExpression.h"
#include "Classes/social/chat/VoiceSetting.h"
#include "Classes/social/voice/ChatRecordingUI.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "Classes/social/voice/VoiceHudChat.h"
#include "Classes/social/voice/VoiceRoomShow.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/core/io/ByteOrder.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/kinds/UEButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>
#include <array>

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_liaotian_zhan.gui.xml";
constexpr char kList[] = "lk1";
constexpr char kChatBox[] = "chatbox";
constexpr char kTalk[] = "anzhusongkai";
constexpr char kInsertItem[] = "insertItem";
constexpr char kInsertFace[] = "insertFace";

constexpr TextId kEmptyInput{TextFile::Warning, 19};
constexpr TextId kNoPrivateTarget{TextFile::Warning, 20};
constexpr TextId kSecondItem{TextFile::Warning, 78};
constexpr TextId kSecondPet{TextFile::Warning, 276};
constexpr TextId kNationTip{TextFile::Warning, 315};
constexpr TextId kLinkBefore{TextFile::Menu, 99};
constexpr TextId kLinkAfter{TextFile::Menu, 100};
constexpr int32_t kInsertItemEntry = 34;
constexpr int32_t kInsertFaceEntry = 35;

struct SendLook {
    uint32_t flag;
    int prefix; ///< In `TextFile::Menu`.
    Rgb color;
};

// lookOf indexes the rows by send channel number, so their order must stay that of the channel
// numbers and of kChannelButtons.
constexpr std::array<SendLook, ChatRoomUI::kSendChannels> kSendLooks = {{
    {CHAT_CHANNEL_BIT30, 191, 0xE7E7E7},
    {CHAT_CHANNEL_NATION, 192, 0xD27900},
    {CHAT_CHANNEL_PRIVATE, 193, 0xFF00FF},
    {CHAT_CHANNEL_GUILD, 194, 0x06D01E},
    {CHAT_CHANNEL_TEAM, 195, 0x00CCFF},
    {CHAT_CHANNEL_BIT31, 197, 0xFF3366},
}};
/// The channel word that each filter tab keeps; 0 keeps all.
constexpr std::array<uint32_t, ChatRoomUI::kTabs> kTabFlags = {0, CHAT_CHANNEL_NATION, CHAT_CHANNEL_PRIVATE,
                                                               CHAT_CHANNEL_GUILD, CHAT_CHANNEL_TEAM};
// In the order of kTabFlags: "z3" is tab 2, which keeps the private messages.
constexpr std::array<const char*, ChatRoomUI::kTabs> kTabNames = {"z1", "z2", "z3", "z4", "z5"};
constexpr std::array<const char*, ChatRoomUI::kSendChannels> kChannelButtons = {
    "channel0", "channel1", "channel2", "channel3", "channel4", "channel5"};

constexpr int kListFontSize = 20;
constexpr float kListMargin = 120;
constexpr float kGap = 10;
// Above 1, so that the first drawing overfills the pane and leaves something to scroll.
constexpr float kFillShare = 1.1f;
// For a pane 300 high, older lines are fetched once the view is within 30 of the list's top.
constexpr float kTopShare = 0.1f;
// Up to this distance from the bottom the player counts as following the newest lines.
constexpr float kReadingOlder = 24;
constexpr int kInputFontSize = 18;
constexpr int kTipFontSize = 16;
constexpr uint16_t kMaxInput = 30;
constexpr uint16_t kMaxInputSingapore = 50;
// Inserted codes are appended to input_ without passing through the field, so this limit, not the
// field's, holds them back. A count of 36 still lets one more code in.
constexpr int kLongestBeforeInsert = 36;
constexpr int kFaces = 20;
constexpr int kStopTimeUp = 300;
constexpr float kMenuBelow = 200;
/// On a screen of the layouts' own size, placed at the origin, the window covers the world.
constexpr float kDesignWidth = 800;
constexpr float kDesignHeight = 480;
/// Up to this level, the nation channel shows its tip under an empty field.
constexpr int kLastNationTipLevel = 14;

// A number outside the table gets the nearest row instead of reading past the array.
const SendLook& lookOf(int channel) {
    return kSendLooks[size_t(std::clamp(channel, 0, ChatRoomUI::kSendChannels - 1))];
}

/// The slash and the first two characters of the face's text.
constexpr size_t kFaceCodeLength = 3;

// Cut to two characters because the readers of a text look up exactly two after the slash.
std::string faceCode(int face) {
    return "/" + PublicConst::getInstance()->faceCodes[size_t(face)].substr(0, kFaceCodeLength - 1);
}

std::string colorText(uint32_t color) {
    return qv::stringFormat("{0%s}", markupColor(Rgb(color)));
}

const std::string& privateName() {
    return ChatData::getInstance()->getSavePrivateName();
}

bool hasTeam() {
    return MainController::userData->getTeam() != nullptr;
}

/// How the preview shows a link to that item or pet; the name is markup already.
std::string shownLink(const std::string& name) {
    return qv::stringFormat("{0%s}{1%s}<f>{2%s}</f>", text(kLinkBefore), name, text(kLinkAfter));
}

/// The decimal id of a link back into the 8 bytes that the server knows it by.
UnitId unitIdOf(const std::string& decimal) {
    // The counterpart of the conversion in addItem, which turns the item's bytes into the number
    // that the link carries in decimal.
    uint64_t value = 0;
    qv::stringToU64(decimal, &value);
    std::array<uint8_t, UnitId::kSize> bytes{};
    qv::ConvertU64ToBytes(value, bytes.data());
    return UnitId(bytes.data());
}

} // namespace

// Set by init when the layout has the talk button; being static, it keeps its last value after the
// window is gone.
qv::Rectangle2D ChatRoomUI::recordBtnInitRect;

// An open window is returned as it is and `privateTab` then has no effect; a caller that needs the
// private tab must select it through setChannel.
ChatRoomUI* ChatRoomUI::node(int privateTab) {
    if (ChatRoomUI* open = openInstance())
        return open;
    return engine::create<ChatRoomUI>(privateTab);
}

ChatRoomUI* ChatRoomUI::getInstance() {
    return openInstance();
}

bool ChatRoomUI::init(int privateTab) {
    ChatData& chat = *ChatData::getInstance();
    chat.setChatListener(this);
    // A saved number outside the range would otherwise reach the tables indexed by channel.
    sendChannel_ = std::clamp(chat.getSaveChannel(), 0, kSendChannels - 1);
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    becomeOpen();
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point zero = ui::UEEditDecode::getRealZeroPositon();
    if (ui::UEEditDecode::isDirectinalViewPt() ||
        (zero.x == 0 && zero.y == 0 && window.width == kDesignWidth && window.height == kDesignHeight))
        layout_.coverWorld();
    layout_.forwardTo(this);

    talkButton_ = layout_.find(kTalk);
    if (talkButton_) {
        talkButton_->setVisible(false);
        talkButton_->addTouchListener(this);
        const engine::Point at = talkButton_->getPosition();
        const engine::Size size = talkButton_->getContentSize();
        recordBtnInitRect = qv::Rectangle2D(at.x, at.y, size.width, size.height);
    }
    showRecordingBtn(false, false);
    // Must come before updateChannelButton, which writes to the preview and the tip that are made
    // here.
    buildInput();
    // Tab 2 is the private one in kTabFlags; tab 0 shows everything.
    setChannel(privateTab != 0 ? 2 : 0);
    // Forced, because sendChannel_ already has this value and the call would return before it
    // shows the button, the prefix and the recording state.
    updateChannelButton(sendChannel_, true);
    scheduleUpdate();
    return true;
}

// Without a chat box in the layout neither tip, preview nor field is made, which is why the
// methods that use them test each one first.
void ChatRoomUI::buildInput() {
    qv_uiedit::UEComponent* box = layout_.get(kChatBox);
    if (!box)
        return;
    const engine::Size size = box->getContentSize();
    engine::LabelTTF* tip = uprightLabel(text(kNationTip), kTipFontSize, Rgb(0xB8B8B8), "song");
    place(box, tip);
    tip->setVisible(false);
    levelTip_ = tip;

    auto* clip = engine::create<ui::UIComponent>();
    // Leaves 5 free on either side: a box 200 wide gets a clip of 190, from 5 to 195. The width
    // does not fall below 1.
    clip->setContentSize({std::max(size.width - 10, 1.0f), size.height});
    clip->setClipBounds(true);
    clip->setAnchorPoint({0, 0.5f});
    clip->setPosition({5, size.height / 2});
    box->addChild(clip);
    preview_ = TextShow::node(0);
    preview_->setAnchorPoint({0, 0.5f});
    preview_->setPosition({0, size.height / 2});
    clip->addChild(preview_);
    // The field lies over the preview at the same place, so one of them must be empty while the
    // other shows text. attachWithIME and detachWithIME see to that.
    field_ = TextInputUI::node("", clip->getContentSize());
    if (!field_)
        return;
    field_->setStyle({255, 255, 255}, "fonts/123.ttf", kInputFontSize, engine::TextAlignment::Left, "");
    field_->setAnchorPoint({0, 0.5f});
    field_->setPosition({0, size.height / 2});
    field_->setTextSize(ThirdSdkMgr::isSingapore() ? kMaxInputSingapore : kMaxInput);
    field_->setEnable(true);
    field_->setTouchPriority(-128);
    field_->addIMEListener(this);
    clip->addChild(field_);
}

// Ends whatever could still call back into the window: automatic playback, the recording overlay,
// the touch, input and chat listeners, and the frame update. Each listener added in init or
// buildInput needs its removal here.
ChatRoomUI::~ChatRoomUI() {
    GetRewardMainUI::closeIfOpen();
    VoiceHudChat::refreshHudButton();
    clearAutoVoice();
    VoiceCallBackManager& voice = *VoiceCallBackManager::getInstance();
    voice.closeAllPlayingVoice();
    voice.clearAutoPlayFiles();
    if (overlay_)
        overlay_->setClosedEvent();
    // A window that goes while the finger is down leaves no recording running: it would hold up automatic
    // playback and keep the music off for good.
    if (isRecording())
        VoiceCallBackManager::stopRecording(0);
    if (talkButton_)
        talkButton_->removeTouchListener(this);
    if (field_)
        field_->removeIMEListener(this);
    ChatData::getInstance()->delChatListener(this);
    unscheduleUpdate();
    if (TouchChat* ticker = TouchChat::getInstance())
        ticker->showPrivateTip(false);
}

void ChatRoomUI::setClosedEvent() {
    Screen::setClosedEvent();
}

// Channels and tabs

void ChatRoomUI::toPrivateChannel(const std::string& name) {
    if (name.empty())
        return;
    // Saved first, because updateChannelButton swaps the private channel for the local one while
    // no name is set.
    ChatData::getInstance()->setSavePrivateName(name);
    updateChannelButton(kPrivate, false);
    // Needed when the private channel was already selected: updateChannelButton then returns
    // early, and the prefix would still show the former name.
    parseChatString();
}

void ChatRoomUI::updateChannelButton(int channel, bool force) {
    if (channel == sendChannel_ && !force)
        return;
    // An unknown channel, or the private one without a name, falls back to the local area. This
    // comes after the early return, so the buttons are set again even if the local area was
    // selected before.
    if (channel < 0 || channel >= kSendChannels)
        channel = kLocalArea;
    if (channel == kPrivate && privateName().empty())
        channel = kLocalArea;
    // Set before the calls below, since the tip and the preview both read it.
    sendChannel_ = channel;
    ChatData::getInstance()->setSaveChannel(channel);
    mayShowNationTips();
    for (int button = 0; button < kSendChannels; ++button)
        layout_.setVisible(kChannelButtons[size_t(button)], button == channel);
    parseChatString();
    const UserData& user = *MainController::userData;
    // Recording is offered to a guild member in the guild channel, to a team member in the team
    // channel, and in the private channel once the other party is named.
    const bool voice = (channel == kGuild && !user.legionName.empty()) || (channel == kTeam && hasTeam()) ||
                       (channel == kPrivate && !privateName().empty());
    showRecordingBtn(voice, false);
}

void ChatRoomUI::mayShowNationTips() {
    // At level 14 the tip still shows, at 15 no longer; text in the input line hides it at any
    // level.
    if (levelTip_)
        levelTip_->setVisible(input_.empty() && sendChannel_ == kNation &&
                              MainController::userData->level <= kLastNationTipLevel);
}

std::unique_ptr<CHAT_MESSAGE> ChatRoomUI::getMessageCopy(const CHAT_MESSAGE& message) {
    // The window owns its copies, so its older lines can be drawn later however long ChatData
    // keeps the originals.
    return std::make_unique<CHAT_MESSAGE>(message);
}

bool ChatRoomUI::shows(const CHAT_MESSAGE& message) const {
    // The whole word must match, not a bit of it: CHAT_CHANNEL_LOCAL has all bits set, yet it
    // equals no tab's flag and shows on tab 0 alone. A negative tab_ counts as tab 0.
    const uint32_t flag = kTabFlags[size_t(std::max<int>(tab_, 0))];
    return flag == 0 || message.channel == flag;
}

uint32_t ChatRoomUI::sendFlag() const {
    return lookOf(sendChannel_).flag;
}

void ChatRoomUI::setChannel(int tab) {
    // The selected tab returns here, so a second tap neither stops voices nor rebuilds the list.
    if (tab == tab_ || tab < 0 || tab >= kTabs)
        return;
    tab_ = int8_t(tab);
    // Playback belongs to the bubbles of the old tab, so it ends before their lines are replaced.
    clearAutoVoice();
    VoiceCallBackManager& voice = *VoiceCallBackManager::getInstance();
    voice.closeAllPlayingVoice();
    voice.clearAutoPlayFiles();
    for (int other = 0; other < kTabs; ++other)
        layout_.setChecked(kTabNames[size_t(other)], other == tab);
    // The copies keep ChatData's order, which showMessage takes to be oldest first, as it draws
    // from the back.
    copies_.clear();
    for (const CHAT_MESSAGE* message : ChatData::getInstance()->getMessage())
        if (shows(*message))
            copies_.push_back(getMessageCopy(*message));
    showMessage();
    roomToBottom();
}

// The list

float ChatRoomUI::drawLine(const CHAT_MESSAGE& message, float y, bool autoPlay) {
    qv::UIScrollView* pane = layout_.scrollView(kList);
    if (!pane)
        return 0;
    TextShow* view = TextShow::node(int(std::max(pane->getContentSize().width - kListMargin, 1.0f)));
    view->setTouch(this);
    float labelWidth = 0;
    engine::Node* line = createVipMessageNode(message, *view, tab_, kListFontSize, labelWidth);
    line->setPosition({0, y});
    pane->addComponent(line);
    if (message.isVoice()) {
        view->setLineContent();
        if (VoiceRoomShow* bubble = VoiceRoomShow::node(message.voiceFileName, message.voiceSeconds)) {
            bubble->setPosition({float(view->getLineWidth()) + 5 + labelWidth + message.badgeRoom(), y});
            pane->addComponent(bubble);
            if (autoPlay)
                addAutoVoice(bubble);
        }
    }
    return line->getContentSize().height;
}

// Moves the first `count` components, relying on new ones being appended behind them. Callers must
// have checked that the list exists. A count of 0 moves nothing.
void ChatRoomUI::moveLinesDown(float by, size_t count) {
    qv::UIScrollView* pane = layout_.scrollView(kList);
    size_t moved = 0;
    for (engine::Node* child : pane->getComponents()) {
        if (moved++ == count)
            return;
        const engine::Point at = child->getPosition();
        child->setPosition({at.x, at.y + by});
    }
}

void ChatRoomUI::showMessage() {
    qv::UIScrollView* pane = layout_.scrollView(kList);
    if (!pane)
        return;
    // The bubbles listed for playing go with the lines.
    clearAutoVoice();
    pane->removeAllComponent();
    pane->setDragThreshold(5);
    contentHeight_ = 0;
    // At 0, roomToBottom takes the whole list for growth and so shows a fresh list from its
    // bottom.
    lastContentHeight_ = 0;
    // The number of messages at the front of copies_ that have no line yet; the next to be drawn
    // is the last of these.
    undrawn_ = copies_.size();
    const float fill = pane->getContentSize().height * kFillShare;
    // From the newest up: each older line goes above what is there.
    while (undrawn_ > 0 && contentHeight_ <= fill) {
        // Counted before the new line joins, so that it stays at 0 while the earlier ones make
        // room. In a pane 300 high the limit is about 330: lines of 30 with a gap of 10 reach 320
        // after eight, so a ninth is drawn and the loop stops at 360.
        const size_t before = pane->getComponents().size();
        const float height = drawLine(*copies_[--undrawn_], 0, false);
        moveLinesDown(height + kGap, before);
        contentHeight_ += height + kGap;
    }
    pane->resetBounds();
}

void ChatRoomUI::addMessToScrollView() {
    qv::UIScrollView* pane = layout_.scrollView(kList);
    if (!pane || undrawn_ == 0)
        return;
    const CHAT_MESSAGE& message = *copies_[--undrawn_];
    TextShow* view = TextShow::node(int(pane->getContentSize().width));
    view->setTouch(this);
    createMessageNode(message, *view, tab_, kListFontSize);
    const float height = view->getContentSize().height;
    // Called before the new line is added, so the count takes in everything that is already there.
    moveLinesDown(height + kGap, pane->getComponents().size());
    view->setPosition({0, 0});
    pane->addComponent(view);
    if (message.isVoice()) {
        view->setLineContent();
        if (VoiceRoomShow* bubble = VoiceRoomShow::node(message.voiceFileName, message.voiceSeconds)) {
            bubble->setPosition({float(view->getLineWidth()) + 5, 0});
            pane->addComponent(bubble);
        }
    }
    contentHeight_ += height + kGap;
    // Raised as well, so that roomToBottom does not mistake a line added on top for growth at the
    // bottom.
    lastContentHeight_ = contentHeight_;
    pane->resetBounds();
    const qv::Rectangle2D port = pane->getViewPortRect();
    // The view moves as far as the lines did, which keeps the same text in sight: from 20, a line
    // of 30 with its gap takes it to 60.
    pane->lookAt(port.x, port.y + height + kGap);
}

void ChatRoomUI::roomToBottom() {
    qv::UIScrollView* pane = layout_.scrollView(kList);
    if (!pane)
        return;
    pane->resetBounds();
    const qv::Rectangle2D port = pane->getViewPortRect();
    // The list grows downwards, so the lines above its new ones keep their place in it: the distance to
    // the bottom before the growth tells whether the player reads older lines, and the view then stays.
    const float growth = contentHeight_ - lastContentHeight_;
    if (pane->getEdgeOfBottom() - growth <= kReadingOlder)
        pane->lookAt(port.x, std::max(0.0f, contentHeight_ - port.height));
    // Updated even when the view stays, so that the next call measures its own growth and not the
    // sum of both.
    lastContentHeight_ = contentHeight_;
}

void ChatRoomUI::newMessage(const CHAT_MESSAGE* received) {
    // A message that the tab filters out is not kept here; setChannel collects it from ChatData
    // when its tab is chosen.
    if (!received || !shows(*received))
        return;
    const CHAT_MESSAGE& message = *received;
    copies_.push_back(getMessageCopy(message));
    if (copies_.size() == 1) {
        showMessage();
        return roomToBottom();
    }
    const int index = getChannelIndex(message.channel);
    const auto& on = VoiceCallBackManager::m_AutoPlayState;
    // In the player's own private message the sender fields describe the other party, so the flag
    // decides there, and the name elsewhere.
    const bool own = index == kPrivate ? message.isSelf : message.sendName == MainController::userData->name;
    // A new voice plays by itself if someone else sent it and the switch of its channel is on;
    // channels other than these three do not play automatically.
    const bool autoPlay = message.isVoice() && !own &&
                          ((index == kPrivate && on[VoiceCallBackManager::kPrivate]) ||
                           (index == kGuild && on[VoiceCallBackManager::kGuild]) ||
                           (index == kTeam && on[VoiceCallBackManager::kTeam]));
    // contentHeight_ includes the gap after the last line, so it is the place for the next one.
    const float height = drawLine(message, contentHeight_, autoPlay);
    contentHeight_ += height + kGap;
    roomToBottom();
}

void ChatRoomUI::visit() {
    if (qv::UIScrollView* pane = layout_.scrollView(kList)) {
        // Adds at most one older line per frame. Each one moves the view further from the top, so
        // the loading ends once the distance exceeds the share. It runs before Screen::visit so
        // that the line is drawn in the same frame.
        if (undrawn_ > 0 && pane->getViewPortRect().y <= pane->getContentSize().height * kTopShare)
            addMessToScrollView();
    }
    Screen::visit();
}

// Idle unless a recording is under way, which the overlay and a start time other than 0 show
// together.
void ChatRoomUI::update(float /*seconds*/) {
    if (!overlay_ || startTime_ == 0)
        return;
    // With an interval of 30, a start at 1000 and the clock at 1012, 18 remain.
    const int64_t remaining =
        int64_t(MainController::userData->chatInterval) - (UserData::getCurrentTime() - startTime_);
    overlay_->setShowTime(qv::stringFormat("{0%d}", int(remaining)));
    overlay_->showVolume(VoiceCallBackManager::getVoicePercent());
    // Not "exactly 0": a late frame must not let the recording run past its limit.
    if (remaining <= 0)
        return stopVoiceRecording(overlay_->isCancelState() ? kStopTimeUp : 1);
    // The release is also polled here, so the recording ends even if no touch event reports it.
    // The time limit is tested first and returns, so one frame does not stop the recording twice.
    const auto* button = dynamic_cast<const qv_uiedit::UEButton*>(talkButton_);
    if (button && !button->isTouchPressed())
        stopVoiceRecording(1);
}

// Input

void ChatRoomUI::parseChatString() {
    if (!preview_)
        return;
    preview_->clearText();
    const SendLook& look = lookOf(sendChannel_);
    std::string prefix = text({TextFile::Menu, look.prefix});
    // The private prefix has a place for the other party's name.
    if (sendChannel_ == kPrivate)
        prefix = qv::stringFormat(prefix, privateName());
    if (input_.empty()) {
        item_.reset();
        pet_.reset();
        preview_->addText(prefix, uint32_t(look.color));
        return;
    }
    preview_->addText(prefix, uint32_t(look.color));
    const bool itemShown = item_ && input_.find(faceCode(PublicConst::kItemLinkFace)) != std::string::npos;
    const bool petShown = pet_ && input_.find(faceCode(PublicConst::kPetLinkFace)) != std::string::npos;
    // The player may have deleted the code while editing; the link goes with it, and another can
    // then be added.
    if (!itemShown)
        item_.reset();
    if (!petShown)
        pet_.reset();
    if (input_.find('/') == std::string::npos)
        return preview_->addText(input_, uint32_t(look.color));

    std::string markup;
    std::string plain;
    bool itemDone = false;
    bool petDone = false;
    // Closes the run of ordinary characters before a picture or link is written, so that the
    // pieces keep their order. The run is escaped, because the player may have typed angle
    // brackets.
    const auto flush = [&] {
        if (!plain.empty())
            markup += "<a>" + escapeMarkup(plain) + "</a>";
        plain.clear();
    };
    for (size_t at = 0; at < input_.size();) {
        int face = -1;
        if (input_[at] == '/' && at + 2 < input_.size())
            face = PublicConst::getInstance()->getFaceIndex(int8_t(input_[at + 1]), int8_t(input_[at + 2]));
        if (face < 0) {
            plain += input_[at++];
            continue;
        }
        const size_t length = kFaceCodeLength;
        // Stays null for a code without a pending link and for a repeated link code. doSendChat
        // likewise replaces just the first occurrence, so the preview matches what is sent.
        const std::optional<PendingLink>* link = nullptr;
        if (face == PublicConst::kItemLinkFace && item_ && !itemDone) {
            link = &item_;
            itemDone = true;
        } else if (face == PublicConst::kPetLinkFace && pet_ && !petDone) {
            link = &pet_;
            petDone = true;
        }
        if (face < kFaces) {
            flush();
            markup += ChatMarkup::faceImage(face);
        } else if (link) {
            flush();
            markup += qv::stringFormat(R"(<font color="{0%s}">{1%s}</font>)", colorText((*link)->color),
                                       (*link)->text);
        } else {
            // The code is shown as typed, all three characters at once.
            plain += input_.substr(at, length);
        }
        at += length;
    }
    flush();
    preview_->addText(
        qv::stringFormat(R"(<font color="{0%s}">{1%s}</font>)", colorText(uint32_t(look.color)), markup),
        qv::TextAnchor::Left);
}

// Editing starts: the preview gives way to the field, which shows the raw codes so that they can
// be edited or deleted.
bool ChatRoomUI::attachWithIME(qv::UICompoment* /*field*/) {
    if (levelTip_)
        levelTip_->setVisible(false);
    if (preview_)
        preview_->clearText();
    if (field_)
        field_->setString(input_);
    return true;
}

bool ChatRoomUI::detachWithIME(qv::UICompoment* /*field*/) {
    if (field_) {
        // Taken over before the field is emptied; parseChatString then works on the new text and
        // drops the links whose codes were deleted.
        input_ = field_->getString();
        field_->setString("");
    }
    parseChatString();
    mayShowNationTips();
    return true;
}

// Attaches an item to the text, one at a time: while one is pending, a second is refused with a
// message. A text that is already too long is refused silently.
void ChatRoomUI::addItem(UnitIdRef itemId, const std::string& name, uint32_t color, uint8_t itemFlag) {
    if (item_)
        return showError(kSecondItem);
    if (UtilExt::getStringNum(input_) > kLongestBeforeInsert)
        return;
    const uint64_t id = qv::ConvertBytesToU64(itemId.value().getData());
    // The link is stored and its code appended before parseChatString runs, which would reset a
    // link whose code it cannot find.
    item_ = PendingLink{color, name, shownLink(name), std::to_string(id), itemFlag};
    input_ += faceCode(PublicConst::kItemLinkFace);
    parseChatString();
    mayShowNationTips();
}

// Follows addItem, but the id is a number already and there is no item flag. A pet and an item may
// be pending together.
void ChatRoomUI::addPet(uint64_t petId, const std::string& name, uint32_t color) {
    if (pet_)
        return showError(kSecondPet);
    if (UtilExt::getStringNum(input_) > kLongestBeforeInsert)
        return;
    pet_ = PendingLink{color, name, shownLink(name), std::to_string(petId), 0};
    input_ += faceCode(PublicConst::kPetLinkFace);
    parseChatString();
    mayShowNationTips();
}

void ChatRoomUI::addFace(int index) {
    // The index is checked before faceCode uses it to index the code table.
    if (UtilExt::getStringNum(input_) > kLongestBeforeInsert || index < 0 || index >= kFaces)
        return;
    input_ += faceCode(index);
    parseChatString();
    mayShowNationTips();
}

// Sends input_ with its pending links. The text carries a marker in place of each link code, and
// the links travel beside it in a list, the item before the pet whatever their order in the text.
void ChatRoomUI::doSendChat() {
    if (input_.empty())
        return showError(kEmptyInput);
    // Text taken as a debug command is not sent and stays in the input line.
    if (QVDebug::getInstance()->debugCommand(input_))
        return;
    if (sendChannel_ == kPrivate && privateName().empty())
        return showError(kNoPrivateTarget);
    std::vector<std::string> links;
    // A copy, so that the codes in input_ are not touched by the replacements.
    std::string content = input_;
    uint8_t itemFlag = 0;
    const auto replace = [&content](const std::string& code, const char* marker) {
        if (const size_t at = content.find(code); at != std::string::npos)
            content.replace(at, code.size(), marker);
    };
    if (item_) {
        uint64_t id = 0;
        qv::stringToU64(item_->id, &id);
        links.push_back(ChatMarkup::formatItemLink(item_->color, id, item_->name));
        replace(faceCode(PublicConst::kItemLinkFace), "<hl>");
        itemFlag = item_->itemFlag;
    }
    if (pet_) {
        uint64_t id = 0;
        qv::stringToU64(pet_->id, &id);
        links.push_back(ChatMarkup::formatPetLink(pet_->color, id, pet_->name));
        replace(faceCode(PublicConst::kPetLinkFace), "<pet>");
    }
    if (sendChannel_ == kPrivate)
        SendHandler::sendSecreteChatMessage(0, privateName(), content, links, itemFlag);
    else
        SendHandler::sendChatMessage(sendFlag(), content, links, itemFlag);
    // The links and the text are cleared together before the preview is rebuilt, so the next
    // message starts with the prefix alone.
    item_.reset();
    pet_.reset();
    input_.clear();
    if (field_)
        field_->setString("");
    parseChatString();
    mayShowNationTips();
}

// Voice

void ChatRoomUI::doSendVoiceChat(const std::string& fileName, const std::string& seconds) {
    if (fileName.empty() || seconds.empty())
        return;
    const std::string content = ChatMarkup::formatVoiceContent(fileName, seconds);
    if (sendChannel_ == kPrivate) {
        if (privateName().empty())
            return showError(kNoPrivateTarget);
        SendHandler::sendSecreteChatMessage(0, privateName(), content, {}, 0);
    } else {
        SendHandler::sendChatMessage(sendFlag(), content, {}, 0);
    }
    engine::log("ChatRoomUI::doSendVoiceChat content:%s", content.c_str());
}

// Buttons, menus and links

void ChatRoomUI::openSelectItem() {
    openScreenAbove(*this, SelectItem::node(getControllerMenuManage()));
}

// Takes over the list; one held before is destroyed.
void ChatRoomUI::setPetCardList(std::unique_ptr<PetCardListResponse> list) {
    petCards_ = std::move(list);
}

// Dispatches the layout's touches by component name; the names must match those in the layout.
void ChatRoomUI::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    if (name == "close")
        return setClosedEvent();
    for (int tab = 0; tab < kTabs; ++tab)
        if (name == kTabNames[size_t(tab)]) {
            // A tap on the selected tab leaves it down.
            layout_.setChecked(name, true);
            return setChannel(tab);
        }
    if (std::ranges::find(kChannelButtons, name) != kChannelButtons.end())
        return openScreenAbove(*this, SelectChannel::node());
    if (name == "setup")
        return openScreenAbove(*this, ChannelSetting::node());
    if (name == "insert")
        return openSelectItem();
    if (name == "speak")
        return doSendChat();
    if (name == "setup2") {
        VoiceSetting* settings = VoiceSetting::node();
        if (!settings)
            return;
        const auto& on = VoiceCallBackManager::m_AutoPlayState;
        // The toggles stand in reverse order to the switches: with three of them, toggle 0 shows
        // switch 2 and toggle 2 shows switch 0.
        for (int index = 0; index < VoiceSetting::kToggles; ++index)
            settings->setChoiceButton(index, on[size_t(VoiceSetting::kToggles - 1 - index)]);
        return openScreenAbove(*this, settings);
    }
    // The component is needed because its position places the menu.
    if (name == "expression" && component) {
        FunctionMenu* menu = FunctionMenu::node();
        menu->addMenu(kInsertItemEntry, kInsertItem);
        menu->addMenu(kInsertFaceEntry, kInsertFace);
        if (!menu->createMenu(0, this))
            return;
        menu->setMenuManage(getControllerMenuManage());
        openScreenAbove(*this, menu);
        const engine::Point at = component->convertToWorldSpace({0, 0});
        menu->setXY({at.x, at.y + kMenuBelow});
    }
}

void ChatRoomUI::itemAction(ui::UIComponent* /*source*/, ui::ActionEvent* event) {
    // The menu stays open under the picker: a touch beside it closes it.
    const std::string command = event->name();
    // The entry's name comes back as the command, so these are the same constants that the menu
    // was filled with.
    if (command == kInsertItem)
        openSelectItem();
    else if (command == kInsertFace)
        openScreenAbove(*this, SelectFace::node());
}

// Opens what a tapped link names. The role id after "r=" is required in all cases; then the item,
// the item template, the pet and at last the player's name are tried, and the first key with a
// value decides.
void ChatRoomUI::textLink(const std::string& link, engine::Point worldPoint) {
    const auto roleId = uint32_t(qv::stringToInt(UtilExt::keyGetString(link, "r=")));
    if (roleId == 0)
        return;
    if (const std::string item = UtilExt::keyGetString(link, "ird="); !item.empty())
        return openScreenAbove(*this, ItemDetail::chatNodeByUnitId(roleId, unitIdOf(item)));
    if (const std::string templateId = UtilExt::keyGetString(link, "trd="); !templateId.empty()) {
        openScreenAbove(*this, ItemDetail::chatNodeByTempId(uint32_t(qv::stringToInt(templateId))));
        return showNetWait();
    }
    if (const std::string pet = UtilExt::keyGetString(link, "prd="); !pet.empty()) {
        // The pet's details must come from the server, so the wait display goes up before the
        // request.
        showNetWait();
        return SendHandler::petInfo(int32_t(roleId), unitIdOf(pet));
    }
    const std::string name = UtilExt::keyGetString(link, "name=");
    // The player's own name opens no menu, nor does a link without a name.
    if (roleId == SocketController::loginData().roleId || name.empty())
        return;
    const int nation = qv::stringToInt(UtilExt::keyGetString(link, "f="));
    FunctionMenu* menu = FunctionMenu::node();
    menu->setSameServer(uint8_t(qv::stringToInt(UtilExt::keyGetString(link, "server="))));
    menu->setId(int32_t(roleId));
    for (const int32_t entry : {int32_t(FunctionMenu::kPrivateChat), int32_t(FunctionMenu::kViewPlayer),
                                int32_t(FunctionMenu::kViewPet)})
        menu->addMenu(entry, "");
    // Team, friend, guild and mail entries are offered just for players of the same nation;
    // private chat, the two views and the blacklist for any.
    if (nation == MainController::userData->nation)
        for (const int32_t entry : {int32_t(FunctionMenu::kInviteToTeam), int32_t(FunctionMenu::kAddFriend),
                                    int32_t(FunctionMenu::kInviteToGuild), int32_t(FunctionMenu::kWriteMail)})
            menu->addMenu(entry, "");
    menu->addMenu(FunctionMenu::kBlacklist, "");
    if (!menu->createMenu(3, nullptr))
        return;
    menu->setName(name);
    menu->setMenuManage(getControllerMenuManage());
    openScreenAbove(*this, menu);
    menu->setXY(worldPoint);
}

} // namespace quivane
