/*
 * Plays the auto-fight settings screen, its pick-up screen and its potion choice inside a running
 * game against a sample server. A test prepares state by writing the OnHookSetResponse record, the
 * VIP level or the server's next reply, then taps widgets by their layout names. It checks three
 * places that must agree: what the widgets show, what ProtectionAI answers, and which request
 * reached the server. The fixture has the settings open before a test body starts. Since the
 * screens do not watch the record, a test that writes it must reopen the screen or call updateUI
 * before it looks at widgets.
 */
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/battle/autofight/OnHookFightUI.h"
#include "Classes/battle/autofight/OnHookMessages.h"
#include "Classes/battle/autofight/PickupUI.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/reward/vip/VipState.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/AutoFight.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/RoleChanges.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

class AutoFightScreens : public InGame {
protected:
    // The order matters: the replies still under way are drained before the screen opens, and the
    // requests are forgotten last, so that a later check of what the server received sees just
    // what the test itself caused. A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override {
        InGame::SetUp();
        waitForReplies();
        MainUI::getInstance()->goOnHook();
        ASSERT_TRUE(waitFor("kqgj"));
        server.forgetRequests();
    }

    // Dereferences the search result without a check, so the settings must be open. After a close
    // or the back key findNode gives null, and tests then ask findNode directly.
    OnHookFightUI& settingsScreen() const { return *findNode<OnHookFightUI>(); }
    ProtectionAI& settings() const { return *userData().getProtectionAI(); }
    // This is the live record behind settings(), not a copy: a field written here is what the
    // ProtectionAI getters answer next.
    OnHookSetResponse& record() const { return *settings().getOnHookSetResponse(); }

    /// Opens the settings again, as the HUD's button does, closing whatever is open.
    void reopen() {
        // With the settings already open, the wait alone could be met by the old screen's switch,
        // so two frames run first. The helper returns void because ASSERT needs that; a failure
        // leaves the helper, not the calling test.
        MainUI::getInstance()->goOnHook();
        runFrames(2);
        ASSERT_TRUE(waitFor("kqgj"));
    }
    // Waits for button1 because button3 and button4 are names on the settings screen too, and
    // finding those would not prove that the pick-up screen is there.
    void openPickup() {
        tap("sqsz");
        ASSERT_TRUE(waitFor("button1"));
    }
    // A name that finds nothing, or a node that is no toggle, reads as unchecked. A true result
    // therefore also proves that the toggle exists, while a false one does not.
    bool isChecked(const std::string& name) const {
        const auto widget = find(name);
        const auto* toggle = widget ? dynamic_cast<const qv_uiedit::UEToggleButton*>(widget->node) : nullptr;
        return toggle && toggle->getIsChecked();
    }
    /// The potion list of two draughts, one held and one not.
    static Packet twoDraughts() {
        // The body is a count, then for each potion its template id, the number held, a name, a
        // byte and a last number. The count must match the entries appended: a 2 followed by one
        // entry is a list cut short.
        return Packet(0x5913)
            .u32(2)
            .u32(5001)
            .u32(1)
            .string("Red Draught")
            .u8(1)
            .u32(20)
            .u32(5003)
            .u32(0)
            .string("Crimson Elixir")
            .u8(2)
            .u32(20);
    }
    // Uses EXPECT and not ASSERT, so one run names all the pictures that differ.
    void expectShown(std::initializer_list<std::pair<const char*, bool>> pictures) const {
        for (const auto& [name, shown] : pictures)
            EXPECT_EQ(isShown(name), shown) << name;
    }
};

TEST_F(AutoFightScreens, TheSettingsScreenShowsTheSettingsThatItOpensWith) {
    // Both passes are needed: the second shows that a toggle can also go back. Neighbouring
    // settings get opposite values, so a toggle bound to the setting next to its own fails.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        OnHookSetResponse& set = record();
        set.buy = on;
        set.pvp = !on;
        set.team = on;
        set.warfree = !on;
        set.chat = on;
        set.soulSkill = !on;
        set.saveFight = on;
        set.items[OnHookSettings::kHpItem].threshold = on ? 37 : 64;
        set.items[OnHookSettings::kMpItem].threshold = on ? 81 : 9;
        set.chatInfo = on ? "Back in a while" : "Out hunting";
        set.canUseDrugs = on;
        set.canUseSoulSkill = !on;
        if (on)
            userData().onHookActionStart(false);
        else
            userData().onHookActionStop(false);
        reopen();

        // The switch kqgj runs against the state: it is checked while auto-fight is off and
        // unchecked while it runs, hence !on beside a fight started with on.
        for (const auto& [toggle, checked] : {std::pair{"button3", on},
                                              {"button4", !on},
                                              {"button5", on},
                                              {"button6", !on},
                                              {"button7", on},
                                              {"button8", !on},
                                              {"button9", on},
                                              {"kqgj", !on}})
            EXPECT_EQ(isChecked(toggle), checked) << toggle;
        EXPECT_EQ(textOf("textbox1"), on ? "37" : "64");
        EXPECT_EQ(textOf("textbox2"), on ? "81" : "9");
        EXPECT_EQ(textOf("kuang"), set.chatInfo);
        // sm1 marks the missing potion privilege, so it is hidden in the first pass, where
        // canUseDrugs is true, and shown in the second.
        expectShown({{"gn2", on}, {"gn1", !on}, {"sm1", !on}, {"gn9", !on}, {"gn8", on}, {"sm3", on}});
    }
    // The reply takes fifteen characters at most.
    tap("kuang");
    // The field still holds "Out hunting", eleven characters, from the last pass. Twenty
    // backspaces are more than the limit of fifteen, so they empty it whatever it held; of the
    // twenty letters typed after them, those past "o" are dropped.
    type(std::string(20, '\b') + "abcdefghijklmnopqrst");
    EXPECT_EQ(textOf("kuang"), "abcdefghijklmno");
}

