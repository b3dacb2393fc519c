/*
 * Runs the full-screen emblem page of a skill in two editions, the character's and the
 * transformation's, and the small pop-up with a skill's details. A page read from a package goes
 * through show() into `page_`, from which the drawing methods work; tabs and rows carry ids in
 * their tags, which the touch handlers read back. Buttons send through function pointers of the
 * edition, and the replies about emblems change `page_` first and then redraw. `selectedId_`, 0
 * for none, is what the use, cancel and learn requests act on. A countdown ticks once a second
 * while waiting time is left.
 */
#include "Classes/skill/emblem/SkillHeraldry.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Countdown.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/skill.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {
namespace {

constexpr TextId kRequirement{TextFile::Warning, 339};
constexpr TextId kChooseAnEmblem{TextFile::Warning, 340};
constexpr TextId kLevel{TextFile::Attribute, 88};

constexpr const char* kLevelUpEffect = "uieffect/chongwu/lvup1.zip/output/leup.xml";
constexpr const char* kLevelUpSprite = "lvup";
constexpr float kLevelUpFrameSeconds = 0.035f;
constexpr const char* kLearnSound = "bsxq";

/// Each of the row toggles is unchecked while its row is the chosen one.
const std::vector<std::string> kRowMarks = numbered("tb", 1, 3);

// Fills a name pattern with a row counted from 1: "x{0%d}4" and row 2 give "x24".
std::string rowName(const char* pattern, size_t row) {
    return qv::stringFormat(pattern, int(row));
}

/// Fills the rich text of `holder` that has `tag`, or adds one with that tag.
void setRichText(const LayoutView& layout, const std::string& holder, const std::string& markup, int tag) {
    auto* component = layout.get(holder);
    if (!component)
        return;
    // The tag is how a later call finds the text again: it is refilled in place, so that repeated
    // calls do not pile up texts in one holder.
    if (auto* shown = dynamic_cast<TextShow*>(component->getChildByTag(tag))) {
        shown->clearText();
        shown->addText(colored(markup, rgb::kBlack), qv::TextAnchor::Left);
        return;
    }
    if (TextShow* added = layout.setMarkup(holder, markup, rgb::kBlack))
        added->setTag(tag);
}

} // namespace

// The order and widths here are the wire format: one field read too wide or out of place shifts
// all that follow. The page and the learn reply both use it, and both check truncated() after
// their last field.
void SkillSmallHeraldryList::read(NetPackage& package) {
    heraldryId = package.popI32();
    name = package.popString();
    iconId = package.popI32();
    state = package.popU8();
    requirement = package.popI32();
    description = package.popString();
    level = package.popU8();
    maxLevel = package.popU8();
    amount = package.popI32();
    seconds = package.popI32();
}

// Each list is led by its count as a u16, which is read before its elements. The check for a cut
// package comes once, at the end; on false the caller must drop the page, which may be half
// filled.
bool SkillHeraldryPage::read(NetPackage& package) {
    skillTabs = readElements(package, package.popU16(), [](NetPackage& body) {
        SkillLargeHeraldryList tab;
        tab.skillId = body.popI32();
        tab.iconId = body.popU16();
        return tab;
    });
    skillId = package.popI32();
    skillName = package.popString();
    skillIcon = package.popU16();
    caption = package.popString();
    captionValue = package.popU16();
    skillDescription = package.popString();
    remainSeconds = package.popI32();
    heraldries = readElements(package, package.popU16(), [](NetPackage& body) {
        SkillSmallHeraldryList emblem;
        emblem.read(body);
        return emblem;
    });
    return !package.truncated();
}

// `instance` is the edition's own weak pointer, set at the end of init: a screen whose init fails
// does not replace the one registered.
HeraldryScreen::HeraldryScreen(const SkillHeraldryEdition& edition, engine::WeakRef<HeraldryScreen>& instance)
    : edition_(edition), instance_(instance) {}

HeraldryScreen::~HeraldryScreen() {
    unschedule(&HeraldryScreen::remainTimeUpdate);
}

