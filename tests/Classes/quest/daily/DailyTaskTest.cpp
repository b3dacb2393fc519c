// The daily task board and a card's pop-up.

#include "Classes/quest/daily/DailyTaskUI.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/daily/DailyTaskDetail.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/DailyTasks.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/NpcShops.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/GuideActions.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

#include <set>

namespace test {
namespace {

using namespace quivane;

class DailyBoard : public InGame {
protected:
    void openBoard() {
        openScreen(DailyTaskUI::getInstance(true));
        ASSERT_TRUE(runUntil([] { return board() && board()->getSurface(); }));
        waitForReplies();
    }

    static DailyTaskUI* board() { return DailyTaskUI::getInstance(false); }
    static LayoutView view() { return board()->getSurface(); }
    static uint8_t stateOf(size_t card) { return board()->tasks().at(card).state; }
    static bool marked(size_t card) {
        return view().get(numbered("bt", int(card)))->getChildByTag(DailyTaskUI::kMatchTag) != nullptr;
    }

    /// How many of that template the role's bag holds, by the server's record.
    int meteorGritInBag() {
        int held = 0;
        server.with([&held](sample::Realm& realm) {
            for (const auto& [slot, item] : realm.state<sample::Containers>().at(sample::Place::Bag).items)
                held += item.templateId == kMeteorGrit ? item.count : 0;
        });
        return held;
    }

    static constexpr uint32_t kMeteorGrit = 6321;

    void tapCard(size_t card) {
        ASSERT_TRUE(tap(numbered("bt", int(card))));
        waitForReplies();
        runFor(0.1);
    }

    void acceptCard(size_t card) {
        tapCard(card);
        ASSERT_TRUE(findNode<DailyTaskDetail>());
        // A card on offer is taken or passed over, never abandoned or finished at once, and has no goal yet.
        EXPECT_FALSE(isShown("button3"));
        EXPECT_FALSE(isShown("button4"));
        EXPECT_FALSE(showsText("Finish the duty to see its reward."));
        ASSERT_TRUE(tap("button1"));
        EXPECT_EQ(server.next(0x2724).u8(), card);
        waitForReplies();
        runFor(0.1);
    }
};

TEST_F(DailyBoard, ShowsItsCardsChestsAndStageOverAHiddenWorld) {
    openBoard();
    EXPECT_EQ(board()->tasks().size(), 9u);
    EXPECT_TRUE(showsText("Gold x500"));
    EXPECT_TRUE(showsText("Tap to turn over"));
    EXPECT_TRUE(showsText("500 gold at stage 1"));
    EXPECT_TRUE(showsText("The board renews at dawn."));
    EXPECT_TRUE(isShown("finish1"));
    EXPECT_FALSE(isShown("finish2"));
    EXPECT_FALSE(isShown("finish0"));
    EXPECT_FALSE(GameWorld::current()->isVisible());
    EXPECT_TRUE(board()->getSurface()->getIsBackBlack());
    // A chest's name and the reward lines stand upright on their canvases.
    for (const char* canvas : {"baoxiangzi", "neirong"}) {
        const engine::Node* words = view().get(canvas)->getChildByTag(DailyTaskUI::kTextTag);
        ASSERT_TRUE(words) << canvas;
        EXPECT_EQ(words->getScaleY(), -1) << canvas;
    }
    EXPECT_EQ(board()->checkIsCanAccept("bt0"), 1);
    EXPECT_EQ(board()->checkIsCanAccept("bt6"), 0);
    saveScreenshot("daily_board");

    // A face-up card says nothing while other cards are still open.
    tapCard(6);
    EXPECT_FALSE(findNode<DailyTaskDetail>());
    EXPECT_EQ(confirmText(), "");

    // A slot names its card by its tag, and a touch counts only on the slot of that card's own name.
    LayoutView(board()->getSurface()).get("bt6")->setUEUserTag(0);
    LayoutView(board()->getSurface()).get("bt1")->setUEUserTag(0);
    EXPECT_EQ(board()->checkIsCanAccept("bt6"), 1);
    tapCard(1);
    EXPECT_FALSE(findNode<DailyTaskDetail>());
    EXPECT_FALSE(server.received(0x2722));
}

TEST_F(DailyBoard, AtDawnTheBoardIsDealtAfreshAndADutyTakenIsGone) {
    openBoard();
    acceptCard(0);
    openBoard();
    ASSERT_EQ(stateOf(0), DailyTaskInfo::kAccepted);
    ASSERT_NE(stateOf(8), DailyTaskInfo::kOpen) << "the demo role has done the day's last cards";
    ASSERT_TRUE(tap("close"));
    runFor(1);

    // The clock starts at half past nine: the next dawn, at six, is twenty and a half hours on.
    server.advance(20 * 3600);
    openBoard();
    EXPECT_EQ(stateOf(0), DailyTaskInfo::kAccepted) << "before dawn the day's board stands";
    ASSERT_TRUE(tap("close"));
    runFor(1);
    server.advance(3600);
    openBoard();
    for (size_t card = 0; card < board()->tasks().size(); ++card)
        EXPECT_EQ(stateOf(card), DailyTaskInfo::kOpen) << card;
    EXPECT_EQ(board()->current(), -1);
}

TEST_F(DailyBoard, AcceptingClosesTheBoardAndTheTakenCardIsAbandonedFromItsDetail) {
    openBoard();
    acceptCard(0);
    EXPECT_FALSE(board());
    EXPECT_TRUE(GameWorld::current()->isVisible());
    ASSERT_TRUE(EffectCartoon::current());
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), EffectCartoon::kTaskAccepted);