TEST_F(AutoFightScreens, ThePickUpScreenShowsItsSettingsAndWhatTheVipLevelAllows) {
    // The layout asks VIP level 1 to decompose white equipment, and 3 for blue.
    struct Case {
        int level;
        bool white;
        bool blue;
    };
    // The levels sit on the borders: 0 is just below white, 1 is exactly enough for white and not
    // for blue, and 3 is exactly enough for blue.
    const Case cases[] = {{0, false, false}, {1, true, false}, {3, true, true}};
    // Flips after each case, so the toggles are seen in both states over the three cases: on, off,
    // on.
    bool on = true;
    for (const Case& vip : cases) {
        SCOPED_TRACE(vip.level);
        VipState::setCurVIPLevel(vip.level);
        OnHookSetResponse& set = record();
        set.puWhite = on;
        set.puBlue = !on;
        set.fenjieWhite = !on;
        set.fenjieBlue = on;
        openPickup();
        for (const auto& [toggle, checked] :
             {std::pair{"button1", on}, {"button2", !on}, {"button3", !on}, {"button4", on}})
            EXPECT_EQ(isChecked(toggle), checked) << toggle;
        // t3 and t4 stand for an allowed decomposition, and the pairs t31, t32 and t41, t42 for a
        // level that is too low. At level 1 that means t3, t41 and t42 are shown.
        expectShown({{"t3", vip.white},
                     {"t31", !vip.white},
                     {"t32", !vip.white},
                     {"t4", vip.blue},
                     {"t41", !vip.blue},
                     {"t42", !vip.blue}});
        tap("close");
        // The old pick-up screen must be gone before the next case opens one, or openPickup would
        // be satisfied by its button1 and the toggles of the last case would be read.
        ASSERT_TRUE(runUntil([&] { return !findNode<PickupUI>(); }));
        on = !on;
    }
}

TEST_F(AutoFightScreens, APrivilegedSettingSwitchesAndAMissingPrivilegeOffersTheRecharge) {
    struct Case {
        const char* toggle;
        bool allowed;
        const char* question;
    };
    const Case cases[] = {{"button3", true, ""},
                          {"button3", false, "Buying potions on the way needs a privilege"},
                          {"button8", true, ""},
                          {"button8", false, "soul skill needs a privilege"}};
    for (const Case& privilege : cases) {
        SCOPED_TRACE(std::string(privilege.toggle) + (privilege.allowed ? " allowed" : " denied"));
        const bool potions = std::string_view(privilege.toggle) == "button3";
        OnHookSetResponse& set = record();
        set.buy = false;
        set.soulSkill = false;
        // The other privilege always gets the opposite value, so a toggle that asks the wrong one
        // fails. For button3 allowed, canUseDrugs is true and canUseSoulSkill false; for button8
        // allowed it is the reverse.
        set.canUseDrugs = potions ? privilege.allowed : !privilege.allowed;
        set.canUseSoulSkill = potions ? !privilege.allowed : privilege.allowed;
        reopen();
        ASSERT_FALSE(isChecked(privilege.toggle));
        tap(privilege.toggle);
        // An allowed tap turns the setting on, a denied one leaves it off; the expected value is
        // therefore the privilege itself.
        EXPECT_EQ(potions ? settings().getBuyFunction() : settings().getSoulSkillFunction(),
                  privilege.allowed);
        EXPECT_EQ(isChecked(privilege.toggle), privilege.allowed);
        if (privilege.allowed) {
            EXPECT_EQ(confirmText(), "");
            continue;
        }
        EXPECT_THAT(confirmText(), testing::HasSubstr(privilege.question));
        confirm();
        EXPECT_TRUE(runUntil([&] { return findNode<CardRecharge>() != nullptr; }));
        // The recharge screen makes requests of its own. They are settled here, and the wait sign
        // must be gone, before the next case reopens the settings.
        waitForReplies();
        ASSERT_TRUE(runUntil([&] { return !netWaitShown(); }));
    }
}

TEST_F(AutoFightScreens, ABetterPotionIsOfferedOnceAndItsExchangeAsksForTheHealthPotions) {
    settings().setNeedHigherLvlItem(true);
    reopen();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), testing::HasSubstr("better health potion"));
    EXPECT_TRUE(showsText("Exchange"));
    EXPECT_TRUE(showsText("Later"));
    // Checked before the box is answered: the flag falls when the offer is made, not when it is
    // taken. That is why the second opening below shows no box, whatever the answer was.
    EXPECT_FALSE(settings().getNeedHigherLvlItem());
    confirm();
    // Accepting asks for the potion list of the health item, the same request that openSelect
    // sends, with the item's index as its whole body.
    EXPECT_EQ(server.next(0x5912).body, Packet(0x5912).u8(OnHookSettings::kHpItem).body);
    EXPECT_TRUE(runUntil([&] { return settingsScreen().isSelecting(); }));

    reopen();
    runFrames(2);
    EXPECT_EQ(confirmText(), "");
}

