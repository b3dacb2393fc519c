/*
 * Draws a skill tree from the list the server sends and turns touches on it into requests. One
 * class serves two screens, the character's and the transformation's; a constant table for each
 * holds its message types, its requests and the flags where they differ. A list reply goes from
 * onReceived to onList and on to initResponse, which hides the grid, then places icons,
 * connectors, texts and covers. Each icon carries an index into entries_, whose pointers lead into
 * the list that was drawn, so that list must live as long as its icons. Unlock and reset ask for a
 * fresh list when they succeed instead of changing the drawn one.
 */
#include "Classes/skill/tree/SkillTree.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/skill.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/skill/emblem/SkillHeraldry.h"
#include "engine/base/Create.h"
#include "engine/base/Ref.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <cmath>
#include <cstdlib>

namespace quivane {
namespace {

constexpr TextId kResetFailedNoPoints{TextFile::Warning, 55};
constexpr TextId kResetFailed{TextFile::Warning, 56};
constexpr TextId kReallyReset{TextFile::Warning, 144};
constexpr TextId kPanelNeeds{TextFile::Warning, 226};
constexpr TextId kPanelClosed{TextFile::Warning, 227};
constexpr TextId kNoResetHere{TextFile::Warning, 320};

/// The reset's result when the player has nothing to reset.
constexpr uint8_t kNothingToReset = 17;

// These names arrive as action events in itemAction, and the reset and unlock boxes give the same
// words as their okCommand, so the two places must stay in step.
constexpr const char* kConfirmReset = "confirm";
constexpr const char* kConfirmUnlock = "consumeTools";
constexpr const char* kResetButton = "resetbutton";
constexpr const char* kEmblemButton = "wenzhang";
constexpr const char* kBackground = "background";
constexpr const char* kTreeLock = "lock27";

constexpr const char* kPlusHint = "uieffect/chongwu/jiahao/jia.xml";
constexpr const char* kPlusHintSprite = "gif";
constexpr const char* kCoverPicture = "ui_edit/res/big_picture/jn2.png";
constexpr const char* kConnectorAtlas = "atlas_game/output/game1.xml";
constexpr const char* kConnectorImageSet = "dongtai";
constexpr int kConnectorThickness = 34;
constexpr engine::Point kBadgePlace{50, -3};

constexpr int kLines = 3;
/// Line 1, the middle one, has a seventh slot.
constexpr int slotsOnLine(int line) {
    return line == 1 ? 7 : 6;
}

/// The number of a tree position in its components' names: 11 to 16, 21 to 27 and 31 to 36.
int positionOf(int line, int slot) {
    return (line + 1) * 10 + slot + 1;
}

bool isOnTree(const SkillListEntry& entry) {
    return entry.line < kLines && entry.slot < slotsOnLine(entry.line);
}

std::string iconName(const SkillListEntry& entry) {
    return qv::stringFormat("skillicon{0%d}", positionOf(entry.line, entry.slot));
}

std::string levelName(const SkillListEntry& entry) {
    return qv::stringFormat("skilllevel{0%d}", positionOf(entry.line, entry.slot));
}

std::string markName(const SkillListEntry& entry) {
    return qv::stringFormat("zd{0%d}", positionOf(entry.line, entry.slot));
}

// An unlearnt skill in the plain state shows its own icon in gray, and a locked one shows a single
// picture shared by all locked skills. A raisable skill keeps its coloured icon even at level 0.
std::string iconPicture(const SkillListEntry& entry) {
    if (entry.showLevel && entry.level == 0 && entry.state == SkillListEntry::kPlain)
        return qv::stringFormat("skillicongray/{0%d}.png", entry.iconId);
    if (entry.state == SkillListEntry::kLocked)
        return qv::stringFormat("skillicongray/locked{0%d}.png", 1);
    return qv::stringFormat("skillicon/{0%d}.png", entry.iconId);
}

// The order of the tests decides: 5/5 is yellow, 0/5 is white when plain but green when raisable,
// and 3/5 is green.
Rgb levelColor(const SkillListEntry& entry) {
    if (entry.level == entry.maxLevel)
        return rgb::kYellow;
    if (entry.level == 0 && entry.state == SkillListEntry::kPlain)
        return rgb::kWhite;
    return rgb::kGreen;
}

// Connector frames of a learnt prerequisite; one that is not learnt has the frame 4 further on.
constexpr int kLongAcross = 16;
constexpr int kDown = 17;
constexpr int kUp = 18;
constexpr int kShortAcross = 19;
// A long across connector is frame 16 when its prerequisite is learnt and 16 + 4 = 20 when it is
// not; a short one is 19 or 23.
constexpr int kNotLearnt = 4;

// Connector geometry, in points of the background. An across connector spans the gap to the next slot, short
// within a pair of slots and long between pairs, and the width of each icon it passes.
constexpr float kShortGap = 48;
constexpr float kLongGap = 115;
constexpr float kIconInset = 16;
constexpr float kAcrossStart = 19;
constexpr float kAcrossDrop = 8;
constexpr int kUpDownOverhang = 10;
constexpr float kDownLift = 5;

/// A last branch of up to this many skills leaves the second and third panels covered.
constexpr size_t kBranchOpensPanel2 = 5;
/// Of up to this many, the third.
constexpr size_t kBranchOpensPanel3 = 11;
/// How far down a cover's second line stands, and with both panels covered in the regional editions.
constexpr int kCoverLineOffset = 10;
constexpr int kRegionalBothCoversOffset = 20;
constexpr int kRegionalOneCoverOffset = 14;
constexpr int kCoverFontSize = 20;
constexpr int kCoverOutline = 4;
constexpr float kFirstCoverLineY = 20;

/// Above the icon canvas's own children.
constexpr int kPlusHintZ = 9999;

/// Where a connector from that icon canvas starts, in the space of `target`: the canvas's position taken
/// through the canvas's own transform. The layout stands each icon canvas at the corner of its own holder, so
/// that this is the icon's corner.
engine::Point connectorOrigin(const engine::Node& canvas, const engine::Node& target) {
    return target.convertToNodeSpace(canvas.convertToWorldSpace(canvas.getPosition()));
}

} // namespace

/// What a list adds to the layout, which the next list takes away first: its icons' action data would
/// otherwise name entries of a list that has gone.
struct SkillTree::Drawn {
    std::vector<engine::Ref<engine::Node>> nodes;