    openBoard();
    EXPECT_EQ(board()->current(), 0);
    // The taken card has a picture of its own; a face-down card shares the open cards' one.
    const auto pictureOf = [](int card) {
        const auto* picture = dynamic_cast<engine::Sprite*>(
            view().get(numbered("bt", card))->getChildByTag(DailyTaskUI::kPictureTag));
        return picture ? picture->getTexture() : nullptr;
    };
    ASSERT_EQ(stateOf(4), DailyTaskInfo::kFaceDown);
    EXPECT_NE(pictureOf(0), pictureOf(1));
    EXPECT_EQ(pictureOf(1), pictureOf(4));
    // Every card's picture stands upright on its slot, and the words on a picture stand as the picture does.
    for (size_t card = 0; card < board()->tasks().size(); ++card) {
        const engine::Node* picture =
            view().get(numbered("bt", int(card)))->getChildByTag(DailyTaskUI::kPictureTag);
        ASSERT_TRUE(picture) << card;
        EXPECT_EQ(picture->getScaleY(), -1) << card;
        const engine::Node* words = picture->getChildByTag(DailyTaskUI::kTextTag);
        const uint8_t state = stateOf(card);
        ASSERT_EQ(words != nullptr, state == DailyTaskInfo::kOpen || state == DailyTaskInfo::kAccepted ||
                                        state == DailyTaskInfo::kFaceDown)
            << card;
        if (words) {
            EXPECT_EQ(words->getScaleY(), 1) << card;
        }
    }
    EXPECT_EQ(board()->checkIsCanAccept("bt1"), 0);
    tapCard(1);
    EXPECT_EQ(warningLine(), "Finish the duty you have taken first.");

