#include "Classes/instance/dungeon/guild/LegionUndercityRankUI.h"

#include "Classes/app/PublicConst.h"
#include "Classes/instance/dungeon/LegionDungeonMessages.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

namespace quivane {

namespace {

constexpr TextId kHeading{TextFile::Menu, 232};
constexpr TextId kNotRanked{TextFile::Menu, 233};

/// The row template, and in each row the rank's label.
constexpr char kRow[] = "1";

uint32_t localRoleId() {
    const GameWorld* world = GameWorld::current();
    return world && world->getUser() ? world->getUser()->getRoleId() : 0;
}

} // namespace

LegionUndercityRankUI* LegionUndercityRankUI::node(engine::Ref<LegionUndercityRankResponse> reply) {
    return engine::create<LegionUndercityRankUI>(std::move(reply));
}

bool LegionUndercityRankUI::init(engine::Ref<LegionUndercityRankResponse> reply) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    reply_ = std::move(reply);
    if (!reply_)
        return true;
    // The layout's top node, whatever the layout calls it, and the component named root take no touches of
    // their own; their controls do.
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("root", false);
    layout_.setEnabled("totalcontainers", false);
    if (layout_.has("paihang"))
        layout_.setText("paihang", kHeading);
    layout_.hide(kRow);
    rows_.keepPaneDirections();
    rows_.attach(layout_, "nrk", kRow);
    // Each row stands one template height below the one before, from the template's own place.
    if (const Layout::Component* shape = layout_.get(kRow))
        rows_.startAt(shape->getPosition());
    // The template is hidden, its copies are not.
    rows_.showEachRow();
    showRows();
    return true;
}

void LegionUndercityRankUI::showRows() {
    const uint32_t self = localRoleId();
    // A row is a copy of the template: where that is no file node, no record has a row, nor the own rank.
    static const std::vector<LegionUndercityRankItem> kNoRows;
    const auto& records = layout_.find<ui::UEPFileNode>(kRow) ? reply_->rows : kNoRows;
    int64_t ownRank = -1;
    for (const LegionUndercityRankItem& row : records) {
        if (row.roleId == self)
            ownRank = row.rank;
    }
    PublicConst* names = PublicConst::getInstance();
    // The own row is the one with the player's role id: another with the same rank is someone else's.
    rows_.build(
        records, ownRank, [](const LegionUndercityRankItem& row) { return int64_t(row.rank); },
        [&](const LegionUndercityRankItem& entry, bool) {
            const bool own = entry.roleId == self;
            const Rgb color = ranking::textColor(own);
            LayoutView row = rows_.add(entry.rank, own);
            row.setText("2", entry.name, color);
            row.setText("3", names->getRecommendProfession(uint8_t(entry.profession & 0xFF)), color);
            row.setNumber("4", entry.firstValue, color);
            row.setNumber("5", entry.secondValue, color);
        });
    if (layout_.has("paihang1")) {
        if (ownRank < 0)
            layout_.setText("paihang1", kNotRanked);
        else
            layout_.setNumber("paihang1", ownRank);
    }
    if (!reply_->rows.empty()) {
        if (qv::UIScrollView* view = rows_.scrollView())
            view->lookAt(0, 0);
    }
}

} // namespace quivane