    void add(engine::Node* node) { nodes.emplace_back(node); }
    void clear() {
        // Each node is held by a reference here, so it is still alive while it is taken from its
        // parent and goes only once the vector is cleared.
        for (auto& node : nodes)
            node->removeFromParent(true);
        nodes.clear();
    }
};

SkillTree::SkillTree(const SkillTreeEdition& edition)
    : edition_(edition), drawn_(std::make_unique<Drawn>()) {}

// Only sends the request and sets up listening; the layout is opened by initResponse when a list
// has come. The edition decides whether listening starts before or after the request goes out.
bool SkillTree::init() {
    userData().setSkillHint(0);
    const auto listen = [this] {
        replies_.listen(*this, {edition_.listReply, edition_.resetReply, edition_.emblemListReply,
                                edition_.unlockQuestionReply, edition_.unlockReply});
    };
    if (edition_.listensBeforeAsking)
        listen();
    edition_.requestList();
    if (!edition_.listensBeforeAsking)
        listen();
    if (MailRepair* column = MailRepair::getInstance())
        column->setLvUpShow(false);
    return true;
}

// Looks in the newest list, not in drawnFrom_. While the screen still shows an older tree because
// the newest list was empty, the search therefore runs over the empty one. The result is null when
// there is no list.
const SkillListEntry* SkillTree::getPreSkillTreeItem(int id) const {
    return listReply_ ? listReply_->findSkill(static_cast<uint32_t>(id)) : nullptr;
}

void SkillTree::showSkillDetail(int id) {
    edition_.openDetail(*this, static_cast<uint32_t>(id));
}

// The server

void SkillTree::onReceived(NetPackage& package) {
    // The message types are values of the edition, not constants, so they are compared one by one;
    // a switch could not take them as case labels.
    const MessageType type = package.getType();
    if (type == edition_.listReply)
        onList(package);
    else if (type == edition_.unlockQuestionReply)
        onUnlockQuestion(package);
    else if (type == edition_.unlockReply)
        onUnlockResult(package);
    else if (type == edition_.resetReply)
        onResetResult(package);
    else if (type == edition_.emblemListReply)
        onEmblemList(package);
}

void SkillTree::onList(NetPackage& package) {
    // A list cut short is drawn as far as it came, with zeros and empty texts for what it lacked.
    auto list = edition_.makeList();
    list->read(package);
    // The old tree must go before listReply_ is replaced, since entries_ points into the old list.
    // Say list A is drawn and empty lists B and C follow: A moves to drawnFrom_ and stays there, B
    // is dropped when C comes, and the next list with branches clears the icons and then A.
    if (!list->branches.empty())
        clearTree();
    else if (!drawnFrom_)
        drawnFrom_ = std::move(listReply_); // The tree stays drawn, and its icons keep their entries.
    listReply_ = std::move(list);
    initResponse();
    if (edition_.closesWaitOnListAndReset)
        closeNetWait();
}

void SkillTree::onUnlockQuestion(NetPackage& package) {
    closeNetWait();
    // The box confirms the unlock of the skill that the question is about, not one touched since, nor that of
    // a later question that comes while it is open.
    const uint32_t skill = unlocksAsked_.answered().value_or(pendingUnlockSkillId_);
    // The question has already been marked as answered above, so a refused one uses up its turn
    // too and the next reply is matched with the next skill asked about.
    if (!package.succeeded())
        return;
    const std::string question = package.popString();
    // Without a complete question there is nothing to confirm, so no box opens and no unlock is
    // sent.
    if (package.truncated() || question.empty())
        return;
    ownBox(boxes_.open({.text = question,
                        .onOk = [this, skill] { confirmUnlock(skill); },
                        .okCommand = kConfirmUnlock,
                        .cancelCommand = "back"}));
}

void SkillTree::onUnlockResult(NetPackage& package) {
    closeNetWait();
    // The server's text is shown for success and failure alike; only success asks for the list
    // again, and the tree changes when that list arrives.
    showError(package.popString());
    if (package.succeeded())
        edition_.requestList();
}

void SkillTree::onResetResult(NetPackage& package) {
    // Success shows no message: the new list redraws the tree and its free points. Of the
    // failures, only result 17 has its own text, and the others share one.
    if (package.succeeded())
        edition_.requestList();
    else
        showError(package.getResult() == kNothingToReset ? kResetFailedNoPoints : kResetFailed);
    if (edition_.closesWaitOnListAndReset)
        closeNetWait();
}

void SkillTree::onEmblemList(NetPackage& package) {
    // A refused reply is not passed on as a page. The wait that openEmblems put up is closed on
    // both paths.
    if (!package.succeeded())
        showRefusal(package);
    else
        edition_.showEmblems(package);
    closeNetWait();
}

// Drawing

bool SkillTree::loadLayout() {
    // Every list comes through here, but the layout is opened once. Without this return, each list
    // would open it again and add another badge to the emblem button.
    if (layout_.surface())
        return true;
    if (!openLayout(kLayout))
        return false;
    layout_.letTouchesThrough();
    layout_.forwardTo(this);
    layout_.setEnabled("totalcontainers", false);
    // The badge belongs to the layout and not to drawn_, so it stays when a new list clears the
    // tree.
    if (auto* emblems = layout_.get(kEmblemButton)) {
        auto* badge = BackLog::create(edition_.badge);
        badge->setPosition(kBadgePlace);
        emblems->addChild(badge);
    }
    return true;
}

// The icons go first, then the pointers they index, and last the older list that those pointers
// may lead into. The newest list is left alone, as onList replaces it right afterwards.
void SkillTree::clearTree() {
    drawn_->clear();
    entries_.clear();
    drawnFrom_.reset();
}

void SkillTree::initResponse() {
    if (!listReply_ || !loadLayout())
        return;
    const SkillListReponse& list = *listReply_;
    // An empty list stops here, so the old tree, its point texts and its covers all stay as they
    // were.
    if (list.branches.empty())
        return;

    // Everything is hidden first and placeEntry shows only what the list has, so a position that
    // the new list lacks does not keep its old look.
    hidePositions();
    // The index runs on across branches: after a first branch of 3 skills, the second skill of the
    // next branch has k = 1 but index 4. An entry off the grid still takes an index, which keeps
    // the numbers equal to the places in entries_. The branches must not change size afterwards,
    // or the stored pointers would dangle.
    for (const SkillListBranch& branch : list.branches) {
        for (size_t k = 0; k < branch.entries.size(); ++k) {
            entries_.push_back(&branch.entries[k]);
            placeEntry(branch.entries[k], k, intptr_t(entries_.size() - 1));
        }
    }

    layout_.setText("tx2", qv::stringFormat(" {0%d}", list.freePoints));
    if (edition_.closesGuide)
        closeGuideWhenSpent(list.freePoints);
    layout_.setText("tx1", qv::stringFormat(" {0%d}", list.branches.front().branchValue));
    // The covers depend on the last branch alone, while "tx1" shows the value of the first.
    coverPanels(list.branches.back().entries.size());
}

void SkillTree::hidePositions() {
    for (int line = 0; line < kLines; ++line) {
        for (int slot = 0; slot < slotsOnLine(line); ++slot) {
            const SkillListEntry position{.line = uint8_t(line), .slot = uint8_t(slot)};
            layout_.hide(levelName(position));
            qv::UICompoment* canvas = layout_.get(iconName(position));
            if (!canvas)
                continue;
            canvas->setVisible(false);
            if (edition_.plusHints) {
                // Every icon canvas gets its own hint, hidden for now; showLevel finds it by its
                // tag and decides whether it shows. Being in drawn_, it is removed before the next
                // list adds new ones, so hints do not pile up under one tag.
                if (ui::SimpleAnimat* hint = loopingAnimation(kPlusHint, kPlusHintSprite)) {
                    const engine::Size size = canvas->getContentSize();
                    // On a canvas of 60 by 60 the hint stands at 48, 10.
                    hint->setPosition(size.width * 4 / 5, size.height / 6);
                    hint->setVisible(false);
                    canvas->addChild(hint, kPlusHintZ, kPlusHintTag);
                    drawn_->add(hint);
                }
            }
        }
    }
}

// Closes the guide only when its current step belongs to this layout and no free points are left;
// a guide that is busy elsewhere goes on.
void SkillTree::closeGuideWhenSpent(uint16_t freePoints) {
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    if (guide && guide->getCurTagString().ends_with("ui_jineng.gui.xml") && freePoints == 0)
        guide->setClose(true);
}

// Runs after hidePositions, which has made the hint that showLevel looks for. The index becomes
// the icon's action data and comes back through itemAction to selectSkill.
void SkillTree::placeEntry(const SkillListEntry& entry, size_t indexInBranch, intptr_t flatIndex) {
    if (!isOnTree(entry))
        return;
    qv::UICompoment* canvas = layout_.get(iconName(entry));
    if (!canvas)
        return;
    canvas->setVisible(true);
    if (entry.showLevel)
        layout_.show(levelName(entry));

    // The first two skills of a branch start it, and never hang from another.
    if (entry.preSkillId != 0 && indexInBranch >= 2) {
        // When the prerequisite is not on the list the placing ends here, before the icon is made,
        // so the skill cannot be chosen.
        const SkillListEntry* prerequisite = getPreSkillTreeItem(int(entry.preSkillId));
        if (!prerequisite)
            return;
        drawConnector(*prerequisite, entry);
    }
    if (entry.zdMark)
        layout_.show(markName(entry));
    layout_.hide(kTreeLock);

    auto* icon = ui::ImageButton::buttonWithFile(iconPicture(entry));
    if (icon) {
        auto action = engine::makeRef<ui::Action>(kSkillSelected);
        action->setActionData(flatIndex);
        icon->setAction(action.get());
        icon->addActionListener(this);
        icon->setBtnContentSize(canvas->getContentSize());
        canvas->addChild(icon);
        drawn_->add(icon);
    }
    showLevel(entry, *canvas);
}

void SkillTree::showLevel(const SkillListEntry& entry, qv::UICompoment& canvas) {
    if (entry.showLevel)
        layout_.setText(levelName(entry), qv::stringFormat("{0%d}/{1%d}", entry.level, entry.maxLevel),
                        levelColor(entry));
    // The test for 0 keeps a skill without levels, 0/0, from counting as mastered.
    const bool mastered = entry.maxLevel != 0 && entry.level == entry.maxLevel;
    canvas.setTag(mastered ? 1 : 0);
    // The hint shows only if three things hold: the skill is below its highest level, the player
    // has free points, and the server marks it raisable. Editions without hints get null here.
    if (engine::Node* hint = edition_.plusHints ? canvas.getChildByTag(kPlusHintTag) : nullptr)
        hint->setVisible(!mastered && listReply_->freePoints != 0 &&
                         entry.state == SkillListEntry::kRaisable);
}

// Draws only along a line or along a slot, and the level of the prerequisite, not that of the
// skill it leads to, picks the learnt or unlearnt frame.
void SkillTree::drawConnector(const SkillListEntry& from, const SkillListEntry& to) {
    if (!isOnTree(from))
        return;
    const qv::UICompoment* fromCanvas = layout_.get(iconName(from));
    auto* background = layout_.get(kBackground);
    if (!fromCanvas || !background)
        return;
    const engine::Point p = connectorOrigin(*fromCanvas, *background);
    const engine::Size size = fromCanvas->getContentSize();
    const int notLearnt = from.level == 0 ? kNotLearnt : 0;

    ui::UIComponent* connector = nullptr;
    int frame = 0;
    if (from.line == to.line) {
        const int d = int(to.slot) - int(from.slot);
        // Slots pair up as 0-1, 2-3 and 4-5, so a step of one from an even slot stays within a
        // pair, and any other step to the right is long.
        const bool shortStep = from.slot % 2 == 0 && d <= 1;
        const float step = shortStep ? kShortGap : kLongGap;
        // With icons 66 wide, slot 0 to 1 gives 1 * 48 + 50 * 0 = 48, slot 1 to 2 gives 115, and
        // slot 0 to 2 gives 2 * 115 + 50 * 1 = 280.
        const auto length = static_cast<int>(float(d) * step + (size.width - kIconInset) * float(d - 1));
        // A skill at or before its prerequisite's slot leaves no room for one; its length, wrapped into the
        // 16-bit size, would draw a bar across the whole tree.
        if (length <= 0)
            return;
        connector = ui::UIComponent::create(uint16_t(length), kConnectorThickness);
        frame = (shortStep ? kShortAcross : kLongAcross) + notLearnt;
        connector->setAnchorPoint({0, 0.5f});
        connector->setPosition(p.x + size.width - kAcrossStart, p.y + size.height * 0.5f - kAcrossDrop);
    } else if (from.slot == to.slot) {
        const int d = (int(to.line) - int(from.line)) * kConnectorThickness;
        const float height = fromCanvas->getHeigh();
        connector = ui::UIComponent::create(uint16_t(std::abs(d) + kUpDownOverhang), kConnectorThickness);
        frame = (d > 0 ? kDown : kUp) + notLearnt;
        connector->setAnchorPoint({0, 0.5f});
        const float x = p.x - float(kUpDownOverhang);
        if (d > 0)
            connector->setPosition(x, p.y + height * 1.5f - kDownLift);
        else
            connector->setPosition(x, p.y - height * 0.5f);
    } else {
        // A prerequisite on another line and another slot gets no connector; the skill itself is
        // still placed.
        return;
    }
    connector->setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        kConnectorAtlas, kConnectorImageSet, frame, qv::UILayerStyle::Back4Center, 1, nullptr));
    connector->setDrawGraphics2D(true);
    background->addChild(connector, -1);
    drawn_->add(connector);
}

