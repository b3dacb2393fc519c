// The HUD's widgets and function buttons, as they are played.

#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/battle/autofight/OnHookFightUI.h"
#include "Classes/hud/BufferIcon.h"
#include "Classes/hud/ChargeUI.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/State.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/text/LabelTTF.h"
#include "hosts/desktop/ConnectGamePad.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIButtonControl.h"
#include "tests/support/game/InGame.h"

#include <SDL.h>
#include <cmath>

namespace quivane {
namespace {

using engine::Point;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// dy grows upwards, so a positive dy means up and a positive heading. The direction goes to the
// vertical axis when both offsets are equal in size, and an offset of nothing counts as down. The
// heading is in degrees, rounded to tens with halves away from zero: (10, 10) lies at 45 and gives
// 50, (10, -10) gives -50, and (100, 8) at about 4.6 gives 0 while (100, -9) at about -5.1 gives
// -10.
TEST(JoystickGeometry, AnOffsetGivesADirectionAndARoundedHeading) {
    const struct {
        float dx, dy;
        int direction, heading;
    } cases[] = {{10, 10, dir::kUp, 50},       {10, -10, dir::kDown, -50}, {10, 9, dir::kRight, 40},
                 {0, 0, dir::kDown, 0},        {100, 8, dir::kRight, 0},   {100, -9, dir::kRight, -10},
                 {-100, 8, dir::kLeft, 180},   {-1, 50, dir::kUp, 90},     {-10, 10, dir::kUp, 140},
                 {-10, -10, dir::kDown, -140}, {0, -3, dir::kDown, -90}};
    for (const auto& [dx, dy, direction, heading] : cases) {
        EXPECT_EQ(TouchWheel::checkDirection4(dx, dy), direction) << dx << ", " << dy;
        EXPECT_EQ(TouchWheel::getDegree(dx, dy), heading) << dx << ", " << dy;
    }
}

// The helpers look things up afresh instead of keeping pointers, because a test that travels to
// another map goes on with the HUD that was built there.
class Hud : public test::InGame {
protected:
    static MainUI& hud() { return *MainUI::getInstance(); }
    // The joystick's centre in view coordinates, the space that touch() works in. Tests add their
    // offsets to it, so they hold wherever the layout puts the stick.
    static Point stick() { return test::viewRect(*hud().getTouchWheel()->getTouchWheelBackNode()).centre(); }

    // Reads the flag in the move data and not the position, so it can be asked right after a
    // touch, before any frame has run.
    bool walking() const { return user().getMoveData().moving; }

