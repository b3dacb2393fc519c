// The preview of a player: a copy dressed like its source, which follows the source while it is linked.

#include "Classes/avatar/look/RoleShow.h"
#include "Classes/app/MainController.h"
#include "Classes/app/widget/ParticleManage.h"
#include "Classes/unit/player/Equipment.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/file/LoadData.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/InGame.h"

#include <fstream>

namespace test {
namespace {

using quivane::GAMESTATE;
using quivane::MainController;
using quivane::RoleShow;
namespace equip_slot = quivane::equip_slot;

// Fixture on top of InGame: tests change user(), the source, and compare it with the player that a
// shown RoleShow holds.
class PlayerPreview : public InGame {
protected:
    // ASSERT_TRUE in a void helper leaves only this helper, so a test carries on after a failed
    // load. Each call writes the same extra.mpq, so put everything a test needs into one builder.
    void mount(PackageBuilder& files) {
        const auto bytes = files.build();
        // The stream is a temporary: it is destroyed at the end of this statement, which flushes
        // and closes the file before it is loaded below.
        std::ofstream(writableRoot() / "extra.mpq", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        ASSERT_TRUE(qv::loadFileSystem("extra.mpq"));
    }

    engine::Ref<RoleShow> preview() {
        engine::Ref<RoleShow> preview = RoleShow::node(&user());
        // The position (100, 180) expected in the first test goes with this size, 100 being half
        // the width.
        preview->setContentSize({200, 240});
        preview->show();
        return preview;
    }

    size_t copiesIn(RoleShow& preview) const {
        size_t copies = 0;
        for (engine::Node* child : preview.getChildren())
            copies += dynamic_cast<quivane::Player*>(child) != nullptr;
        // The cast gives null for a child that is not a Player, so each direct child adds 0 or 1.
        return copies;
    }
};

TEST_F(PlayerPreview, ACopyStandsOnceInItsPanelDressedLikeItsSource) {
    // Not what a new player starts with.
    user().setDirectGender(1);
    // With starting values, the checks for 2 and 1 below would pass even if nothing were copied.
    user().setPro(2);
    auto shown = preview();
    // preview() has already shown it once. The copy is fetched only after this call, since a show
    // replaces it.
    shown->show();
    EXPECT_EQ(copiesIn(*shown), 1u) << "a second show replaces the copy";
    quivane::Player* copy = shown->getPlayer();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), shown.get());
    EXPECT_TRUE(copy->isDisplay());
    EXPECT_EQ(copy->getPosition(), (engine::Point{100, 180}));
    EXPECT_EQ(copy->getEquipArray(), user().getEquipArray());
    EXPECT_EQ(copy->getNation(), user().getNation());
    EXPECT_EQ(copy->getPro(), 2);
    EXPECT_EQ(copy->getGender(), 1);
    EXPECT_FALSE(copy->isBattle()) << "in the game the copy stands still";
    EXPECT_EQ(copy->getParticleManage(), nullptr) << "a source without effects gives a copy without";

