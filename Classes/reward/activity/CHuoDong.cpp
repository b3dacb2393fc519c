/*
 * Runs the activity hall: four tabs that ask the server for their lists, a panel for the rows and
 * the chosen activity's introduction, and the joining of that activity. A request sets `uiType_`,
 * marks the tab and shows the wait; the reply closes the wait and replaces `list_`, or `limited_`
 * for the limited-time activities, whose pages run as a nested menu in `inner_`. `limitedMode_`
 * tells which of the two lists a tapped row belongs to. A join passes from `join` to
 * `onJoinAnswer`, which reads what the activity's kind carries, and on to `CheckButtonEvent`,
 * which acts on it.
 */
#include "Classes/reward/activity/CHuoDong.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/wish/TreviFountain.h"
#include "Classes/hud/Badge.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/instance/battlefield/BattlefieldList.h"
#include "Classes/instance/battlefield/BattlefieldListResponse.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/instance/pvp/PvpArenaManage.h"
#include "Classes/instance/pvp/PvpResponseToMenuInfo.h"
#include "Classes/instance/quiz/ActivityAnswer.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/activity.h"
#include "Classes/net/messages/event.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/reward/activity/CHuoDongLIST.h"
#include "Classes/reward/activity/LimitAchieveRecords.h"
#include "Classes/reward/activity/LimitAchieveUI.h"
#include "Classes/reward/rank/RankMainUI.h"
#include "Classes/reward/signin/SignIn.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/shop/mall/Shopping.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "huodong/ui_huodong_new.gui.xml";
constexpr char kList[] = "huadong";
constexpr char kRowTemplate[] = "mingcheng";
constexpr char kRowToggle[] = "huodong";
constexpr char kPanelCanvas[] = "waikuang";
constexpr char kRowIcon[] = "ui_edit/res/big_picture/icon/hd{0%d}.png";

/// The tabs in the order of their list kinds, from `CHuoDong::kYunying` on.
const std::vector<std::string> kTabs = {"yunying", "shiduan", "xianshi", "kaifu"};
/// The badge kinds of the four tabs, in the same order.
constexpr int kFirstTabBadge = 16;
constexpr int kBadgeZ = 1;

constexpr TextId kNoActivities{TextFile::Warning, 157};
constexpr TextId kDungeonClosed{TextFile::Warning, 271};
/// The action of the join answer's notice box.
constexpr char kJoinNoticeOk[] = "huoding_ok";
// Both kinds of list find the empty-list notice in the pane by this tag when they have to take it
// away.
constexpr int kNoticeTag = 20;
constexpr int kNoticeBorder = 8;
constexpr float kNoticeFontSize = 24;
constexpr uint32_t kNoticeColor = 0xff0000;
constexpr float kRowGap = 10;

/// The results with which the battlefield list and the arena menu are shown.
bool showsList(const NetPackage& package) {
    return package.getResult() == 0 || package.getResult() == 2;
}

// The kinds follow one another in the order of `kTabs`, so `kYunying` gives 0 and `kKaifu` gives
// 3. `onTab` goes the other way by adding the index to `kYunying`.
int tabIndex(int uiType) {
    return uiType - CHuoDong::kYunying;
}

// Sends the request without marking a tab or showing the wait. The limited list is answered in
// `onLimitedList`, the other three in `onList`.
void requestListOf(int uiType) {
    switch (uiType) {
    case CHuoDong::kShiduan:
        return SendHandler::getHuoDongList(msg::GetHuoDongListSecond);
    case CHuoDong::kXianshi:
        return SendHandler::getLimitHuoDongList();
    case CHuoDong::kKaifu:
        return SendHandler::getHuoDongListActive();
    default:
        return SendHandler::getHuoDongList(msg::GetHuoDongList);
    }
}

void openOnMainStack(MenuController* screen) {
    openScreen(screen);
}

} // namespace

// Opening

