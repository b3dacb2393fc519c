/*
 * Shows the messages of a plaza profile, with one subclass for the player's own board and one for
 * somebody else's. Both start in openBoard, then set ownerId and ask the server for the messages;
 * replies replace or edit the stored lists, and a list is redrawn only while its tab is the
 * current one. Touching a name leads from textLink to a FunctionMenu, whose chosen command comes
 * back to itemAction with the author's id or the message's tag. On another player's board the text
 * being written lives in `draft`, which moves between the input field and a preview lying in the
 * same place.
 */
#include "Classes/social/plaza/board/SquareMessageBoard.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextInputUI.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/SquareFlowers.h"
#include "Classes/social/plaza/SquareUtils.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr TextId kOnlyTheOwner{TextFile::Square, 14};
constexpr TextId kNothingWritten{TextFile::Square, 15};
constexpr TextId kReallyDeletePlayer{TextFile::Square, 16};
constexpr TextId kReallyDeleteSystem{TextFile::Square, 17};
constexpr TextId kReallyClearPlayer{TextFile::Square, 18};
constexpr TextId kReallyClearSystem{TextFile::Square, 19};
constexpr TextId kFollowed{TextFile::Square, 20};

constexpr char kLayout[] = "guangchang/ui_gc_liuyanban.gui.xml";
constexpr char kMessages[] = "lk1";
constexpr char kChatBox[] = "chatbox";
constexpr int kFontSize = 20;
constexpr float kGap = 10;
constexpr int kInputFontSize = 18;
constexpr uint16_t kMaxInput = 30;
constexpr int kInputTag = 1;
// The draft may still take an expression at exactly this count; one more and the picker's choice
// is ignored.
constexpr int kMaxDraftBeforeExpression = 36;
constexpr int kExpressions = 20;
constexpr uint32_t kWhite = 0xffffff;

// The commands of the author menu and of the confirm boxes.
constexpr char kFollow[] = "square_concern";
// textLink puts these into the menu and itemAction compares against them, so both must use the
// same constants.
constexpr char kFlower[] = "square_flower";
constexpr char kDeletePlayer[] = "square_delmsg_p";
constexpr char kDeleteSystem[] = "square_delmsg_s";

// Tab 2 gives "z2", the name of its button in the layout.
std::string tabName(int tab) {
    return qv::stringFormat("z{0%d}", tab);
}

uint32_t ownId() {
    return SquareCacheData::getInstance()->id;
}

} // namespace

// Must run before the rest of a subclass's init, since it opens the layout that init then works
// on. It is called from init and not from a constructor, so the virtual switchLabel reaches the
// subclass. ownerId is still 0 at this point, so nothing here may send a request for the board.
bool SquareMessageBoard::openBoard() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    if (auto* tabs = layout_.find("uimenulist"))
        ui::UEPToggleButton::mutexCheckedState(tabs->getChildren());
    // A tab button's editor user tag is the number of its tab, and its name "z" and that number.
    layout_.onOtherTap([this](Layout::Component& tapped) {
        // Other components can carry a user tag too, so the name has to agree with it: tag 2
        // switches tabs only on the component named "z2".
        const int tab = tapped.getEditUserTag();
        if (tapped.getName() == tabName(tab))
            switchLabel(tab);
    });
    replies_.onSuccess(msg::SquareMsgPlayerRqReply, {this, &SquareMessageBoard::onPlayerMessages});
    replies_.onSuccess(msg::SquareMsgPlayerDelRqReply, {this, &SquareMessageBoard::onPlayerMessageDeleted});
    replies_.onAnswer(msg::SquareConcernRqReply, {this, &SquareMessageBoard::onConcern});
    switchLabel(kPlayerMessages);
    // The other player's switchLabel draws nothing itself, so the first, still empty, list is
    // drawn from here.
    resetPlayerMsgList();
    return true;
}

bool SquareMessageBoard::isOwnBoard() const {
    return ownerId == ownId();
}

// Needs ownerId to be set, so both init methods call it last, when the reply handlers are in place
// as well.
void SquareMessageBoard::askForMessages() {
    SendHandler::squareMsgPlayerRq(ownerId);
    showNetWait();
}

void SquareMessageBoard::onPlayerMessages(NetPackage& package) {
    // The messages are read into a local list first, so a package that ends too early leaves the
    // list on show as it was.
    auto messages = readSquareMessages(package);
    if (package.truncated())
        return;
    playerMsgs = std::move(messages);
    resetPlayerMsgList();
}

