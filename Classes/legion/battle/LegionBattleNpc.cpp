/*
 * Builds the dialog's rows from a fixed table of choices and turns a tapped row back into its
 * choice. `init` opens the layout, binds the row list and ends with `createDialog`, which fills
 * `choices_` and the rows in the same order. That shared order is what lets `onChoice` use a row's
 * index to find its choice, and then send a request, open a screen or show a box of text.
 */
#include "Classes/legion/battle/LegionBattleNpc.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/legion/battle/LegionBattleLBContainer.h"
#include "Classes/legion/npc/GuildNpcDialog.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Npc.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kRows[] = "gongneng";
constexpr char kRowTemplate[] = "1";
constexpr char kChoiceButton[] = "b1";
constexpr char kWords[] = "...............";
constexpr Rgb kWordsColour = 0x00FFFF;
constexpr TextId kAboutTheBattle{TextFile::UtilExt, 240};

struct ChoiceText {
    LegionBattleNpc::Choice choice;
    TextId caption;
};

constexpr ChoiceText kChoices[] = {
    {LegionBattleNpc::kBattleInfo, {TextFile::NpcMenu, 35}},
    {LegionBattleNpc::kRankings, {TextFile::NpcMenu, 36}},
    {LegionBattleNpc::kAbout, {TextFile::NpcMenu, 37}},
};

} // namespace

LegionBattleNpc* LegionBattleNpc::create(Npc* npc) {
    return engine::create<LegionBattleNpc>(npc);
}

bool LegionBattleNpc::init(Npc* npc) {
    // Modal: the dialog stands over the world, where a tap beside it would walk the hero.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    npc_ = npc;
    if (npc) {
        layout_.setText("npcname", npc->getNpcName());
        if (layout_.has("npc"))
            NpcFigure::addTo(layout_.get("npc"), npc->getActorId());
    }
    rows_.attach(layout_, kRows, kRowTemplate);
    rows_.rename(kChoiceButton, guildNpc::kChoose);
    rows_.onTap(guildNpc::kChoose, {this, &LegionBattleNpc::onChoice});
    createDialog();
    return true;
}

// Without an NPC, a menu or a menu list there is nothing to bring back, and the dialog just
// closes.
void LegionBattleNpc::setClosedEvent() {
    setClosed();
    NpcMenu* menu = NpcMenu::getNpcMenu();
    if (npc_ && menu && menu->getMenuList())
        menu->getMenuList()->setVisible(true);
}

void LegionBattleNpc::createDialog() {
    guildNpc::showWords(layout_, kWords, kWordsColour);
    choices_.clear();
    std::vector<std::string> captions;
    for (const ChoiceText& each : kChoices) {
        std::string caption = text(each.caption);
        // A choice without a caption gets neither a row nor an entry, so the indices stay in step:
        // were the caption of `kRankings` empty, row 1 would be `kAbout`.
        if (caption.empty())
            continue;
        choices_.push_back(each.choice);
        captions.push_back(std::move(caption));
    }
    // Old rows go along with the old choices, so a further call replaces the list instead of
    // lengthening it.
    rows_.clear();
    for (size_t index = 0; index < choices_.size(); ++index) {
        guildNpc::addChoice(rows_, choices_[index], captions[index], kWordsColour,
                            guildNpc::MarkerLift::WholePixels);
    }
    rows_.finish();
}

void LegionBattleNpc::onChoice(size_t row) {
    if (row >= choices_.size())
        return;
    switch (choices_[row]) {
    case kBattleInfo:
        showNetWait();
        return SendHandler::reqLegionBattleInfo();
    case kRankings:
        return openScreen(LegionBattleLBContainer::create());
    case kAbout:
        boxes_.tell(text(kAboutTheBattle));
        return;
    }
}

} // namespace quivane