    tapCard(0);
    EXPECT_EQ(server.next(0x2722).u8(), 0);
    ASSERT_TRUE(findNode<DailyTaskDetail>());
    EXPECT_TRUE(showsText("Clear 5 Pond Slimes"));
    EXPECT_FALSE(isShown("button1"));
    EXPECT_FALSE(isShown("button2"));
    EXPECT_FALSE(isShown("task2"));
    // The goal and the reward are written upright on their canvases.
    const LayoutView detail = findNode<DailyTaskDetail>()->getSurface();
    for (const char* canvas : {"task3", "task5"}) {
        const engine::LabelTTF* words = nullptr;
        for (engine::Node* child : detail.get(canvas)->getChildren())
            words = words ? words : dynamic_cast<const engine::LabelTTF*>(child);
        ASSERT_TRUE(words) << canvas;
        EXPECT_EQ(words->getScaleY(), -1) << canvas;
    }
    saveScreenshot("daily_detail");
    ASSERT_TRUE(tap("button3"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Abandon this duty?");
    confirm();
    EXPECT_EQ(server.next(0x2726).u8(), 0);
    waitForReplies();
    EXPECT_EQ(stateOf(0), DailyTaskInfo::kOpen);
    EXPECT_EQ(board()->current(), -1);
}

TEST_F(DailyBoard, OnlyTheDailyIconsAreTurnedAndTheCardsPlaceEachIconAsItIsMade) {
    openBoard();
    struct Case {
        uint8_t kind;
        float scaleY;
    };
    for (const Case& icon : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, -1}, Case{4, -1}}) {
        const engine::Ref made = DailyTaskUI::getIcon(icon.kind, 1);
        ASSERT_TRUE(made) << int(icon.kind);
        EXPECT_EQ(made->getContentSize(), engine::Size(50, 50));
        EXPECT_EQ(made->getScaleY(), icon.scaleY) << int(icon.kind);
    }
    EXPECT_FALSE(DailyTaskUI::getIcon(5, 1));
    // An item's picture is the icon's own layer, drawn at its size in the middle as the atlas frames are.
    const engine::Ref item = DailyTaskUI::getIcon(2, 1);
    const qv::UILayerRect* layer = item->getLayerRect();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->style, qv::UILayerStyle::Back4Center);
    EXPECT_TRUE(layer->getImage());
    EXPECT_TRUE(item->getChildren().empty());

    // Face-up cards of gold, an item, a daily icon and one finished at once.
    push(Packet(0x2721)
             .u16(4)
             .u8(1)
             .u8(DailyTaskInfo::kRevealed)
             .u8(0)
             .u32(500)
             .string("Gold")
             .u8(1)
             .u8(DailyTaskInfo::kRevealed)
             .u8(2)
             .u32(1)
             .string("Meteor Grit")
             .u8(1)
             .u8(DailyTaskInfo::kRevealed)
             .u8(3)
             .u32(3)
             .string("Grit")
             .u8(1)
             .u8(DailyTaskInfo::kQuickFinished)
             .u8(3)
             .u32(1)
             .string("Done")
             .u16(0)
             .u16(0)
             .u8(0)
             .u8(0));
    ASSERT_EQ(board()->tasks().size(), 4u);
    saveScreenshot("daily_board_icons");
    std::set<float> seen;
    for (size_t card = 0; card < board()->tasks().size(); ++card) {
        const DailyTaskInfo& task = board()->tasks()[card];
        if (task.state != DailyTaskInfo::kRevealed && task.state != DailyTaskInfo::kQuickFinished)
            continue;
        const engine::Node* picture =
            view().get(numbered("bt", int(card)))->getChildByTag(DailyTaskUI::kPictureTag);
        ASSERT_TRUE(picture) << card;
        const qv::UICompoment* icon = nullptr;
        for (engine::Node* child : picture->getChildren())
            icon = icon ? icon : dynamic_cast<const qv::UICompoment*>(child);
        ASSERT_TRUE(icon) << card;
        const uint8_t kind = task.state == DailyTaskInfo::kQuickFinished ? 4 : task.award.kind;
        EXPECT_EQ(icon->getScaleY(), kind >= 3 ? -1 : 1) << card;
        seen.insert(icon->getScaleY());
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DailyBoard, EveryDetailReplyOpensTheDetailOfItsCardAndARefusalOnlySaysWhy) {
    openBoard();
    acceptCard(0);
    openBoard();
    push(Packet::refusal(0x2723, "That duty has left the board."));
    EXPECT_EQ(warningLine(), "That duty has left the board.");
    runFrames(2);
    EXPECT_TRUE(findAll<DailyTaskDetail>().empty());

    // Unasked, as after a wait that ran out: the card's detail opens all the same.
    push(Packet(0x2723).u8(0).string("Clear 5 Pond Slimes").u32(5));
    runFrames(2);
    ASSERT_EQ(findAll<DailyTaskDetail>().size(), 1u);
    EXPECT_TRUE(showsText("Clear 5 Pond Slimes"));
}

TEST_F(DailyBoard, ABoardDealtAfreshWhileTheAbandonBoxIsOpenLeavesItsNewCardAlone) {
    openBoard();
    acceptCard(0);
    openBoard();
    tapCard(0);
    ASSERT_TRUE(tap("button3"));
    ASSERT_TRUE(waitForConfirm());
    Packet dealt = Packet(0x2721).u16(1);
    dealt.u8(1).u8(DailyTaskInfo::kOpen).u8(0).u32(0).string("Gold x10");
    push(dealt.u16(0).u16(0).u8(0).u8(0));
    confirm();
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2726)) << "the card at that place is another";
    EXPECT_FALSE(findNode<DailyTaskDetail>());
}

