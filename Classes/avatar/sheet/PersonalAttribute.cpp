/*
 * Runs the attribute page, with the title list and the detailed values as its two side paths.
 * `init` opens the layout, registers the reply handlers and asks for the summary, which
 * `onAttributes` spreads over the labels; a timer then refreshes the figures held by the local
 * `User`. Taps on the page and on the title list both reach `onTap`, which closes an open list or
 * sends a request whose reply opens something. `layout_` is the page and `titles_` the list hung
 * inside it. Whether the transformation fights is asked anew at each summary and refresh.
 */
#include "Classes/avatar/sheet/PersonalAttribute.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/avatar/sheet/CharacterMessages.h"
#include "Classes/avatar/sheet/PeresonalDetail.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/character.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <utility>

namespace quivane {
namespace {

constexpr TextId kNoTitles{TextFile::Warning, 215};

constexpr char kContainers[] = "totalcontainers";
constexpr char kTitleButton[] = "titleshow";
constexpr char kDetailsButton[] = "b1";
constexpr char kTitleHolder[] = "kuang";

constexpr char kExpBar[] = "expshow";
constexpr char kHpBar[] = "hpshow";
constexpr char kMpBar[] = "spshow";

constexpr char kLevelDigits[] = "fonts/lvnum.png";
constexpr int kLevelDigitWidth = 16;
constexpr int kLevelDigitHeight = 22;

constexpr char kPortrait[] = "ui_edit/res/big_picture/attribute/attribute{0%02d}.png";
constexpr engine::Point kPortraitCentre{90, 228};
constexpr char kProfessionPicture[] = "ui_edit/res/big_picture/job/job{0%d}.png";
constexpr engine::Point kProfessionCentre{120, 80};
constexpr uint8_t kLastPictured = 35;

/// The transformation states that show no box of their own and the "yscz" box; any other shows "hscz".
constexpr uint8_t kNoTransformation = 0;
constexpr uint8_t kFirstTransformationBox = 1;

// The title list.
constexpr char kTitlePane[] = "gun";
constexpr char kTitleRow[] = "kuang1";
constexpr char kTitleTouch[] = "pindao";
constexpr char kTitleSeparator[] = "xian";
constexpr char kTitleMark[] = "ui_edit/res/big_picture/icon/icon12.png";
constexpr engine::Point kTitleMarkCorner{-6, -2};
/// The anchor at the top left of a picture that stands upright in a layout.
constexpr engine::Point kUprightTopLeft{0, 1};
constexpr float kTitleFontSize = 20;
constexpr float kTitleListHeight = 300;
/// Above and below the rows.
constexpr float kTitleListMargin = 10;

/// The portraits of the professions by their tens, for a role of nation 1 or another, gender 0 or another.
constexpr int kPortraits[4][4] = {{1, 2, 7, 8}, {3, 4, 9, 10}, {13, 14, 15, 16}, {5, 6, 11, 12}};

// Without user data this is false, so the sheet then goes by the local player's own figures.
bool transformationFights() {
    return MainController::userData && MainController::userData->getAvator() == Player::kTransformed;
}

// A maximum of 0 gives an empty bar instead of a division by zero. 50 of 200 gives 0.25. The
// division is done in double because a float cannot hold every 32-bit value exactly.
float ratioOf(uint32_t value, uint32_t maximum) {
    return maximum == 0 ? 0.0f : float(double(value) / maximum);
}

std::string twoFigures(uint32_t first, uint32_t second) {
    return qv::stringFormat("{0%u}/{1%u}", first, second);
}

// The bits are read as signed, so 4294967286 is shown as -10.
std::string signedNumber(uint32_t value) {
    return qv::stringFormat("{0%d}", int32_t(value));
}

std::string range(uint32_t from, uint32_t to) {
    return qv::stringFormat("{0%d}-{1%d}", int32_t(from), int32_t(to));
}

/// In hundredths of a per cent.
std::string rate(uint32_t value) {
    return qv::stringFormat("{0%.2f}%", double(value) / 100.0);
}

} // namespace

PersonalAttribute* PersonalAttribute::create() {
    return engine::create<PersonalAttribute>();
}

PersonalAttribute::PersonalAttribute() {
    LegionManager::Intance()->LM_GetNotify()->LNCaddListener(this);
}

PersonalAttribute::~PersonalAttribute() = default;

bool PersonalAttribute::init() {
    // The rest of `init` works on the opened layout, so a failure here ends it before a handler, a
    // request or the timer is set up.
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout))
        return false;
    replies_.on(msg::PersonalAttributeReply, {this, &PersonalAttribute::onAttributes});
    replies_.onAnswer(msg::TitleListReply, {this, &PersonalAttribute::onTitles});
    replies_.onAnswer(msg::AttributInfoReply, {this, &PersonalAttribute::onDetails});
    // The title button shows the chosen title from the moment it is picked: its answer has nothing to add.
    replies_.on(msg::ChangeTitleReply, {});
    // Sent once the handlers are in place, so that the reply finds `onAttributes`.
    SendHandler::sendMessage(PersonalAttributeRequest());

    layout_.onOtherTap({this, &PersonalAttribute::onTap});
    // Enabled only while the title list is open: `buildTitleList` switches it on and
    // `closeTitleList` off again.
    layout_.setEnabled(kContainers, false);
    if (auto* root = layout_.surface()->getMainRoot())
        root->setEnable(false);
    bars_.attach(layout_, {kExpBar, kHpBar, kMpBar});

    // Missing user data counts as state 0, which hides both boxes.
    const uint8_t state = MainController::userData ? MainController::userData->getAvator() : 0;
    layout_.setVisible("yscz", state == kFirstTransformationBox);
    layout_.setVisible("hscz", state != kNoTransformation && state != kFirstTransformationBox);

    // `init` asks for the summary once. From then on the timer keeps experience, HP and MP up to
    // date from the local player, without asking the server.
    schedule(&PersonalAttribute::updateInfo, kRefreshSeconds);
    SetLegionInfo();
    return true;
}