void SkillTree::coverPanels(size_t lastBranchEntries) {
    const SkillListReponse& list = *listReply_;
    const bool regional = edition_.regionalCoverOffsets && ThirdSdkMgr::isSingapore();
    // A last branch of 4 skills covers both panels, one of 5 to 10 only the third, and one of 11
    // or more neither. The text "ms" belongs to panel 3 and "ms1" to panel 2.
    if (lastBranchEntries < kBranchOpensPanel2) {
        const int offset = regional ? kRegionalBothCoversOffset : kCoverLineOffset;
        cover("panel2");
        cover("panel3");
        fillCoverText("ms", list.panel3Requirement, offset);
        fillCoverText("ms1", list.panel2Requirement, offset);
    } else if (lastBranchEntries < kBranchOpensPanel3) {
        cover("panel3");
        fillCoverText("ms", list.panel3Requirement, regional ? kRegionalOneCoverOffset : kCoverLineOffset);
        layout_.hide("ms1");
    } else {
        layout_.hide("ms", "ms1");
    }
}

void SkillTree::cover(const std::string& panelName) {
    qv::UICompoment* panel = layout_.get(panelName);
    if (!panel)
        return;
    // Covers are not in drawn_, so clearTree does not remove them; the tag finds the one from an
    // earlier list, which would otherwise lie under the new one.
    panel->removeChildByTag(kCoverTag, true);
    auto* picture = ui::UIContainer::containerWithImage(kCoverPicture);
    if (!picture)
        return;
    // The picture is mirrored top to bottom, and its position is raised by its own height to make
    // up for that: a height of 400 gives y = 415.
    picture->setScaleY(-1);
    picture->setPosition(3, picture->getContentSize().height + 15);
    panel->addChild(picture, 0, kCoverTag);
}

