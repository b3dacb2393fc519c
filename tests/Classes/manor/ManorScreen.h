#pragma once

// The manor, opened from the homeland by the demo role, as most manor tests begin.

#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/manor/field/ManorFieldFriend.h"
#include "Classes/manor/field/ManorFieldSelf.h"
#include "Classes/manor/game/ManorGame.h"
#include "Classes/unit/player/User.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <algorithm>

namespace quivane {

class ManorScreen : public test::InGame {
protected:
    /// The manor opens to roles from level 30.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().reachLevel(30); }

    void SetUp() override {
        InGame::SetUp();
        openHomeland();
        tap("zy");
        waitForReplies();
        ASSERT_NE(ManorUI::getInstance(), nullptr);
        server.forgetRequests();
    }

    void openHomeland() {
        tap("nk2");
        ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
        tap("5");
    }

    /// The OK and cancel commands of the open question; the cancel one is empty without its button.
    std::pair<std::string, std::string> boxCommands() const {
        const auto* box = findNode<PopUpUI>();
        if (!box || !box->getOkAction())
            return {};
        return {box->getOkAction()->toString(),
                box->getCancelAction() ? box->getCancelAction()->toString() : std::string()};
    }

    ManorUI& manor() const { return *ManorUI::getInstance(); }
    ManorFieldSelf* own(uint8_t id) const {
        return dynamic_cast<ManorFieldSelf*>(manor().searchFieldWithID(id));
    }
    ManorFieldFriend* friends(uint8_t id) const {
        return dynamic_cast<ManorFieldFriend*>(manor().searchFieldWithID(id));
    }

    /// The seed's description offers "Plant" and "Plant all", in that order from the left.
    void tapMenuButton(size_t index) {
        runFor(1); // The description takes no touch at first.
        std::vector<engine::Rect> buttons;
        for (const auto& widget : widgets())
            if (widget.name == "but1")
                buttons.push_back(widget.rect);
        std::sort(buttons.begin(), buttons.end(), [](auto& a, auto& b) { return a.origin.x < b.origin.x; });
        ASSERT_GT(buttons.size(), index);
        tap(buttons[index].centre());
    }

    void visit(const std::string& name) {
        tapText(name);
        waitForReplies();
        ASSERT_EQ(manor().viewMode(), ManorUI::kFriendManor);
    }

    /// Starts the insect hunt as the player does, past its question and its rules: the running game, or null.
    ManorGame* startTheHunt(double within) {
        tap("zcz");
        if (!waitForConfirm())
            return nullptr;
        confirm();
        waitForReplies();
        if (!waitForConfirm())
            return nullptr;
        confirm();
        auto* game = dynamic_cast<ManorGame*>(manor().getManor());
        if (!game || !runUntil([game] { return game->isRunning(); }, within))
            return nullptr;
        return game;
    }
};

} // namespace quivane