// Professions.

std::string PersonalAttribute::getProString(uint8_t profession) {
    // The profession's number is also the number of its text. It is looked up first, so that a
    // number without an entry gives an empty string.
    const TextId name{TextFile::Attribute, profession};
    return hasText(name) ? text(name) : std::string();
}

int PersonalAttribute::portraitNumber(uint8_t profession, uint8_t nation, uint8_t gender) {
    const size_t tens = profession / 10;
    if (tens >= std::size(kPortraits))
        return 1;
    return kPortraits[tens][(nation == 1 ? 0 : 2) + (gender == 0 ? 0 : 1)];
}

// Zero and numbers above 35 fall back to picture 1; the rest are their own picture number.
int PersonalAttribute::professionPicture(uint8_t profession) {
    return profession >= 1 && profession <= kLastPictured ? profession : 1;
}

// The sheet.

void PersonalAttribute::onAttributes(NetPackage& package) {
    // The reply is read into a new object that replaces the old one only when complete, so a
    // package cut short leaves both the page and the earlier values as they were.
    auto reply = std::make_unique<PersonalAttributeResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    attributes_ = std::move(reply);
    const PersonalAttributeResponse& values = *attributes_;
    const bool fighting = transformationFights();
    User* user = GameWorld::localUser();
    // While the transformation fights, the maxima in the reply belong to that form. Written into
    // `User`, they would become the player's own and turn up in `showOwnHpAndMp`. Otherwise they
    // must be set before that method is called further down, since it reads them back from `User`.
    if (user && !fighting) {
        user->setMaxHP(values.maxHp);
        user->setMaxMP(values.maxMp);
    }

    showLevel(values.level);
    layout_.setText("poxx", values.poxxText);
    if (layout_.has("jxz"))
        layout_.setText("jxz", values.jxzText);
    layout_.setText(kTitleButton, values.title);
    layout_.setEnabled(kTitleButton, true);

    layout_.setNumber("powershow", values.power);
    layout_.setNumber("agilityshow", values.agility);
    layout_.setNumber("intelligenceshow", values.intelligence);
    layout_.setNumber("spiritshow", values.spirit);
    layout_.setText("physicalattacksshow", range(values.physicalAttackMin, values.physicalAttackMax));
    layout_.setText("magicalattacksshow", range(values.magicalAttackMin, values.magicalAttackMax));
    layout_.setText("physicaldefenseshow", signedNumber(values.physicalDefense));
    layout_.setText("magicdefenseshow", signedNumber(values.magicDefense));
    layout_.setText("physicalcritshow", rate(values.physicalCrit));
    layout_.setText("magiccritshow", rate(values.magicCrit));
    layout_.setText("jjjf", signedNumber(values.jjjfPoints));
    layout_.setText("zcjf", signedNumber(values.zcjfPoints));
    // The speed is not part of the summary: it comes from the local player, and is 0 without one.
    layout_.setNumber("speedshow", user ? user->getMoveSpeed() : 0);
    showExperience();

    // The fighting form is shown from the reply alone. Otherwise name, HP, MP and pictures come
    // from the local player, and with no local player they stay as they are.
    if (fighting) {
        // The fighting form's figures are its maxima, and its bars are full whatever they are.
        layout_.setText("nameshow", values.name);
        layout_.setText("rolehp", twoFigures(values.maxHp, values.maxHp));
        setShowBarSize(kHpBar, 1);
        layout_.setText("rolesp", twoFigures(values.maxMp, values.maxMp));
        setShowBarSize(kMpBar, 1);
        showPictures(values.profession);
    } else if (user) {
        layout_.setText("nameshow", user->getPlayerName());
        showOwnHpAndMp();
        showPictures(user->getPro());
    }
}