// Tag 0 means the whole list, matching the delete requests sent with 0 by the clear buttons. For
// another tag the first match goes; an unknown tag changes nothing.
void SquareMessageBoard::removeMessage(std::vector<SquareChatData>& messages, uint32_t tag) {
    if (tag == 0)
        return messages.clear();
    const auto found = std::find_if(messages.begin(), messages.end(),
                                    [tag](const SquareChatData& message) { return message.tag == tag; });
    if (found != messages.end())
        messages.erase(found);
}

void SquareMessageBoard::onPlayerMessageDeleted(NetPackage& package) {
    const uint32_t tag = package.popU32();
    if (package.truncated())
        return;
    // The tag comes from the reply and not from the request, so one handler serves both the single
    // deletion and the clearing of the tab.
    removeMessage(playerMsgs, tag);
    resetPlayerMsgList();
}

void SquareMessageBoard::onConcern(NetPackage& package) {
    // showError is used for plain notices too, here the one that the follow succeeded.
    if (package.succeeded())
        return showError(kFollowed);
    if (isOwnBoard())
        showRefusal(package);
}

void SquareMessageBoard::resetPlayerMsgList() {
    // A reply may arrive while the other tab is open. The list is then updated but not drawn, and
    // switchLabel draws it when the player returns to the tab.
    if (curLabel == kPlayerMessages)
        showMessages(playerMsgs);
}

// Rebuilds the whole pane, so the view goes back to the top after each change. Without the pane in
// the layout nothing is drawn.
void SquareMessageBoard::showMessages(const std::vector<SquareChatData>& messages) {
    qv::UIScrollView* pane = layout_.scrollView(kMessages);
    if (!pane)
        return;
    pane->removeAllComponent();
    pane->resetBounds();
    const int width = int(pane->getContentSize().width);
    float y = 0;
    for (const SquareChatData& message : messages) {
        TextShow* view = TextShow::node(width);
        // Makes the board the listener for touches on the author's link, which arrive in textLink.
        view->setTouch(this);
        SquareUtils::createMessageNode(message, view, kFontSize, false);
        view->setPosition({0, y});
        // The height is known only after the message has been added, since the text wraps to the
        // pane's width. With heights of 24 and 48, the first three messages start at 0, 34 and 92.
        y += view->getContentSize().height + kGap;
        pane->addComponent(view);
    }
    // The bounds are set again now that the views are in, before the pane is moved to its start.
    pane->resetBounds();
    pane->lookAt(0, 0);
}

// Takes the keys apart that SquareUtils::createMessageInfo wrote. The menu depends on who wrote
// the message and whose board it is: a stranger's name offers follow and flowers, and one's own
// board adds the deletion for the current tab.
void SquareMessageBoard::textLink(const std::string& link, engine::Point worldPoint) {
    const auto tag = uint32_t(qv::stringToInt(UtilExt::keyGetString(link, "tag=")));
    const auto author = uint32_t(qv::stringToInt(UtilExt::keyGetString(link, "id=")));
    FunctionMenu* menu = FunctionMenu::node();
    if (author != ownId()) {
        menu->addMenu(FunctionMenu::kSquareConcern, kFollow, int32_t(author));
        menu->addMenu(FunctionMenu::kSquareFlower, kFlower, int32_t(author));
    }
    // The two tabs need different commands, because their messages are deleted by different
    // requests.
    if (isOwnBoard() && curLabel == kPlayerMessages)
        menu->addMenu(FunctionMenu::kSquareDeleteOwn, kDeletePlayer, int32_t(tag));
    else if (isOwnBoard() && curLabel == kSystemMessages)
        menu->addMenu(FunctionMenu::kSquareDeleteOther, kDeleteSystem, int32_t(tag));
    // Happens when a player touches their own name on somebody else's board: there is nothing to
    // offer.
    if (menu->getOptionCount() == 0)
        return;
    // The board is handed over as the listener, so the chosen entry comes back through itemAction.
    if (!menu->createMenu(0, this))
        return;
    menu->setName(UtilExt::keyGetString(link, "name="));
    menu->setMenuManage(getControllerMenuManage());
    openScreenAbove(*this, menu);
    menu->setXY(worldPoint);
}