TEST_F(AutoFightScreens, ARefusedStartLeavesTheScreenOpenWithAutoFightOff) {
    // An empty list of replies keeps the server silent, so the screen can be seen between its
    // request and the answer. The tap unchecks the switch at once, and the refusal pushed
    // afterwards has to check it again.
    server.replyTo(0x590E, std::vector<Packet>{});
    tap("kqgj");
    ASSERT_FALSE(isChecked("kqgj"));
    EXPECT_EQ(server.next(0x590E).type, 0x590E);
    push(Packet::refusal(0x590F, "Not on this map."));
    EXPECT_TRUE(findNode<OnHookFightUI>());
    EXPECT_TRUE(isChecked("kqgj"));
    EXPECT_FALSE(userData().isOnHook());
    EXPECT_FALSE(netWaitShown());
    EXPECT_THAT(warningLine(), testing::HasSubstr("Not on this map."));
}

TEST_F(AutoFightScreens, ARefusedPotionListChangesNothing) {
    // Whatever its body holds, a refused list is no list.
    const Packet refused = Packet(0x5913, 1).u32(1).u32(5003).u32(2).string("Elixir").u8(1).u32(5003);
    OnHookFightUI& screen = settingsScreen();
    server.replyTo(0x5912, refused);
    screen.openSelect(OnHookSettings::kHpItem);
    waitForReplies();
    EXPECT_FALSE(screen.isSelecting());
    EXPECT_FALSE(isShown("kw1"));
    EXPECT_FALSE(netWaitShown());

    // Gives the request its usual answer back, since the second half needs a list that really
    // opens.
    server.restore(0x5912);
    screen.openSelect(OnHookSettings::kHpItem);
    ASSERT_TRUE(runUntil([&] { return screen.isSelecting(); }));
    waitForReplies();
    const size_t cells = findAll<ItemShow>().size();
    // Neither a refused list nor one cut short replaces the list that is open.
    const Packet cutShort = Packet(0x5913).u32(2).u32(5004).u32(21).string("Azure Elixir").u8(2).u32(4);
    for (const Packet& reply : {refused, cutShort}) {
        server.replyTo(0x5912, reply);
        screen.openSelect(OnHookSettings::kMpItem);
        waitForReplies();
        EXPECT_TRUE(screen.isSelecting());
        EXPECT_TRUE(isShown("kw1"));
        EXPECT_EQ(findAll<ItemShow>().size(), cells);
    }
}

TEST_F(AutoFightScreens, AChosenPotionsCellOpensItsDetails) {
    // With equal ids, a cell that opened the other item's details would go unnoticed.
    ASSERT_NE(settings().getItem(OnHookSettings::kHpItem)->templateId,
              settings().getItem(OnHookSettings::kMpItem)->templateId);
    for (const uint8_t index : {OnHookSettings::kHpItem, OnHookSettings::kMpItem}) {
        const auto templateId = uint32_t(settings().getItem(index)->templateId);
        // Closes the details left by the first turn, so that the ItemDetail awaited below is a new
        // one. The requests are forgotten after the reopening and not before, so that the next
        // details request comes from the tap.
        reopen();
        server.forgetRequests();
        tap(index == OnHookSettings::kHpItem ? "xiala1" : "xiala2");
        EXPECT_EQ(server.next(0x5914).body, Packet(0x5914).u32(templateId).body) << int(index);
        EXPECT_TRUE(runUntil([&] { return findNode<ItemDetail>() != nullptr; })) << int(index);
    }
}

TEST_F(AutoFightScreens, PickingUpAQualityThatIsDecomposedAsksFirst) {
    // Level 3 allows both white and blue to be decomposed, so the box that a tap brings is about
    // the conflict and not about the VIP level.
    VipState::setCurVIPLevel(3);
    struct Case {
        const char* pickUp;
        const char* decompose;
        const char* quality;
        // Pointers to the getters let one loop check both qualities against their own settings as
        // well as their toggles.
        bool (ProtectionAI::*picking)() const;
        bool (ProtectionAI::*decomposing)() const;
    };
    const Case cases[] = {
        {"button1", "button3", "White", &ProtectionAI::getPuWhiteFunction, &ProtectionAI::isFenjieWhite},
        {"button2", "button4", "Blue", &ProtectionAI::getPuBuleFunction, &ProtectionAI::isFenjieBlue},
    };
    OnHookSetResponse& set = record();
    set.puWhite = set.puBlue = false;
    set.fenjieWhite = set.fenjieBlue = true;
    openPickup();
    for (const Case& quality : cases) {
        SCOPED_TRACE(quality.quality);
        // Takes one flag because in this test picking up and decomposing are always opposite:
        // whichever wins switches the other off. Setting and toggle are both compared, since
        // either could be left behind.
        const auto expectState = [&](bool picking) {
            EXPECT_EQ((settings().*quality.picking)(), picking);
            EXPECT_EQ((settings().*quality.decomposing)(), !picking);
            EXPECT_EQ(isChecked(quality.pickUp), picking);
            EXPECT_EQ(isChecked(quality.decompose), !picking);
        };
        tap(quality.pickUp);
        // The toggle must not move while the question is open. A cancel then leaves everything as
        // it was, and the second tap, confirmed, switches both toggles together.
        EXPECT_FALSE(isChecked(quality.pickUp));
        EXPECT_THAT(confirmText(), testing::HasSubstr(std::string(quality.quality) +
                                                      " equipment will no longer be decomposed"));
        cancel();
        expectState(false);
        tap(quality.pickUp);
        confirm();
        expectState(true);

        // The same rule from the other side. The confirmed answer ends the turn where it began,
        // decomposing and not picking up, and the blue turn starts from that same state for its
        // own quality.
        tap(quality.decompose);
        EXPECT_FALSE(isChecked(quality.decompose));
        EXPECT_THAT(confirmText(), testing::HasSubstr(std::string(quality.quality) +
                                                      " equipment will no longer be picked up"));
        confirm();
        expectState(false);
    }
}