// Each summary replaces the digits and pictures of the one before; added anew, they would pile up.
void PersonalAttribute::showLevel(uint16_t level) {
    layout_.clear("rolelevel");
    // The picture strip begins with the digit 0 and gives each digit a cell of 16 by 22, so level
    // 47 is drawn from cells 4 and 7.
    auto* digits = engine::LabelAtlas::create(std::to_string(level), kLevelDigits, kLevelDigitWidth,
                                              kLevelDigitHeight, '0');
    if (!digits)
        return;
    digits->setAnchorPoint(align::kCenter);
    place(layout_.get("rolelevel"), upright(digits));
}

void PersonalAttribute::showPictures(uint8_t profession) {
    // Without user data nation and gender both count as 0, which picks the third column of the
    // portrait table.
    const uint8_t nation = MainController::userData ? MainController::userData->nation : 0;
    const uint8_t gender = MainController::userData ? MainController::userData->gender : 0;
    const auto show = [this](const char* canvas, const std::string& path, engine::Point centre) {
        // Emptied before the new picture is made, so that when none can be made the canvas stays
        // blank and does not keep the picture of another form.
        layout_.clear(canvas);
        engine::Node* holder = layout_.get(canvas);
        engine::Sprite* picture = holder ? uprightSprite(path) : nullptr;
        if (!picture)
            return;
        picture->setAnchorPoint(align::kCenter);
        picture->setPosition(centre);
        holder->addChild(picture);
    };
    // The number is padded to two digits: portrait 7 is "attribute07.png".
    show("roleshow", qv::stringFormat(kPortrait, portraitNumber(profession, nation, gender)),
         kPortraitCentre);
    show("job", qv::stringFormat(kProfessionPicture, professionPicture(profession)), kProfessionCentre);
}

void PersonalAttribute::updateInfo(float) {
    showExperience();
    // While the transformation fights, HP and MP stay as the last summary set them; a refresh from
    // `User` would overwrite the form's figures with the player's own.
    if (!transformationFights())
        showOwnHpAndMp();
}

void PersonalAttribute::showExperience() {
    const User* user = GameWorld::localUser();
    // Without a local player the label and the bar keep what they showed last.
    if (!user)
        return;
    layout_.setText("roleexp", twoFigures(user->getExp(), user->getMaxExp()));
    setShowBarSize(kExpBar, ratioOf(user->getExp(), user->getMaxExp()));
}