bool HeraldryScreen::init(NetPackage& package) {
    // A page cut short opens nothing.
    SkillHeraldryPage page;
    if (!page.read(package) || !openLayout(kLayout, Presentation::FullScreen))
        return false;
    // The look without waiting time. A page with time left changes it on its first tick, a second
    // later, as show() itself writes no time.
    layout_.hide("cdkuang", "but3");
    layout_.show("ksj");

    layout_.onTapOneOf(numbered("BTB", 1, int(SkillHeraldryPage::kTabs)), {this, &HeraldryScreen::onTab});
    layout_.onTapOneOf({"x11", "x21", "x31"}, {this, &HeraldryScreen::onRow});
    layout_.onTap("but1", [this] { request(edition_.use); });
    layout_.onTap("but4", [this] { request(edition_.cancelUse); });
    // `but2` and `but5` send the same request: chooseItem shows the first for an emblem already
    // learnt and the second for one at level 0.
    layout_.onTap("but2", [this] { request(edition_.learnOrRaise); });
    layout_.onTap("but5", [this] { request(edition_.learnOrRaise); });
    layout_.onTap("but3", [this] {
        showNetWait();
        edition_.finishWait();
    });
    layout_.onTap("z1", [this] {
        showNetWait();
        edition_.requestDetails(page_.skillId);
    });
    layout_.onTap("close", [this] { onClose(); });

    replies_.onAnswer(edition_.detailsReply, {this, &HeraldryScreen::onDetails});
    replies_.onAnswer(edition_.useReply, {this, &HeraldryScreen::onUse});
    replies_.onAnswer(edition_.cancelUseReply, {this, &HeraldryScreen::onCancelUse});
    replies_.onAnswer(edition_.learnReply, {this, &HeraldryScreen::onLearn});
    replies_.onAnswer(edition_.finishWaitReply, {this, &HeraldryScreen::onFinishWait});

    show(std::move(page));
    instance_ = this;
    return true;
}

void HeraldryScreen::addInfo(NetPackage& package) {
    SkillHeraldryPage page;
    if (page.read(package))
        show(std::move(page));
}

// The page is stored before anything is drawn, because the drawing methods read `page_`. The
// chosen emblem is not touched here: onTab clears it before it asks for another skill's page.
void HeraldryScreen::show(SkillHeraldryPage page) {
    page_ = std::move(page);
    remainTime_ = float(page_.remainSeconds);
    // The shown time changes only on a tick: a page without waiting time stops the count where it stands.
    stopCountdown();
    if (remainTime_ > 0)
        startCountdown();
    showButtonContext(page_.skillId, int(page_.skillTabs.size()));
}

// Drawing

void HeraldryScreen::showButtonContext(int skillId, int tabCount) {
    // Without tabs the character's edition draws nothing more, while the transformation's still
    // draws its rows.
    if (page_.skillTabs.empty()) {
        if (edition_.rowsWithoutTabs)
            drawItem();
        return;
    }
    // A page may hold more tabs than the layout: the first five are drawn, and the shown skill's header
    // whichever its tab.
    const size_t tabs = std::min(size_t(std::max(tabCount, 0)), page_.skillTabs.size());
    for (size_t n = 1; n <= tabs; ++n) {
        const SkillLargeHeraldryList& tab = page_.skillTabs[n - 1];
        if (n <= SkillHeraldryPage::kTabs)
            drawTab(numbered("BTB", int(n)), tab, skillId);
        if (tab.skillId != skillId)
            continue;
        layout_.empty("z1");
        layout_.setPicture("z1", qv::stringFormat("skillicon/{0%d}.png", page_.skillIcon));
        layout_.setText("z2", page_.skillName);
        showCaption();
        showSkillDescription();
    }
    drawItem();
}

void HeraldryScreen::drawTab(const std::string& name, const SkillLargeHeraldryList& tab, int shownSkill) {
    auto* toggle = layout_.get(name);
    if (!toggle)
        return;
    if (auto* pictures = dynamic_cast<ui::UEPToggleButton*>(toggle)) {
        pictures->setImgTextDown(qv::UILayerImage::createFromPath(
            qv::stringFormat("ui_edit/res/big_picture/wz/jineng/jn{0%d}a.png", tab.iconId)));
        pictures->setImgTextUp(qv::UILayerImage::createFromPath(
            qv::stringFormat("ui_edit/res/big_picture/wz/jineng/jn{0%d}b.png", tab.iconId)));
    }
    // onTab reads the skill's id back from this tag to ask for its page.
    toggle->setTag(tab.skillId);
    layout_.setChecked(name, tab.skillId == shownSkill);
}

void HeraldryScreen::showCaption() {
    layout_.setText("z3", qv::stringFormat("{0%s}:{1%d}", page_.caption, page_.captionValue));
}

