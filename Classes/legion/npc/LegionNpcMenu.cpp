/*
 * Builds a dialog as large as the window and fills it with one row for each guild entry that has a
 * title. The factory creates and sizes it, init binds the layout, the row list and the taps, and
 * createDialog then fills the rows. Guild notifications run createDialog again, which replaces the
 * row list and entries_ together. Both must stay in the same order, because a tap reports only a
 * row index and onEntry looks up the entry number in entries_.
 */
#include "Classes/legion/npc/LegionNpcMenu.h"

#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/npc/GuildNpcDialog.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Npc.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"

namespace quivane {
namespace {

constexpr char kRows[] = "gongneng";
constexpr char kRowTemplate[] = "1";
constexpr char kWords[] = "...............";
constexpr Rgb kWordsColour = 0x00FFFF;
constexpr int kEntries = 4;
/// An entry and its button are tagged with this plus the entry's number, which the guide finds them by.
constexpr int kFirstEntryTag = 10;
constexpr char kEntryButton[] = "b1";

} // namespace

LegionNpcMenu* LegionNpcMenu::getLegionNpcMenu(NpcMenu* menu, Npc* npc, LegionNotifyCenter* centre) {
    LegionNpcMenu* dialog = engine::create<LegionNpcMenu>(menu, npc, centre);
    if (!dialog)
        return nullptr;
    const engine::Size window = engine::Director::instance().getWinSize();
    // Unparented and autoreleased, a dialog that cannot take the window's size goes by itself.
    if (!dialog->initWithSize(window.width, window.height))
        return nullptr;
    // Comes last, so that a dialog that failed to initialise or to take its size is not registered
    // as the open one.
    dialog->becomeOpen();
    return dialog;
}

bool LegionNpcMenu::init(NpcMenu* menu, Npc* npc, LegionNotifyCenter* centre) {
    menu_ = menu;
    centre_ = centre;
    // Modal: the dialog stands over the world, where a tap beside it would walk the hero.
    if (!npc || !npc->getUnitId() || !ui::UIContainer::init() ||
        !layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    layout_.setText("npcname", npc->getNpcName());
    // The figure is optional: a layout without this canvas still gives a working dialog.
    if (layout_.has("npc"))
        NpcFigure::addTo(layout_.get("npc"), npc->getActorId());
    layout_.onTap("close", {this, &LegionNpcMenu::goBack});
    rows_.attach(layout_, kRows, kRowTemplate);
    rows_.rename(kEntryButton, guildNpc::kChoose);
    rows_.onTap(guildNpc::kChoose, {this, &LegionNpcMenu::onEntry});
    LegionManager::Intance()->LM_SetNPC(*npc->getUnitId());
    createDialog();
    return true;
}

void LegionNpcMenu::onUIHandler(_LegionUIType type, int) {
    switch (type) {
    case LUT_MEMBERSHIP_0:
    case LUT_MEMBERSHIP_1:
    case LUT_MEMBERSHIP_2:
    case LUT_MEMBERSHIP_3:
    case LUT_LEGION_0:
    case LUT_SELF_INFO:
        return createDialog();
    // These notifications leave the rows as they are.
    case LUT_LEGION_1:
    case LUT_LEGION_3:
    case LUT_LEGION_4:
        return;
    }
}

void LegionNpcMenu::createDialog() {
    guildNpc::showWords(layout_, kWords, kWordsColour);
    entries_.clear();
    std::vector<std::string> labels;
    for (int entry = 0; entry < kEntries; ++entry) {
        std::string label = LegionManager::LM_GetLegionMenuTitle(entry);
        // An entry without a title is not offered. If entries 1 and 2 have none, entries_ becomes
        // {0, 3}, and row 1 stands for entry 3 with tag 13.
        if (label.empty())
            continue;
        entries_.push_back(entry);
        labels.push_back(std::move(label));
    }
    rows_.clear();
    for (size_t index = 0; index < entries_.size(); ++index) {
        guildNpc::addChoice(rows_, kFirstEntryTag + entries_[index], labels[index], rgb::kWhite);
    }
    rows_.finish();
}

void LegionNpcMenu::onEntry(size_t row) {
    if (row >= entries_.size())
        return;
    LegionManager& manager = *LegionManager::Intance();
    // Switches on the entry number, not on the row, since skipped entries shift the rows.
    switch (entries_[row]) {
    case LegionManager::kGuildList:
        return manager.LM_Menu1();
    case LegionManager::kFound:
        // Founding and the declaration hide this dialog after the manager's call; the guild list
        // and leaving keep it in view.
        manager.LM_Menu2();
        return setVisible(false);
    case LegionManager::kDeclaration:
        manager.LM_Menu3();
        return setVisible(false);
    case LegionManager::kQuit:
        return manager.LM_Menu4();
    default:
        return;
    }
}

void LegionNpcMenu::goBack() {
    // The menu is held weakly; once it is gone, the tap does nothing.
    if (menu_)
        menu_->goBack(0, this);
}

} // namespace quivane