void PersonalAttribute::showOwnHpAndMp() {
    if (const User* user = GameWorld::localUser())
        showHpAndMp(user->getHP(), user->getMaxHP(), user->getMP(), user->getMaxMP());
}

void PersonalAttribute::showHpAndMp(uint32_t hp, uint32_t maxHp, uint32_t mp, uint32_t maxMp) {
    layout_.setText("rolehp", twoFigures(hp, maxHp));
    setShowBarSize(kHpBar, ratioOf(hp, maxHp));
    layout_.setText("rolesp", twoFigures(mp, maxMp));
    setShowBarSize(kMpBar, ratioOf(mp, maxMp));
}

void PersonalAttribute::setShowBarSize(const std::string& canvasName, float ratio) {
    bars_.setShowBarSize(canvasName, ratio);
}

void PersonalAttribute::SetLegionInfo() {
    layout_.setText("legionshow", MainController::userData ? MainController::userData->legionName : "");
}

void PersonalAttribute::onUIHandler(_LegionUIType, int) {
    SetLegionInfo();
}

// Touches.

void PersonalAttribute::onTap(Layout::Component& component) {
    const std::string& name = component.getName();
    // Any touch closes the title list.
    if (titleListShown())
        return closeTitleList();
    // Neither button opens anything by itself. The list appears in `onTitles` and the pop-up in
    // `onDetails`, once the server has answered.
    if (name == kTitleButton)
        return SendHandler::titleList();
    if (name == kDetailsButton) {
        showNetWait();
        SendHandler::attributInfo();
    }
}

void PersonalAttribute::pickTitle(size_t row) {
    closeTitleList();
    // The row is checked against the list held now, which a later reply may have replaced with a
    // shorter one since the rows were built.
    if (!titleList_ || row >= titleList_->titles.size())
        return;
    const TitleListResponse::Title& title = titleList_->titles[row];
    layout_.setText(kTitleButton, title.name);
    SendHandler::changeTitle(title.id);
}

// Hides the list without removing it; `showSelect` takes the old surface away when it builds the
// next one. It needs a list that has been opened before, which holds for both callers: `onTap`
// asks `titleListShown` first, and `pickTitle` is called from a row.
void PersonalAttribute::closeTitleList() {
    titles_.surface()->setVisible(false);
    layout_.setEnabled(kContainers, false);
}

// The details.

void PersonalAttribute::onDetails(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    auto reply = std::make_unique<PersonalDetailResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    details_ = std::move(reply);
    openScreen(PeresonalDetail::node(details_.get()));
}

// Titles.

void PersonalAttribute::onTitles(NetPackage& package) {
    // A refusal shows the list held before, without a word.
    if (package.succeeded()) {
        // As with the summary, only a complete reply replaces the list held. `showSelect` follows
        // in each case, and does nothing if no list has ever arrived.
        auto reply = std::make_unique<TitleListResponse>();
        reply->read(package);
        if (!package.truncated())
            titleList_ = std::move(reply);
    }
    showSelect();
}

bool PersonalAttribute::titleListShown() const {
    // The surface is null until a list has been opened, so it is tested before its visibility.
    return titles_.surface() && titles_.surface()->isVisible();
}

void PersonalAttribute::showSelect() {
    if (!titleList_)
        return;
    // An empty list is a valid answer and gets a notice, unlike a missing one, which is passed
    // over silently.
    if (titleList_->titles.empty()) {
        // The box answers to nobody, and so stays when the sheet goes.
        showNoticeBox(text(kNoTitles), "personal_ok");
        return;
    }
    engine::Node* holder = layout_.get(kTitleHolder);
    if (!holder)
        return;
    // The list takes the tag's place in the box, whatever stood there before.
    holder->removeChildByTag(kTitleListTag);
    if (!titles_.open(*holder, kTitleListLayout))
        return;
    // The tag is what lets the next call find this surface and remove it, so that lists do not
    // pile up in the box.
    titles_.surface()->setTag(kTitleListTag);
    buildTitleList();
}