TEST_F(AutoFightScreens, APickUpOrDecomposeToggleThatMeetsNoConflictSwitchesWithoutAsking) {
    VipState::setCurVIPLevel(3);
    struct Case {
        const char* pickUp;
        const char* decompose;
        bool (ProtectionAI::*picking)() const;
        bool (ProtectionAI::*decomposing)() const;
    };
    const Case cases[] = {
        {"button1", "button3", &ProtectionAI::getPuWhiteFunction, &ProtectionAI::isFenjieWhite},
        {"button2", "button4", &ProtectionAI::getPuBuleFunction, &ProtectionAI::isFenjieBlue},
    };
    OnHookSetResponse& set = record();
    set.puWhite = set.puBlue = true;
    set.fenjieWhite = set.fenjieBlue = false;
    openPickup();
    for (const Case& quality : cases) {
        SCOPED_TRACE(quality.pickUp);
        // Takes two flags, unlike the test above, because both settings may be off at once; both
        // on is the state that the screens do not let a player reach. It also checks that no
        // question has appeared.
        const auto expectState = [&](bool picking, bool decomposing) {
            EXPECT_EQ((settings().*quality.picking)(), picking);
            EXPECT_EQ((settings().*quality.decomposing)(), decomposing);
            EXPECT_EQ(isChecked(quality.pickUp), picking);
            EXPECT_EQ(isChecked(quality.decompose), decomposing);
            EXPECT_EQ(confirmText(), "");
        };
        tap(quality.pickUp);
        expectState(false, false);
        tap(quality.pickUp);
        expectState(true, false);
        // Picking up has to be off before decomposing is tapped, or the conflict box would appear.
        // The whole walk is picking, neither, picking, neither, decomposing, neither.
        tap(quality.pickUp);
        tap(quality.decompose);
        expectState(false, true);
        tap(quality.decompose);
        expectState(false, false);
    }
}

TEST_F(AutoFightScreens, EachSettingToggleSetsItsOwnSetting) {
    struct Case {
        const char* toggle;
        bool (ProtectionAI::*get)() const;
    };
    // button3 and button8 are left out because they depend on privileges, which have a test of
    // their own.
    const Case cases[] = {{"button4", &ProtectionAI::getPVPFunction},
                          {"button5", &ProtectionAI::getTeamFunction},
                          {"button6", &ProtectionAI::getWarfreeFunction},
                          {"button7", &ProtectionAI::getChatFunction},
                          {"button9", &ProtectionAI::getSaveFightFunction}};
    // Returns a copy of the five settings, so that a tap can be judged by all of them: a toggle
    // that changes its own setting and a second one fails too.
    const auto everySetting = [&] {
        std::vector<bool> all;
        for (const Case& setting : cases)
            all.push_back((settings().*setting.get)());
        return all;
    };
    OnHookSetResponse& set = record();
    set.pvp = set.team = set.warfree = set.chat = set.saveFight = false;
    reopen();
    for (size_t at = 0; at < std::size(cases); ++at) {
        SCOPED_TRACE(cases[at].toggle);
        // As a turn ends with its setting off again, the next one starts from five times false.
        // For button5, at index 1, the expected states are false, true, false, false, false and
        // then all false.
        std::vector<bool> expected = everySetting();
        expected[at] = true;
        tap(cases[at].toggle);
        EXPECT_EQ(everySetting(), expected);
        expected[at] = false;
        tap(cases[at].toggle);
        EXPECT_EQ(everySetting(), expected);
    }
}

TEST_F(AutoFightScreens, APotionsCellShowsItsPotionAndTheNumberInTheBag) {
    // The picture of a potion is the child with tag 9 of the named canvas, and it may be absent.
    // The canvas itself must be in the layout, for the result of find is used unchecked.
    const auto cellOf = [&](const char* canvas) -> ItemShow* {
        engine::Node* holder = find(canvas)->node;
        return holder ? holder->getChildByTag<ItemShow>(9) : nullptr;
    };
    const auto expectCell = [&](const char* canvas, uint8_t index) {
        SCOPED_TRACE(canvas);
        const ProtectionItem& item = *settings().getItem(index);
        const ItemShow* cell = cellOf(canvas);
        ASSERT_TRUE(cell && cell->getData());
        // The item's fields are narrowed to the types that the cell keeps, so that both sides are
        // compared as the same type.
        EXPECT_EQ(cell->getData()->iconId, int16_t(item.iconId));
        EXPECT_EQ(cell->getData()->quality, int8_t(item.quality));
        EXPECT_EQ(cell->getData()->count,
                  userData().getPacksack()->countTempIdItems(uint32_t(item.templateId)));
    };
    // Unlike counts, so that a cell showing the other item's count is seen.
    server.with([&](sample::Realm& realm) {
        sample::putIntoBag(realm,
                           {sample::itemOf(5001, 3), sample::itemOf(5002, 2), sample::itemOf(5004, 1)});
    });
    waitForReplies();
    // Makes sure that the bag change has arrived before the screen is reopened; the cells are
    // compared with the numbers in the bag.
    ASSERT_EQ(userData().getPacksack()->countTempIdItems(5001), 3);
    reopen();
    expectCell("xiala1", OnHookSettings::kHpItem);
    expectCell("xiala2", OnHookSettings::kMpItem);

    // A choice redraws the cell of the item chosen, and only that one.
    OnHookFightUI& screen = settingsScreen();
    screen.openSelect(OnHookSettings::kMpItem);
    ASSERT_TRUE(runUntil([&] { return screen.isSelecting(); }));
    runFrames(2);
    // The rows of the choice come last among the item cells, so back() is the last potion on
    // offer, 5004 here. The tap marks it, and goBack then reports it as chosen, as the button in
    // its details would.
    tap(*findAll<ItemShow>().back());
    screen.goBack(OnHookFightUI::kItemChosen, 1);
    ASSERT_EQ(settings().getItem(OnHookSettings::kMpItem)->templateId, 5004);
    expectCell("xiala2", OnHookSettings::kMpItem);
    EXPECT_EQ(cellOf("xiala2")->getData()->quality, 2);
    EXPECT_TRUE(cellOf("xiala2")->getChildByTag(ItemShow::kCount)) << "a single potion is counted too";
    expectCell("xiala1", OnHookSettings::kHpItem);
}