CHuoDong* CHuoDong::node(int tab, std::string name) {
    auto hall = engine::makeRef<CHuoDong>(0, 0);
    if (!hall->init(tab, std::move(name)))
        return nullptr;
    // The local reference lets go when this function returns. The extra hold, handed to the
    // autorelease pool, keeps the hall alive long enough for the caller to take it.
    hall->retain();
    hall->autorelease();
    return hall;
}

CHuoDong* CHuoDong::node(int limitedFirst, int openingFirst) {
    return engine::create<CHuoDong>(limitedFirst, openingFirst);
}

// The two flags are just stored here; the `init` without arguments reads them to choose the first
// tab.
CHuoDong::CHuoDong(int limitedFirst, int openingFirst)
    : limitedFirst_(limitedFirst), openingFirst_(openingFirst), inner_(std::make_unique<MenuManage>(this)) {}

CHuoDong::~CHuoDong() {
    // The nested menu was given this hall, so it goes first, while the hall's other members still
    // exist.
    inner_.reset();
    // A prize mark in the last ordinary list leaves the main screen's activity button and the
    // stored flag as they are. Without one, which includes an empty list, both are cleared. The
    // limited-time list is not consulted.
    const bool prize = std::ranges::any_of(
        list_, [](const LIST_INFO& entry) { return entry.mark == LIST_INFO::kPrizeMark; });
    if (prize)
        return;
    if (GameMenu* menu = GameMenu::current(); menu && menu->getMainUI())
        menu->getMainUI()->removeQuanQuanByParentTag(MainUI::kActivityButton);
    userData().setHuodongInfo(false);
}

// Common to both ways of opening. It looks components up in the layout, so the layout must be
// open, and it installs the reply handlers, so it comes before the first request.
void CHuoDong::buildFrame() {
    for (size_t tab = 0; tab < kTabs.size(); ++tab) {
        auto* toggle = layout_.get<ui::UEPToggleButton>(kTabs[tab]);
        if (toggle)
            toggle->setSelectedTouchInvalid(true);
        // The badge kind follows the tab's place: the third tab, at index 2, gets 16 + 2 = 18. A
        // new tab in the middle of `kTabs` would shift the badges of those after it.
        hangBadge(toggle, kFirstTabBadge + int(tab), kBadgeTop, kBadgeZ);
    }
    tabs_.attach(layout_, kTabs, {this, &CHuoDong::onTab});
    layout_.onTap(kRowToggle, {this, &CHuoDong::onRowTap});
    layout_.onTapOneOf({"but1", "but2"}, [this](int) { join(); });
    panel_ = CHuoDongLIST::node(layout_.surface());
    layout_.fill(kPanelCanvas, panel_.get());
    // Three list replies share one handler, which asks the package for its type where the
    // difference matters.
    replies_.on(msg::GetHuoDongListReply, {this, &CHuoDong::onList});
    replies_.on(msg::GetHuoDongListSecondReply, {this, &CHuoDong::onList});
    replies_.on(msg::GetHuoDongListActiveReply, {this, &CHuoDong::onList});
    replies_.on(msg::ReqSnowBattleReply, {this, &CHuoDong::onSnowBattle});
    replies_.on(msg::GetLimitHuoDongListReply, {this, &CHuoDong::onLimitedList});
    replies_.on(msg::PvpArenaMenuReply, {this, &CHuoDong::onArenaMenu});
    // The nested menu gets its time through this hall's `update`, so the limited-time pages depend
    // on this call.
    scheduleUpdate();
}

bool CHuoDong::init() {
    if (!openLayout(kLayoutFile, Presentation::FullScreen))
        return false;
    buildFrame();
    // The opening flag goes before the limited one. With it set to 1 no tab is hidden, whatever
    // the other says; with flags 0 and 1 for opening and limited, `kaifu` is hidden and the
    // limited list is requested; with neither, both tabs are hidden and the first list is
    // requested.
    if (openingFirst_ == 1) {
        requestList(kKaifu);
        return true;
    }
    layout_.hide("kaifu");
    if (limitedFirst_ == 1) {
        requestList(kXianshi);
        return true;
    }
    layout_.hide("xianshi");
    requestList(kYunying);
    return true;
}

