/*
 * Drives the runtime screens through simulated touches and checks who is told, in which order, and
 * what is drawn. A test usually opens a screen from a small layout text, sends touches at
 * positions on the display, and compares what the fixture's recorder "heard" wrote down. In
 * "heard", calls holds the full trace and names holds the controls reported by name, so a check
 * that covers one step alone must empty them first. The decoder is shared by the screens of a
 * test: global listeners, blocked names and the anchor flag set on it affect screens beyond the
 * one at hand. The later tests use the same fixture for single controls, such as scroll panes,
 * toggle groups, shaped pictures and canvases built in code.
 */
#include "engine/sprite/ColorLayer.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/UEMapNode.h"
#include "tests/quivanelab/uiedit/ScreenFixture.h"

namespace test {
namespace {

using namespace testing;
using qv_uiedit::UEComponent;
using ui::UESurfaceNode;

using UESurfaceNodeTest = ScreenFixture;

// Three stages on one button: a normal tap, a tap with touches turned off, and a press during
// which all touch is disabled by force. The trace of each stage shows which of the receivers drops
// out.
TEST_F(UESurfaceNodeTest, APressReachesTheGlobalListenerTheScreenAndTheEventInThatOrder) {
    struct Observer final : ui::UEDecodeListener {
        explicit Observer(std::vector<std::string>& calls) : calls(calls) {}
        void onCreateSurface(UESurfaceNode*) override { calls.push_back("opened"); }
        void onTouchFromUEDecode(UESurfaceNode*, UEComponent*) override { calls.push_back("global"); }
        void onDestorySurface(UESurfaceNode*) override { calls.push_back("gone"); }
        std::vector<std::string>& calls;
    } observer(heard.calls);
    // Added before the screen opens, or "opened" would be missing from the first trace.
    decoder().addGlobalListener(&observer);
    UESurfaceNode* surface = open(component("Button", "ok"));
    surface->getUEButton("ok")->touchEvent += [&](UEComponent*) { heard.calls.push_back("event"); };
    tap({25, 25});
    // Exchanging the trace for an empty one makes the next check cover its own step alone.
    EXPECT_THAT(std::exchange(heard.calls, {}),
                ElementsAre("opened", "began ok", "global", "surface ok", "name ok", "event"));

    // With touches off, the listeners still hear the whole tap, and just the control's own event
    // is left out.
    surface->setTouchEnable(false);
    tap({25, 25});
    EXPECT_THAT(std::exchange(heard.calls, {}), ElementsAre("began ok", "global", "surface ok", "name ok"));

    surface->setTouchEnable(true);
    touchDown({25, 25});
    // Set while the button is held. The lifting then tells no listener but still fires the event
    // of the press already begun, and the following tap leaves no trace at all.
    surface->setforceDisableAllTouch(true);
    touchUp({25, 25});
    tap({25, 25});
    close(surface);
    EXPECT_THAT(heard.calls, ElementsAre("began ok", "event", "gone"));
}

TEST_F(UESurfaceNodeTest, LeavingAControlCancelsThePressOfAllButLabelsAndCheckBoxes) {
    // The flag says whether a press still counts when the finger is lifted outside the control. A
    // check box counts because it has already reported when the finger came down.
    const std::pair<const char*, bool> kCases[] = {{"Button", false}, {"ToggleButton", false},
                                                   {"Canvas", false}, {"ImageBox", false},
                                                   {"Label", true},   {"CheckBox", true}};
    for (const auto& [kind, counts] : kCases) {
        SCOPED_TRACE(kind);
        UESurfaceNode* surface = open(component(kind, "it"));
        // Enabled by hand so that the kinds in the table all take touches, whatever their layout
        // or default says.
        surface->getUENode("it")->setEnable(true);
        drag({25, 25}, {200, 25});
        EXPECT_THAT(std::exchange(heard.names, {}), SizeIs(counts ? 1 : 0));
        // Kinds that are no UEButton give null here and skip the check of the pressed state.
        if (auto* button = dynamic_cast<qv_uiedit::UEButton*>(surface->getUENode("it"))) {
            EXPECT_FALSE(button->isTouchPressed()) << "released once the finger left it";
        }
        // A plain tap afterwards proves that the cancelled press left the control usable.
        tap({25, 25});
        EXPECT_THAT(std::exchange(heard.names, {}), ElementsAre("it"));
        close(surface);
    }
}

TEST_F(UESurfaceNodeTest, ACheckBoxFlipsAsTheFingerComesDownWhereverItIsLifted) {
    auto* box = open(component("CheckBox", "agree"))->getUECheckBox("agree");
    int events = 0;
    box->touchEvent += [&](UEComponent*) { ++events; };
    touchDown({25, 25});
    EXPECT_TRUE(box->getIsChecked());
    // The name is already there before any lifting, so the report belongs to the finger coming
    // down.
    EXPECT_THAT(heard.names, ElementsAre("agree"));
    // Going from 25 to 200 leaves the box, and neither the move nor the lifting out there takes
    // the flip back.
    touchMove({200, 25});
    touchUp({200, 25});
    EXPECT_TRUE(box->getIsChecked());
    touchDown({25, 25});
    EXPECT_FALSE(box->getIsChecked());
    touchUp({25, 25});
    EXPECT_FALSE(box->getIsChecked());
    // Two presses give two reports, one for each coming down; the two liftings add none.
    EXPECT_THAT(heard.names, ElementsAre("agree", "agree"));
    EXPECT_EQ(events, 0) << "its listeners hear of it, but its event never fires";
}

TEST_F(UESurfaceNodeTest, EachKindReportsTheTouchesItsListenersHearOf) {
    // Writes down the phases of a touch. The using-declaration keeps the base's other overloads of
    // onTouchFromUEComp visible, which the override would otherwise hide.
    struct Phases final : ui::UECompTouchListener {
        using UECompTouchListener::onTouchFromUEComp;
        void onTouchBeganFromUEComp(UESurfaceNode*, UEComponent*) override { calls.push_back("began"); }
        void onTouchMovedFromUEComp(UESurfaceNode*, UEComponent*, const qv::TouchEvent*) override {
            calls.push_back("moved");
        }
        void onTouchFromUEComp(UESurfaceNode*, UEComponent*) override { calls.push_back("ended"); }
        std::vector<std::string> calls;
    };
    using Calls = std::vector<std::string>;
    // One kind of control, the phases its listener should hear in order, and whether its
    // touchEvent fires while the screen takes touches.
    struct Case {
        const char* kind;
        Calls calls;
        bool fires;
    };
    // The kinds differ in how much they tell: buttons report all three phases, canvases and image
    // boxes leave out the beginning, and a gauge stays silent. The check box is the one kind that
    // reports an end without firing an event.
    const Case kCases[] = {{"Button", {"began", "moved", "ended"}, true},
                           {"ToggleButton", {"began", "moved", "ended"}, true},
                           {"Canvas", {"moved", "ended"}, true},
                           {"ImageBox", {"moved", "ended"}, true},
                           {"Label", {"ended"}, true},
                           {"FileNode", {"ended"}, true},
                           {"CheckBox", {"ended"}, false},
                           {"Gauge", {}, false}};
    for (const auto& [kind, calls, fires] : kCases) {
        SCOPED_TRACE(kind);
        UESurfaceNode* surface = open(component(kind, "it"));
        UEComponent* it = surface->getUENode("it");
        it->setEnable(true);
        int events = 0;
        it->touchEvent += [&](UEComponent*) { ++events; };
        // Made anew for each kind. The screen that was given its address is closed at the end of
        // the same round, while the listener still exists.
        Phases phases;
        surface->setTouchListener(&phases);
        // A screen that takes no touches still hears of them, but fires no events.
        for (const bool touchEnabled : {true, false}) {
            surface->setTouchEnable(touchEnabled);
            // The finger goes from 20 to 30 and so stays on the control; otherwise the touch would
            // be cancelled and no end reported.
            touchDown({20, 25});
            touchMove({30, 25});
            touchUp({30, 25});
            EXPECT_EQ(std::exchange(phases.calls, {}), calls);
            // The conditional binds last, so this reads as (fires && touchEnabled) ? 1 : 0.
            EXPECT_EQ(std::exchange(events, 0), fires && touchEnabled ? 1 : 0);
        }
        close(surface);
    }
}

TEST_F(UESurfaceNodeTest, LeavingAControlInsideAScrollPaneCancelsItsTouchOnce) {
    // Counts the forced cancels and then passes them on to the base, so that the canvas still does
    // its own part of the cancelling.
    struct Canvas final : ui::UEPCanvas {
        void onNodeTouchForceCancel() override {
            ++cancels;
            UEPCanvas::onNodeTouchForceCancel();
        }
        int cancels = 0;
    };
    // Adds the moves to the trace of the ordinary recorder, which goes on noting the names of
    // finished touches.
    struct Moves final : ScreenRecorder {
        void onTouchMovedFromUEComp(UESurfaceNode*, UEComponent* component, const qv::TouchEvent*) override {
            calls.push_back("moved " + component->getName());
        }
    } moves;
    UESurfaceNode* surface = open(component("ScrollPan", "pane", 0, "EnableScrollV='true'"));
    surface->setTouchListener(&moves);
    // The pane is 200 wide and the canvas in it 50, so the positions 55 and 65 below are off the
    // canvas but still on the pane.
    surface->getUEScrollPan("pane")->setSize(200, 200);
    auto* canvas = engine::create<Canvas>();
    canvas->changeName("item");
    canvas->setSize(50, 50);
    canvas->setEnable(true);
    // A canvas made in code belongs to no screen by itself; without this binding the listener
    // would hear nothing from it, and the check for the move would fail.
    canvas->setMySurface(surface);
    surface->getUEScrollPan("pane")->addComponent(canvas);
    runFrame();

    // Across, which the pane does not scroll: the finger leaves the canvas before the pane takes it over.
    touchDown({45, 25});
    // The step from 45 to 55 crosses the canvas's right edge at 50 and brings the one report and
    // the one cancel. The step to 65 and the lifting find the touch already cancelled, so they add
    // neither.
    touchMove({55, 25});
    touchMove({65, 25});
    touchUp({65, 25});
    EXPECT_EQ(canvas->cancels, 1);
    EXPECT_THAT(moves.calls, ElementsAre("moved item")) << "told of the move that left it, and of no end";
    EXPECT_THAT(moves.names, IsEmpty());
}

// The upper screen is empty, yet it keeps the tap at 125 from the button that spans 100 to 150 on
// the screen below.
TEST_F(UESurfaceNodeTest, IsModalUntilItsTouchesAreTurnedOff) {
    open(component("Button", "below", 100));
    UESurfaceNode* top = open("");
    tap({125, 25});
    EXPECT_THAT(heard.names, IsEmpty());
    top->setTouchEnable(false);
    tap({125, 25});
    EXPECT_THAT(heard.names, ElementsAre("below"));
}

TEST_F(UESurfaceNodeTest, ATouchOnTheRootFiresItsEventAndReachesNoListener) {
    UESurfaceNode* surface = open("");
    int events = 0;
    // The root is a component like the others and has its own touchEvent, though a tap on it
    // leaves the recorder's trace empty.
    surface->getMainRoot()->touchEvent += [&](UEComponent*) { ++events; };
    tap({25, 25});
    EXPECT_EQ(events, 1);
    EXPECT_THAT(heard.calls, IsEmpty());
}

TEST_F(UESurfaceNodeTest, AListenerSetByTheScreensIdHearsThatScreen) {
    UESurfaceNode* surface = open(component("Button", "ok"));
    ScreenRecorder other;
    decoder().setTouchListener(surface->getId(), &other);
    // A listener set under another id must have no effect on this screen. The empty trace at the
    // end also shows that "other" took the place of the recorder as this screen's listener instead
    // of joining it.
    decoder().setTouchListener(surface->getId() + 1, &heard);
    tap({25, 25});
    EXPECT_THAT(other.names, ElementsAre("ok"));
    EXPECT_THAT(heard.calls, IsEmpty());
}

// The slot spans 200 to 250, so a drop at 225 hits it and one at 400, 200 hits nothing.
TEST_F(UESurfaceNodeTest, ADropIsToldAsTargetThenDragged) {
    UESurfaceNode* surface = open(component("Canvas", "item") + component("Canvas", "slot", 200));
    surface->getUECanvas("item")->setEnableDragDrop(true);
    surface->getUECanvas("slot")->setEnableAcceptDragDrop(true);
    drag({25, 25}, {225, 25});
    // Starts from 25, 25 again and still picks up the item, so the first drop did not carry the
    // item over to the slot.
    drag({25, 25}, {400, 200});
    EXPECT_THAT(heard.calls, ElementsAre("drag item", "item onto slot", "drag item", "item onto nothing"));
}

TEST_F(UESurfaceNodeTest, AScreenMayTakeItselfDownFromItsOwnHandler) {
    // Both the node that holds the screen and the listener of that screen, so its handler can
    // remove the very tree the touch is passing through.
    struct Window final : engine::Node, ui::UECompTouchListener {
        using UECompTouchListener::onTouchFromUEComp;
        void onTouchFromUEComp(UESurfaceNode*, UEComponent*) override {
            removeFromParent();
            // The count is raised after the removal, so the handler needs the window to stay alive
            // until it returns.
            ++touches;
        }
        int touches = 0;
    };
    // The kinds take the screen down at different moments: a check box reports as the finger comes
    // down, so its screen is already gone when the finger lifts, while the buttons report at the
    // lifting.
    for (const char* kind : {"Button", "ToggleButton", "CheckBox"}) {
        SCOPED_TRACE(kind);
        UESurfaceNode* surface = open(component(kind, "close"));
        auto* window = engine::create<Window>();
        holder->addChild(window);
        // As a child of the window, the screen goes when the window is removed.
        window->addChild(surface);
        surface->setTouchListener(window);
        surface->getUENode("close")->touchEvent += [window](UEComponent*) { ++window->touches; };
        runFrame();
        tap({25, 25});
        EXPECT_THAT(decoder().getAllSurface(), IsEmpty());
    }
}

TEST_F(UESurfaceNodeTest, AScreenOpenedInPlaceOfOneATouchTookDownGetsNoneOfItsEvents) {
    struct Window final : engine::Node, ui::UECompTouchListener {
        using UECompTouchListener::onTouchFromUEComp;
        void onTouchFromUEComp(UESurfaceNode*, UEComponent*) override {
            // Copied before the removal, because openNext is a member of the window and may go
            // with it. The copy can be run whether or not the window still exists.
            const std::function<void()> next = openNext;
            removeFromParent();
            next();
        }
        std::function<void()> openNext;
    };
    // Packed before the tap, since the handler loads this file in the middle of the touch.
    pack("next.gui.xml", root(""));
    UESurfaceNode* surface = open(component("Button", "close"));
    auto* window = engine::create<Window>();
    holder->addChild(window);
    window->addChild(surface);
    surface->setTouchListener(window);
    UESurfaceNode* next = nullptr;
    // Also stores the new screen in the local pointer, which tells the checks below that the
    // handler ran and which screen should remain.
    window->openNext = [&] { holder->addChild(next = decoder().createFromFile("next.gui.xml")); };
    int events = 0;
    surface->getUENode("close")->touchEvent += [&](UEComponent*) { ++events; };
    runFrame();
    tap({25, 25});
    ASSERT_NE(next, nullptr);
    // The listener took the screen down before the control's event was due, so the event of the
    // removed button is dropped as well.
    EXPECT_EQ(events, 0);
    runFrame();
    EXPECT_THAT(decoder().getAllSurface(), ElementsAre(next));
}

TEST_F(UESurfaceNodeTest, TheGlobalListenersAreToldInTheOrderOfTheirAddressesAndOnceEach) {
    struct Observer final : ui::UEDecodeListener {
        void onCreateSurface(UESurfaceNode*) override {}
        void onTouchFromUEDecode(UESurfaceNode*, UEComponent*) override { calls->push_back(number); }
        void onDestorySurface(UESurfaceNode*) override {}
        std::vector<int>* calls = nullptr;
        int number = 0;
    };
    std::vector<int> calls;
    // Elements of one array lie at rising addresses, which makes observers[0] the one to be told
    // first.
    Observer observers[2];
    // Added as 1, 0, 1: the result 0, 1 shows that neither the order of adding nor the second
    // adding of observer 1 matters.
    for (int number : {1, 0, 1}) {
        observers[number].calls = &calls;
        observers[number].number = number;
        decoder().addGlobalListener(&observers[number]);
    }
    open(component("Button", "ok"));
    tap({25, 25});
    EXPECT_THAT(calls, ElementsAre(0, 1));
    // The decoder was given plain addresses, so both are taken out before the array goes out of
    // scope.
    decoder().removeGlobalListener(&observers[0]);
    decoder().removeGlobalListener(&observers[1]);
}

TEST_F(UESurfaceNodeTest, BlockedNamesOnlyReachTheirCallBack) {
    UESurfaceNode* surface =
        open(component("Button", "ok") + component("Canvas", "area", 100) + component("Label", "note", 200));
    // The target of the call-back is an ordinary object with a member function; it need not be a
    // node or a listener.
    struct Entry {
        std::vector<engine::Node*> nodes;
        void hear(engine::Node* node) { nodes.push_back(node); }
    } entry;
    EXPECT_FALSE(decoder().hasDisabledListener());
    decoder().setDisabledEntryFun(&entry, &Entry::hear);
    EXPECT_TRUE(decoder().hasDisabledListener());
    const std::vector<engine::Node*>& blocked = entry.nodes;
    surface->getUENode("note")->setEnable(true);
    int events = 0;
    surface->getUENode("ok")->touchEvent += [&](UEComponent*) { ++events; };
    decoder().addDisableTouchName("ok");
    decoder().addDisableTouchName("area");
    decoder().addDisableTouchName("note");
    // Down and up are sent apart so that the pressed state can be read in between: a blocked
    // button is not even shown as pressed.
    touchDown({25, 25});
    EXPECT_FALSE(surface->getUEButton("ok")->isTouchPressed());
    touchUp({25, 25});
    tap({125, 25});
    tap({225, 25});
    // The button and the canvas are silenced, but the label reports as usual although its name is
    // listed too.
    EXPECT_THAT(heard.calls, ElementsAre("surface note", "name note"));
    EXPECT_EQ(events, 0);
    heard.calls.clear();
    heard.names.clear();

    // A screen opened after the names were listed does not check them.
    UESurfaceNode* later = open(component("Button", "ok", 300));
    tap({325, 25});
    EXPECT_THAT(heard.names, ElementsAre("ok"));
    close(later);
    heard.names.clear();

    // A button whose name is listed while it is held stops at the finger's lifting, pressed as it was.
    decoder().removeDisableTouchName("ok");
    auto* button = surface->getUEButton("ok");
    touchDown({25, 25});
    EXPECT_TRUE(button->isTouchPressed());
    decoder().addDisableTouchName("ok");
    touchUp({25, 25});
    EXPECT_TRUE(button->isTouchPressed());
    EXPECT_THAT(heard.names, IsEmpty());

    // Once the name is off the list, the next full tap reports normally and also clears the
    // pressed state left over from the interrupted press.
    decoder().removeDisableTouchName("ok");
    tap({25, 25});
    EXPECT_FALSE(button->isTouchPressed());
    EXPECT_THAT(heard.names, ElementsAre("ok"));
    EXPECT_EQ(events, 1);
    // Three calls in all: one for the blocked tap on the button, though it had a down and an up,
    // one for the canvas, and one for the lifting that was blocked halfway. The label and the
    // later screen add none.
    EXPECT_THAT(blocked, ElementsAre(surface->getUENode("ok"), surface->getUENode("area"), button));
}

TEST_F(UESurfaceNodeTest, TheOpenScreensCheckBlockedNamesUntilTheLastIsRemovedButNotOnClearing) {
    UESurfaceNode* first = open(component("Button", "ok"));
    UESurfaceNode* second = open(component("Button", "ok"));
    // Reads the flag of both screens at once; a change to the decoder's list must reach them
    // together.
    const auto checking = [&] {
        return std::vector{first->isEnableDisableTouch(), second->isEnableDisableTouch()};
    };
    EXPECT_THAT(checking(), ElementsAre(false, false));
    decoder().addDisableTouchName("ok");
    decoder().addDisableTouchName("area");
    // A name already listed is not added again, so the list stays "ok", "area" and one removal is
    // enough to take "ok" off.
    decoder().addDisableTouchName("ok");
    EXPECT_THAT(decoder().getDisableTouchNames(), ElementsAre("ok", "area"));
    EXPECT_THAT(checking(), ElementsAre(true, true));
    decoder().removeDisableTouchName("ok");
    EXPECT_THAT(checking(), ElementsAre(true, true));
    // Removing the last name turns the checking off, while removing "ok" before it did not, as
    // "area" was still listed.
    decoder().removeDisableTouchName("area");
    EXPECT_THAT(checking(), ElementsAre(false, false));

    decoder().addDisableTouchName("ok");
    // Clearing empties the list but leaves the screens' flags on, unlike removing the names one by
    // one.
    decoder().clearDisableTouchNames();
    EXPECT_THAT(decoder().getDisableTouchNames(), IsEmpty());
    EXPECT_THAT(checking(), ElementsAre(true, true));
    tap({25, 25});
    EXPECT_THAT(heard.names, ElementsAre("ok")) << "an empty list blocks nothing";
}

// The bars of 100 pixels are 50 design units each, so a screen that covers the display is 300 + 2
// * 50 = 400 units wide and 240 high, shown on 800 x 480 pixels.
TEST_F(UESurfaceNodeTest, CoversAWideDisplayAndAnchorsItsRootToIt) {
    director().setDesignSize({300, 240}); // Shown at twice the size, between bars of 100 pixels.
    holder->setPositionY(240);
    // A red layer behind the screen, as wide as the display and moved left by the width of one
    // bar. Wherever a pixel is red, no mask covers it.
    auto* world = engine::ColorLayer::create({255, 0, 0, 255}, 400, 240);
    world->setPositionX(-50);
    scene().addChild(world, -1);

    UESurfaceNode* surface = open("", "BOTTOM_RIGHT");
    EXPECT_EQ(surface->getContentSize(), engine::Size(400, 240));
    // The root's point 50, 50 lands in the bottom right corner of the display: the design width of
    // 300 plus the right bar's 50 gives 350, and the design height is 240.
    EXPECT_EQ(toView(*surface->getMainRoot(), {50, 50}), engine::Point(350, 240));
    // The shift drops the lowest byte, the alpha, and leaves the colour to compare.
    EXPECT_EQ(screenshot().getColor(1, 1) >> 8, kRed);
    surface->setBackBlack(true);
    runFrame();
    EXPECT_EQ(screenshot().getColor(1, 1) >> 8, kBlack);
    // Pixel 798, 478 is unit 399, 239, just inside the far corner of a 400 x 240 mask.
    EXPECT_EQ(screenshot().getColor(798, 478) >> 8, kBlack);
    loseContext();
    runFrame();
    EXPECT_EQ(screenshot().getColor(798, 478) >> 8, kBlack) << "a lost context loses no mask";
    // The mask keeps the size it was made at; a new one takes the screen's size then.
    surface->setContentSize({100, 100});
    runFrame();
    EXPECT_EQ(screenshot().getColor(798, 478) >> 8, kBlack);
    // Turning the mask off and on is what makes a new one. At 100 x 100 units it covers about 200
    // x 200 pixels at the top left, so the far corner turns red and pixel 1, 1 stays black.
    surface->setBackBlack(false);
    surface->setBackBlack(true);
    runFrame();
    EXPECT_EQ(screenshot().getColor(798, 478) >> 8, kRed);
    EXPECT_EQ(screenshot().getColor(1, 1) >> 8, kBlack);
    surface->setContentSize({400, 240});

    std::string moved = root("");
    // Swaps the five characters x='0' for another position. If the text did not contain them, find
    // would give npos and replace would throw.
    moved.replace(moved.find("x='0'"), 5, "x='30' y='20'");
    pack("moved.gui.xml", moved);
    EXPECT_EQ(openFile("moved.gui.xml")->getMainRoot()->getPosition(), engine::Point()) << "to the top left";
    // With anchoring on, the position from the layout was dropped and the root put at 0, 0. With
    // it off, the next screen keeps the 30, 20 of the same file.
    decoder().setEnableUiAnchor(false);
    const UESurfaceNode* unanchored = openFile("moved.gui.xml");
    EXPECT_EQ(unanchored->getMainRoot()->getPosition(), engine::Point(30, 20));
    EXPECT_FALSE(decoder().getIsEnableUiAnchor(unanchored->getId()));
    EXPECT_TRUE(decoder().getIsEnableUiAnchor("moved.gui.xml")) << "the older screen took the flag on";
    // The flag is taken over when a screen is adapted, so switching it afterwards does not reach a
    // screen that is already open.
    decoder().setEnableUiAnchor(true);
    EXPECT_FALSE(decoder().getIsEnableUiAnchor(unanchored->getId())) << "as it was when adapted";
    decoder().setEnableUiAnchor(false);
    // With the flag off, even a root that asks for the centre stays where its layout puts it.
    EXPECT_EQ(open("", "CENTER")->getMainRoot()->getPosition(), engine::Point());
}

TEST_F(UESurfaceNodeTest, ClipsToTheWholeWideDisplayUntilMovedBackToTheDesignCorner) {
    director().setDesignSize({300, 240}); // Shown at twice the size, between bars of 100 pixels.
    holder->setPositionY(240);
    // A green canvas at the screen's left edge. On the adapted screen that edge is the display's,
    // so the canvas lies in the left bar, at pixels 0 to 100.
    UESurfaceNode* surface = open(component("Canvas", "edge", 0, "clipbounds='true'",
                                            "<layout style='COLOR' bgc='ff00ff00' bdc='0xff00ff00'/>"));
    EXPECT_EQ(screenshot().getColor(10, 10) >> 8, kGreen) << "a clipping component in the bar is drawn";
    // Puts the screen back to the design corner, 100 pixels further right. The canvas then covers
    // pixels 100 to 200: pixel 150 is green and pixel 10 no longer is.
    surface->resetScreenAdaptPosition();
    runFrame();
    EXPECT_EQ(screenshot().getColor(150, 10) >> 8, kGreen);
    EXPECT_NE(screenshot().getColor(10, 10) >> 8, kGreen);
}

TEST_F(UESurfaceNodeTest, TellsTheGlobalListenersEachTimeItEntersTheScene) {
    struct Observer final : ui::UEDecodeListener {
        void onCreateSurface(UESurfaceNode*) override { ++entered; }
        void onTouchFromUEDecode(UESurfaceNode*, UEComponent*) override {}
        void onDestorySurface(UESurfaceNode*) override {}
        int entered = 0;
    } observer;
    decoder().addGlobalListener(&observer);
    // The reference keeps the screen alive between its removal and its return, when no parent
    // holds it.
    const engine::Ref<UESurfaceNode> surface = open("");
    surface->removeFromParent(false);
    holder->addChild(surface);
    // One call for the opening and one for the return to the scene.
    EXPECT_EQ(observer.entered, 2);
    decoder().removeGlobalListener(&observer);
}

TEST_F(UESurfaceNodeTest, APictureMaskIsStretchedBehindEverythingAndMadeOnce) {
    pack("res/mask.png", quarters(8, 8).encodePng());
    UESurfaceNode::setBackBlackImgPath("ui_edit/res/mask.png");
    // The path is static and would carry over to later tests. The deleter clears it when the test
    // ends, even if an ASSERT leaves early; it ignores its argument, and the recorder's address
    // merely serves as a pointer that is not null, without which the deleter would not run.
    const std::unique_ptr<void, void (*)(void*)> forgetPath(
        &missing, [](void*) { UESurfaceNode::setBackBlackImgPath(""); });
    UESurfaceNode* surface = open(component("Button", "ok"));
    const engine::Size screen = surface->getContentSize();
    surface->setBackBlack(true);
    surface->setBackBlack(true);
    const engine::Node* mask = surface->getChildByTag(15);
    ASSERT_NE(mask, nullptr);
    // The root and one mask: the second setBackBlack(true) added nothing.
    EXPECT_EQ(surface->getChildrenCount(), 2);
    EXPECT_EQ(mask->getZOrder(), -16777215);
    // The picture is 8 x 8, and the 1 added to the scale makes the mask overlap the screen. A
    // width of 400, for example, gives 400 / 8 + 1 = 51, so a picture 408 wide.
    EXPECT_EQ(mask->getScaleX(), screen.width / 8 + 1);
    EXPECT_EQ(mask->getScaleY(), screen.height / 8 + 1);
    EXPECT_EQ(mask->getPosition(), engine::Point(screen.width / 2, screen.height / 2));
    surface->setBackBlack(false);
    EXPECT_FALSE(surface->getIsBackBlack());
    EXPECT_EQ(surface->getChildByTag(15), nullptr);

    UESurfaceNode::setBackBlackImgPath("gone.png");
    surface->setBackBlack(true);
    EXPECT_FALSE(surface->getIsBackBlack()) << "a picture that cannot be had shows no mask";
    EXPECT_THAT(missing, ElementsAre(HasSubstr("gone.png")));
}

using RuntimeControlsTest = ScreenFixture;

TEST_F(RuntimeControlsTest, AScrollPaneHasAnExtendedViewInsideItsBorderAndFadesTransformed) {
    const std::string pane = "com.g2d.studio.ui.edit.gui.UEScrollPan";
    // The element's tag is the full class name, and the border of 5 is taken off on each side: 200
    // - 2 * 5 = 190 and 100 - 2 * 5 = 90.
    ui::UEPScrollPan* scrollPan =
        open("<" + pane + " name='pane' width='200' height='100' BorderSize='5' ShowSlider='true'></" + pane +
             ">")
            ->getUEScrollPan("pane");
    ASSERT_NE(scrollPan, nullptr);
    auto* view = dynamic_cast<ui::UIScrollViewExt*>(scrollPan->getUIScrollView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getBoundingBox(), engine::Rect(5, 5, 190, 90));
    EXPECT_TRUE(scrollPan->getIsShowSideBar());
    scrollPan->setIsShowSideBar(false);
    EXPECT_FALSE(view->isShowSlider());

    EXPECT_FALSE(scrollPan->isEnableTransForm());
    // Setting an opacity also switches the transform on, which was off until then.
    scrollPan->setOpacity(128);
    EXPECT_EQ(scrollPan->getOpacity(), 128);
    EXPECT_TRUE(scrollPan->isEnableTransForm());
}

TEST_F(RuntimeControlsTest, AControlFadesThroughItsAlphaAndTakesNoColour) {
    ui::UEPLabel* label = open(component("Label", "l"))->getUELabel("l");
    engine::Tintable& tint = *label;
    EXPECT_FALSE(label->isEnableTransForm());
    tint.setOpacity(255);
    EXPECT_TRUE(label->isEnableTransForm()) << "even at full opacity";
    // Goes through all 256 values because opacity is kept as a float alpha, and n / 255 turned
    // back into an integer could come out one short for some n.
    for (int opacity = 0; opacity <= 255; ++opacity) {
        tint.setOpacity(uint8_t(opacity));
        ASSERT_EQ(tint.getOpacity(), opacity);
        ASSERT_EQ(label->getAlpha(), float(opacity) / 255);
    }
    EXPECT_TRUE(label->isEnableTransForm());
    label->setAlpha(0.7f);
    // 0.7 * 255 is 178.5, and slightly less as a float, so it reads back as 178.
    EXPECT_EQ(tint.getOpacity(), 178);

    // The setters for colour and cascading may be called but change nothing: the colour reads as
    // black, not 200, 10, 10, and the displayed opacity stays at 255 even after an update with 0.
    tint.setColor({200, 10, 10});
    tint.setCascadeColorEnabled(true);
    tint.setCascadeOpacityEnabled(true);
    tint.setOpacityModifyRGB(true);
    tint.updateDisplayedOpacity(0);
    EXPECT_EQ(tint.getColor(), (engine::Color3{0, 0, 0}));
    EXPECT_EQ(tint.getDisplayedColor(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(tint.getDisplayedOpacity(), 255);
    EXPECT_FALSE(tint.isCascadeColorEnabled() || tint.isCascadeOpacityEnabled() || tint.isOpacityModifyRGB());
}

TEST_F(RuntimeControlsTest, ARadioGroupHasOneCheckedMemberAndSurvivesLosingOne) {
    UESurfaceNode* surface = open(component("ToggleButton", "a", 0, "isChecked='true'") +
                                  component("ToggleButton", "b", 100, "isChecked='true'"));
    ui::UEPToggleButton* a = surface->getUEToggleButton("a");
    ui::UEPToggleButton* b = surface->getUEToggleButton("b");
    // A third member that leaves its parent after the group is formed. The presses below must work
    // without it.
    auto* passing = engine::create<ui::UEPToggleButton>();
    surface->getMainRoot()->addChild(passing);
    std::vector<ui::UEPToggleButton*> selected;
    // Both a and b come in checked; forming the group leaves the later one, b, checked.
    ui::UEPToggleButton::mutexCheckedState(surface->getMainRoot()->getChildren(),
                                           [&](ui::UEPToggleButton* button) { selected.push_back(button); });
    EXPECT_FALSE(a->getSelected());
    passing->removeFromParent();
    runFrame();

    press(a);
    press(a);
    EXPECT_TRUE(a->getSelected() && !b->getSelected());
    EXPECT_EQ(a->getLastChecked(), b);
    // Checking b in code unchecks a like a touch would, but does not call back, so "selected"
    // holds just the a of the first press.
    b->setSelected(true);
    EXPECT_FALSE(a->getSelected());
    EXPECT_THAT(selected, ElementsAre(a));

    // Taken off its screen, b forgets a for good, even once it is back.
    const engine::Ref<ui::UEPToggleButton> held = b;
    b->removeFromParent();
    EXPECT_EQ(b->getLastChecked(), nullptr);
    surface->getMainRoot()->addChild(b);
    EXPECT_EQ(b->getLastChecked(), nullptr);
    // The second press on a, already checked, was not reported.
    EXPECT_THAT(heard.names, ElementsAre("a"));
}

TEST_F(RuntimeControlsTest, CheckingAMemberLeavesThoseOffTheScreenAsTheyAreAndNeverUnchecksItself) {
    UESurfaceNode* surface =
        open(component("ToggleButton", "a") + component("ToggleButton", "b", 100, "isChecked='true'"));
    ui::UEPToggleButton* a = surface->getUEToggleButton("a");
    ui::UEPToggleButton* b = surface->getUEToggleButton("b");
    // Checked, but on no screen. It is in the group's list all the same, to show that such a
    // member neither unchecks others nor is unchecked.
    const engine::Ref<ui::UEPToggleButton> away = engine::create<ui::UEPToggleButton>();
    away->setSelected(true);
    // a is given twice, so a pass that unchecks the other entries meets a itself again and must
    // skip it.
    ui::UEPToggleButton::mutexCheckedState({a, a, away.get(), b});
    EXPECT_TRUE(b->getSelected() && away->getSelected());
    EXPECT_EQ(b->getLastChecked(), nullptr) << "the member checked before it is on no screen";

    press(a);
    EXPECT_TRUE(a->getSelected()) << "given twice";
    EXPECT_FALSE(b->getSelected());
    EXPECT_TRUE(away->getSelected());
    EXPECT_EQ(a->getLastChecked(), b);

    // The lists of two parents make one group: the checked member of the later list is the one that stays.
    auto* panel = engine::Node::create();
    auto* c = engine::create<ui::UEPToggleButton>();
    panel->addChild(c);
    surface->getMainRoot()->addChild(panel);
    c->setSelected(true);
    ui::UEPToggleButton::mutexCheckedState({surface->getMainRoot()->getChildren(), panel->getChildren()});
    EXPECT_TRUE(c->getSelected());
    EXPECT_FALSE(a->getSelected());
    // c has another parent than a, and a press on a still unchecks it, because both lists went
    // into one group.
    press(a);
    EXPECT_FALSE(c->getSelected());
}

TEST_F(RuntimeControlsTest, AToggleFlipsOnlyWhenLiftedOnItAndCallsBackOnlyInAGroup) {
    ui::UEPToggleButton* lone = open(component("ToggleButton", "lone"))->getUEToggleButton("lone");
    int callBacks = 0;
    lone->setTouchSelectMutexCallBack([&](ui::UEPToggleButton*) { ++callBacks; });
    touchDown({25, 25});
    touchUp({200, 25});
    EXPECT_FALSE(lone->getSelected()) << "lifted off it";
    EXPECT_THAT(heard.names, IsEmpty());
    // Outside a group a toggle goes on and then off again, and both presses are reported.
    press(lone);
    press(lone);
    EXPECT_FALSE(lone->getSelected()) << "a button of no group flips back";
    EXPECT_THAT(heard.names, ElementsAre("lone", "lone"));
    EXPECT_EQ(callBacks, 0) << "in no group";
}

TEST_F(RuntimeControlsTest, AGroupCallsItsTargetBackWithTheMemberATouchChecked) {
    struct Screen {
        void picked(engine::Node* node) { nodes.push_back(node); }
        std::vector<engine::Node*> nodes;
    } screen;
    UESurfaceNode* surface = open(component("ToggleButton", "a") + component("ToggleButton", "b", 100));
    ui::UEPToggleButton* a = surface->getUEToggleButton("a");
    ui::UEPToggleButton* b = surface->getUEToggleButton("b");
    ui::UEPToggleButton::mutexCheckedState(surface->getMainRoot()->getChildren(), &screen, &Screen::picked);
    press(a);
    b->setSelected(true);
    // Replaces the call-back of a alone; b keeps its own. The type is spelled out because a bare
    // nullptr gives the template nothing to deduce it from.
    a->setTouchSelectMutexCallBack<Screen>(nullptr, &Screen::picked);
    press(a);
    press(b);
    // The first press on a gives a, checking b in code gives nothing, the second press on a has no
    // target, and the press on b gives b.
    EXPECT_THAT(screen.nodes, ElementsAre(a, b)) << "neither when checked in code nor without a target";
}

TEST_F(RuntimeControlsTest, AMemberWhoseScreenATouchTookDownCallsNoOneBack) {
    struct Window final : engine::Node, ui::UECompTouchListener {
        using UECompTouchListener::onTouchFromUEComp;
        void onTouchFromUEComp(UESurfaceNode*, UEComponent*) override { removeFromParent(); }
        // Written by the group's call-back through the captured window pointer.
        int selections = 0;
    };
    UESurfaceNode* surface = open(component("ToggleButton", "a") + component("ToggleButton", "b", 100));
    auto* window = engine::create<Window>();
    holder->addChild(window);
    window->addChild(surface);
    // The listener is told before the group calls back, so by the time of the call-back the window
    // and its screen have been removed.
    surface->setTouchListener(window);
    int callBacks = 0;
    // The call-back reaches into the window, as a screen's own call-back would; it is freed by then.
    ui::UEPToggleButton::mutexCheckedState(surface->getMainRoot()->getChildren(), [&, window](auto*) {
        ++callBacks;
        ++window->selections;
    });
    runFrame();
    press(surface->getUEToggleButton("a"));
    EXPECT_THAT(decoder().getAllSurface(), IsEmpty());
    EXPECT_EQ(callBacks, 0);
}

TEST_F(RuntimeControlsTest, ShapedControlsAreHitOnlyWhereTheirPictureIsNotTransparent) {
    engine::Image shape;
    shape.initWithSize(40, 40);
    // Gives the right half, x from 20 to 39, the lowest alpha above zero. Being hit there shows
    // that any alpha but 0 counts as part of the picture.
    shape.setPixels(0xFFFFFF01, 20, 0, 20, 40);
    pack("res/shape.png", shape.encodePng());
    const std::string picture = background("img='shape.png'");
    // The layout leaves the shaped button untouchable: it takes touches of its own accord.
    std::string shaped = component("Button", "ditu1", 0, "", picture);
    // The number 13 is the length of enable='true'.
    shaped.replace(shaped.find("enable='true'"), 13, "enable='false'");
    // Without its picture a shaped button is hit anywhere in its rectangle.
    std::string unshaped = component("Button", "ditu2", 300, "", background("img='gone.png'"));
    unshaped.replace(unshaped.find("enable='true'"), 13, "enable='false'");
    // A shaped image box whose picture is not there takes touches all the same, anywhere in its rectangle.
    const std::string lost = component("ImageBox", "dalu2", 400, "", background("img='gone.png'"));
    ui::UESurfaceNode* surface = open(shaped + component("ImageBox", "dalu1", 100, "", picture) +
                                      component("Button", "Ditu_ditu", 200, "", picture) + unshaped + lost);
    // Each control is tapped 10, 30 and 40 from its left edge: on the picture's transparent half,
    // on its visible half, and past its right edge but still in the control. The shaped ditu1 and
    // dalu1 answer just the middle tap; Ditu_ditu, whose capital letter makes it an ordinary
    // button, and the two without a picture answer all three.
    for (int left : {0, 100, 200, 300, 400}) {
        for (int x : {10, 30, 40})
            tap({left + x, 10});
    }
    EXPECT_THAT(heard.names, ElementsAre("ditu1", "dalu1", "Ditu_ditu", "Ditu_ditu", "Ditu_ditu", "ditu2",
                                         "ditu2", "ditu2", "dalu2", "dalu2", "dalu2"));
    EXPECT_THAT(missing, Contains(HasSubstr("gone.png")));

    // The shaped box's own rectangle is its picture's, 40 x 40 inside a box of 50: a point on the picture's
    // right or bottom edge is already outside it.
    const auto* map = dynamic_cast<const ui::UEMapNode*>(surface->getUEImageBox("dalu1"));
    ASSERT_NE(map, nullptr);
    // The point 0, 0 counts as inside although the picture is transparent there: TouchInRect looks
    // at the rectangle, not at the pixels.
    for (const auto& [point, inside] : std::vector<std::pair<qv::Point2D, bool>>{{{0, 0}, true},
                                                                                 {{39.5f, 39.5f}, true},
                                                                                 {{40, 10}, false},
                                                                                 {{10, 40}, false},
                                                                                 {{-1, 10}, false},
                                                                                 {{10, -1}, false}})
        EXPECT_EQ(map->TouchInRect(point), inside) << point.x << ", " << point.y;
}

TEST_F(RuntimeControlsTest, ACanvasReusesItsTextsUnlessToldToRebuild) {
    constexpr engine::Color3 kRedText{255, 0, 0};
    ui::UEPCanvas* canvas = open(component("Canvas", "c"))->getUECanvas("c");
    // Looked up by tag on each use, since a rebuild replaces the node and a kept pointer would
    // still mean the old one.
    const auto label = [&] { return canvas->getChildByTag<engine::LabelTTF>(ui::UEPCanvas::kLabelTag); };
    const auto box = [&] { return canvas->getChildByTag<engine::LabelTTF>(ui::UEPCanvas::kTextBoxTag); };
    // Odd sizes show the rounding: the middle of 101 x 31 is 50.5, 15.5, and the text stands at
    // 50, 15.
    canvas->setSize(101, 31);
    canvas->setCanvasAsLabel("one");
    EXPECT_EQ(label()->getPosition(), engine::Point(50, 15));
    EXPECT_EQ(label()->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(label()->getFontName(), "song");
    EXPECT_EQ(label()->getFontSize(), 16);
    EXPECT_EQ(label()->getColor(), engine::Color3(255, 255, 255));
    // The first argument asks for a rebuild. It is false here, but there is no box yet, so one is
    // made with the values given, apart from the font, which comes out as "song" although "hei"
    // was passed.
    canvas->setCanvasAsTextBox(false, "box", kRedText, true, engine::TextAlignment::Left, 16, "hei");
    // The box stands by its left edge, under the label, both upright in the flipped layout.
    EXPECT_EQ(box()->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_LT(box()->getZOrder(), label()->getZOrder());
    EXPECT_EQ(label()->getScaleY(), -1);
    EXPECT_EQ(box()->getScaleY(), -1);
    EXPECT_EQ(box()->getFontName(), "song");
    EXPECT_EQ(box()->getColor(), kRedText);
    EXPECT_EQ(box()->getDimensions(), engine::Size(101, 31));
    EXPECT_EQ(box()->getPosition(), engine::Point(3, 15));
    canvas->setCanvasAsTextBox("again");
    EXPECT_EQ(box()->getString(), "again");
    EXPECT_EQ(box()->getColor(), kRedText) << "a later short call changes only the text";
    canvas->setCanvasAsTextBox(true, "plain", kRedText, false, engine::TextAlignment::Center, 20, "hei");
    EXPECT_EQ(box()->getFontName(), "song");
    EXPECT_EQ(box()->getFontSize(), 20);
    EXPECT_EQ(box()->getHorizontalAlignment(), engine::TextAlignment::Center);
    EXPECT_EQ(box()->getDimensions(), engine::Size(101, 31));
    EXPECT_EQ(canvas->getChildrenCount(), 2) << "the rebuilt box replaced the old one";
    // Without a rebuild the existing label takes the new text and keeps its size of 16; with true,
    // as in the next call, it takes the new colour as well.
    canvas->setCanvasAsLabel(false, "two", kRedText, false, 20);
    EXPECT_EQ(label()->getString(), "two");
    EXPECT_EQ(label()->getFontSize(), 16);
    canvas->setCanvasAsLabel(true, "three", kRedText, false, 20);
    EXPECT_EQ(label()->getColor(), kRedText);
    EXPECT_EQ(canvas->getChildrenCount(), 2);

    for (int opacity = 0; opacity <= 255; ++opacity) {
        canvas->setOpacity(uint8_t(opacity));
        ASSERT_EQ(canvas->getOpacity(), opacity);
    }
}

TEST_F(RuntimeControlsTest, ACanvasMadeInCodeReportsOnlyOnceBoundToAScreen) {
    // Opened first so that the screen under test gets an id other than 0.
    open("");
    UESurfaceNode* surface = open("");
    ASSERT_NE(surface->getId(), 0) << "so that the canvas's first id cannot pass for the screen's";
    auto* canvas = engine::create<ui::UEPCanvas>();
    canvas->changeName("made");
    canvas->setSize(50, 50);
    canvas->setEnable(true);
    surface->getMainRoot()->addChild(canvas);
    int events = 0;
    canvas->touchEvent += [&](UEComponent*) { ++events; };
    tap({25, 25});
    canvas->setMySurface(nullptr);
    tap({25, 25});
    EXPECT_THAT(heard.names, IsEmpty()) << "bound to no screen";
    // A reader that is not the decoder hears nothing, even with the screen's id.
    qv_uiedit::UIEdit plain;
    canvas->setMyEdit(&plain);
    // The id now matches the screen's, but the reader is still the plain one, so the tap stays
    // unheard and fires no event.
    canvas->setId(surface->getId());
    tap({25, 25});
    EXPECT_THAT(heard.names, IsEmpty());
    EXPECT_EQ(events, 0);

    // Binding to the screen sets both the reader and the id again, replacing the two values put in
    // by hand above.
    canvas->setMySurface(surface);
    tap({25, 25});
    EXPECT_THAT(heard.names, ElementsAre("made"));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(canvas->getMyEdit(), &decoder());
    EXPECT_EQ(canvas->getId(), surface->getId());
}

} // namespace
} // namespace test