TEST_F(AutoFightScreens, TheChoicePanelClosesOnItsTap) {
    OnHookFightUI& screen = settingsScreen();
    screen.openSelect(OnHookSettings::kHpItem);
    ASSERT_TRUE(runUntil([&] { return screen.isSelecting(); }));
    runFrames(2);
    ASSERT_TRUE(isShown("kw1"));
    // A tap on the panel closes the choice alone; the settings screen under it has to stay.
    tap("kw1");
    EXPECT_FALSE(screen.isSelecting());
    EXPECT_FALSE(isShown("kw1"));
    EXPECT_TRUE(findNode<OnHookFightUI>());
}

TEST_F(AutoFightScreens, EachThresholdLabelOpensTheKeypadForItsOwnItem) {
    struct Case {
        uint8_t index;
        const char* label;
        const char* other;
        const char* keys;
    };
    const Case cases[] = {{OnHookSettings::kMpItem, "textbox2", "textbox1", "42"},
                          {OnHookSettings::kHpItem, "textbox1", "textbox2", "7"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        const std::string untouched = textOf(each.other);
        // If the other label already showed the typed number, a keypad that wrote to the wrong
        // item could pass. In the second turn the other label shows "42" from the first, and "7"
        // is typed.
        ASSERT_NE(untouched, each.keys);
        tap(each.label);
        ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
        // The keys are named by their digits, so "42" becomes a tap on "4" and then on "2".
        for (const char* key = each.keys; *key; ++key)
            tap(std::string(1, *key));
        tap("enter");
        // The labels are read after the keypad has gone. A keypad still open would also satisfy
        // the next turn's wait for one.
        ASSERT_TRUE(runUntil([&] { return !findNode<NumInput>(); }));
        EXPECT_EQ(settings().getItem(each.index)->threshold, std::stoi(each.keys));
        EXPECT_EQ(textOf(each.label), each.keys);
        EXPECT_EQ(textOf(each.other), untouched);
    }
}

TEST_F(AutoFightScreens, DecomposingAboveTheVipLevelOffersTheRecharge) {
    // One level below the 3 that blue needs, so the tap must lead to the offer and leave the
    // setting off, even after the offer is accepted.
    VipState::setCurVIPLevel(2);
    record().fenjieBlue = false;
    openPickup();
    tap("button4");
    EXPECT_FALSE(isChecked("button4"));
    EXPECT_THAT(confirmText(), testing::HasSubstr("VIP level 3"));
    confirm();
    ASSERT_TRUE(runUntil([&] { return findNode<CardRecharge>() != nullptr; }));
    EXPECT_EQ(findNode<CardRecharge>()->getControllerMenuManage(), mainScreenStack());
    EXPECT_FALSE(settings().isFenjieBlue());
}

TEST_F(AutoFightScreens, ChangesAreSentOnlyWhenTheScreenIsClosed) {
    saveScreenshot("autofight-settings");
    EXPECT_TRUE(settings().getBuyFunction());
    tap("textbox1");
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    // Typed in full this would be 250; the keypad holds it at 100.
    for (const char* key : {"2", "5", "0"})
        tap(key);
    EXPECT_EQ(findNode<NumInput>()->getNum(), 100u) << "the keypad goes no higher than a whole share";
    tap("enter");
    ASSERT_TRUE(runUntil([&] { return !findNode<NumInput>(); }));
    EXPECT_EQ(textOf("textbox1"), "100");
    // The screen itself keeps a share it is told to a whole one, past what its keypad lets through.
    settingsScreen().getInputNum(50, OnHookSettings::kHpItem);
    settingsScreen().getInputNum(250, OnHookSettings::kHpItem);
    EXPECT_EQ(textOf("textbox1"), "100");
    EXPECT_EQ(settings().getItem(OnHookSettings::kHpItem)->threshold, 100);

    tap("button4");
    tap("button4");
    // Neither the keypad nor the toggles have sent anything so far; the save goes out with the tap
    // on close.
    EXPECT_FALSE(server.received(0x590A));
    tap("close");
    ASSERT_EQ(server.next(0x590A).type, 0x590A);
    EXPECT_FALSE(findNode<OnHookFightUI>());
}

TEST_F(AutoFightScreens, AThresholdLabelTakesItsTapWhateverItsLayoutGivesIt) {
    auto* label = dynamic_cast<qv::UICompoment*>(find("textbox2")->node);
    ASSERT_TRUE(label);
    // Disables the label as a layout might. updateUI has to enable it again, or the tap would open
    // no keypad.
    label->setEnable(false);
    settingsScreen().updateUI();
    tap("textbox2");
    EXPECT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
}

TEST_F(AutoFightScreens, StartingSavesFirstAndClosesOnSuccess) {
    // Makes a change, so that the start has something to save before it asks to fight.
    tap("button6");
    tap("kqgj");
    EXPECT_EQ(server.next(0x590A).type, 0x590A);
    EXPECT_EQ(server.next(0x590E).type, 0x590E);
    waitForReplies();
    EXPECT_FALSE(findNode<OnHookFightUI>());
}

TEST_F(AutoFightScreens, StoppingFromTheSwitchBringsBackTheHudsStartButton) {
    // Sets the state on the client alone, without a request. Nothing redraws by itself then, so
    // the HUD button and the screen's switch are both refreshed by hand before the tap, which now
    // means stop and sends 0x5910 instead of the start's 0x590E.
    userData().onHookActionStart(false);
    MainUI& hud = *MainUI::getInstance();
    hud.updateOnHookButton();
    settingsScreen().updateUI();
    ASSERT_TRUE(hud.getMenuButton(MainUI::kStopFightButton)->isVisible());
    tap("kqgj");
    EXPECT_EQ(server.next(0x5910).type, 0x5910);
    EXPECT_FALSE(userData().isOnHook());
    EXPECT_FALSE(hud.getMenuButton(MainUI::kStopFightButton)->isVisible());
    EXPECT_TRUE(hud.getMenuButton(MainUI::kAutoFightButton)->isVisible());
}

TEST_F(AutoFightScreens, APotionIsChosenOnlyFromTheListThatIsOpen) {
    OnHookFightUI& screen = settingsScreen();
    // No list, no choice.
    screen.goBack(OnHookFightUI::kItemChosen, 1);
    EXPECT_EQ(settings().getItem(OnHookSettings::kHpItem)->templateId, 5001);

    screen.openSelect(OnHookSettings::kHpItem);
    ASSERT_TRUE(runUntil([&] { return screen.isSelecting(); }));
    runFrames(2);
    saveScreenshot("autofight-choice");
    ASSERT_TRUE(isShown("kw1"));
    const auto cells = findAll<ItemShow>();
    // The last row is potion 5003. Choosing it closes the list, so the second goBack below finds
    // none open and must leave 5003 in place, just as the first call above left 5001.
    tap(*cells.back());
    screen.goBack(OnHookFightUI::kItemChosen, 1);
    EXPECT_EQ(settings().getItem(OnHookSettings::kHpItem)->templateId, 5003);
    EXPECT_FALSE(screen.isSelecting());
    EXPECT_FALSE(isShown("kw1"));
    screen.goBack(OnHookFightUI::kItemChosen, 1);
    EXPECT_EQ(settings().getItem(OnHookSettings::kHpItem)->templateId, 5003);
}

TEST_F(AutoFightScreens, APotionOfTheListIsChosenFromItsDetails) {
    settingsScreen().openSelect(OnHookSettings::kMpItem);
    ASSERT_TRUE(runUntil([&] { return settingsScreen().isSelecting(); }));
    runFrames(2);
    tap(*findAll<ItemShow>().back());
    EXPECT_EQ(server.next(0x5914).body, Packet(0x5914).u32(5004).body);
    // The details can be on screen before their buttons exist, so the wait asks for both.
    ASSERT_TRUE(
        runUntil([&] { return findNode<ItemDetail>() && findNode<ItemDetail>()->getButtonWithIndex(0); }));
    runFor(1); // The pop-up takes no touch at first.
    saveScreenshot("autofight-choice-detail");
    tap(*findNode<ItemDetail>()->getButtonWithIndex(0));
    ASSERT_TRUE(runUntil([&] { return !findNode<ItemDetail>(); }));
    EXPECT_EQ(settings().getItem(OnHookSettings::kMpItem)->templateId, 5004);
    EXPECT_FALSE(isShown("kw1"));
}

TEST_F(AutoFightScreens, AMissingPrivilegeAsksAndTheBoxOutlivesTheScreen) {
    settings().getOnHookSetResponse()->canUseDrugs = false;
    settingsScreen().updateUI();
    EXPECT_TRUE(isShown("sm1"));
    tap("button3");
    EXPECT_THAT(confirmText(), testing::HasSubstr("privilege"));
    // The setting was already on. Without the privilege a tap asks and does not switch it off
    // either.
    EXPECT_TRUE(settings().getBuyFunction());
    // The back key closes the settings under the open box; the box must neither go with them nor
    // depend on them when it is cancelled later.
    pressBack();
    runFrames(2);
    EXPECT_FALSE(findNode<OnHookFightUI>());
    // The offer is the world's: it waits for its answer.
    ASSERT_TRUE(findNode<PopUpUI>());
    cancel();
    runFrames(2);
    EXPECT_FALSE(findNode<PopUpUI>());
}

TEST_F(AutoFightScreens, TheBackKeyKeepsTheChangesForTheNextClose) {
    tap("button5");
    tap("kuang");
    type(std::string(20, '\b') + "gone fishing");
    pressBack();
    runFrames(2);
    ASSERT_FALSE(findNode<OnHookFightUI>());
    waitForReplies();
    // Closing by the back key sends nothing, yet the changes stay in the settings, and the next
    // tap on close sends them.
    EXPECT_FALSE(server.received(0x590A));

    MainUI::getInstance()->goOnHook();
    ASSERT_TRUE(waitFor("kqgj"));
    tap("close");
    const auto saved = server.next(0x590A);
    ASSERT_EQ(saved.type, 0x590A);
    // The second byte of the saved body is the team setting, turned on by the tap on button5
    // before the back key.
    EXPECT_EQ(saved.body[1], 1) << "team";
    EXPECT_THAT(settings().getChatInfo(), testing::HasSubstr("gone fishing"));
}

TEST_F(AutoFightScreens, TheChoiceStartsAtItsTemplateCellAndLeavesItEmptyWhenItCloses) {
    qv_uiedit::UEComponent* cell = nullptr;
    for (auto* component : findAll<qv_uiedit::UEComponent>())
        cell = component->getName() == "xia1" ? component : cell;
    ASSERT_TRUE(cell && cell->getParent());
    // Away from the pane's corner, so that the rows show whose place they take.
    const engine::Point place = cell->getPosition() + engine::Point(12, 4);
    cell->setPosition(place);
    // A tag of its own, which the first row gives up for its index; and a cell wider than high.
    cell->setTag(5);
    // Thirty wider than high, so that a square picture in the middle is told apart from one that
    // fills the cell or sits in its corner.
    const engine::Size size(cell->getContentSize().height + 30, cell->getContentSize().height);
    cell->setContentSize(size);
    const float width = size.width;

    // One held and none held: both are counted in picture digits.
    server.replyTo(0x5912, twoDraughts());
    OnHookFightUI& screen = settingsScreen();
    // Opens the list twice, since rows that were added and not replaced would show up as more than
    // two.
    for (int time = 0; time < 2; ++time) {
        screen.openSelect(OnHookSettings::kHpItem);
        ASSERT_TRUE(runUntil([&] { return screen.isSelecting(); }));
        waitForReplies();
    }
    std::vector<engine::Node*> rows;
    for (auto* component : findAll<qv_uiedit::UEComponent>()) {
        if (component->getName() == "xia1")
            rows.push_back(component);
    }
    ASSERT_EQ(rows.size(), 2u) << "the second list replaced the first";
    for (engine::Node* row : rows) {
        // The template cell itself serves as row 0 and a copy of it as row 1, so the copy stands
        // one cell width to the right of the place set above.
        const int index = row == cell ? 0 : 1;
        EXPECT_EQ(row->getTag(), index);
        EXPECT_EQ(row->getPosition(), place + engine::Point(float(index) * width, 0)) << index;
        // A copy is made from the layout, at the layout's size.
        const engine::Size box = row->getContentSize();
        int pictures = 0;
        for (engine::Node* child : row->getChildren()) {
            if (!dynamic_cast<ItemShow*>(child) || child->getTag() != 9)
                continue;
            ++pictures;
            // Square, as high as the cell, and in its middle.
            EXPECT_EQ(child->getContentSize(), engine::Size(box.height, box.height)) << index;
            // The position is that of the anchor point, so the way from it to the middle is added.
            // For a picture 60 high, an anchor of 0 adds 30 and an anchor of 0.5 adds nothing.
            const engine::Point centre =
                child->getPosition() + engine::Point((0.5f - child->getAnchorPoint().x) * box.height,
                                                     (0.5f - child->getAnchorPoint().y) * box.height);
            EXPECT_EQ(centre, engine::Point(box.width / 2, box.height / 2)) << index;
            EXPECT_TRUE(child->getChildByTag(ItemShow::kCount)) << index;
        }
        EXPECT_EQ(pictures, 1) << index;
    }

    // Closing removes the copy and takes the potion's picture out of the template, but the
    // template stays in its pane and visible, ready to be row 0 of the next list.
    screen.closeSelectUI();
    EXPECT_FALSE(isShown("kw1"));
    int left = 0;
    for (auto* component : findAll<qv_uiedit::UEComponent>())
        left += component->getName() == "xia1";
    EXPECT_EQ(left, 1);
    EXPECT_EQ(cell->getParent() != nullptr, true);
    EXPECT_FALSE(cell->getChildByTag(9));
    EXPECT_TRUE(cell->isVisible());
}

// The choice has no scroll of its own: a new list, shorter too, leaves the pane where the player moved it.
TEST_F(AutoFightScreens, ANewPotionListLeavesTheChoiceWhereItWasScrolled) {
    // Builds a list of any length from the same potion, held 0, 1, 2 and so on.
    const auto draughts = [](uint32_t count) {
        Packet list(0x5913);
        list.u32(count);
        for (uint32_t held = 0; held < count; ++held)
            list.u32(5001).u32(held).string("Red Draught").u8(1).u32(20);
        return list;
    };
    push(draughts(12));
    ASSERT_TRUE(settingsScreen().isSelecting());
    qv::UIScrollView* pane = LayoutView(settingsScreen().getSurface()).scrollView("xia");
    ASSERT_NE(pane, nullptr);
    pane->lookAt(100, 0);
    // Proves that twelve rows are wide enough to scroll this far; otherwise the last check would
    // say nothing about the new list.
    ASSERT_EQ(pane->getViewPortRect().x, 100);
    push(draughts(2));
    EXPECT_EQ(pane->getViewPortRect().x, 100);
}

// An empty list after a full one leaves no potion of the last list on offer: the template cell, the first
// row of the last list, goes out of sight, and a tap where it stood opens nothing.
TEST_F(AutoFightScreens, AnEmptyListAfterAFullOneOffersNoPotionOfTheLast) {
    Packet full(0x5913);
    full.u32(2);
    for (uint32_t held = 0; held < 2; ++held)
        full.u32(5001 + held).u32(held).string("Red Draught").u8(1).u32(20);
    push(full);
    ASSERT_TRUE(settingsScreen().isSelecting());
    // Kept before the empty list arrives, because the tap below needs the place where the cell was
    // and can no longer go by its name.
    const std::optional<Widget> cell = find("xia1");
    ASSERT_TRUE(cell);
    push(Packet(0x5913).u32(0));
    EXPECT_TRUE(isShown("kw1"));
    EXPECT_FALSE(isShown("xia1"));
    server.forgetRequests();
    tap(cell->rect.centre());
    runFrames(2);
    EXPECT_FALSE(server.received(0x5914));
    EXPECT_EQ(findNode<ItemDetail>(), nullptr);
}

// The first row is the template cell itself, which alone takes the row's tag; a copy's components carry its
// row's index.
TEST_F(AutoFightScreens, TheTemplateCellsComponentsKeepTheirTagsAndACopysCarryItsRow) {
    // Each cell holds a frame of its own, read once the screen that SetUp opened has gone.
    closeScreens();
    runFrames(2);
    // Puts a small frame into the template by replacing the first empty child list after the
    // cell's name. Should the name be missing, the second search starts at npos and fails as well,
    // so one check covers both. EXPECT is used because the function returns a string, and the
    // layout then goes back unchanged.
    changeFile("guaji/ui_fuzhubaohu.gui.xml", [](std::string layout) {
        const size_t cell = layout.find(" name=\"xia1\"");

        const std::string empty = "<childs />";
        const size_t at = layout.find(empty, cell);
        EXPECT_NE(at, std::string::npos);
        const std::string frame = "<childs><com.g2d.studio.ui.edit.gui.UECanvas name=\"biankuang\" x=\"0\" "
                                  "y=\"0\" width=\"8\" height=\"8\" visible=\"true\" enable=\"false\">"
                                  "<childs /></com.g2d.studio.ui.edit.gui.UECanvas></childs>";
        return at == std::string::npos ? layout : layout.replace(at, empty.size(), frame);
    });
    reopen();
    qv_uiedit::UEComponent* cell = nullptr;
    for (auto* component : findAll<qv_uiedit::UEComponent>())
        cell = component->getName() == "xia1" ? component : cell;
    ASSERT_NE(cell, nullptr);
    cell->setTag(5);
    ASSERT_NE(LayoutView(cell).get("biankuang"), nullptr);
    // Cell and frame both start with tag 5. Row 0 changes the cell's own tag to 0 and leaves the
    // frame at 5, while in the copy the frame carries 1, so the two rules can be told apart.
    LayoutView(cell).get("biankuang")->setTag(5);

    server.replyTo(0x5912, twoDraughts());
    OnHookFightUI& screen = settingsScreen();
    screen.openSelect(OnHookSettings::kHpItem);
    ASSERT_TRUE(runUntil([&] { return screen.isSelecting(); }));
    waitForReplies();
    std::vector<engine::Node*> rows;
    for (auto* component : findAll<qv_uiedit::UEComponent>()) {
        if (component->getName() == "xia1")
            rows.push_back(component);
    }
    ASSERT_EQ(rows.size(), 2u);
    for (engine::Node* row : rows) {
        const int index = row == cell ? 0 : 1;
        EXPECT_EQ(row->getTag(), index);
        const auto* frame = LayoutView(row).get("biankuang");
        ASSERT_NE(frame, nullptr) << index;
        EXPECT_EQ(frame->getTag(), index == 0 ? 5 : 1) << index;
    }
}

TEST_F(AutoFightScreens, PickingUpAndDecomposingOneQualityExcludeEachOther) {
    // The level that the world keeps, not the one that the role entered with.
    VipState::setCurVIPLevel(3);
    userData().setVipLevel(0);
    tap("sqsz");
    ASSERT_TRUE(waitFor("button1"));
    saveScreenshot("autofight-pickup");
    EXPECT_TRUE(settings().getPuWhiteFunction());
    tap("button3");
    // Its boxes carry an event of their own, which no close by event reaches.
    closeConfirmBox(PopUpEvent::None);
    runFrames(1);
    EXPECT_THAT(confirmText(), testing::HasSubstr("no longer be picked up"));
    cancel();
    EXPECT_TRUE(settings().getPuWhiteFunction());
    EXPECT_FALSE(settings().isFenjieWhite());
    tap("button3");
    confirm();
    EXPECT_FALSE(settings().getPuWhiteFunction());
    EXPECT_TRUE(settings().isFenjieWhite());

    VipState::setCurVIPLevel(2);
    userData().setVipLevel(3);
    tap("button4");
    EXPECT_THAT(confirmText(), testing::HasSubstr("VIP level 3"));
    cancel();
    EXPECT_FALSE(settings().isFenjieBlue());
}

} // namespace
} // namespace test
