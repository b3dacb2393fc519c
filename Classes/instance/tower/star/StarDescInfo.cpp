/*
 * Draws one sign's stars from a borrowed reply. init() opens the layout that belongs to the sign,
 * and createUI() pairs each star with a nested layout by its position in the list. The buttons'
 * tags carry the link back to the data: a list index on the locked button, a star id on the other
 * two. The tap handlers rely on that difference.
 */
#include "Classes/instance/tower/star/StarDescInfo.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/instance/tower/star/StarDetail.h"
#include "Classes/instance/tower/star/StarMainUI.h"
#include "Classes/instance/tower/star/StarMessages.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"

namespace quivane {
namespace {

constexpr TextId kSetBonusActive{TextFile::Warning, 517};
constexpr TextId kSetBonusInactive{TextFile::Warning, 518};
// Stem and sign number: sign 3 opens "shierxingzuo/ui_12xingzuo3.gui.xml".
constexpr char kLayoutPattern[] = "{0%s}{1%d}.gui.xml";
constexpr char kLayoutStem[] = "shierxingzuo/ui_12xingzuo";
// Sign, then the star's place counted from 1: the first star of sign 3 sits in "xz3xx1".
constexpr char kStarLayout[] = "xz{0%d}xx{1%d}";
constexpr char kHintLabel[] = "dljc{0%d}";
constexpr char kLockedButton[] = "1";
constexpr char kFirstLevelButton[] = "2";
constexpr char kUpgradeButton[] = "3";
/// The hint line is as wide as the text needs, up to the screen's width.
constexpr int kHintWidth = 0;
constexpr char kHintTag[] = "<a>";
constexpr char kHintMarkup[] = "{0%s}{1%s}";

} // namespace

StarDescInfo* StarDescInfo::node(int sign, const StarInfoResponse* info) {
    // The sign names the layout.
    if (!info || sign < 1 || sign > StarMainUI::kSigns)
        return nullptr;
    return engine::create<StarDescInfo>(sign, info);
}

// Every star's nested layout uses the same three button names, so one handler for each name serves
// all stars and the tag tells them apart.
StarDescInfo::StarDescInfo(int sign, const StarInfoResponse* info) : info_(info), sign_(sign) {
    layout_.onTap(kLockedButton, {this, &StarDescInfo::touchLockedStar});
    layout_.onTap(kFirstLevelButton, {this, &StarDescInfo::openStar});
    layout_.onTap(kUpgradeButton, {this, &StarDescInfo::openStar});
}

bool StarDescInfo::init() {
    // The layout is opened only when there is no surface yet; otherwise init() just draws again.
    if (!layout_.surface()) {
        if (!openLayout(qv::stringFormat(kLayoutPattern, kLayoutStem, sign_)))
            return false;
        if (ui::UEPRoot* root = layout_.mainRoot())
            root->setEnable(false);
        layout_.setEnabled("totalcontainers", false);
        layout_.setEnabled("dabj", false);
    }
    createUI();
    return true;
}

void StarDescInfo::createUI() {
    // The list counts from 0 and the layout's names from 1, so index 0 fills the node ending in
    // "xx1". A star without its node, or without all three buttons, is passed over and the rest
    // are still drawn.
    for (size_t index = 0; index < info_->stars.size(); ++index) {
        const StarItem& star = info_->stars[index];
        const LayoutView place =
            layout_.find<ui::UEPFileNode>(qv::stringFormat(kStarLayout, sign_, index + 1));
        if (!place)
            continue;
        auto* locked = place.get<ui::UEPButton>(kLockedButton);
        auto* first = place.get<ui::UEPButton>(kFirstLevelButton);
        auto* upgrade = place.get<ui::UEPButton>(kUpgradeButton);
        if (!locked || !first || !upgrade)
            continue;
        if (star.kind == StarItem::kNotOpen || star.kind == StarItem::kBlocked) {
            locked->setVisible(true);
            first->setVisible(false);
            upgrade->setVisible(false);
            // The locked button keeps the index, because its tap needs the star's texts from the
            // list.
            locked->setTag(int(index));
        } else if (star.kind == StarItem::kOpen) {
            // An open star shows exactly one of two buttons: level 0 the first, any higher level
            // the upgrade. With a maximum of 10, level 3 reads "3/10" in green and level 10 reads
            // "10/10" in yellow.
            first->setVisible(star.level == 0);
            upgrade->setVisible(star.level > 0);
            // The id goes into the tag here, since the detail screen asks the server by id.
            first->setTag(int(star.id));
            upgrade->setTag(int(star.id));
            locked->setVisible(false);
            place.setText("lv", qv::stringFormat("{0%d}/{1%d}", star.level, info_->maxLevel),
                          star.level < info_->maxLevel ? rgb::kGreen : rgb::kYellow);
        }
    }
    const std::string hint = text(info_->setBonusActive == 1 ? kSetBonusActive : kSetBonusInactive);
    if (auto* label = layout_.find(qv::stringFormat(kHintLabel, sign_))) {
        // The old line is removed first, or a second drawing would lie on top of it.
        label->removeAllChildren();
        // The same tag opens the bonus text and the second part; the reader closes what is left open.
        const std::string bonus = kHintTag + info_->setBonusText + kHintTag;
        TextShow* line = TextShow::node(kHintWidth);
        line->addText(qv::stringFormat(kHintMarkup, bonus, hint), qv::TextAnchor::Left);
        label->addChild(line);
    }
}

// The tag is the index set by createUI(). It is checked against the list before use: with 5 stars
// only 0 to 4 pass. A star whose text is empty gives no response.
void StarDescInfo::touchLockedStar(Layout::Component& button) {
    const int index = button.getTag();
    if (index < 0 || size_t(index) >= info_->stars.size())
        return;
    const StarItem& star = info_->stars[size_t(index)];
    if (star.kind == StarItem::kNotOpen && !star.openText.empty()) {
        // The answer comes later, so the callback captures nothing and looks the tower's frame up
        // at that moment; without a frame, OK does nothing more.
        boxes_.open({.text = star.openText,
                     .onOk =
                         [] {
                             if (TOFMenuUI* frame = TOFMenuUI::getInstance())
                                 frame->createMenu(kTOFTower);
                         },
                     .okCommand = "star_open",
                     .cancelCommand = "back",
                     .owner = this});
    } else if (star.kind == StarItem::kBlocked && !star.message.empty()) {
        showError(star.message);
    }
}

// Both open buttons lead here, and their tag is the star's id, not its index.
void StarDescInfo::openStar(Layout::Component& button) {
    openScreen(StarDetail::node(sign_, button.getTag()));
}

} // namespace quivane