void SkillTree::fillCoverText(const std::string& name, uint16_t requirement, int secondOffset) {
    qv::UICompoment* canvas = layout_.get(name);
    if (!canvas)
        return;
    canvas->setVisible(true);
    // The canvas is filled anew for each list that covers its panel, so the earlier lines must go
    // or the new ones would be written over them.
    canvas->removeAllChildren(true);
    const float width = canvas->getContentSize().width;
    const auto addLine = [&](const std::string& words, float y) {
        TextShow* line = TextShow::node(int(width), kCoverOutline, qv::COLOR_BLACK);
        line->setFont(kCoverFontSize, "Arial");
        line->setText(words, rgb::kRed, qv::TextAnchor::Center);
        line->setAnchorPoint({0.5f, 0.5f});
        line->setPosition(width * 0.5f, y);
        canvas->addChild(line);
    };
    addLine(text(kPanelNeeds, int(requirement)), kFirstCoverLineY);
    // The first line has a fixed height, while this one is measured from the middle: a canvas 60
    // high with an offset of 10 puts it at y = 40.
    addLine(text(kPanelClosed), canvas->getContentSize().height * 0.5f + float(secondOffset));
}

// The player

void SkillTree::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event)
        return;
    const std::string name = event->name();
    if (name == kSkillSelected)
        selectSkill(event->data());
    else if (name == kConfirmReset)
        confirmReset();
    else if (name == kResetButton)
        askToReset();
    else if (name == kConfirmUnlock)
        confirmUnlock(pendingUnlockSkillId_);
}