void HeraldryScreen::showSkillDescription() {
    setRichText(layout_, "z7", "<a>" + page_.skillDescription + "</a>", kSkillDescriptionTag);
}

void HeraldryScreen::drawItem() {
    // With no emblem chosen there is nothing to use or to stop using. On a page without emblems
    // the character's edition leaves both buttons as they are.
    if (selectedId_ == 0 && (edition_.hidesUseWithoutEmblems || !page_.heraldries.empty()))
        layout_.hide("but1", "but4");
    const size_t rows = std::min(page_.heraldries.size(), SkillHeraldryPage::kRows);
    // A row that an earlier page drew and this one does not would show that page's emblem under this skill:
    // it goes out of sight until a page draws it again. Rows that no page has drawn stay as laid out.
    for (size_t n = 1; n <= SkillHeraldryPage::kRows; ++n) {
        // One bit a row, row 3 being 4. After three rows, a page with one hides rows 2 and 3 and
        // leaves `hiddenRows_` at 6; a page with two then shows row 2 again and leaves 4.
        const auto bit = uint8_t(1u << (n - 1));
        if (n <= rows && (hiddenRows_ & bit)) {
            layout_.show(rowName("x{0%d}1", n));
            hiddenRows_ = uint8_t(hiddenRows_ & ~bit);
        } else if (n > rows && n <= drawnRows_ && !(hiddenRows_ & bit)) {
            layout_.hide(rowName("x{0%d}1", n));
            hiddenRows_ = uint8_t(hiddenRows_ | bit);
        }
    }
    // The highest count drawn so far, which does not go back down: rows above it are still as the
    // layout has them.
    drawnRows_ = std::max(drawnRows_, rows);
    for (size_t n = 1; n <= rows; ++n) {
        const SkillSmallHeraldryList& emblem = page_.heraldries[n - 1];
        if (auto* row = layout_.get(rowName("x{0%d}1", n)))
            row->setTag(emblem.heraldryId);
        layout_.empty(rowName("{0%d}2", n));
        layout_.setPicture(rowName("{0%d}2", n),
                           qv::stringFormat(emblem.level > 0 ? "ui_edit/res/big_picture/wz/wz/wz{0%d}a.png"
                                                             : "ui_edit/res/big_picture/wz/wz/wz{0%d}b.png",
                                            emblem.iconId));
        layout_.setVisible(qv::stringFormat("x{0%d}{1%d}3", int(n), int(n)),
                           emblem.level > 0 && emblem.state == SkillSmallHeraldryList::kInUse);
        layout_.setText(rowName("x{0%d}4", n), emblem.name);
        const std::string lock = rowName("x{0%d}3", n);
        const std::string status = rowName("x{0%d}9", n);
        if (emblem.state == SkillSmallHeraldryList::kLocked) {
            layout_.show(lock);
            layout_.setText(status, qv::stringFormat("{0%d}{1%s}", emblem.requirement, text(kRequirement)),
                            rgb::kRed);
        } else {
            layout_.hide(lock);
            layout_.setText(
                status, qv::stringFormat("{0%s} {1%d}/{2%d}", text(kLevel), emblem.level, emblem.maxLevel),
                rgb::kGreen);
        }
        layout_.empty(rowName("x{0%d}6", n));
        setRichText(layout_, rowName("x{0%d}6", n), "<f>" + emblem.description + "</f>",
                    kEmblemDescriptionTag);
        layout_.setNumber(rowName("x{0%d}7", n), emblem.amount);
        layout_.setText(rowName("x{0%d}8", n), UtilExt::secondToString(emblem.seconds, TimeUnit::Minutes));
    }
}