// The event's name is the command given to addMenu and its data the value beside it: the author's
// id for follow and flowers, the message's tag for the deletions.
void SquareMessageBoard::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    const std::string command = event->name();
    // Undoes the cast to int32_t in textLink, so ids above 2147483647 come back whole.
    const auto value = uint32_t(event->data());
    if (command == kFollow) {
        SendHandler::squareConcernRq(value, 1);
        showNetWait();
    } else if (command == kFlower) {
        openScreen(SquareFlowers::create(value));
    } else if (command == kDeletePlayer) {
        // The box answers later, so its handler keeps its own copy of the tag and uses nothing of
        // the event. The message leaves the list when the server's reply arrives, not here.
        boxes_.open({.text = text(kReallyDeletePlayer),
                     .onOk =
                         [value] {
                             SendHandler::squareMsgPlayerDelRq(value);
                             showNetWait();
                         },
                     .okCommand = "confirm_deleteMsgP"});
    } else if (command == kDeleteSystem) {
        boxes_.open({.text = text(kReallyDeleteSystem),
                     .onOk =
                         [value] {
                             SendHandler::squareMsgSystemDelRq(value);
                             showNetWait();
                         },
                     .okCommand = "confirm_deleteMsgS"});
    }
}

// The own board

SquareMessageBoardUser* SquareMessageBoardUser::create() {
    return engine::create<SquareMessageBoardUser>();
}

bool SquareMessageBoardUser::init() {
    if (!openBoard())
        return false;
    // Set before askForMessages and before a tab can be tapped, as both requests for messages
    // carry it.
    ownerId = ownId();
    layout_.hide("dk3");
    layout_.onTap("b4", [this] {
        boxes_.open({.text = text(kReallyClearPlayer),
                     .onOk =
                         [] {
                             // Tag 0 asks for all of them; the reply's tag then decides what
                             // removeMessage takes out.
                             SendHandler::squareMsgPlayerDelRq(0);
                             showNetWait();
                         },
                     .okCommand = "confirm_clearMsgP"});
    });
    layout_.onTap("b5", [this] {
        boxes_.open({.text = text(kReallyClearSystem),
                     .onOk =
                         [] {
                             SendHandler::squareMsgSystemDelRq(0);
                             showNetWait();
                         },
                     .okCommand = "confirm_clearMsgS"});
    });
    // No system messages are asked for here: switchLabel does that when their tab is opened.
    replies_.onSuccess(msg::SquareMsgSystemRqReply, [this](NetPackage& package) {
        auto messages = readSquareMessages(package);
        if (package.truncated())
            return;
        systemMsgs = std::move(messages);
        resetSystemMsgList();
    });
    replies_.onSuccess(msg::SquareMsgSystemDelRqReply, [this](NetPackage& package) {
        const uint32_t tag = package.popU32();
        if (package.truncated())
            return;
        removeMessage(systemMsgs, tag);
        resetSystemMsgList();
    });
    askForMessages();
    return true;
}

// Each clear button shows on its own tab alone. curLabel has to change before the lists are reset,
// since both reset methods compare against it.
void SquareMessageBoardUser::switchLabel(int tab) {
    curLabel = uint8_t(tab);
    layout_.setChecked(tabName(tab), true);
    layout_.setVisible("b4", tab == kPlayerMessages);
    layout_.setVisible("b5", tab == kSystemMessages);
    if (tab == kPlayerMessages)
        return resetPlayerMsgList();
    if (tab != kSystemMessages)
        return;
    resetSystemMsgList();
    // An empty list is asked for on every switch to the tab, a filled one is not. After a clearing
    // the next switch therefore asks the server again.
    if (systemMsgs.empty()) {
        SendHandler::squareMsgSystemRq(ownerId);
        showNetWait();
    }
}

void SquareMessageBoardUser::resetSystemMsgList() {
    if (curLabel == kSystemMessages)
        showMessages(systemMsgs);
}

// Another player's board

SquareMessageBoardPlayer* SquareMessageBoardPlayer::create(uint32_t ownerId) {
    return engine::create<SquareMessageBoardPlayer>(ownerId);
}

