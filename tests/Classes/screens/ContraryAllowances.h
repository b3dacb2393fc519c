#pragma once

// What the contrary layouts may show otherwise than the sample's: what a screen leaves to its layout
// (`LeftToTheLayouts.h`), and the rows whose road passes a component whose touch its screen leaves to the
// layout, which over the contrary build takes the tap that the road makes: each says which and why.

#include "tests/Classes/screens/LeftToTheLayouts.h"
#include "tests/support/game/InterfaceLook.h"

#include <algorithm>
#include <ranges>
#include <string_view>

namespace test {

/// A row that the contrary build may stop on its road, and where.
struct ContraryBlockedRoad {
    enum class At {
        Opening, ///< A tap on the way to the screen.
        Walk,    ///< The tap on a tile of the walk after the way out.
    };

    /// The rows whose roads pass the same component, a comma and a space between two.
    std::string_view screens;
    At at;
    std::string_view reason;
    /// Where only the build in which nothing but the controls takes touches stops the road.
    bool overTheOffBuildOnly = false;
};

inline constexpr ContraryBlockedRoad kContraryBlockedRoads[] = {
    {"UndercityGSUI", ContraryBlockedRoad::At::Opening,
     "the road taps the row of a dungeon, which selects it; the dungeon screen leaves the touch of the "
     "canvas "
     "that a row's copy holds to the layout, and where that canvas takes touches it takes the row's tap"},
    {"ShareRewardofUI", ContraryBlockedRoad::At::Opening,
     "the road taps the dungeon screen's gift canvas \"libaodonghua\", which the screen answers and whose "
     "touch it leaves to the layout",
     true},
    {"TOFFBDetail, TOFContentTip", ContraryBlockedRoad::At::Opening,
     "the road taps the tower's floor canvas \"kuang\", which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"ItemGemSelect", ContraryBlockedRoad::At::Opening,
     "the road taps the gem change's option slot \"baoshi3\", which the screen answers and whose touch it "
     "leaves to the layout",
     true},
    {"ItemExchangeGemSelect", ContraryBlockedRoad::At::Opening,
     "the road taps the gem exchange's target slot \"baoshi2\", which the screen answers and whose touch it "
     "leaves to the layout",
     true},
    {"ComposeEquip", ContraryBlockedRoad::At::Opening,
     "the road to the compose material dialog taps the cell of the equipment to compose in the bag's grid, "
     "which the bag answers and whose touch it leaves to the layout",
     true},
    {"ModifyName", ContraryBlockedRoad::At::Opening,
     "the road taps a cell of the bag's grid, which the screen answers and whose touch it leaves to the "
     "layout",
     true},
    {"IntimacyToolsUsed", ContraryBlockedRoad::At::Opening,
     "the road to the intimacy window taps the intimacy item's cell in the bag, whose detail asks about the "
     "item and whose touch the bag leaves to the layout",
     true},
    {"PetCardDetail, PetMagicSkill, PetCardSkill, PetCardEvolution, PetMagicSkillDetail, PetCardSkillDetail, "
     "PetCardUpgrade",
     ContraryBlockedRoad::At::Opening,
     "the road taps a card's canvas in the collection, which the screen answers and whose touch it leaves to "
     "the layout",
     true},
    {"PetAssistSelect", ContraryBlockedRoad::At::Opening,
     "the road taps the magic array's assist slot \"d1\", which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"DailyTaskDetail", ContraryBlockedRoad::At::Opening,
     "the road taps the first card's slot canvas \"bt0\", which the daily board answers by the slot's name "
     "and its card number, and whose touch it leaves to the layout",
     true},
    {"SkillHeraldryInfo", ContraryBlockedRoad::At::Opening,
     "the road taps the emblem screen's skill icon \"z1\", which the screen answers and whose touch it "
     "leaves to the layout",
     true},
    {"SquarePlayerDetail, SquareFlowers, SquareMessageBoardPlayer, SquareChatExpression",
     ContraryBlockedRoad::At::Opening,
     "the road taps a player's row canvas in the plaza, which the screen answers and whose touch it leaves "
     "to the layout",
     true},
    {"PhotoShow", ContraryBlockedRoad::At::Opening,
     "the road to the photo view taps a player's row canvas in the plaza, which the plaza answers and whose "
     "touch it leaves to the layout",
     true},
    {"PhotoSelect", ContraryBlockedRoad::At::Opening,
     "the road to the photo source taps the album's empty slot \"11\", which the album answers by its tag "
     "and whose own touch it leaves to the layout",
     true},
    {"PhotoDetail", ContraryBlockedRoad::At::Opening,
     "the road to a photo's pop-up taps the album's slot \"11\" that holds it, which the album answers by "
     "its tag and whose own touch it leaves to the layout",
     true},
    {"BattlefieldList, EndlessTrialInfoUI, SnowBattleInfoUI, BattlefieldInfoUI, AnswerUI",
     ContraryBlockedRoad::At::Opening,
     "the road scrolls the activity hall's list, whose directions the screen leaves to the layout", true},
    {"FashionCompSelect", ContraryBlockedRoad::At::Opening,
     "the road to the material choice taps the fashion compose's slot frame \"dkuang\", which opens the "
     "choice "
     "and whose touch the compose gives no step",
     true},
    {"FashionTip", ContraryBlockedRoad::At::Opening,
     "the road to the tip passes the fashion compose's material choice, opened by a tap on \"dkuang\", a "
     "canvas whose touch the compose leaves as its layout has it",
     true},
    {"PeresonalDetail", ContraryBlockedRoad::At::Opening,
     "the role sheet switches off its page and its root, and leaves to its layout the touch of \"kuang\", "
     "the canvas over the whole sheet that holds the title list, which then takes the tap meant for \"b1\""},
    {"BattlefieldResult, PvpArenaStateFollow", ContraryBlockedRoad::At::Opening,
     "the way out of the first walk leaves an event's map, and the town's HUD is built again over the "
     "contrary layouts: its portrait and its task panel switch off their surfaces' touch and leave their "
     "roots' to the layout, so that a root that takes touches keeps the road's first tap"},
    {"SnowBattleResultUI", ContraryBlockedRoad::At::Walk,
     "the HUD's task and team panel switches off its surface's touch and leaves its root's to its layout, so "
     "that a root that takes touches keeps the tap on the map beside the folded panel"},
    {"SkillDetail", ContraryBlockedRoad::At::Opening,
     "the skill tree switches off its page and its root, and leaves to its layout the touch of \"panel2\", "
     "the canvas that takes the cover over the second pair of slots, which then takes the tap meant for a "
     "skill"},
    {"AvatarSkillDetail", ContraryBlockedRoad::At::Opening,
     "the transformation's skills are the skill tree's page, whose \"panel2\" takes the tap meant for a "
     "skill where its layout gives it touches"},
};

/// Where the contrary build may stop the road to that screen, or null.
inline const ContraryBlockedRoad* blockedRoad(std::string_view screen) {
    const auto found = std::ranges::find_if(kContraryBlockedRoads, [&](const ContraryBlockedRoad& road) {
        return std::ranges::any_of(std::views::split(road.screens, std::string_view(", ")), [&](auto name) {
            return std::string_view(name.begin(), name.end()) == screen;
        });
    });
    return found == std::end(kContraryBlockedRoads) ? nullptr : &*found;
}

/// The entry that allows the difference: of the screen that opened the layout, its kind and a component of
/// that name. Null where none does.
inline const LeftToTheLayout* allowanceFor(const LookDifference& difference) {
    const auto names = [&](const LeftToTheLayout& left) {
        for (const auto name : std::views::split(left.components, std::string_view(", "))) {
            if (std::string_view(name.begin(), name.end()) == difference.component)
                return true;
        }
        return false;
    };
    const auto found = std::ranges::find_if(kLeftToTheLayouts, [&](const LeftToTheLayout& left) {
        return left.screen == difference.screen && left.layout == difference.layout &&
               left.kind == difference.kind && names(left);
    });
    return found == std::end(kLeftToTheLayouts) ? nullptr : &*found;
}

inline bool isAllowed(const LookDifference& difference) {
    return difference.component.empty() || allowanceFor(difference);
}

} // namespace test