    // gameState is shared by the whole program, so it is put back before the check. The flag is
    // therefore settled during show(), and the player is fetched anew because the earlier pointer
    // may be stale.
    const GAMESTATE inGame = MainController::gameState;
    MainController::gameState = GAMESTATE::Login;
    shown->show();
    MainController::gameState = inGame;
    EXPECT_TRUE(shown->getPlayer()->isBattle()) << "on the role screens the copy shows off its attack";
}

TEST_F(PlayerPreview, TheCopyTakesTheSourcesEffectsInTheirSlots) {
    using enum quivane::ParticleManage::Kind;
    // One bare template per effect id, mounted before the effects that use those ids are created.
    PackageBuilder avatars;
    for (int id : {9001, 9002})
        avatars.add("/g2d/project.g2d.save/objects/tavatar.obj/" + std::to_string(id) + ".xml",
                    "<object-stream><com.cell.rpg.template.TAvatar/></object-stream>");
    mount(avatars);
    user().createParticleEffect(9001, int(OnOwner));
    user().createParticleEffect(9002, int(OnLayer));
    auto shown = preview();
    ASSERT_NE(shown->getPlayer()->getParticleManage(), nullptr);
    // Each entry pairs an id with its kind, so an effect landing in the other slot fails, as does
    // a different order.
    EXPECT_EQ(shown->getPlayer()->getParticleManage()->saveEffectId(),
              (std::vector<quivane::ParticleManage::SavedEffect>{{9001, OnOwner}, {9002, OnLayer}}));

    // No show() follows: the removal has to reach the existing copy through the link, leaving 9002
    // alone.
    user().removeParticleEffect(9001, int(OnOwner));
    EXPECT_EQ(shown->getPlayer()->getParticleManage()->saveEffectId(),
              (std::vector<quivane::ParticleManage::SavedEffect>{{9002, OnLayer}}));
}

TEST_F(PlayerPreview, TheCopyFollowsItsSourceUntilUnlinked) {
    const uint32_t weapon = user().getEquipArray()[equip_slot::kWeapon];
    const uint16_t weaponType = user().getWeaponType();
    // If the slot started empty, the checks for 0 below would prove nothing.
    ASSERT_NE(weapon, 0u);
    auto first = preview();
    // Both previews have the same source, and the later one takes over the link.
    auto second = preview();
    first = nullptr;
    // A frame gives any deferred cleanup of the first preview time to run before the source
    // changes.
    runFrames(1);
    user().changeEquip(equip_slot::kWeapon, 0, weaponType, 0);
    EXPECT_EQ(second->getPlayer()->getEquipArray()[equip_slot::kWeapon], 0u)
        << "the end of a preview that has lost the link leaves the newer one linked";

    second->clearUserChangeListener();
    // The source has its weapon again while the unlinked copy stays at 0, until resetPlayer()
    // brings it up to date once, without a link.
    user().changeEquip(equip_slot::kWeapon, weapon, weaponType, 0);
    EXPECT_EQ(second->getPlayer()->getEquipArray()[equip_slot::kWeapon], 0u);
    second->resetPlayer();
    EXPECT_EQ(second->getPlayer()->getEquipArray(), user().getEquipArray());

    // The copy holds the weapon again after the reset, so the 0 expected next shows that the link
    // is back.
    second->setUserChangeListener();
    user().changeEquip(equip_slot::kWeapon, 0, weaponType, 0);
    EXPECT_EQ(second->getPlayer()->getEquipArray()[equip_slot::kWeapon], 0u);
}

// A copy of another player can follow the local player instead, once linked to it by hand.
TEST_F(PlayerPreview, TheLocalPlayerLinkedByHandDressesTheCopyOfAnother) {
    const uint16_t weaponType = user().getWeaponType();
    engine::Ref<quivane::Player> other = quivane::Player::initPlayer();
    // Same equipment as the local player, so the copy starts with a weapon that can later be seen
    // to go.
    other->setEquipArray(user().getEquipArray());
    engine::Ref<RoleShow> shown = RoleShow::node(other.get());
    shown->setContentSize({200, 240});
    shown->show();
    ASSERT_NE(shown->getPlayer()->getEquipArray()[equip_slot::kWeapon], 0u);
    user().changeEquip(equip_slot::kWeapon, 0, weaponType, 0);
    EXPECT_NE(shown->getPlayer()->getEquipArray()[equip_slot::kWeapon], 0u) << "not linked yet";
    shown->setUserChangeListener();
    // The local player's slot is already 0 from the change above, so this repeats a value; linking
    // and this call together must empty the copy's slot.
    user().changeEquip(equip_slot::kWeapon, 0, weaponType, 0);
    EXPECT_EQ(shown->getPlayer()->getEquipArray()[equip_slot::kWeapon], 0u);
}

// On the role screens a preview that goes leaves no link behind: its source's next change calls nothing.
TEST_F(PlayerPreview, APreviewThatGoesOnTheRoleScreensLeavesItsSourceUnlinked) {
    const uint32_t weapon = user().getEquipArray()[equip_slot::kWeapon];
    const uint16_t weaponType = user().getWeaponType();
    const GAMESTATE inGame = MainController::gameState;
    MainController::gameState = GAMESTATE::Login;
    auto gone = preview();
    // A weak reference does not keep the preview alive and tests false once it is destroyed.
    const engine::WeakRef<RoleShow> watched(gone.get());
    gone = nullptr;
    runFrames(1);
    // Kept in a variable so that gameState is restored before the ASSERT, which could otherwise
    // leave the test with Login still set.
    const bool destroyed = !watched;
    MainController::gameState = inGame;
    ASSERT_TRUE(destroyed);
    // Two changes, off and on again, give a leftover link the chance to call into the destroyed
    // preview.
    user().changeEquip(equip_slot::kWeapon, 0, weaponType, 0);
    user().changeEquip(equip_slot::kWeapon, weapon, weaponType, 0);
    EXPECT_EQ(user().getEquipArray()[equip_slot::kWeapon], weapon);
}

} // namespace
} // namespace test