void PersonalAttribute::buildTitleList() {
    ui::UESurfaceNode* surface = titles_.surface();
    auto* button = layout_.get(kTitleButton);
    auto* box = titles_.get(kTitleHolder);
    auto* pane = titles_.get(kTitlePane);
    if (!button || !box || !pane)
        return;
    // Taps on the list share the page's handler, where a visible list makes them close it. A tap
    // on a title goes to `pickTitle` instead, through the handler set on the rows.
    titles_.onOtherTap({this, &PersonalAttribute::onTap});
    layout_.setEnabled(kContainers, true);
    surface->setTouchEnable(true);
    if (auto* root = surface->getMainRoot())
        root->setEnable(false);
    titles_.setEnabled(kContainers, false);
    surface->setVisible(true);
    // The order matters: `hangTitleList` gives the box its height of 300, and `fillTitleRows`
    // measures the rows against that height before it sets the final one.
    hangTitleList(*button, *box);
    fillTitleRows(*box, *pane);
}

void PersonalAttribute::hangTitleList(const Layout::Component& button, Layout::Component& box) {
    // The list hangs from the title button: its surface stands at the button's place moved down by the
    // button's height.
    titles_.surface()->setPosition(button.getPositionX(),
                                   button.getPositionY() + button.getContentSize().height);
    box.setPosition(0, 0);
    titles_.setEnabled(kTitlePane, true);
    box.setSize(box.getWidth(), uint16_t(kTitleListHeight));
}

void PersonalAttribute::fillTitleRows(Layout::Component& box, Layout::Component& pane) {
    titleRows_.attach(titles_, kTitlePane, kTitleRow);
    // The layout's own row is the first; the copies follow it down.
    titleRows_.firstRowIsTemplate();
    titleRows_.onTap(kTitleTouch, {this, &PersonalAttribute::pickTitle});
    // The template row supplies both the height used for the total and the spacing. Without it the
    // height is 0, and the list counts as one that fits.
    const auto* templateRow = titles_.get(kTitleRow);
    const float rowHeight = templateRow ? templateRow->getContentSize().height : 0;
    titleRows_.setSpacing(templateRow ? templateRow->getPosition() : engine::Point());
    // `showSelect` has already made sure that there is a list and that it is not empty.
    const auto& titles = titleList_->titles;
    for (size_t index = 0; index < titles.size(); ++index) {
        LayoutView row = titleRows_.add();
        if (Layout::Component* touch = row.find(kTitleTouch))
            touch->setTag(int(index));
        // The separator divides one title from the next, so the last row goes without: of three
        // titles, the one at index 2.
        if (index + 1 == titles.size())
            row.hide(kTitleSeparator);
        place(row.root(), uprightLabel(titles[index].name, kTitleFontSize));
        if (titles[index].marked) {
            ui::UIContainer* mark = upright(ui::UIContainer::containerWithImage(kTitleMark));
            mark->setAnchorPoint(kUprightTopLeft);
            mark->setPosition(kTitleMarkCorner);
            row.root()->addChild(mark);
        }
    }

    // A short list gets a clipped box of its own height; a long one scrolls in the pane's whole height.
    const auto total = float(int(float(titles.size()) * rowHeight));
    // With rows 40 high, 5 titles make 200, which fits in 300: the box becomes 210 and the pane
    // 200, set in by 5 so that the margin of 10 is split between both ends. 12 titles make 480 and
    // do not fit: the box takes the height the pane had, and the pane becomes 10 less. A total of
    // exactly 300 still fits and gives a box of 310.
    const bool fits = box.getContentSize().height >= total;
    const float height = fits ? total + kTitleListMargin : pane.getContentSize().height;
    if (fits)
        box.setClipBounds(true);
    box.setSize(box.getWidth(), uint16_t(height));
    pane.setClipBounds(true);
    pane.setSize(box.getWidth(), uint16_t(height - kTitleListMargin));
    pane.setPosition(0, kTitleListMargin / 2);
    // Called last, when all rows are added and the pane has its final size.
    titleRows_.finish();
}

} // namespace quivane
