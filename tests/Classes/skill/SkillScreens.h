#pragma once

// What the tests of the skill screens share: the way to a tree, for the character through the main menu as a
// player goes, and for the transformation opened by itself, which spares the role the form that the
// transformation menu asks for.

#include "Classes/app/screen/Screen.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/skill/tree/SkillTree.h"
#include "tests/support/game/InGame.h"

namespace test {

class SkillScreens : public InGame {
protected:
    explicit SkillScreens(engine::PixelSize size = {800, 480}) : InGame(size) {}

    static constexpr uint8_t kCharacterModule = 0x33;
    static constexpr uint8_t kTransformationModule = 0x74;

    /// The tree of the twin whose message types start with `module`, once its list has come.
    quivane::SkillTree& openTree(uint8_t module) {
        if (module == kTransformationModule) {
            quivane::openScreen(quivane::AvatarSkill::create());
        } else {
            tap("nk2");
            EXPECT_TRUE(runUntil([] { return quivane::MainMenuUI::getInstance()->isFullVisible(); }, 1));
            tap("1");
            tap("skillbutton");
        }
        waitForReplies();
        auto* tree = findNode<quivane::SkillTree>();
        EXPECT_NE(tree, nullptr);
        return *tree;
    }
};

} // namespace test
