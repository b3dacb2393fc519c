/*
 * Routes guild actions from the rest of the game to one `LegionOP` object, and decides from the
 * position in `UserData` which entries of the NPC dialog have a label. Founding, declaring and
 * disbanding are dropped without an NPC, while the guild list and quitting pass a null NPC on.
 * `LM_SetNPC` therefore has to come before `LM_Menu2` and `LM_Menu3` for them to do anything.
 */
#include "Classes/legion/LegionManager.h"

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/LegionOP.h"

namespace quivane {
namespace {

/// The lowest position of a guild; any number above it means no guild.
constexpr uint8_t kLowestPosition = 6;
constexpr uint8_t kDeputy = 1;

// The labels of the guild NPC dialog's entries.
constexpr TextId kListLabelForNewcomer{TextFile::Download, 17};
constexpr TextId kFoundLabel{TextFile::Download, 18};
constexpr TextId kDeclarationLabel{TextFile::Download, 19};
constexpr TextId kQuitLabel{TextFile::Download, 22};
constexpr TextId kListLabelForMember{TextFile::Download, 24};

} // namespace

uint8_t legionPosition() {
    // Without user data the answer is the no-guild position, so callers need no null check of
    // their own.
    const UserData* user = MainController::userData.get();
    return user ? user->legionPosition : RoleFigures::kNoLegionPosition;
}

bool isInLegion(uint8_t position) {
    return position <= kLowestPosition;
}

LegionManager* LegionManager::Intance() {
    // Kept to the very end: the process's own teardown must not find its listeners gone.
    static LegionManager* const manager = new LegionManager();
    return manager;
}

// `centre_` is declared before `operations_` and so is built first, which `LegionOP::create` needs
// for its argument. Swapping the two declarations would pass a pointer that is not yet set.
LegionManager::LegionManager()
    : centre_(std::make_unique<LegionNotifyCenter>()), operations_(LegionOP::create(centre_.get())) {}

LegionManager::~LegionManager() = default;

void LegionManager::LM_GetUserInfo() {
    operations_->GetUserInfo();
}

void LegionManager::LM_LegionInfo() {
    operations_->GetInfo();
}

LegionNpcMenu* LegionManager::LM_GetMenu(NpcMenu* menu, Npc* npc) {
    return operations_->CreateMenu(menu, npc);
}

bool LegionManager::LM_IsCanInvite() const {
    return operations_->GetRight(LegionOP::kInvite);
}

// Membership is tested here because `QuitLegionItem` itself does not test it.
void LegionManager::LM_Menu4() {
    if (isInLegion(legionPosition()))
        QuitLegionItem(npcOrNull());
}

void LegionManager::LegionTableItem(const UnitId* npc) {
    operations_->Table(npc);
}

void LegionManager::LegionCreateItem(const UnitId* npc) {
    if (npc)
        operations_->PreCreate(npc);
}

void LegionManager::DeclarationItem(const UnitId* npc) {
    if (npc)
        operations_->Declaration(npc);
}

void LegionManager::DisbandItem(const UnitId* npc) {
    if (npc)
        operations_->Disband(npc);
}

void LegionManager::QuitLegionItem(const UnitId* npc) {
    operations_->Quit(npc);
}

// Position 1 gets the member's list label, the declaration and quitting; position 3 gets the same
// without the declaration; position 255 gets the newcomer's list label and founding.
std::string LegionManager::LM_GetLegionMenuTitle(int entry) {
    const uint8_t position = legionPosition();
    const bool member = isInLegion(position);
    switch (entry) {
    case kGuildList:
        return text(member ? kListLabelForMember : kListLabelForNewcomer);
    case kFound:
        return member ? std::string() : text(kFoundLabel);
    case kDeclaration:
        return position <= kDeputy ? text(kDeclarationLabel) : std::string();
    case kQuit:
        return member ? text(kQuitLabel) : std::string();
    default:
        return {};
    }
}

} // namespace quivane