bool CHuoDong::init(int tab, std::string name) {
    if (!openLayout(kLayoutFile, Presentation::FullScreen))
        return false;
    buildFrame();
    // The target is stored before the request because `onList` looks for the name when the reply
    // comes. Unlike the other `init`, this one hides no tab.
    targetTab_ = tab;
    targetName_ = std::move(name);
    switch (tab) {
    case kFirstTab:
    // A named activity is looked for in the first list to begin with; `onList` moves on to the
    // second when it is not there.
    case kNamedActivity:
        requestList(kYunying);
        break;
    case kSecondTab:
        requestList(kShiduan);
        break;
    case kLimitedTab:
        requestList(kXianshi);
        break;
    case kOpeningTab:
        requestList(kKaifu);
        break;
    // An unknown tab still opens the hall, but nothing is requested and no wait is shown.
    default:
        break;
    }
    return true;
}

void CHuoDong::update(float seconds) {
    Screen::update(seconds);
    inner_->update(seconds);
}

void CHuoDong::changeSelectButton(int uiType) {
    tabs_.mark(tabIndex(uiType));
}

// Used for touches, for opening and for the move to the second tab in `onList`, so the mark on the
// tabs is set here and not left to the touch. `uiType_` also tells `updateHuoDongList` what to ask
// for again.
void CHuoDong::requestList(int uiType) {
    uiType_ = uiType;
    changeSelectButton(uiType);
    showNetWait();
    requestListOf(uiType);
}

// Asks again for the list of the tab that is showing, without a wait over the screen. Does nothing
// when no hall is open.
void CHuoDong::updateHuoDongList() {
    if (const CHuoDong* hall = openInstance())
        requestListOf(hall->uiType_);
}

LIST_INFO CHuoDong::getList() const {
    if (chosenInList())
        return list_[size_t(chosen_)];
    // With no valid choice the caller gets an entry whose id is -1, so the id has to be checked
    // before the rest is used.
    LIST_INFO none;
    none.id = -1;
    return none;
}

// Acts on the second tab, or on any tab whose list is empty. It can hide the toggle but does not
// bring it back.
void CHuoDong::setShowButton() {
    // The template's own toggle: each row is read afresh from the file, so the rows keep theirs.
    if (uiType_ != kShiduan && !list_.empty())
        return;
    if (Layout::Component* row = layout_.find(kRowTemplate))
        LayoutView(row).hide(kRowToggle);
}

// Touches

void CHuoDong::onTab(int index) {
    // A tab that is down takes no touches.
    if (index == tabs_.previous())
        return;
    noTarget_ = 1;
    requestList(kYunying + index);
    if (uiType_ == kShiduan)
        setShowButton();
}

// Serves the rows of both lists, whose toggles are tagged differently: with the activity's id in
// the limited list, and with the row's place counted from `kFirstRowTag` in the others.
void CHuoDong::onRowTap(Layout::Component& toggle) {
    if (limitedMode_) {
        // A limited row's toggle is tagged with its activity's id.
        if (!limited_ || std::ranges::find(limited_->entries, toggle.getTag(), &LimitAchieveList::id) ==
                             limited_->entries.end())
            return;
        limitedPageId_ = toggle.getTag();
        // From now on `showLimitAchieve` keeps this page when a new list arrives, as long as the
        // activity is still in it.
        limitedPageTouched_ = true;
        // The former row is released before the touched one is checked, so a row that is both ends
        // up checked. With no former row the pointer is null, and so is the cast's result.
        if (auto* previous = dynamic_cast<ui::UEPToggleButton*>(selectedLimitedRow_.get()))
            previous->setChecked(false);
        selectedLimitedRow_ = &toggle;
        if (auto* touched = dynamic_cast<ui::UEPToggleButton*>(&toggle))
            touched->setChecked(true);
        return showPage();
    }
    // A tag of `kFirstRowTag` + 2 means `list_[2]`. The list may have been replaced since the row
    // was made, so a place outside it is ignored.
    const int index = toggle.getTag() - CHuoDongLIST::kFirstRowTag;
    if (index < 0 || size_t(index) >= list_.size())
        return;
    chosen_ = index;
    panel_->setChooseButton(&toggle);
    panel_->addIntroduce(list_[size_t(index)]);
    setShowButton();
}