void SkillTree::onTouchFromUEComp(const std::string& name, qv::UICompoment*) {
    if (name == kResetButton) {
        const MapKind kind = userData().mapKind;
        // The snow battle map refuses a reset in both editions, the quiz map only where the
        // edition says so.
        if (kind == MapKind::SnowBattle || (edition_.resetRefusedInQuiz && kind == MapKind::Quiz))
            return showError(kNoResetHere);
        askToReset();
    } else if (name == kEmblemButton) {
        openEmblems();
    }
}

void SkillTree::selectSkill(intptr_t flatIndex) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    if (flatIndex < 0 || size_t(flatIndex) >= entries_.size())
        return;
    const SkillListEntry& entry = *entries_[size_t(flatIndex)];
    // Any skill that is not locked opens its detail without a request from here. A locked one goes
    // through two replies: the server's question, then, after the player agrees, the result.
    if (entry.state != SkillListEntry::kLocked)
        return showSkillDetail(int(entry.skillId));
    showNetWait();
    // Both records are made before the request goes out, so onUnlockQuestion can tell which skill
    // the reply is about.
    pendingUnlockSkillId_ = entry.skillId;
    unlocksAsked_.asked(entry.skillId);
    edition_.askUnlock(entry.skillId);
}

// Nothing is sent until the player agrees; confirmReset then sends the request and onResetResult
// takes the answer.
void SkillTree::askToReset() {
    ownBox(boxes_.open({.text = text(kReallyReset),
                        .onOk = {this, &SkillTree::confirmReset},
                        .okCommand = "confirm",
                        .cancelCommand = "back"}));
}

