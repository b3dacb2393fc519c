#pragma once

// The soul menu: one full screen with three tabs, over the soul skill slots, the soul skill tree and the soul
// stones. Each page is made the first time its tab is shown and lives as long as the frame. There is one
// frame at a time; the pages open their pop-ups on its stack, so that they close with it.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

class SoulPack;
class SoulSkill;
class SoulStoneMenu;

class SoulMenu final : public Screen, public OpenInstance<SoulMenu> {
public:
    enum Tab : char { kSlots = 0, kTree = 1, kStones = 2 };

    /// The frame, made when there is none, on `tab`; the caller opens it. Null when its layout is missing.
    static SoulMenu* node(char tab);
    /// The open frame (the class-wide `soulMenu`), or null; makes nothing.
    static SoulMenu* getInstance() { return openInstance(); }

    bool init() override;

    /// Shows that page and puts its tab down. Another value leaves the pages and puts every tab up.
    void setState(char tab);
    char getState() const { return tab_; }

    /// Null until the tree's tab was first shown.
    SoulSkill* getSoulSkill() const { return tree_; }
    /// Null until the slots' tab was first shown.
    SoulPack* getSoulPack() const { return slots_; }

    /// A pop-up over the frame has closed; the slot page hears of it while it is shown.
    void goBack(int uiType, int flag) override;
    /// A skill detail pop-up of the soul tree.
    bool checkController(MenuController* other) override;

private:
    void showSlots();
    void showTree();
    void showStones();
    void tapSlots();
    void tapTree();
    void tapStones();
    /// Hides every page but `shown`.
    void hidePagesBut(const engine::Node* shown);

    char tab_ = kSlots;
    SoulPack* slots_ = nullptr;
    SoulSkill* tree_ = nullptr;
    SoulStoneMenu* stones_ = nullptr;
};

} // namespace quivane