// Moves the marks and picks the buttons for a row, but for a real row it does not set
// `selectedId_`: onRow does that before it calls. Row 0 clears it.
void HeraldryScreen::chooseItem(int chosen) {
    // Rows count from 1; 0, or a row before it, chooses none.
    const size_t row = size_t(std::max(chosen, 0));
    if (row == 0) {
        selectedId_ = 0;
        // Checked means not chosen, so checking them all leaves no row marked. With row 2 chosen
        // below, `tb2` is unchecked and the other two are checked.
        for (const std::string& mark : kRowMarks)
            layout_.setChecked(mark, true);
        layout_.hide("but2", "but1", "but4");
        layout_.show("but5");
        return;
    }
    if (row <= kRowMarks.size()) {
        for (size_t n = 1; n <= kRowMarks.size(); ++n)
            layout_.setChecked(kRowMarks[n - 1], n != row);
    }
    // The marks have already moved here; a row without an emblem leaves the buttons as they were.
    if (page_.heraldries.empty() || row > page_.heraldries.size())
        return;
    const SkillSmallHeraldryList& emblem = page_.heraldries[row - 1];
    layout_.setVisible("but2", emblem.level > 0);
    layout_.setVisible("but5", emblem.level == 0);
    // `but1` shows at exactly kIdle and `but4` above it, so the two are not seen together; a state
    // below kIdle hides both.
    layout_.setVisible("but1", emblem.state == SkillSmallHeraldryList::kIdle);
    layout_.setVisible("but4", emblem.state > SkillSmallHeraldryList::kIdle);
}

// The waiting time

void HeraldryScreen::startCountdown() {
    schedule(&HeraldryScreen::remainTimeUpdate, 1);
}

void HeraldryScreen::stopCountdown() {
    unschedule(&HeraldryScreen::remainTimeUpdate);
}

// With 2 seconds left and ticks of 1.1, the first leaves 0.9, which is cut to 0 and already hides
// the wait; the second would give -0.2, so the time is set to 0 and the count stops. A value of
// exactly 0 is left to the next tick, which returns at once.
void HeraldryScreen::remainTimeUpdate(float elapsed) {
    if (remainTime_ <= 0)
        return;
    remainTime_ -= elapsed;
    if (remainTime_ < 0) {
        remainTime_ = 0;
        stopCountdown();
    }
    showTime(int(remainTime_));
}

void HeraldryScreen::showTime(int seconds) {
    layout_.setText("cd1", secondToMinute(seconds));
}

// Does more than make text: it also swaps the wait's box and button with `ksj`, so calling it
// changes the screen. Below one second it gives an empty text.
std::string HeraldryScreen::secondToMinute(int seconds) {
    if (seconds < 1) {
        layout_.hide("but3", "cdkuang");
        layout_.show("ksj");
        return "";
    }
    layout_.show("but3", "cdkuang");
    layout_.hide("ksj");
    return hoursMinutesSeconds(seconds);
}

// Touches

void HeraldryScreen::onTab(int tab) {
    const std::string name = numbered("BTB", tab + 1);
    auto* toggle = layout_.get(name);
    if (!toggle)
        return;
    // The tab of the shown skill stays pressed, and asks for nothing.
    if (!layout_.isChecked(name)) {
        // By now the touch has flipped the toggle: unchecked means that it was the pressed one, so
        // it is pressed again.
        layout_.setChecked(name, true);
        return;
    }
    // Taken back until the page arrives, when drawTab checks the tab of the skill shown. If no
    // page comes, the tabs still match the skill on screen.
    layout_.setChecked(name, false);
    // The chosen emblem belongs to the old skill; kept, its id would be sent with the new one.
    chooseItem(0);
    showNetWait();
    edition_.requestPage(toggle->getTag());
}

void HeraldryScreen::onRow(int row) {
    const size_t n = size_t(row) + 1;
    if (n > page_.heraldries.size())
        return;
    if (auto* canvas = layout_.get(rowName("x{0%d}1", n)))
        selectedId_ = canvas->getTag();
    chooseItem(int(n));
}

// Emblem id 0 stands for no choice: a box asks for one, and neither the wait nor the request
// starts. Otherwise `send` gets the skill's id first and the emblem's second.
void HeraldryScreen::request(void (*send)(int32_t, int32_t)) {
    if (selectedId_ == 0) {
        boxes_.open({.text = text(kChooseAnEmblem), .withCancel = false, .okCommand = "heraldryok"});
        return;
    }
    showNetWait();
    send(page_.skillId, selectedId_);
}

// The detail pop-up is told first, with the skill now shown here, which after a change of tab is
// not the one that the screen opened with.
void HeraldryScreen::onClose() {
    edition_.refreshSkillDetail(page_.skillId);
    setClosedEvent();
}

// The server

size_t HeraldryScreen::rowOf(int32_t heraldryId) const {
    // Gives the row counted from 1, as chooseItem wants it, and 0 for an id not on the page, so
    // the result can be tested directly. The third emblem gives 3 and sits at index 2.
    for (size_t k = 0; k < page_.heraldries.size(); ++k) {
        if (page_.heraldries[k].heraldryId == heraldryId)
            return k + 1;
    }
    return 0;
}