void CHuoDong::join() {
    if (!chosenInList())
        return;
    showNetWait();
    // Only the answer to this request counts: one that comes unasked, or again, would open the activity's
    // screen once more over the last. A list that comes meanwhile may put another activity at the chosen
    // place, and a join asked after this one's wait ran out another activity: the answer is this one's.
    const int32_t asked = list_[size_t(chosen_)].id;
    replies_.inTurn(msg::GetHuoDongCanYuReply,
                    [this, asked](NetPackage& package) { onJoinAnswer(package, asked); });
    SendHandler::getHuoDongCanYu(asked);
}

// The activity lists

void CHuoDong::onList(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return;
    // The count before the entries is a 16-bit one. The entries go to a local list first, so a
    // package that ends too early leaves the shown list and the mode untouched.
    auto list = readList<uint16_t>(package, LIST_INFO::read);
    if (package.truncated())
        return;
    limitedMode_ = false;
    // `showPage` hides the right side for a limited-time page; coming back to an ordinary list has
    // to show it again.
    layout_.show("left", "right");
    if (Layout::Component* row = layout_.find(kRowTemplate))
        LayoutView(row).setChecked(kRowToggle, false);
    inner_->closeMenu();
    limitedRows_.clear();

    list_ = std::move(list);
    // A target is pending when this is not 0. Once the name is found the target is dropped, so a
    // later list does not move the player's choice back to it.
    if (targetTab_ != 0) {
        const auto found = std::ranges::find(list_, targetName_, &LIST_INFO::name);
        if (found != list_.end()) {
            chosen_ = int(found - list_.begin());
            targetTab_ = 0;
            noTarget_ = 0;
        }
    }
    // The type check ends the search: the second list's reply has another type, so a name missing
    // from both lists does not start a third request.
    if (targetTab_ == kNamedActivity && package.getType() == msg::GetHuoDongListReply) {
        // Not on the first tab: look on the second.
        return requestList(kShiduan);
    }
    // A target on the first two tabs, or a named one found in neither list, is given up here.
    // Those of the limited and the opening tab stay pending until an ordinary list has the name.
    if (targetTab_ != kLimitedTab && targetTab_ != kOpeningTab)
        targetTab_ = 0;

    // This looks for the activity mark, while the destructor looks for the prize mark; the two are
    // separate conditions for clearing the same button and flag.
    const bool marked = std::ranges::any_of(
        list_, [](const LIST_INFO& entry) { return entry.mark == LIST_INFO::kActivityMark; });
    if (!marked) {
        if (GameMenu* menu = GameMenu::current(); menu && menu->getMainUI())
            menu->getMainUI()->removeQuanQuanByParentTag(MainUI::kActivityButton);
        userData().setHuodongInfo(false);
    }

    // The panel is made anew for each list, so the old one must leave the canvas before the new
    // one fills it.
    if (panel_)
        panel_->removeFromParent();
    panel_ = CHuoDongLIST::node(layout_.surface());
    layout_.fill(kPanelCanvas, panel_.get());
    showEmptyNotice(list_.empty());
    if (list_.empty())
        panel_->clearIntroduce();
    panel_->clearList();
    // True for a hall opened with a name when the choice is not the first row: a target found at
    // index 3 gives true, one at index 0 gives false.
    panel_->createList(!targetName_.empty() && chosen_ != 0);
}