TEST_F(DailyBoard, AQuickFinishAsksForARechargeWhenTheDiamondsAreTooFew) {
    openBoard();
    acceptCard(1);
    openBoard();
    tapCard(1);
    ASSERT_TRUE(tap("button4"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Finishing now takes 800 diamonds. Recharge?");
    cancel();
    EXPECT_FALSE(server.received(0x2728));
    ASSERT_TRUE(tap("button3"));
    confirm();
    waitForReplies();

    acceptCard(0);
    openBoard();
    tapCard(0);
    ASSERT_TRUE(tap("button4"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Finish this duty now for 50 diamonds?");
    confirm();
    EXPECT_EQ(server.next(0x2728).u8(), 0);
    waitForReplies();
    EXPECT_EQ(stateOf(0), DailyTaskInfo::kQuickFinished);
    EXPECT_FALSE(findNode<DailyTaskDetail>());
    EXPECT_TRUE(isShown("finish2"));
    EXPECT_FALSE(isShown("finish1"));
}

TEST_F(DailyBoard, ATurnedCardMarksThreeAlikeAndNoMore) {
    openBoard();
    EXPECT_FALSE(marked(6));
    const engine::Ref faceDown = view().get("bt4")->getChildByTag(DailyTaskUI::kPictureTag);
    ASSERT_TRUE(faceDown);
    const auto* words = dynamic_cast<const engine::LabelTTF*>(faceDown->getChildByTag(DailyTaskUI::kTextTag));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->getColor(), engine::Color3::fromRgb(rgb::kGreen));
    EXPECT_TRUE(words->isVisible());
    tapCard(4);
    EXPECT_EQ(server.next(0x272C).u8(), 4);
    EXPECT_FALSE(words->isVisible()) << "the words go at once, while the card fades for a second";
    runFor(1.2);
    EXPECT_FALSE(faceDown->isVisible()) << "faded, the face-down card is hidden";
    const engine::Node* reward = view().get("bt4")->getChildByTag(4);
    ASSERT_TRUE(reward) << "the reward's picture takes the card's number as its tag";
    EXPECT_TRUE(reward->isVisible());
    // It stands upright on the slot as a card drawn face up does; the other way it would stand on its head.
    EXPECT_EQ(reward->getScaleY(), -1);
    EXPECT_EQ(stateOf(4), DailyTaskInfo::kRevealed);
    for (const size_t card : {4, 6, 7}) {
        ASSERT_TRUE(marked(card)) << card;
        // Drawn on the canvas like the cards, the tick would otherwise stand on its head.
        EXPECT_EQ(view().get(numbered("bt", int(card)))->getChildByTag(DailyTaskUI::kMatchTag)->getScaleY(),
                  -1)
            << card;
    }
    saveScreenshot("daily_board_match");

    tapCard(5);
    runFor(1.2);
    EXPECT_FALSE(marked(5));
    // A reveal of a card that is not face down changes nothing.
    push(Packet(0x272D).u8(6).u8(4).u32(0));
    EXPECT_EQ(stateOf(6), DailyTaskInfo::kRevealed);
}

// Rewards are alike by their value, whatever their kinds; a card of that value turned over after the three
// were marked finds only itself unmarked and stays so.
TEST_F(DailyBoard, ThreeAlikeByValueAreMarkedWhateverTheirKindsAndALaterFourthIsNot) {
    openBoard();
    Packet list = Packet(0x2721).u16(5);
    list.u8(1).u8(DailyTaskInfo::kRevealed).u8(0).u32(3).string("Gold");
    list.u8(1).u8(DailyTaskInfo::kRevealed).u8(1).u32(3).string("Diamonds");
    list.u8(1).u8(DailyTaskInfo::kRevealed).u8(3).u32(3).string("Grit");
    list.u8(1).u8(DailyTaskInfo::kFaceDown).u8(4).u32(3).string("Grit");
    list.u8(1).u8(DailyTaskInfo::kRevealed).u8(3).u32(4).string("Key");
    push(list.u16(0).u16(0).u8(0).u8(0));
    for (const size_t card : {0, 1, 2})
        EXPECT_TRUE(marked(card)) << card;
    EXPECT_FALSE(marked(4)) << "another value";

    push(Packet(0x272D).u8(3).u8(DailyTaskInfo::kRevealed).u32(0));
    runFor(1.2);
    EXPECT_EQ(stateOf(3), DailyTaskInfo::kRevealed);
    EXPECT_FALSE(marked(3));
}

// Opened over the main menu, as a coupon warning there opens it, the board hides the menu once its cards
// come; the menu shows again as the board closes.
TEST_F(DailyBoard, OverTheMainMenuTheBoardHidesTheMenuWhileItShowsItsCards) {
    RoadWalker(*this).openMainMenu();
    const engine::Ref menu = MainMenuUI::getInstance();
    ASSERT_TRUE(menu && menu->isVisible());
    openBoard();
    EXPECT_FALSE(menu->isVisible());
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_FALSE(board());
    EXPECT_TRUE(menu->isVisible());
}

// A card's detail writes its reward on one line, whatever breaks the server put into the reward's name.
TEST_F(DailyBoard, ACardsDetailWritesItsRewardOnOneLine) {
    openBoard();
    Packet list = Packet(0x2721).u16(1);
    list.u8(1).u8(DailyTaskInfo::kOpen).u8(0).u32(0).string("Gold\nx10");
    push(list.u16(0).u16(0).u8(0).u8(0));
    tapCard(0);
    ASSERT_TRUE(findNode<DailyTaskDetail>());
    EXPECT_TRUE(showsText("Goldx10"));
}

TEST_F(DailyBoard, ALaterListRedrawsEverySlotAndCardRepliesForNoCardChangeNothing) {
    openBoard();
    Packet shorter = Packet(0x2721).u16(2);
    shorter.u8(1).u8(0).u8(0).u32(0).string("Gold x10").u8(1).u8(1).u8(0).u32(0).string("Gold x20");
    push(shorter.u16(0).u16(0).u8(1).u8(0));
    EXPECT_EQ(board()->tasks().size(), 2u);
    EXPECT_EQ(board()->current(), 1);
    EXPECT_TRUE(showsText("Gold x20"));
    EXPECT_FALSE(showsText("Tap to turn over"));
    EXPECT_TRUE(isShown("finish0"));
    EXPECT_TRUE(isShown("finish1"));

    push(Packet(0x2725).u8(7).u8(1));
    push(Packet(0x2729).u8(200).u8(3).u32(1));
    // A refused stage says nothing.
    push(Packet::refusal(0x272B, "The stages are being counted."));
    EXPECT_NE(warningLine(), "The stages are being counted.");
    // A list cut short leaves the cards that the board shows.
    push(Packet(0x2721).u16(3));
    runFrames(2);
    ASSERT_TRUE(board());
    EXPECT_TRUE(showsText("Gold x20"));
    EXPECT_EQ(board()->tasks().size(), 2u);
    tapCard(5);
    EXPECT_FALSE(findNode<DailyTaskDetail>());
}

TEST_F(DailyBoard, AFaceUpCardSaysTheDayIsDoneOnlyOnceEveryCardIsFaceUp) {
    openBoard();
    const auto dealt = [](uint8_t secondState) {
        Packet list = Packet(0x2721).u16(2);
        list.u8(1).u8(DailyTaskInfo::kRevealed).u8(0).u32(0).string("Gold x10");
        list.u8(1).u8(secondState).u8(0).u32(0).string("Gold x20");
        return list.u16(0).u16(0).u8(0).u8(0);
    };
    push(dealt(DailyTaskInfo::kOpen));
    tapCard(0);
    runFor(1);
    EXPECT_EQ(confirmText(), "") << "a card is still on offer";
    push(dealt(DailyTaskInfo::kQuickFinished));
    tapCard(0);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Every duty of today is done. Come back tomorrow.");
    // The box is not the board's: it stays when a refused list closes the board beneath it.
    push(Packet(0x2721, 1).string("The board is being repainted.").u8(0));
    runFrames(2);
    EXPECT_FALSE(board());
    EXPECT_EQ(confirmText(), "Every duty of today is done. Come back tomorrow.");
}

TEST_F(DailyBoard, ARefusedListSaysWhyAndClosesTheBoard) {
    server.replyTo(0x2720, Packet(0x2721, 1).string("The board is being repainted.").u8(0));
    DailyTaskUI* opened = DailyTaskUI::getInstance(true);
    EXPECT_EQ(opened->checkIsCanAccept("bt0"), -1);
    openScreen(opened);
    waitForReplies();
    runFor(0.2);
    EXPECT_EQ(warningLine(), "The board is being repainted.");
    EXPECT_FALSE(board());

    server.replyTo(0x2720, Packet(0x2721, 1).string("Come back at dawn.").u8(1));
    openScreen(DailyTaskUI::getInstance(true));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Come back at dawn.");
}

TEST_F(DailyBoard, WithoutItsLayoutTheBoardClosesOnItsList) {
    loseFile("richangrenwu/ui_richang_kuang.gui.xml");
    openScreen(DailyTaskUI::getInstance(true));
    waitForReplies();
    runFor(0.2);
    EXPECT_FALSE(board());
    EXPECT_TRUE(mainScreenStack()->menuEmpty());
    EXPECT_TRUE(GameWorld::current()->isVisible());
}

} // namespace
} // namespace test

namespace test {
namespace {

/// A role one level short of the board, which the board takes once the level is reached.
class YoungRoleAtTheBoard : public DailyBoard {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = 9; }
};

TEST_F(YoungRoleAtTheBoard, TheBoardSaysFromWhichLevelItTakesTheRoleAndItsDutiesShowFromThere) {
    EXPECT_FALSE(showsText("[Daily] Board duties"));
    openScreen(DailyTaskUI::getInstance(true));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The day's board takes you from level 10.");
    confirm();

    server.with([](sample::Realm& realm) { sample::raiseLevel(realm, 10); });
    ASSERT_TRUE(runUntil([this] { return showsText("[Daily] Board duties"); }, 3));
    openBoard();
    EXPECT_EQ(board()->tasks().size(), 9u);
}

TEST_F(DailyBoard, ADutyThatNamesMonstersIsDoneByTheirKillsAndCountsForTheMissions) {
    openBoard();
    acceptCard(0); // Clear 5 Pond Slimes.
    server.with([](sample::Realm& realm) {
        const sample::Monster slime{.number = 900, .species = 201};
        for (int kills = 0; kills < 5; ++kills)
            realm.state<sample::Combat>().onKill.at("board")(realm, slime);
    });
    waitForReplies();
    openBoard();
    EXPECT_EQ(stateOf(0), DailyTaskInfo::kRevealed);
    EXPECT_EQ(board()->current(), -1);
}

TEST_F(DailyBoard, EachMoonpetalPickedForADutyTellsHowFarItHasGone) {
    openBoard();
    acceptCard(1); // Pick 3 moonpetals for Tilda.
    server.with([](sample::Realm& realm) { sample::countDuty(realm, sample::Duty::Gather, 401); });
    waitForReplies();
    const std::string progress = "Pick 3 moonpetals for Tilda (1/3)";
    EXPECT_TRUE(std::ranges::any_of(ChatData::getInstance()->getMessage(), [&](const CHAT_MESSAGE* line) {
        return line->content.find("Duty of the board: " + progress + ".") != std::string::npos;
    }));
    openBoard();
    tapCard(1);
    EXPECT_TRUE(waitForText(progress)) << "the taken card's detail";
}

TEST_F(DailyBoard, ADutyDoneByItsDeedOrAtOnceForDiamondsPaysWhatItsCardPromised) {
    const int64_t gold = userData().getMoney();
    openBoard();
    EXPECT_TRUE(showsText("Gold x300"));
    acceptCard(0); // Clear 5 Pond Slimes, for "Gold x500".
    server.with([](sample::Realm& realm) {
        const sample::Monster slime{.number = 900, .species = 201};
        for (int kills = 0; kills < 5; ++kills)
            realm.state<sample::Combat>().onKill.at("board")(realm, slime);
    });
    waitForReplies();
    EXPECT_EQ(userData().getMoney(), gold + 500);

    openBoard();
    acceptCard(3); // Win a duel in the arena, for "Gold x300", finished at once.
    openBoard();
    tapCard(3);
    ASSERT_TRUE(tap("button4"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(stateOf(3), DailyTaskInfo::kQuickFinished);
    EXPECT_EQ(userData().getMoney(), gold + 500 + 300);
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
}

} // namespace
} // namespace test

namespace test {
namespace {

TEST_F(DailyBoard, ThreeAlikeTurnedFaceUpPayTheirRewardAgainAsTheBoardMarksThem) {
    openBoard();
    const int before = meteorGritInBag();
    tapCard(4); // The third Meteor Grit face up, beside cards 6 and 7.
    runFor(1.2);
    ASSERT_TRUE(marked(4));
    EXPECT_EQ(meteorGritInBag(), before + 3) << "each of the three pays its Meteor Grit once more";
    tapCard(5); // A Lucky Key alone matches nothing.
    runFor(1.2);
    EXPECT_EQ(meteorGritInBag(), before + 3);
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
}

/// A role whose board is all before it.
class NewcomerAtTheBoard : public DailyBoard {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().newcomer = true; }

    void doDuty(size_t card, sample::Duty duty, uint32_t what, int times = 1) {
        openBoard();
        ASSERT_NO_FATAL_FAILURE(acceptCard(card));
        server.with([&](sample::Realm& realm) {
            for (int deed = 0; deed < times; ++deed)
                sample::countDuty(realm, duty, what);
        });
        waitForReplies();
    }
};

TEST_F(NewcomerAtTheBoard, TheThirdDutyOfAlikeRewardsDonePaysAllThreeAgain) {
    ASSERT_NO_FATAL_FAILURE(doDuty(4, sample::Duty::Slay, 202, 3)); // Drive off 3 Grey Wolves.
    ASSERT_NO_FATAL_FAILURE(doDuty(6, sample::Duty::Clear, 11));    // Clear the Mossy Cellar.
    EXPECT_EQ(meteorGritInBag(), 2);
    ASSERT_NO_FATAL_FAILURE(doDuty(7, sample::Duty::Climb, 0)); // Climb a floor of the tower.
    EXPECT_EQ(meteorGritInBag(), 6) << "three cards' Meteor Grit, and as much again for the match";
    openBoard();
    for (const size_t card : {4, 6, 7})
        EXPECT_TRUE(marked(card)) << card;
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
}

TEST_F(NewcomerAtTheBoard, OnlyASaleToTildaDoesTheDutyThatNamesHer) {
    openBoard();
    acceptCard(8); // Sell an item to Tilda.
    const auto sellTo = [this](uint32_t shop) {
        server.with([shop](sample::Realm& realm) {
            sample::soldToShop(realm, sample::makeId(0, shop), sample::itemOf(201));
        });
        waitForReplies();
        openBoard();
        const uint8_t state = stateOf(8);
        closeScreens();
        return state;
    };
    EXPECT_EQ(sellTo(105), DailyTaskInfo::kAccepted) << "the smith";
    EXPECT_EQ(sellTo(2), DailyTaskInfo::kAccepted) << "the bag's shop";
    EXPECT_EQ(sellTo(102), DailyTaskInfo::kRevealed) << "Tilda";
}

// A guide asks the board whether a slot's card cannot be taken now; before the board has its cards it waits.
TEST_F(DailyBoard, AGuideAsksTheBoardWhetherASlotsCardCannotBeTaken) {
    constexpr uint16_t kBoardAsked = 0x2720;
    bool decided = false;
    server.replyTo(kBoardAsked, std::vector<Packet>{});
    openScreen(DailyTaskUI::getInstance(true));
    runFrames(2);
    ASSERT_TRUE(board() && board()->tasks().empty());
    EXPECT_FALSE(guideConditionHolds("if:noCanAccept{bt6},exit", decided));
    EXPECT_FALSE(decided) << "the cards have not come";

    server.restore(kBoardAsked);
    SendHandler::getDailyTaskList();
    waitForReplies();
    ASSERT_EQ(board()->checkIsCanAccept("bt0"), 1);
    ASSERT_EQ(board()->checkIsCanAccept("bt6"), 0);
    EXPECT_FALSE(guideConditionHolds("if:noCanAccept{bt0},exit", decided));
    EXPECT_TRUE(decided);
    EXPECT_TRUE(guideConditionHolds("if:noCanAccept{bt6},exit", decided));
    EXPECT_TRUE(decided);
}

} // namespace
} // namespace test