void HeraldryScreen::onDetails(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    std::string title = package.popString();
    const uint8_t value = package.popU8();
    std::string details = package.popString();
    if (package.truncated())
        return;
    openScreen(SkillHeraldryInfo::node(value, page_.skillIcon, title, details));
}

void HeraldryScreen::onUse(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    const int32_t leaving = package.popI32();
    const int32_t entering = package.popI32();
    if (package.truncated())
        return;
    // The emblem put off is set before the one put on: if both ids are the same, it ends as in
    // use. An id not on the page is passed over.
    if (size_t row = rowOf(leaving))
        page_.heraldries[row - 1].state = SkillSmallHeraldryList::kIdle;
    if (size_t row = rowOf(entering)) {
        page_.heraldries[row - 1].state = SkillSmallHeraldryList::kInUse;
        chooseItem(int(row));
        drawItem();
    }
}

void HeraldryScreen::onCancelUse(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    const int32_t leaving = package.popI32();
    if (package.truncated())
        return;
    if (size_t row = rowOf(leaving)) {
        page_.heraldries[row - 1].state = SkillSmallHeraldryList::kIdle;
        chooseItem(int(row));
        drawItem();
    }
}

void HeraldryScreen::onLearn(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    SkillSmallHeraldryList emblem;
    emblem.read(package);
    // The number after the remaining time is read and dropped: it must be popped to reach the
    // fields behind it.
    const int32_t remain = package.popI32();
    package.popI32();
    const uint8_t captionValue = package.popU8();
    std::string description = package.popString();
    int32_t nextCost = 0;
    int32_t nextSeconds = 0;
    if (edition_.learnCarriesNextLevel) {
        nextCost = package.popI32();
        nextSeconds = package.popI32();
    }
    // Up to here the screen is unchanged, so a reply cut short leaves page and countdown as they
    // were.
    if (package.truncated())
        return;

    // Stopped first, so that a count still running is not scheduled a second time, and a reply
    // without waiting time ends it.
    stopCountdown();
    remainTime_ = float(remain);
    page_.captionValue = captionValue;
    page_.skillDescription = std::move(description);
    if (remainTime_ > 0)
        startCountdown();
    showCaption();
    showSkillDescription();
    if (edition_.learnCarriesNextLevel) {
        layout_.setNumber("ljjbnum", nextCost);
        layout_.setText("ljsjnum", UtilExt::secondToString(nextSeconds, TimeUnit::Minutes));
    }
    if (SoundController* sound = SoundController::getInstance(true))
        sound->playOggEffect(kLearnSound, false);
    // The effect goes over the layout, 30 off the root's middle in height: a root of 800 by 600
    // puts it at 400, 270.
    if (ui::UEPRoot* root = layout_.mainRoot()) {
        if (ui::SimpleAnimat* effect = oneShotAnimation(kLevelUpEffect, kLevelUpSprite)) {
            const engine::Size size = root->getContentSize();
            effect->setFrameInterval(kLevelUpFrameSeconds);
            effect->setPosition(size.width * 0.5f, size.height * 0.5f - 30);
            root->addChild(effect, 1);
        }
    }
    // The id is read before the emblem is moved into the page. Replacing the whole record lets
    // chooseItem see the new level: from 0 to 1, `but5` gives way to `but2`.
    if (size_t row = rowOf(emblem.heraldryId)) {
        page_.heraldries[row - 1] = std::move(emblem);
        chooseItem(int(row));
        drawItem();
    }
}

void HeraldryScreen::onFinishWait(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    stopCountdown();
    // Zero hides the wait's box and button at once, without a tick.
    showTime(0);
    remainTime_ = 0;
}

// The two editions