void CHuoDong::showEmptyNotice(bool empty) {
    Layout::Component* pane = layout_.get(kList);
    if (!pane)
        return;
    // The old notice goes first even when the new list is empty too, so repeated empty lists do
    // not stack notices on one another.
    if (engine::Node* notice = pane->getChildByTag(kNoticeTag))
        notice->removeFromParent();
    if (!empty)
        return;
    TextShow* notice = TextShow::node(int(pane->getContentSize().width), kNoticeBorder, qv::COLOR_BLACK);
    qv::TextAttribute font;
    font.size = kNoticeFontSize;
    font.face = kGameFont;
    notice->setText(text(kNoActivities), kNoticeColor, qv::TextAnchor::Center, &font);
    notice->setPosition(0, pane->getContentSize().height / 2);
    pane->addChild(notice, 1, kNoticeTag);
}

// Joining

void CHuoDong::onJoinAnswer(NetPackage& package, int32_t askedId) {
    closeNetWait();
    // Looked up by the id that was asked for, not by `chosen_`, which may point elsewhere by now.
    // If a newer list no longer has the activity, the answer is dropped.
    const auto asked = std::ranges::find(list_, askedId, &LIST_INFO::id);
    if (asked == list_.end())
        return;
    // `CheckButtonEvent` takes an empty text as success for the first two kinds, so the text of an
    // earlier refusal must not remain.
    serverText_.clear();
    LIST_INFO& entry = *asked;
    const bool ok = package.succeeded();
    switch (entry.kind) {
    case LIST_INFO::kAutoRun:
        if (ok) {
            _HUO_DONG_MAP_INFO target;
            // The fields are read in the order they are sent: one byte for the map, then two bytes
            // each for x and y. They reach the entry after the check that the package was
            // complete.
            target.mapId = package.popU8();
            target.x = float(package.popU16());
            target.y = float(package.popU16());
            if (package.truncated())
                return;
            entry.mapTarget = target;
        } else {
            serverText_ = package.popString();
        }
        break;
    case LIST_INFO::kOpenScreen:
        if (ok) {
            const uint8_t code = package.popU8();
            const uint8_t page = package.popU8();
            if (package.truncated())
                return;
            entry.screenCode = code;
            entry.subPage = page;
        } else {
            serverText_ = package.popString();
        }
        break;
    case LIST_INFO::kNotice:
    case LIST_INFO::kSecondNotice: {
        // Here the text and the flag come with success and refusal alike. Success also asks for
        // the current list again, since joining may have changed it.
        std::string said = package.popString();
        const uint8_t flag = package.popU8();
        if (package.truncated())
            return;
        if (ok)
            updateHuoDongList();
        noTarget_ = 0;
        serverText_ = std::move(said);
        noticeFlag_ = flag;
        break;
    }
    case LIST_INFO::kSealBattle:
    case LIST_INFO::kWorldBoss:
    case LIST_INFO::kEndlessTrial:
    case LIST_INFO::kSnowBattle:
    case LIST_INFO::kWishingWell:
        // These kinds carry no data for the hall. A refusal is shown at once; otherwise the kind's
        // own join request follows, or, for the wishing well, its screen opens directly.
        if (!ok)
            return showRefusal(package);
        if (entry.kind == LIST_INFO::kSealBattle)
            SendHandler::reqJoinSealBattle();
        else if (entry.kind == LIST_INFO::kWorldBoss)
            SendHandler::reqJoinWorldBoss();
        else if (entry.kind == LIST_INFO::kEndlessTrial)
            SendHandler::reqJoinEndLessTrial();
        else if (entry.kind == LIST_INFO::kSnowBattle)
            SendHandler::reqSnowBattle();
        else
            openOnMainStack(TreviFountain::node());
        break;
    default:
        if (!ok)
            serverText_ = package.popString();
        break;
    }
    // Passed as a copy: `entry` refers into `list_`, and a reference would dangle if acting on the
    // activity replaced that list.
    CheckButtonEvent(LIST_INFO(entry));
}