// open() may give no box, and then there is no listener to set.
void SkillTree::ownBox(PopUpUI* box) {
    if (box)
        box->setPListener(this);
}

void SkillTree::confirmReset() {
    edition_.reset();
}

// The wait shown here is closed by onUnlockResult. An id of 0 is not sent.
void SkillTree::confirmUnlock(uint32_t skillId) {
    showNetWait();
    if (skillId != 0)
        edition_.confirmUnlock(skillId);
}

void SkillTree::openEmblems() {
    showNetWait();
    edition_.requestEmblems(0);
}

// The two editions

namespace {

// Designated initialisers must follow the order in which the fields are declared, so a new field
// has to stand at the same place in both tables.
const SkillTreeEdition kCharacterTree{
    .listReply = msg::GetSkillListReply,
    .unlockQuestionReply = msg::UnlockSkillReply,
    .unlockReply = msg::SureUnlockReply,
    .resetReply = msg::SkillResetReply,
    .emblemListReply = msg::GetSkillHeraldryReply,
    .requestList = SendHandler::getSkillList,
    .askUnlock = SendHandler::unlockSkill,
    .confirmUnlock = SendHandler::sureUnlock,
    .reset = SendHandler::skillReset,
    .requestEmblems = SendHandler::getSkillHeraldry,
    .makeList = [] { return std::make_unique<SkillListReponse>(); },
    .openDetail =
        [](MenuController& tree, uint32_t skillId) {
            openScreenAbove(tree, SkillDetail::skillNode(int32_t(skillId), 0, nullptr));
        },
    .showEmblems =
        [](NetPackage& package) {
            // A screen that is already open is given the new page, so a second one is not stacked
            // on it.
            if (SkillHeraldry* open = SkillHeraldry::getInstance())
                open->addInfo(package);
            else
                openScreen(SkillHeraldry::node(package));
        },
    .badge = kBackLogMarkB,
    .listensBeforeAsking = false,
    .plusHints = true,
    .closesGuide = true,
    .resetRefusedInQuiz = true,
    .closesWaitOnListAndReset = false,
    .regionalCoverOffsets = true,
};

// Has its own reply types and requests, so neither tree acts on the other's lists. Its list is the
// derived type, handed over as a pointer to the base that SkillTree works with. Unlike the
// character's, it closes the wait when a list or a reset result comes.
const SkillTreeEdition kTransformationTree{
    .listReply = msg::GetAvatarSkillListReply,
    .unlockQuestionReply = msg::AvatarUnlockSkillReply,
    .unlockReply = msg::AvatarSureUnlockReply,
    .resetReply = msg::AvatarSkillResetReply,
    .emblemListReply = msg::GetAvatarSkillHeraldryReply,
    .requestList = SendHandler::getAvatarSkillList,
    .askUnlock = SendHandler::avatarUnlockSkill,
    .confirmUnlock = SendHandler::avatarSureUnlock,
    .reset = SendHandler::avatarSkillReset,
    .requestEmblems = SendHandler::getAvatarSkillHeraldry,
    .makeList = [] { return std::unique_ptr<SkillListReponse>(std::make_unique<AvatarSkillListReponse>()); },
    .openDetail =
        [](MenuController& tree, uint32_t skillId) {
            openScreenAbove(tree, AvatarSkillDetail::AvatarskillNode(int32_t(skillId), nullptr));
        },
    .showEmblems =
        [](NetPackage& package) {
            if (AvatarSkillHeraldry* open = AvatarSkillHeraldry::getInstance())
                open->addInfo(package);
            else
                openScreen(AvatarSkillHeraldry::create(package));
        },
    .badge = kBackLogMarkC,
    .listensBeforeAsking = true,
    .plusHints = false,
    .closesGuide = false,
    .resetRefusedInQuiz = false,
    .closesWaitOnListAndReset = true,
    .regionalCoverOffsets = false,
};

} // namespace

// The table is a constant with static storage, so it outlives every screen that uses it.
SkillMenu::SkillMenu() : SkillTree(kCharacterTree) {}

SkillMenu* SkillMenu::node() {
    return engine::create<SkillMenu>();
}

AvatarSkill::AvatarSkill() : SkillTree(kTransformationTree) {}

AvatarSkill* AvatarSkill::create() {
    return engine::create<AvatarSkill>();
}

} // namespace quivane