namespace {

// Each empties as its screen goes, whatever road removes it.
engine::WeakRef<HeraldryScreen> gCharacterScreen;
engine::WeakRef<HeraldryScreen> gTransformationScreen;

const SkillHeraldryEdition kCharacterEmblems{
    .detailsReply = msg::GetSkillHeraldryDesReply,
    .useReply = msg::GetSkillHeraldryActionReply,
    .cancelUseReply = msg::GetSkillHeraldryCancelUseReply,
    .learnReply = msg::GetSkillHeraldryLearnUpdateReply,
    .finishWaitReply = msg::GetSkillHeraldryAddReply,
    .requestPage = SendHandler::getSkillHeraldry,
    .requestDetails = SendHandler::getSkillHeraldryDes,
    .use = SendHandler::getSkillHeraldryAction,
    .cancelUse = SendHandler::getSkillHeraldryCancelUse,
    .learnOrRaise = SendHandler::getSkillHeraldryLearnUpdate,
    .finishWait = SendHandler::getSkillHeraldryAdd,
    .refreshSkillDetail =
        [](int32_t skillId) {
            // Null when no pop-up is open, and then nothing is asked for.
            if (SkillDetail* open = SkillDetail::getInstance())
                open->refresh(skillId);
        },
    .learnCarriesNextLevel = false,
    .rowsWithoutTabs = false,
    .hidesUseWithoutEmblems = false,
};

// Here the learn reply ends with two more numbers, the next level's cost and seconds. onLearn pops
// them by the flag below, so the flag must match what the server sends.
const SkillHeraldryEdition kTransformationEmblems{
    .detailsReply = msg::GetAvatarSkillHeraldryDesReply,
    .useReply = msg::GetAvatarSkillHeraldryActionReply,
    .cancelUseReply = msg::GetAvatarSkillHeraldryCancelUseReply,
    .learnReply = msg::GetAvatarSkillHeraldryLearnUpdateReply,
    .finishWaitReply = msg::GetAvatarSkillHeraldryAddReply,
    .requestPage = SendHandler::getAvatarSkillHeraldry,
    .requestDetails = SendHandler::getAvatarSkillHeraldryDes,
    .use = SendHandler::getAvatarSkillHeraldryAction,
    .cancelUse = SendHandler::getAvatarSkillHeraldryCancelUse,
    .learnOrRaise = SendHandler::getAvatarSkillHeraldryLearnUpdate,
    .finishWait = SendHandler::getAvatarSkillHeraldryAdd,
    .refreshSkillDetail =
        [](int32_t skillId) {
            if (AvatarSkillDetail* open = AvatarSkillDetail::getInstance())
                open->refresh(skillId);
        },
    .learnCarriesNextLevel = true,
    .rowsWithoutTabs = true,
    .hidesUseWithoutEmblems = true,
};

} // namespace

SkillHeraldry::SkillHeraldry() : HeraldryScreen(kCharacterEmblems, gCharacterScreen) {}

SkillHeraldry* SkillHeraldry::node(NetPackage& package) {
    return engine::create<SkillHeraldry>(package);
}

SkillHeraldry* SkillHeraldry::getInstance() {
    // The cast holds because SkillHeraldry's constructor alone hands this weak pointer to a
    // screen. A null stays null.
    return static_cast<SkillHeraldry*>(gCharacterScreen.get());
}

void SkillHeraldry::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    if (name != "checkbox1")
        return;
    keepDoNotAskAgain(component);
}

AvatarSkillHeraldry::AvatarSkillHeraldry() : HeraldryScreen(kTransformationEmblems, gTransformationScreen) {}

AvatarSkillHeraldry* AvatarSkillHeraldry::create(NetPackage& package) {
    return engine::create<AvatarSkillHeraldry>(package);
}

AvatarSkillHeraldry* AvatarSkillHeraldry::getInstance() {
    return static_cast<AvatarSkillHeraldry*>(gTransformationScreen.get());
}

// The details pop-up

SkillHeraldryInfo* SkillHeraldryInfo::node(int value, int iconId, const std::string& title,
                                           const std::string& text) {
    return engine::create<SkillHeraldryInfo>(value, iconId, title, text);
}

bool SkillHeraldryInfo::init(int value, int iconId, const std::string& title, const std::string& text) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.setPicture("1", qv::stringFormat("skillicon/{0%d}.png", iconId));
    layout_.setText("2", title);
    layout_.setNumber("3", value);
    // Without the holder the pop-up still opens, with the icon, title and value.
    if (auto* holder = layout_.get("4")) {
        TextShow* details = TextShow::node(int(holder->getContentSize().width), 0, qv::COLOR_BLACK);
        details->addText(colored("<a>" + text + "</a>", rgb::kBlack), qv::TextAnchor::Left);
        // In the middle of its label, however long it runs.
        details->setAnchorPoint({0.5f, 0.5f});
        details->setPosition(holder->getContentSize().width * 0.5f, holder->getContentSize().height * 0.5f);
        holder->addComponent(details);
    }
    return true;
}

} // namespace quivane