void CHuoDong::CheckButtonEvent(const LIST_INFO& entry) {
    switch (entry.kind) {
    case LIST_INFO::kAutoRun:
        if (!serverText_.empty())
            return showError(serverText_);
        if (GameWorld* world = GameWorld::current()) {
            world->setAutoRunLiser(nullptr);
            // The position came as 16-bit numbers and is kept in floats, which hold whole numbers
            // of that size exactly, so converting back loses nothing.
            world->setAutoRun(entry.mapTarget.mapId, uint16_t(entry.mapTarget.x),
                              uint16_t(entry.mapTarget.y));
        }
        return setClosedEvent();
    case LIST_INFO::kOpenScreen:
        if (!serverText_.empty())
            return showError(serverText_);
        return Change(entry.screenCode, entry.subPage);
    case LIST_INFO::kNotice:
    case LIST_INFO::kSecondNotice:
        // With flag 1 the text gets a box of its own; any other value shows it the way refusals
        // are shown.
        if (noticeFlag_ == 1) {
            // Nobody listens to its button: it only closes the box, which stays after the hall.
            if (PopUpNode* holder = popUpHolder())
                holder->createPopUpUI(kJoinNoticeOk, "", serverText_, nullptr);
            return;
        }
        return showError(serverText_);
    default:
        return showError(serverText_);
    }
}

// The codes come from the server's join answer, and an unknown one opens nothing. Most cases open
// a screen at once; 10 and 11 send a request, and their screens open from `onBattlefields` and
// `onArenaMenu` when the answer is there.
void CHuoDong::Change(uint8_t screenCode, uint8_t subPage) {
    childId_ = subPage;
    switch (screenCode) {
    case 1:
        return openOnMainStack(LeaderBoardContainer::create());
    case 2:
        return openOnMainStack(Shopping::create());
    case 3:
        return openOnMainStack(ActivityAnswer::getInstance(true));
    case 4:
        return openOnMainStack(ManorUI::node());
    case 5:
        // Nothing while in a dungeon, nor when the mounts give no screen.
        if (!userData().isInFB())
            openOnMainStack(CMountsUI::getInstance(false));
        return;
    case 6:
        if (!UndercityUI::canOpenUI())
            return showError(kDungeonClosed);
        return openOnMainStack(UndercityUI::node(UndercityUI::kFirstList));
    case 7:
        return openOnMainStack(QVVipMainScene::getInstance(true));
    case 8:
        return openOnMainStack(CDivine::getInstance());
    case 9:
        return openOnMainStack(CardRecharge::node(nullptr));
    case 10:
        // The VIP screen that this one opens asks for the list as well, and opens its own: the hall takes
        // only the answers to its own requests, or one request would open two lists.
        replies_.inTurn(msg::GetBattlefieldListReply, {this, &CHuoDong::onBattlefields});
        showNetWait();
        return SendHandler::getBattlefieldList();
    case 11:
        SendHandler::sendMessage(Request(msg::PvpArenaMenu));
        return showNetWait();
    case 12:
        return openSignIn();
    case 13:
        showNetWait();
        return SendHandler::reqLegionBattleInfo();
    case 14:
        return openOnMainStack(TreviFountain::node());
    case 15:
        if (!PetCardUI::getInstance(true))
            openOnMainStack(PetCardUI::getInstance(false));
        return;
    case 16:
        showNetWait();
        return SendHandler::activityShop();
    case 17:
        return openOnMainStack(RankMainUI::node());
    default:
        return;
    }
}

void CHuoDong::openSignIn() {
    SignIn* signIn = SignIn::create();
    if (!signIn)
        return;
    // Over the hall it is a page of its own: what its layout lets through must not reach the hall beneath.
    signIn->setInterceptTouch(true, engine::Director::instance().getWinSize());
    openOnMainStack(signIn);
}

// Replies of the screens that a join opens

void CHuoDong::onBattlefields(NetPackage& package) {
    // The wait is closed before anything is checked, as in the other replies, so a refused or
    // incomplete answer does not leave it over the screen.
    closeNetWait();
    if (!showsList(package))
        return showRefusal(package);
    BattlefieldListResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    openScreen(BattlefieldList::node(nullptr, reply.text, reply.takeBattlefields(), mainScreenStack(),
                                     reply.firstCount, reply.secondCount, reply.number));
}