// Sets up the writing side as well: preview and input share one box, and at most one of them shows
// the draft at a time.
bool SquareMessageBoardPlayer::init(uint32_t owner) {
    if (!openBoard())
        return false;
    ownerId = owner;
    layout_.show("dk3");
    layout_.hide("b4", "b5");
    if (auto* box = layout_.get(kChatBox)) {
        const engine::Size size = box->getContentSize();
        // Leaves 5 on either side: a box 300 wide gives a preview 290 wide at x 5. A box of 10 or
        // less still gets a width of 1.
        preview_ = TextShow::node(int(std::max(size.width - 10, 1.0f)));
        preview_->setAnchorPoint({0, 0.5f});
        preview_->setPosition({5, size.height / 2});
        box->addChild(preview_);
        input_ = TextInputUI::node("", {std::max(size.width - 10, 1.0f), size.height});
        if (input_) {
            input_->setStyle(engine::Color3::fromRgb(kWhite), kGameFont, kInputFontSize,
                             engine::TextAlignment::Left, "");
            // detachWithIME knows the field by this tag.
            input_->setTag(kInputTag);
            input_->setAnchorPoint({0, 0.5f});
            input_->setPosition({5, size.height / 2});
            input_->setTextSize(kMaxInput);
            input_->setEnable(true);
            input_->addIMEListener(this);
            box->addChild(input_);
        }
    }
    // The picker forgets the board by itself should the board go first.
    layout_.onTap("expression", [this] { openScreen(SquareChatExpression::create(this)); });
    layout_.onTap("b3", {this, &SquareMessageBoardPlayer::post});
    // A post shows no wait, so its reply leaves alone the wait of whatever else was asked.
    replies_.on(msg::SquareMsgSendRqReply, [this](NetPackage& package) {
        if (!package.succeeded())
            return showRefusal(package);
        SquareChatData message = SquareChatData::read(package);
        if (package.truncated())
            return;
        // The server's reply carries the finished message, which goes to the top of the list
        // without asking for all the messages again.
        playerMsgs.insert(playerMsgs.begin(), std::move(message));
        resetPlayerMsgList();
    });
    askForMessages();
    return true;
}

// The board stays on the players' tab whatever was tapped. The tap may already have moved the
// check mark, so both buttons are set back, and the system tab only earns a notice.
void SquareMessageBoardPlayer::switchLabel(int tab) {
    curLabel = kPlayerMessages;
    layout_.setChecked("z1", true);
    layout_.setChecked("z2", false);
    if (tab == kSystemMessages)
        showError(kOnlyTheOwner);
}

// Editing begins: the preview is emptied and the draft goes into the field, where its expressions
// appear as their "/" codes.
bool SquareMessageBoardPlayer::attachWithIME(qv::UICompoment*) {
    if (preview_)
        preview_->clearText();
    if (input_)
        input_->setString(draft);
    return true;
}

// Editing ends, the reverse of attachWithIME: the field's text becomes the draft and the field is
// emptied, so that it does not lie over the preview parseChatString draws.
bool SquareMessageBoardPlayer::detachWithIME(qv::UICompoment* field) {
    if (!input_ || !field || field->getTag() != kInputTag)
        return true;
    draft = input_->getString();
    input_->setString("");
    parseChatString();
    return true;
}

void SquareMessageBoardPlayer::onExpressionSelected(int index) {
    // The index is checked against kExpressions, so the code list must hold at least that many
    // entries.
    const auto& codes = PublicConst::getInstance()->faceCodes;
    if (UtilExt::getStringNum(draft) > kMaxDraftBeforeExpression || index < 0 || index >= kExpressions)
        return;
    draft += "/" + codes[size_t(index)];
    parseChatString();
}

// Redraws the preview from the draft. Text without a slash can hold no expression and goes in as
// it is; the rest takes the same path as a board message, so the preview shows the pictures the
// board will show.
void SquareMessageBoardPlayer::parseChatString() {
    if (!preview_)
        return;
    preview_->clearText();
    if (draft.find('/') == std::string::npos)
        return preview_->addText(draft, kWhite);
    preview_->addText(
        SquareUtils::formatToXml(SquareUtils::parseExpression(draft), int(0xffffffff), kFontSize),
        qv::TextAnchor::Left);
}

// Sends the draft, which detachWithIME and the picker fill. The draft is cleared after the request
// has been given it; the message itself reaches the list through the reply.
void SquareMessageBoardPlayer::post() {
    if (draft.empty())
        return showError(kNothingWritten);
    SendHandler::squareMsgSendRq(ownerId, draft);
    draft.clear();
    if (preview_)
        preview_->clearText();
    if (input_)
        input_->setString("");
}

} // namespace quivane