    // Looks at direct children only, in their order in the node, and a subclass of T counts as a
    // match. The pointers own nothing: they hold only as long as the children stay alive.
    template <typename T> static std::vector<T*> childrenOf(const engine::Node& node) {
        std::vector<T*> found;
        for (engine::Node* child : node.getChildren()) {
            if (auto* match = dynamic_cast<T*>(child))
                found.push_back(match);
        }
        return found;
    }
};

// The two fingers are told apart by the last argument of touch(), which is left out for the first
// one. The steering finger is never lifted while the second presses and releases the button.
TEST_F(Hud, TheJoystickSteersWhileAnotherFingerUsesTheButtons) {
    const Point start = user().getPosition();
    touch(TouchPhase::Began, stick() + Point{30, 0});
    // A drag straight to the right and far past the stick: the player has to gain ground in x,
    // while y may not drift by more than a point.
    touch(TouchPhase::Moved, stick() + Point{300, 0});
    const Point button = test::viewRect(*hud().getMenuButton(MainUI::kActivityButton)).centre();
    touch(TouchPhase::Began, button, 1);
    touch(TouchPhase::Ended, button, 1);
    runFor(0.5);
    EXPECT_GT(user().getPositionX(), start.x + 20);
    EXPECT_NEAR(user().getPositionY(), start.y, 1);
    // The request is the proof that the second finger's tap reached the button while the first
    // held the stick.
    server.next(0x3C04);

    touch(TouchPhase::Ended, stick() + Point{300, 0});
    EXPECT_FALSE(walking());
}

TEST_F(Hud, ThePortraitOpensTheMainMenuWhileTheJoystickIsHeld) {
    touch(TouchPhase::Began, stick() + Point{30, 0});
    // Looked up after the stick has been taken, so the portrait has to be found and pressed in the
    // state that steering leaves the HUD in.
    const Point portrait = centreOf("nk2");
    touch(TouchPhase::Began, portrait, 1);
    touch(TouchPhase::Ended, portrait, 1);
    EXPECT_NE(MainMenuUI::getInstance(), nullptr);
    touch(TouchPhase::Ended, stick() + Point{30, 0});
}

TEST_F(Hud, ASecondFingerStopsThePlayerAndLostControlKeepsItStill) {
    touch(TouchPhase::Began, stick() + Point{0, -30});
    EXPECT_EQ(user().getDirection(), dir::kUp);
    // The second finger lands on the stick itself, not on a button as in the test before. That
    // ends the walk, and the first finger's next drag must not start it again although it was
    // never lifted.
    touch(TouchPhase::Began, stick(), 1);
    touch(TouchPhase::Moved, stick() + Point{0, -40});
    EXPECT_FALSE(walking());
    touch(TouchPhase::Ended, stick(), 1);
    touch(TouchPhase::Ended, stick());

    // Both fingers are up by now, so the next touch is a fresh one and only the lost control can
    // refuse it. The refusal has to be told to the player as well.
    user().setARL(User::kNoControl);
    touch(TouchPhase::Began, stick() + Point{30, 0});
    EXPECT_FALSE(walking());
    EXPECT_THAT(warningLine(), HasSubstr("cannot control"));
}

// While the server hears nothing of the player's movement, and again when it hears again, a held joystick
// lets go: no walk goes on that the server was not told of, not even when the finger drags on.
TEST_F(Hud, HeldMoveReportsLetGoOfTheJoystickAsTheyStartAndEnd) {
    // The order of the two values matters. The first pass switches the restriction on during a
    // walk; the second begins its walk with it still on and switches it off, so both changes are
    // met by a held stick.
    for (const uint32_t restrictions : {uint32_t{User::kNoSync}, uint32_t{0}}) {
        touch(TouchPhase::Began, stick() + Point{30, 0});
        ASSERT_TRUE(walking()) << "holding back the reports forbids no walk";
        // The walk has to end within this call, as no frame runs before the check.
        user().setARL(restrictions);
        EXPECT_FALSE(walking()) << restrictions;
        // The finger is still down after the stick let go. Only a lift and a new touch may steer
        // again, which is why each pass ends with a lift.
        touch(TouchPhase::Moved, stick() + Point{40, 0});
        EXPECT_FALSE(walking()) << restrictions;
        touch(TouchPhase::Ended, stick() + Point{40, 0});
    }
}

TEST_F(Hud, ARequestForTheNextMapLetsGoOfTheJoystick) {
    // The map request is answered with no packets at all, so the player stays on this map and the
    // state in between can be looked at.
    server.replyTo(0x9004, std::vector<test::Packet>{});
    touch(TouchPhase::Began, stick() + Point{30, 0});
    ASSERT_TRUE(walking());
    // The neighbour's points are counted in tiles, and the multiplication turns them into world
    // positions. The player has to stand on such a point for checkMapChange() to find a way out.
    world().setPosition(&user(), userData().neighbours.at(0).points.at(0) * kTileSize);
    ASSERT_TRUE(user().checkMapChange(true));
    // The same finger drags on after the request went out. Without the release it would walk the
    // player off while the next map is awaited.
    touch(TouchPhase::Moved, stick() + Point{40, 0});
    EXPECT_FALSE(walking());
    touch(TouchPhase::Ended, stick() + Point{40, 0});
}

// Tells two things apart: whether the loop runs, and the origin that it hunts around. A touch
// stops the loop and sets the origin, a drag leaves it stopped, and the lift sets the origin anew
// and starts the loop again.
TEST_F(Hud, SteeringPausesAutomaticFightingUntilTheFingerLiftsAndTiesItToWhereItLifts) {
    userData().onHookActionStart(false);
    // This name covers the loop that the arrow key test below sends its events to; here it is the
    // automatic fighting.
    OnHookAI& loop = *userData().getOnHookAI();
    ASSERT_TRUE(loop.isRunning());
    // The origin is kept in whole points, so the player's position is cut the same way before the
    // two are compared: 120.8 becomes 120.
    const auto wholePixels = [](Point at) { return Point{std::trunc(at.x), std::trunc(at.y)}; };
    // Tied far away, the hunt would walk back there at once.
    loop.setOrigin(1, 1);
    touch(TouchPhase::Began, stick() + Point{30, 0});
    EXPECT_FALSE(loop.isRunning());
    EXPECT_EQ(loop.getOrigin(), wholePixels(user().getPosition())) << "tied to where the push begins";
    touch(TouchPhase::Moved, stick() + Point{30, 20});
    EXPECT_FALSE(loop.isRunning());
    // The player needs time to move away from where the push began. Otherwise the origin set at
    // the lift could equal the first one and the check for a new origin would mean nothing.
    runFor(1);
    const Point pushedAt = loop.getOrigin();
    touch(TouchPhase::Ended, stick() + Point{30, 20});
    EXPECT_TRUE(loop.isRunning());
    EXPECT_NE(loop.getOrigin(), pushedAt);
    EXPECT_EQ(loop.getOrigin(), wholePixels(user().getPosition())) << "tied to where the finger lifts";
    // runUntil() has to give up here: the test passes when three seconds go by without the player
    // running anywhere by itself.
    EXPECT_FALSE(runUntil([&] { return user().isAutoRunning(); }, 3)) << "no walk back from where it let go";
    // Automatic fighting was started by the test, so the test also ends it.
    userData().onHookActionStop(false);
}

TEST_F(Hud, TheLatestHeldArrowKeySteers) {
    desktop::connectGamePad(loop);
    // Sends one key event and gives the direction walked right after it, or -1 when the player
    // stands. The event is zeroed first, so the fields that are not set here have a known value.
    const auto key = [&](SDL_EventType type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        loop.handleEvent(event);
        return walking() ? user().getDirection() : -1;
    };
    EXPECT_EQ(key(SDL_KEYDOWN, SDLK_LEFT), dir::kLeft);
    EXPECT_EQ(key(SDL_KEYDOWN, SDLK_DOWN), dir::kDown);
    // Letting go of the newer key falls back to the older one that is still held: left, then down,
    // then left again. Only when the last key is up does the player stand.
    EXPECT_EQ(key(SDL_KEYUP, SDLK_DOWN), dir::kLeft);
    EXPECT_EQ(key(SDL_KEYUP, SDLK_LEFT), -1);
}

// Knob positions are compared in the wheel's own space, from getOriginPoint(), while the touches
// are given in view space, from stick(). The two centres must not be mixed.
TEST_F(Hud, AFingerThatLeavesTheJoystickKeepsSteeringWithTheKnobOnTheRim) {
    TouchWheel& wheel = *hud().getTouchWheel();
    const std::vector<ui::UIButtonControl*> knobs = childrenOf<ui::UIButtonControl>(wheel);
    // The knob is the wheel's only direct child that is a button control. The later checks index
    // the first entry, so the count has to be certain before them.
    ASSERT_EQ(knobs.size(), 1u);
    const Point centre = wheel.getOriginPoint();
    const float radius = wheel.getTouchWheelBackNode()->getContentSize().width / 2;

    touch(TouchPhase::Began, stick() + Point{10, 0});
    touch(TouchPhase::Moved, stick() + Point{400, 0});
    EXPECT_TRUE(walking());
    EXPECT_EQ(user().getDirection(), dir::kRight);
    // 400 points is far past the rim, so the knob stops at the radius, cut to whole points, while
    // the heading still follows the finger.
    EXPECT_NEAR(knobs[0]->getPositionX(), centre.x + std::trunc(radius), 1);
    EXPECT_NEAR(knobs[0]->getPositionY(), centre.y, 1);
    touch(TouchPhase::Ended, stick() + Point{400, 0});
    EXPECT_FALSE(walking());
    const float rim = knobs[0]->getPositionX() - centre.x;
    // Half the time that the way home takes at 100 points a second. A rim 60 points out would need
    // 0.6 seconds, so after 0.3 the knob should have 30 points left.
    runFor(rim / 100 / 2);
    EXPECT_NEAR(knobs[0]->getPositionX(), centre.x + rim / 2, 2) << "it glides home at 100 points a second";

    // Touches the stick while the knob is still halfway home. If the glide were left running, it
    // would pull the knob from under the finger during the second that follows.
    touch(TouchPhase::Began, stick() + Point{0, -10});
    const Point held = knobs[0]->getPosition();
    EXPECT_NE(held.y, centre.y);
    runFor(1);
    EXPECT_EQ(knobs[0]->getPosition(), held) << "a new touch ends the glide";
    touch(TouchPhase::Ended, stick() + Point{0, -10});
    runFor(2);
    EXPECT_NEAR(knobs[0]->getPositionX(), centre.x, 0.5) << "the knob glides home";
    EXPECT_NEAR(knobs[0]->getPositionY(), centre.y, 0.5);
}

// A finger that lands during a gamepad steer is used up by ending it. It steers nothing for as
// long as it stays down, and only a touch that begins after its lift is taken.
TEST_F(Hud, AFingerOnTheJoystickEndsTheGamePadsSteerAndIsNotTaken) {
    TouchWheel& wheel = *hud().getTouchWheel();
    // The stop comes first on purpose, with nothing to stop, since a pad may report a release that
    // no press came before.
    wheel.moveStop();
    EXPECT_FALSE(walking()) << "a stop with no key held does nothing";
    wheel.moveLeft();
    EXPECT_TRUE(walking());
    touch(TouchPhase::Began, stick() + Point{30, 0});
    EXPECT_FALSE(walking());
    touch(TouchPhase::Moved, stick() + Point{40, 0});
    EXPECT_FALSE(walking()) << "the finger was not taken";
    touch(TouchPhase::Ended, stick() + Point{40, 0});
    touch(TouchPhase::Began, stick() + Point{30, 0});
    EXPECT_EQ(user().getDirection(), dir::kRight) << "the next one steers";
    touch(TouchPhase::Ended, stick() + Point{30, 0});
}

// The stick steers by its angle, whatever is open. On the channel whose pad also works the menus, the pad
// leaves the hero alone while a screen that takes touches is open or a request is awaited.
TEST_F(Hud, TheGamePadSteersOnlyWhereItsChannelLeavesTheMenusToIt) {
    TouchWheel& wheel = *hud().getTouchWheel();
    showNetWait();
    // The offset (-10, 2) lies at about 168.7 degrees, which is rounded to 170 and counts as left,
    // the same rounding as for a finger's offset.
    wheel.moveAngle(-10, 2);
    EXPECT_TRUE(walking());
    EXPECT_EQ(user().getDirection(), dir::kLeft);
    EXPECT_EQ(user().getMoveData().angle, 170);
    wheel.moveStop();
    EXPECT_FALSE(walking());
    closeNetWait();

    // The steer that worked above under an awaited request is refused from here on. The first half
    // shows that the channel makes the difference and not the wait alone.
    PublicConst::getInstance()->setCocode(1238);
    showNetWait();
    wheel.moveUp();
    EXPECT_FALSE(walking()) << "a request is awaited";
    // Each refused move is still followed by its stop, as a real pad would send it, so that no
    // press is left over for the next case.
    wheel.moveStop();
    closeNetWait();

    tap(*hud().getMenuButton(MainUI::kAutoFightButton));
    runFor(1);
    ASSERT_NE(findNode<OnHookFightUI>(), nullptr);
    wheel.moveUp();
    EXPECT_FALSE(walking()) << "the auto-fight settings are open";
    wheel.moveStop();
    pressBack();
    runFor(1);
    ASSERT_EQ(findNode<OnHookFightUI>(), nullptr);
    // Same channel, but with no request awaited and the settings closed. The pad steers again, so
    // the channel alone forbids nothing.
    wheel.moveUp();
    EXPECT_TRUE(walking());
    EXPECT_EQ(user().getDirection(), dir::kUp);
    wheel.moveStop();
}

TEST_F(Hud, TheHeroBlockFollowsTheFigures) {
    // Taken before the figures change, as the width that stands for a full bar. Both bars are
    // measured against it.
    const float full = find("xue")->rect.size.width;
    user().setHP(user().getMaxHP() / 2);
    user().setMP(user().getMaxMP() / 2);
    // Both figures are beyond a signed 32-bit number, which ends at 2,147,483,647, but within an
    // unsigned one. A signed step anywhere on the way to the gauge would spoil the 75 percent
    // expected below.
    user().setMaxExp(4'000'000'000);
    user().setExp(3'000'000'000);
    runFrames(2);
    // The HP bar slides to its new width and has lost 6 points after two frames, whereas the MP
    // bar is at half at once. The second that runs below gives the HP bar time to arrive.
    EXPECT_NEAR(find("xue")->rect.size.width, full - 6, 0.1);
    EXPECT_NEAR(find("lan")->rect.size.width, full / 2, 1);
    EXPECT_EQ(textOf("xue1"), std::to_string(user().getHP()) + "/" + std::to_string(user().getMaxHP()));
    runFor(1);
    EXPECT_NEAR(find("xue")->rect.size.width, full / 2, 1);

    const auto gauges = findAll<engine::ProgressTimer>();
    // Other widgets may have gauges too, so the one wanted is picked by lying somewhere inside the
    // hero block.
    const auto gauge = std::ranges::find_if(
        gauges, [](const engine::Node* node) { return hud().getTouchHeroIcon()->findChildRecursion(node); });
    ASSERT_NE(gauge, gauges.end());
    EXPECT_EQ((*gauge)->getPercentage(), 75);
}

TEST_F(Hud, FiguresThatAreAllZeroLeaveTheLabelsAsTheyAre) {
    const auto textsOf = [](engine::Node& block) {
        std::vector<std::string> texts;
        for (const test::Widget& widget : test::visibleWidgets(block))
            texts.push_back(widget.text);
        return texts;
    };
    user().setMaxHP(0);
    user().setHP(0);
    user().setMaxMP(0);
    user().setMP(0);
    // Built only after the figures were set to zero, so this block has never shown others. The
    // reference keeps it alive past its removal from the HUD at the end.
    const engine::Ref<TouchHeroIcon> block(TouchHeroIcon::create());
    ASSERT_TRUE(block);
    hud().addChild(block);
    // The HUD's own hero block has components of the same names, so a match counts only if it lies
    // inside the block built here.
    const auto bar = [&](const std::string& name) -> const qv_uiedit::UEComponent* {
        for (qv_uiedit::UEComponent* node : findAll<qv_uiedit::UEComponent>()) {
            if (node->getName() == name && block->findChildRecursion(node))
                return node;
        }
        return nullptr;
    };
    const qv_uiedit::UEComponent* hpBar = bar("xue");
    const qv_uiedit::UEComponent* mpBar = bar("lan");
    ASSERT_TRUE(hpBar && mpBar);
    runFrames(1);
    // A maximum of zero means that the figures are not known yet, so the labels keep what the
    // layout gave them and do not show 0/0.
    EXPECT_THAT(textsOf(*block), Not(testing::Contains("0/0")));
    // The HP bar is cut to its bounds from the start, the MP bar only once it has a maximum.
    EXPECT_TRUE(hpBar->isClipBounds());
    EXPECT_FALSE(mpBar->isClipBounds());

    user().setMaxHP(10);
    user().setHP(5);
    // MP itself stays at zero. A maximum alone is enough for the bar to be cut to its bounds.
    user().setMaxMP(10);
    runFrames(1);
    EXPECT_THAT(textsOf(*block), testing::Contains("5/10"));
    EXPECT_TRUE(mpBar->isClipBounds());
    block->removeFromParent();
}

TEST_F(Hud, TheNameCarriesTheBadgeOfTheVipLevelOnly) {
    // Level 9 is given no badge file, so that the table can also ask for a badge that cannot be
    // loaded.
    loseFile("vip9.xml");
    TouchHeroIcon& hero = *hud().getTouchHeroIcon();
    // Badges are known by their tag and by lying inside the hero block. All of them are collected,
    // so an old badge left beside a new one would be seen.
    const auto badges = [&] {
        std::vector<ui::SimpleAnimat*> found;
        for (ui::SimpleAnimat* animation : findAll<ui::SimpleAnimat>()) {
            if (animation->getTag() == TouchHeroIcon::kVipTag && hero.findChildRecursion(animation))
                found.push_back(animation);
        }
        return found;
    };
    // The order is part of the test, since the same block goes through all the levels. 8 replaces
    // the badge of 7, 9 has to take the badge of 8 away although its own file is missing, and 11
    // takes away that of 3. The position is the badge's x, which differs between the pictures: -12
    // for 7 and 3, -20 for 8.
    const struct {
        int level;
        bool shown;
        float right;
    } cases[] = {{7, true, -12}, {8, true, -20}, {9, false, 0},
                 {3, true, -12}, {11, false, 0}, {0, false, 0}};
    for (const auto& [level, shown, right] : cases) {
        SCOPED_TRACE(level);
        hero.updateVipLevel(level);
        const auto shownBadges = badges();
        ASSERT_EQ(shownBadges.size(), shown ? 1 : 0);
        if (shown) {
            EXPECT_EQ(shownBadges.front()->getPositionX(), right);
        }
    }

    // The server's push of the standing puts the new level's badge on the portrait.
    push(test::Packet(0x5608).u8(10).u8(7).u32(700).u32(900));
    // The table ended with level 0 and no badge, so the one found here can only come from the
    // push.
    EXPECT_EQ(badges().size(), 1u);
}

TEST_F(Hud, BuffIconsShowTheirTimeAndCloseTheirGaps) {
    // The id is what removeBuff() goes by later, while the icon number picks the picture, and 0
    // stands for a buff without one.
    const auto addBuff = [&](int id, uint16_t icon, float seconds, uint32_t count) {
        State* buff = State::initState();
        buff->setUId(UnitId(id));
        buff->iconId = icon;
        buff->timeLeft = seconds;
        buff->stackCount = count;
        user().addBuff(buff);
    };
    const auto labelsOf = [](BufferIcon* icon) {
        std::vector<std::string> texts;
        for (const test::Widget& widget : test::visibleWidgets(*icon))
            texts.push_back(widget.text);
        return texts;
    };
    addBuff(1, 1, 58.5f, 1);
    addBuff(2, 0, 10, 1);
    addBuff(3, 2, 10, 1);
    addBuff(4, 3, 130, 7);
    runFrames(1);
    auto icons = findAll<BufferIcon>();
    // Four buffs but three icons, as the second buff has icon number 0.
    ASSERT_EQ(icons.size(), 3u);
    // 58.5 seconds are rounded up to 59, and a single buff shows no count. The last icon gives its
    // count of 7 first and then the time: 130 seconds are two whole minutes.
    EXPECT_THAT(labelsOf(icons[0]), ElementsAre("59"));
    EXPECT_THAT(labelsOf(icons[2]), ElementsAre("7", "2"));
    saveScreenshot("hud_buffs");

    // Takes away the buff of the middle icon. The icon after it moves up to 20, the second place,
    // and the first stays. Of the pointers gathered above, the middle one must not be used from
    // here on.
    user().removeBuff(UnitId(3));
    ASSERT_EQ(findAll<BufferIcon>().size(), 2u);
    EXPECT_EQ(icons[2]->getPositionX(), 20);
}

// The time left is shown from a minute on in green whole minutes, under a minute in white seconds, and not
// at all once it has run out.
TEST_F(Hud, ABuffsTimeIsGivenInWhiteSecondsOrGreenMinutes) {
    // The seconds are rounded up before the minute is decided: 59.5 becomes 60 and so one green
    // minute, while 58.2 becomes 59 white seconds.
    const struct {
        float seconds;
        const char* shown; ///< Null where the time is hidden.
        engine::Color3 colour;
    } cases[] = {{59.5f, "1", {0, 255, 0}}, {58.2f, "59", {255, 255, 255}}, {-0.5f, nullptr, {}}};
    for (const auto& [seconds, shown, colour] : cases) {
        SCOPED_TRACE(seconds);
        const engine::Ref<State> buff(State::initState());
        buff->iconId = 1;
        buff->timeLeft = seconds;
        buff->stackCount = 1;
        const engine::Ref<BufferIcon> icon(BufferIcon::getBufferIcon(buff.get()));
        // The labels hang under the icon's single child and not under the icon, hence the second
        // step down. The first label is the count and the second the time.
        ASSERT_EQ(icon->getChildrenCount(), 1);
        const auto labels = childrenOf<engine::LabelTTF>(*icon->getChildren()[0]);
        ASSERT_EQ(labels.size(), 2u);
        const engine::LabelTTF& time = *labels[1];
        // Until its first frame the icon gives the plain count and the whole seconds.
        EXPECT_EQ(labels[0]->getString(), "1");
        // Here the seconds are cut, not rounded up: 59.5 gives 59, 58.2 gives 58 and -0.5 gives 0.
        // The first frame replaces them with the form from the table.
        EXPECT_EQ(time.getString(), std::to_string(int(seconds)));
        hud().addChild(icon);
        runFrames(1);
        // A count of 1 says nothing, so the first frame hides its label.
        EXPECT_FALSE(labels[0]->isVisible());
        EXPECT_EQ(time.isVisible(), shown != nullptr);
        if (shown) {
            EXPECT_EQ(time.getString(), shown);
            EXPECT_EQ(time.getColor(), colour);
        }
        icon->removeFromParent();
    }
}

// The hero block and the task and team panel keep their surfaces off the touches that none of their parts
// takes, also over layouts whose roots take touches.
TEST_F(Hud, TheBlocksSurfacesTakeNoTouchOverLayoutsThatGiveThem) {
    // Has to come before the blocks are created, because the layouts are read while they are
    // built.
    useContraryLayouts(test::Contrary::On);
    const engine::Ref<engine::Node> hero(TouchHeroIcon::create());
    const engine::Ref<engine::Node> side(TouchTaskTeam::create());
    for (const engine::Node* block : {hero.get(), side.get()}) {
        ASSERT_NE(block, nullptr);
        const auto surfaces = childrenOf<ui::UESurfaceNode>(*block);
        // With exactly one surface directly under each block, checking the first entry covers them
        // all.
        ASSERT_EQ(surfaces.size(), 1u);
        EXPECT_FALSE(surfaces[0]->isTouchEnable());
    }
}

// The portrait shows the hero's nation and gender; a leader's block carries the leader's mark from the start,
// and any member's block the button that leaves the team.
TEST_F(Hud, TheHeroBlockShowsWhoTheHeroIsAndInWhatTeam) {
    // Finds a named component inside one given block. A reference has to be returned in any case,
    // so after a miss the failure is recorded and the HUD stands in, letting the test run on.
    const auto inBlock = [&](engine::Node& block, const std::string& name) -> engine::Node& {
        for (qv_uiedit::UEComponent* node : findAll<qv_uiedit::UEComponent>()) {
            if (node->getName() == name && block.findChildRecursion(node))
                return *node;
        }
        ADD_FAILURE() << name;
        return hud();
    };
    const struct {
        uint8_t nation, gender;
        const char* picture;
    } portraits[] = {{1, 0, "zjm59"}, {1, 1, "zjm58"}, {2, 0, "zjm56"}, {2, 1, "zjm57"}};
    for (const auto& [nation, gender, picture] : portraits) {
        SCOPED_TRACE(picture);
        user().setNation(nation);
        user().setGender(gender);
        // A new block for each portrait, built after nation and gender are set, so that the
        // picture is chosen from them during creation.
        const engine::Ref<TouchHeroIcon> block(TouchHeroIcon::create());
        ASSERT_TRUE(block);
        hud().addChild(block);
        const engine::Node& frame = inBlock(*block, "touxiang");
        EXPECT_EQ(frame.getTag(), TouchHeroIcon::kPortraitTag);
        const auto pictures = childrenOf<engine::Sprite>(frame);
        ASSERT_EQ(pictures.size(), 1u);
        // Compares the textures themselves, which works because the same picture gives the same
        // texture on both sides.
        EXPECT_EQ(pictures[0]->getTexture(), hudSprite(picture)->getTexture());
        block->removeFromParent();
    }

    engine::Node& leave = inBlock(*hud().getTouchHeroIcon(), "tuizu");
    runFrames(1);
    EXPECT_FALSE(leave.isVisible());
    const uint32_t self = user().getRoleId();
    // The count of 2 has to match the members added by the loop below. The player's own id comes
    // first in the packet and is again that of the first member.
    sample::Packet party = sample::Packet(0xD028).u32(self).u16(2);
    for (const auto& [id, name] : {std::pair<uint32_t, const char*>{self, "Aldric"}, {7, "Mira"}})
        party.u32(id).string(name).u8(0).u8(1).u8(11).u16(30).string("Town").string("One").u8(0).u8(3);
    push(party);
    runFrames(1);
    EXPECT_TRUE(leave.isVisible());
    tap(leave);
    EXPECT_TRUE(server.received(0xD020));

    // Built after the team is known and looked at without running a frame, so the leader's mark
    // has to be set during creation and not by a later update.
    const engine::Ref<TouchHeroIcon> block(TouchHeroIcon::create());
    ASSERT_TRUE(block);
    hud().addChild(block);
    EXPECT_TRUE(inBlock(*block, "dz").isVisible());
    block->removeFromParent();
}

// The mark of a transformed hero stands in front of the buffs, which then begin after it.
TEST_F(Hud, TheBuffsMakeRoomForTheMarkOfATransformation) {
    TouchHeroIcon& hero = *hud().getTouchHeroIcon();
    // Other widgets have components of these names too.
    const auto inHero = [&](const std::string& name) -> engine::Node& {
        for (qv_uiedit::UEComponent* node : findAll<qv_uiedit::UEComponent>()) {
            if (node->getName() == name && hero.findChildRecursion(node))
                return *node;
        }
        ADD_FAILURE() << name;
        return hero;
    };
    State* buff = State::initState();
    buff->setUId(UnitId(1));
    buff->iconId = 1;
    user().addBuff(buff);
    // The buff is there only to give the row an icon. The row itself is then reached as the icon's
    // parent.
    ASSERT_EQ(findAll<BufferIcon>().size(), 1u);
    const engine::Node& row = *findAll<BufferIcon>()[0]->getParent();
    const engine::Node& mpBar = inHero("lan");
    engine::Node& mark = inHero("hs");
    // The row's height above is the same with and without the mark; only its indent changes.
    const float below = mpBar.getPositionY() + mpBar.getContentSize().height + 23;
    for (const bool transformed : {true, false}) {
        SCOPED_TRACE(transformed);
        // The mark is first put into the opposite state, so that updateName() has to set it in
        // both passes and cannot pass by leaving it alone.
        mark.setVisible(!transformed);
        user().setAvatar(transformed ? Player::kTransformed : 0);
        hero.updateName();
        EXPECT_EQ(mark.isVisible(), transformed);
        // Beside the mark the row begins 5 points after the mark's width, otherwise 20 points in
        // from the MP bar. The second pass checks that it moves back.
        const float indent = transformed ? mark.getContentSize().width + 5 : 20;
        EXPECT_EQ(row.getPosition(), Point(mpBar.getPositionX() + indent, below));
    }
    user().removeBuff(UnitId(1));
}

// A gathering's bar fills as it runs; it is filled to the end only when the gathering ran out, and breaks
// where it stood when the player walks off.
TEST_F(Hud, AGatheringsBarIsFilledOnlyWhenTheGatheringRanOut) {
    const auto bars = [] { return childrenOf<ChargeUI>(*hud().getTouchHeroIcon()); };
    const engine::Ref<InteractMetiral> herb(InteractMetiral::initInteractMetiral());
    // Two seconds in all, so after the first second the bar should stand near 50.
    herb->setInteractTime(2);
    for (const bool walkedOff : {true, false}) {
        SCOPED_TRACE(walkedOff);
        user().setGathering(herb.get());
        runFor(1);
        ASSERT_EQ(bars().size(), 1u);
        ChargeUI& bar = *bars()[0];
        EXPECT_EQ(bar.getType(), ChargeUI::kGathering);
        EXPECT_NEAR(bar.getPercentage(), 50, 8);
        if (walkedOff)
            user().setMoveData(dir::kLeft, true, 180);
        // After walking off a moment is enough to see the bar break. Otherwise 1.2 seconds cover
        // the one that is left of the gathering's two.
        runFor(walkedOff ? 0.05 : 1.2);
        user().setMoveData(dir::kLeft, false, 180);
        // A bar that has ended stays a while before it removes itself, and its final percentage
        // can be read only during that time.
        EXPECT_TRUE(bar.isFinishing());
        EXPECT_EQ(bar.getPercentage() == 100, !walkedOff);
        // The old bar has to be gone before the next pass, which expects to find exactly one.
        ASSERT_TRUE(runUntil([&] { return bars().empty(); }, 3));
    }
}

TEST_F(Hud, AChannelsBarRunsDownAndGoesWhenItEnds) {
    const auto bars = [] { return childrenOf<ChargeUI>(*hud().getTouchHeroIcon()); };
    user().resetChannelTime(2);
    runFor(1);
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_NEAR(bars()[0]->getPercentage(), 50, 8);
    // Cancelling ends the channel early, about halfway. One frame later the bar is on its way out
    // but still a child of the block, so the first entry can be read.
    user().cancelSkill();
    runFrames(1);
    EXPECT_TRUE(bars()[0]->isFinishing());
    EXPECT_TRUE(runUntil([&] { return bars().empty(); }, 5));
}

// A wind-up's bar is filled to the end only when the wind-up ran out; a cut one breaks where it stood. While
// a channel runs, a wind-up gets no bar of its own.
TEST_F(Hud, ACastsBarIsFilledOnlyWhenTheCastRanToItsEnd) {
    const auto bars = [] { return childrenOf<ChargeUI>(*hud().getTouchHeroIcon()); };
    SkillDisplay windUp;
    windUp.chargeTime = 10;
    windUp.fireMode = SkillDisplay::kCastPose;
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut);
        user().doSkill(windUp, 1, nullptr);
        runFor(0.5);
        ASSERT_EQ(bars().size(), 1u);
        ChargeUI& bar = *bars()[0];
        // 38 percent after half a second puts the whole wind-up at about 1.3 seconds. The further
        // second below is therefore enough for the uncut one to run out.
        EXPECT_NEAR(bar.getPercentage(), 38, 5);
        if (cut)
            user().cancelSkill();
        runFor(cut ? 0.05 : 1);
        EXPECT_TRUE(bar.isFinishing());
        EXPECT_EQ(bar.getPercentage() == 100, !cut);
        ASSERT_TRUE(runUntil([&] { return bars().empty(); }, 3));
    }

    user().doSkill(windUp, 1, nullptr);
    // The channel starts before any frame has run since the cast, so the wind-up never had a
    // moment of its own in which to get a bar.
    user().resetChannelTime(2);
    runFor(0.5);
    EXPECT_TRUE(bars().empty());
    // Ends what is still running, so that neither the cast nor the channel goes on past the test.
    user().cancelSkill();
}

// The hero stands off the whole points, so that the gauge's place is seen to be cut to them.
TEST_F(Hud, ASoulCatchesGaugeStandsOverTheHeroAndTheBarsWhereTheyAreSent) {
    user().setPosition(user().getPosition() + Point(0.75f, 0.75f));
    // The player's place in the world less the camera's gives the place on the screen, which is
    // where the gauge is put.
    const Point feet = user().getPosition() - world().getMap()->getMap()->getCurrentLayer()->getMapCamera();
    const engine::Ref<ChargeUI> gauge = ChargeUI::getChargeUI(1, 2, ChargeUI::kSoulCatch, "");
    // The 1 and 2 passed in are not used for this type. Feet at (200.75, 100.75) would give (200,
    // 130): cut first, then raised by 30. The cast's bar below takes 1 and 2 as they are.
    EXPECT_EQ(gauge->getPosition(), Point(std::trunc(feet.x), std::trunc(feet.y) + 30));
    const engine::Ref<ChargeUI> bar = ChargeUI::getChargeUI(1, 2, ChargeUI::kCast, "");
    EXPECT_EQ(bar->getPosition(), Point(1, 2));
}

TEST_F(Hud, TheChatTickerKeepsTheLatestLinesAndMarksPrivateOnes) {
    TouchChat& chat = *hud().getTouchChat();
    const auto lines = [&] { return childrenOf<TextShow>(chat).at(0)->displayedText(); };
    const auto say = [&](uint32_t channel, const std::string& words, uint8_t nation) {
        push(test::Packet(0x8004).u32(channel).u32(77).u8(0).string("Bo").string(words).u8(nation).u8(0).u8(
            0));
    };
    const engine::Node& button = *chat.getChildByTag(TouchChat::kChatButtonTag);

    // The player's own nation decides the tags: the speaker from nation 2 gets a nation tag in
    // front of the name, the one from nation 1 does not.
    userData().nation = 1;
    say(CHAT_CHANNEL_TEAM, "first", 1);
    say(CHAT_CHANNEL_GUILD, "second", 2);
    EXPECT_THAT(lines(), HasSubstr("<Team>Bo:first\n<Guild><Crimson>Bo:second"));
    EXPECT_EQ(button.getChildByTag(TouchChat::kPrivateTipTag), nullptr);

    say(CHAT_CHANNEL_PRIVATE, "psst", 1);
    // Counted with the mark already there, so that the second private line can be shown to add no
    // second mark.
    const int withTip = button.getChildrenCount();
    say(CHAT_CHANNEL_PRIVATE, "hey", 1);
    EXPECT_NE(button.getChildByTag(TouchChat::kPrivateTipTag), nullptr);
    EXPECT_EQ(button.getChildrenCount(), withTip);
    // The lone bracket opens a tag that never ends. It is dropped, the words before it are kept,
    // and the line after it must still come out whole.
    chat.addMessage("broken <", rgb::kGreen);
    chat.addMessage("whole", rgb::kGreen);
    EXPECT_THAT(lines(), HasSubstr("<Private>Bo to You, quietly:hey\nbroken\nwhole"));
    EXPECT_THAT(lines(), Not(HasSubstr("first")));
    chat.showPrivateTip(false);
    EXPECT_EQ(button.getChildByTag(TouchChat::kPrivateTipTag), nullptr);
}

TEST_F(Hud, TheChatTickerShowsAVoiceClipAsItsFaceAndALineOfItsOwnInItsColour) {
    TouchChat& chat = *hud().getTouchChat();
    const qv::TextLayer& layer = *childrenOf<TextShow>(chat).at(0)->getLayer();
    // Looks up the style where the words begin. Words that are not shown give the default
    // attributes and not an error.
    const auto styleOf = [&](const std::u32string& words) {
        const size_t at = layer.getText().toWString().find(words);
        return at == std::u32string::npos ? qv::TextAttribute() : layer.getText().attributeAt(at);
    };
    // The face is an image attribute on a character, so it does not turn up in the plain text and
    // every character has to be asked.
    const auto showsFace = [&] {
        const qv::AttributedString& text = layer.getText();
        for (size_t i = 0; i < text.length(); ++i) {
            if (text.attributeAt(i).img == "face/mu330.png")
                return true;
        }
        return false;
    };

    CHAT_MESSAGE spoken = ChatData::getBaseMessage();
    spoken.channel = CHAT_CHANNEL_TEAM;
    spoken.content = "spoken words";
    chat.newMessage(&spoken);
    EXPECT_FALSE(showsFace());
    // The same message object is changed and sent again. The earlier line must still read as
    // before, so the ticker may not depend on the caller's object after newMessage().
    spoken.content = "recorded words";
    spoken.voiceFileName = "clip";
    spoken.voiceSeconds = "3";
    chat.newMessage(&spoken);
    EXPECT_TRUE(showsFace());
    EXPECT_THAT(layer.getText().toString(), HasSubstr("spoken words"));
    EXPECT_THAT(layer.getText().toString(), Not(HasSubstr("recorded words")));

    chat.addMessage("all quiet", rgb::kGreen);
    // The mask drops the alpha part, so only red, green and blue are compared.
    EXPECT_EQ(styleOf(U"all quiet").color.toARGB() & 0xFFFFFF, 0x00FF00u);
}

TEST_F(Hud, TheChatButtonOpensThePrivateTabOnlyUntilTheChatRoomHasClosed) {
    // One whole visit: opens the chat room, notes its tab and closes it again. The closing matters
    // as much as the opening, since it is what ends the private turn. Gives -1 if no room opened.
    const auto chatRoomTab = [&] {
        tap(*hud().getTouchChat()->getChildByTag(TouchChat::kChatButtonTag));
        runFrames(2);
        ChatRoomUI* room = ChatRoomUI::getInstance();
        const int tab = room ? room->filterTab() : -1;
        pressBack();
        runFrames(2);
        return tab;
    };
    const auto whisper = [&] {
        push(test::Packet(0x8004)
                 .u32(CHAT_CHANNEL_PRIVATE)
                 .u32(77)
                 .u8(0)
                 .string("Bo")
                 .string("psst")
                 .u8(1)
                 .u8(0)
                 .u8(0));
    };
    // Without the effect nothing marks the whisper, and the closed chat room still ends the private turn.
    loseFile("liaotian/output/effect.xml");
    whisper();
    // The mark's absence is checked first, so the private tab below is known to be chosen without
    // it. That choice is kept apart from the effect on the button.
    EXPECT_EQ(hud()
                  .getTouchChat()
                  ->getChildByTag(TouchChat::kChatButtonTag)
                  ->getChildByTag(TouchChat::kPrivateTipTag),
              nullptr);
    EXPECT_EQ(chatRoomTab(), ChatRoomUI::kPrivate);
    EXPECT_EQ(chatRoomTab(), ChatRoomUI::kLocalArea);

    restoreFile("liaotian/output/effect.xml");
    // The same course with the effect loaded, to show that both ways lead to the same tabs.
    whisper();
    EXPECT_EQ(chatRoomTab(), ChatRoomUI::kPrivate);
    EXPECT_EQ(chatRoomTab(), ChatRoomUI::kLocalArea);
}

using HudWithoutWorld = test::OnBareStage;

TEST_F(HudWithoutWorld, IsNotBuilt) {
    // init() is called by hand here, so that its refusal shows as a result.
    const engine::Ref<MainUI> hud(MainUI::node());
    EXPECT_FALSE(hud->init());
}

TEST_F(Hud, TheDungeonButtonIsRingedWhileTheGuildDungeonIsOpen) {
    userData().setOpenLegionUndercity(6);
    // Travelling to the same map builds the HUD anew, with the dungeon already open, so the ring
    // has to come from the building and not from a later message.
    travelTo(userData().mapId, {30, 22});
    const engine::Node& button = *hud().getMenuButton(MainUI::kDungeonButton);
    EXPECT_NE(button.getChildByTag(MainUI::kRingTag), nullptr);

    userData().mapKind = MapKind::Caravan;
    tap(button);
    // On a caravan map the button still sets the list's mode but also gives a warning.
    EXPECT_EQ(userData().undercityListMode, 4);
    EXPECT_NE(warningLine(), "");

    // One second more than the 6 that were set, so the countdown has to have reached zero, stopped
    // there and taken the ring away.
    runFor(7);
    EXPECT_EQ(userData().getOpenLegionUndercity(), 0);
    EXPECT_EQ(button.getChildByTag(MainUI::kRingTag), nullptr);

    // A late tick takes whole seconds off what is left, rounding towards zero.
    userData().setOpenLegionUndercity(10);
    hud().showUndercityIconAnim(true);
    hud().updateLegionUnderCityTime(1.02f);
    // 10 less 1.02 is 8.98, which is cut to 8 and not rounded to 9. Time is still left, so the
    // ring stays.
    EXPECT_EQ(userData().getOpenLegionUndercity(), 8);
    EXPECT_NE(button.getChildByTag(MainUI::kRingTag), nullptr);
}

TEST_F(Hud, WhatItsPadAndDungeonButtonAreIsChosenByTheKindOfMapThatItIsBuiltOn) {
    using enum FunctionMenu::Entry;
    const struct {
        MapKind kind;
        bool towerOfFate;
        bool snowPad;
        std::vector<int32_t> dungeonMenu; ///< Empty where the button opens the dungeon screen.
    } cases[] = {
        {MapKind::OpenWorld, false, false, {}},
        {MapKind::SnowBattle, false, true, {}},
        {MapKind::Dungeon, false, false, {kFriendList, kTeamList, kLeaveDungeon}},
        {MapKind::Dungeon, true, false, {kLeaveDungeon}},
        {MapKind::LegionDungeon, false, false, {kLeaveDungeon}},
    };
    for (const auto& [kind, towerOfFate, snowPad, dungeonMenu] : cases) {
        SCOPED_TRACE(int(kind));
        // The kind is changed on the server's side, so that the client learns of it by travelling,
        // as it would in play.
        server.with([kind](sample::Realm& realm) {
            realm.state<sample::World>().regions.at(sample::kTown).info.kind = uint8_t(kind);
        });
        // Everything that the HUD may clear is filled before each journey. What is found
        // afterwards then shows what was cleared for this kind of map, not what was never set.
        userData().soulTip = true;
        userData().setChallengeButton(true);
        userData().challengeMissions.resize(1);
        userData().setShowLiftCount(true);
        userData().setOpenLegionUndercity(0);
        travelTo(sample::kTown, {30, 22});
        ASSERT_EQ(userData().mapKind, kind);
        // Set after the journey, because the notes belong to the world that was just entered. It
        // still counts, as the menu's entries are chosen when the button is tapped.
        GameWorld::current()->notes().inTowerOfFate = towerOfFate;

        EXPECT_EQ(dynamic_cast<SBRightPad*>(hud().getRightPad()) != nullptr, snowPad);
        // The soul feature is open everywhere here, but the snow battle has no use for its button.
        EXPECT_EQ(hud().getSoulButton()->isVisible(), !snowPad);
        // Only a dungeon keeps its challenge state.
        EXPECT_EQ(userData().getChallengeButton(), kind == MapKind::Dungeon);
        EXPECT_EQ(userData().challengeMissions.size(), kind == MapKind::Dungeon ? 1u : 0u);
        EXPECT_EQ(userData().getShowLiftCount(), kind == MapKind::Dungeon);

        tap(*hud().getMenuButton(MainUI::kDungeonButton));
        runFrames(2);
        const FunctionMenu* menu = findNode<FunctionMenu>();
        if (dungeonMenu.empty()) {
            EXPECT_EQ(menu, nullptr);
        } else {
            ASSERT_NE(menu, nullptr);
            std::vector<int32_t> ids;
            // The order of the entries is checked too, not only which ones there are.
            for (const FunctionMenuItem& item : menu->items())
                ids.push_back(item.id);
            EXPECT_EQ(ids, dungeonMenu);
        }
        // An open menu or dungeon screen would otherwise still be there when the next case travels
        // and looks for its own.
        closeScreens();
        runFrames(2);
    }
}

TEST_F(Hud, TheLockedDungeonsNoticeOnlyCloses) {
    // Gives null both when there is no holder and when the holder shows nothing, so it can also be
    // asked after the box has closed.
    const auto shownBox = [] {
        const PopUpNode* holder = PopUpNode::getInstance();
        return holder ? holder->getShownPopUp() : nullptr;
    };
    user().setLevel(3);
    tap(*hud().getMenuButton(MainUI::kDungeonButton));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("not open to you yet"));
    EXPECT_EQ(shownBox()->getActionListener(), &hud());
    // The cancel button may be missing or merely not shown; both count as a box that can only be
    // confirmed.
    EXPECT_FALSE(shownBox()->getCancelButton() && shownBox()->getCancelButton()->isVisible());
    confirm();
    runFrames(2);
    EXPECT_EQ(shownBox(), nullptr);
    // The HUD is the box's listener, so confirming comes back to it. It must neither open a screen
    // nor warn in answer.
    EXPECT_TRUE(mainScreenStack()->menuEmpty());
    EXPECT_TRUE(warningLine().empty());
}

TEST_F(Hud, ComingBackFromTheMainMenuShowsTheButtonOfTheAutoFightStateThen) {
    // Searched anew on each call and only inside the hero block. The cast on the last return gives
    // both returns the same type, which the lambda needs.
    const auto heroFigures = [this] {
        for (qv_uiedit::UEComponent* node : findAll<qv_uiedit::UEComponent>()) {
            if (node->getName() == "nk1" && hud().getTouchHeroIcon()->findChildRecursion(node))
                return node;
        }
        return static_cast<qv_uiedit::UEComponent*>(nullptr);
    };
    ASSERT_TRUE(heroFigures());
    // The argument tells whether the widgets are shown: false puts them away, true brings them
    // back.
    hud().hideMenuUI(false);
    EXPECT_FALSE(heroFigures()->isVisible());
    for (const int button :
         {MainUI::kRewardButton, MainUI::kDungeonButton, MainUI::kAutoFightButton, MainUI::kStopFightButton})
        EXPECT_FALSE(hud().getMenuButton(button)->isVisible()) << button;
    EXPECT_FALSE(hud().getTouchWheel()->isVisible());
    EXPECT_FALSE(hud().getChildByTag(MainUI::kSidePanelTag)->isVisible());

    // The state changes while the buttons are away, so hideMenuUI(true) has to ask for it then.
    // Bringing back what was visible before would show the start button during a running fight.
    userData().onHookActionStart(false);
    hud().hideMenuUI(true);
    EXPECT_TRUE(hud().getMenuButton(MainUI::kStopFightButton)->isVisible());
    EXPECT_FALSE(hud().getMenuButton(MainUI::kAutoFightButton)->isVisible());
    EXPECT_TRUE(hud().getMenuButton(MainUI::kRewardButton)->isVisible());
    EXPECT_TRUE(hud().getTouchWheel()->isVisible());
    EXPECT_TRUE(heroFigures()->isVisible());
    userData().onHookActionStop(false);
}

} // namespace
} // namespace quivane