void CHuoDong::onArenaMenu(NetPackage& package) {
    closeNetWait();
    if (!showsList(package))
        return showRefusal(package);
    // The menu's data is handed over to the screen that is opened. If the package is incomplete it
    // is freed here and no screen opens.
    auto info = std::make_unique<PvpResponseToMenuInfo>();
    info->read(package);
    if (package.truncated())
        return;
    openScreen(PvpArenaManage::entryPvpNpcMenu(nullptr, std::move(info)));
}

void CHuoDong::onSnowBattle(NetPackage& package) {
    closeNetWait();
    // The server's text is shown whatever the result says.
    showError(package.popString());
}

// The limited-time activities

void CHuoDong::onLimitedList(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    // Read into a new object, so an incomplete package leaves the former limited list, its rows
    // and the mode as they were.
    auto limited = std::make_unique<LimitAchieveListResponse>();
    limited->read(package);
    if (package.truncated())
        return;
    limitedMode_ = true;
    if (panel_)
        panel_->clearList();
    limitedRows_.clear();
    limited_ = std::move(limited);
    showLimitAchieve();
}

// Expects `limited_` to be set and the rows of the former list to be cleared, as `onLimitedList`
// does just before.
void CHuoDong::showLimitAchieve() {
    // The remembered row belonged to the former list; the loop below sets it again for the row
    // whose page shows.
    selectedLimitedRow_ = nullptr;
    qv::UIScrollView* view = layout_.scrollView(kList);
    Layout::Component* rowTemplate = layout_.get(kRowTemplate);
    if (!view || !rowTemplate)
        return;
    view->lookAt(0, 0, false);
    if (Layout::Component* pane = layout_.get(kList); pane && pane->getChildByTag(kNoticeTag))
        pane->getChildByTag(kNoticeTag)->removeFromParent();
    // The first row's page shows, so that the checked row and the page agree; a page that the player
    // touched stays while its activity is still listed.
    const auto& entries = limited_->entries;
    // If the player touched activity 7, a new list of 5, 7 and 9 keeps page 7, while a list of 5
    // and 9 falls back to page 5. Without a touch the first entry is taken, even if the former
    // page is still listed.
    const bool keep = limitedPageTouched_ &&
                      std::ranges::find(entries, limitedPageId_, &LimitAchieveList::id) != entries.end();
    if (!keep && !entries.empty())
        limitedPageId_ = entries.front().id;
    float y = rowTemplate->getPositionY();
    // Rows are placed from the template's own position: with a template 60 high the step is 70,
    // and the third row lies 140 from the first.
    const float step = rowTemplate->getContentSize().height + kRowGap;
    for (size_t index = 0; index < entries.size(); ++index) {
        Layout::Component* row = layout_.copy(kRowTemplate, int(index) + 1);
        if (!row)
            break;
        view->addComponent(row);
        row->setVisible(true);
        limitedRows_.emplace_back(row);
        const LayoutView copy(row);
        if (auto* toggle = copy.get<ui::UEPToggleButton>(kRowToggle)) {
            toggle->setSelectedTouchInvalid(true);
            toggle->setVisible(true);
            // `onRowTap` reads this tag back as the activity's id, so it must not be the row's
            // place as in the ordinary lists.
            toggle->setTag(int(entries[index].id));
            const bool shown = entries[index].id == limitedPageId_;
            toggle->setChecked(shown);
            if (shown)
                selectedLimitedRow_ = toggle;
        }
        copy.fillCentered("icons", uprightSprite(qv::stringFormat(kRowIcon, int(entries[index].icon))));
        copy.setText("huodongming", entries[index].name);
        row->setPosition(rowTemplate->getPositionX(), y);
        y += step;
    }
    // Comes after the loop because the rows get their final positions there.
    view->resetBounds();
    showPage();
}

void CHuoDong::showPage() {
    // The former page is closed before its successor is made. If no page can be made for the id,
    // the right side stays hidden and empty until an ordinary list shows it again.
    inner_->closeMenu();
    layout_.hide("right");
    if (LimitAchieveUI* page = LimitAchieveUI::node(limitedPageId_))
        inner_->setMenuController(page, false);
}

} // namespace quivane
