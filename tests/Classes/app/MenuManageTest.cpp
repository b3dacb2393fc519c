/*
 * Runs a stack of screens through opening, closing, replacing and package offers, and checks the
 * order of what happens. Probe screens write to one log that the fixture owns, and `update` steps
 * the manager once and takes the log. What a direct call logged earlier therefore shows up in the
 * next `update` too. `chain` reads the father links from the top screen down to the root and
 * checks the child links on the way. The node tree holds the screens, so a raw pointer from `open`
 * is good only while its screen is held.
 */
#include "Classes/app/MenuManage.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/MenuController.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/net/NetPackage.h"
#include "tests/support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace quivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

class Probe : public MenuController {
public:
    Probe(std::string name, Events& events) : name(std::move(name)), events_(events) {}
    ~Probe() override {
        note("gone");
        // The log line comes before the hook, so whatever the hook opens or closes is logged after
        // this screen's own end.
        if (onGone)
            onGone();
    }

    // Sets only the mark; the screen stays on the chain until the manager's next update acts on
    // it.
    void setClosedEvent() override { setClosed(); }
    void setFocus(int flag) override { note("focus " + std::to_string(flag)); }
    // The two numbers are written without a gap: type 2 with flag 5 reads "back 25".
    void goBack(int type, int flag) override { note("back " + std::to_string(type) + std::to_string(flag)); }
    void closedRelease() override {
        note("release");
        MenuController::closedRelease();
    }

    bool processMess(NetPackage& package) override {
        // Reading uses up the package's single byte, so a second screen can log the same 7 only if
        // it was given the package from its start.
        note("read " + std::to_string(package.popU8()));
        // Without a hook the answer is false, which leaves the package to the screen below.
        return onPackage && onPackage();
    }

    const std::string name;
    std::function<bool()> onPackage;
    std::function<void()> onGone;

private:
    void note(const std::string& what) { events_.push_back(name + " " + what); }

    Events& events_;
};

class ScreenStack : public test::FrameworkTest {
protected:
    /// The node tree is the screen's only owner.
    Probe* open(const std::string& name, bool replace = false) {
        const auto screen = engine::makeRef<Probe>(name, events);
        stack.setMenuController(screen, replace);
        return screen;
    }

    /// The names from the root up, after checking the links in both directions.
    std::string chain() const {
        // The walk goes from the top to the root, so each name is put in front. For A below B, the
        // top B must have no child, and `exchange` then remembers B as the child that A must name.
        std::string names;
        MenuController* above = nullptr;
        for (MenuController* screen = stack.getController(); screen; screen = screen->getFather()) {
            EXPECT_EQ(screen->getChildController(), std::exchange(above, screen));
            names.insert(0, static_cast<Probe*>(screen)->name);
        }
        return names;
    }

    Events update() {
        stack.update(0);
        return std::exchange(events, {});
    }

    bool offerPackage() { return stack.processMess(*NetPackage::packWithBody(1, std::array<uint8_t, 1>{7})); }

    // Declared before `holder` and `stack`, hence destroyed after them: screens that go with the
    // fixture still find the log alive.
    Events events;
    engine::Ref<engine::Node> holder = engine::makeRef<engine::Node>();
    MenuManage stack{holder};
};

TEST_F(ScreenStack, AClosedScreenTakesThoseAboveAndHandsBackToItsFather) {
    Probe* a = open("A");
    stack.setCurrentUnvisible(false);
    EXPECT_FALSE(a->isVisible());
    Probe* b = open("B");
    open("C");
    // Set on the screen that is to leave, but delivered to its father: A gets focus 5 and back 2,
    // 5.
    b->setBackType(2, 5);
    a->CloseChildController();
    EXPECT_EQ(chain(), "ABC");

    // Closing B takes C first and B second, and A hears of it only once both have gone.
    EXPECT_THAT(update(), ElementsAre("C gone", "B gone", "A focus 5", "A back 25"));
    EXPECT_EQ(chain(), "A");
    EXPECT_TRUE(a->isVisible());

    open("D");
    a->setClosed();
    // A closed root goes before the screen above it, and with no father left nobody is focused.
    EXPECT_THAT(update(), ElementsAre("A gone", "D gone"));
    EXPECT_TRUE(stack.menuEmpty());
}

TEST_F(ScreenStack, AClosedOnlyScreenLeavesAloneAndOneGoesEachFrame) {
    Probe* a = open("A");
    Probe* b = open("B");
    open("C");
    Probe* d = open("D");
    b->setClosedOnly(true);
    b->setBackType(3, 4);
    b->setClosed();
    d->setClosed();
    a->setVisible(false);
    // B leaves from between A and C. A is focused before B goes and called back after it, and C is
    // joined to A. D, closed in the same frame, waits for the next update.
    EXPECT_THAT(update(), ElementsAre("A focus 4", "B gone", "A back 34"));
    EXPECT_EQ(chain(), "ACD");
    EXPECT_TRUE(a->isVisible());
    // D had no back type set, so its father C gets focus 0 and no call back.
    EXPECT_THAT(update(), ElementsAre("D gone", "C focus 0"));

    a->setClosedOnly(true);
    a->setClosed();
    // A closed-only root leaves the screens above it standing: C becomes the root and is told
    // nothing.
    EXPECT_THAT(update(), ElementsAre("A gone"));
    EXPECT_EQ(chain(), "C");
}

TEST_F(ScreenStack, ReplacingIsDeferredForTheTopAndImmediateFurtherDown) {
    Probe* a = open("A");
    Probe* b = open("B");
    Probe* c = open("C", true);
    EXPECT_EQ(chain(), "AC");
    EXPECT_EQ(b->getFather(), a) << "the replaced screen still names its father";
    // A, B and C: the replaced B is off the chain but still a child of the holder.
    EXPECT_EQ(holder->getChildrenCount(), 3);
    // Replacing B left it marked for closing; taking the mark back keeps the listed screen through
    // the update.
    b->setClosed(false);
    EXPECT_THAT(update(), IsEmpty()) << "a listed screen that is no longer closed stays";
    b->setClosed();
    EXPECT_THAT(update(), ElementsAre("B gone"));
    EXPECT_EQ(chain(), "AC");

    open("D");
    // The reference keeps C alive, so that its links can still be read after the manager has
    // dropped it. It is also why no "C gone" is logged.
    const engine::Ref<Probe> kept(c);
    // C is not the top here, so D above it and C itself leave within the call, without an update.
    stack.replaceMenuController(engine::makeRef<Probe>("E", events), c);
    EXPECT_THAT(events, ElementsAre("D gone"));
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(c->getFather(), a);
    EXPECT_EQ(chain(), "AE");

    const auto stranger = engine::makeRef<Probe>("S", events);
    // S is on no chain, so there is nothing to replace and F opens on top.
    stack.replaceMenuController(engine::makeRef<Probe>("F", events), stranger);
    EXPECT_EQ(chain(), "AEF");
}

TEST_F(ScreenStack, AScreenListedWithoutSuccessorHandsTheTopToItsFatherAndGoesOnceClosed) {
    Probe* a = open("A");
    Probe* b = open("B");
    stack.addCloseList(b, nullptr);
    EXPECT_EQ(chain(), "A");
    EXPECT_EQ(b->getFather(), nullptr);
    EXPECT_EQ(b->getParent(), holder.get()) << "it stays shown until it is closed";
    EXPECT_THAT(update(), IsEmpty());
    b->setClosed();
    EXPECT_THAT(update(), ElementsAre("B gone")) << "a listed screen goes without refocusing the chain";
    EXPECT_EQ(stack.getController(), a);
}

TEST_F(ScreenStack, AReplacedScreenMayOutliveTheChainItLeft) {
    open("A");
    open("B");
    open("C", true);
    // Takes A and C at once. B, no longer on the chain, is left for the update that follows, so
    // the log puts it last.
    stack.closeMenu();
    EXPECT_THAT(update(), ElementsAre("A gone", "C gone", "B gone"));
}

TEST_F(ScreenStack, TheLinksToAReleasedScreenAreCutOnlyAfterItHasGone) {
    // As each screen goes, whether the root still names `released` as its child, and whether the manager
    // still has a top screen.
    std::vector<std::string> seen;
    Probe* a = open("A");
    // `seen` is captured by reference, so the watched screens have to go before the test body
    // ends.
    const auto watch = [&](Probe* going, Probe* released) {
        going->onGone = [&seen, a, released, this] {
            seen.push_back(std::string(a->getChildController() == released ? "linked" : "cut") +
                           (stack.getController() ? " open" : " empty"));
        };
    };
    Probe* b = open("B");
    watch(open("C"), b);
    b->setClosed();
    update();
    // The first B went with the update, so the pointer has to be taken anew.
    b = open("B");
    watch(open("C"), b);
    stack.replaceMenuController(engine::makeRef<Probe>("D", events), b);
    // Compares the root's child with null: "cut" in the last entry means that A still names D
    // while A itself is going.
    watch(a, nullptr);
    stack.closeMenu();
    EXPECT_THAT(seen, ElementsAre("linked open", "linked open", "cut open"));
    EXPECT_TRUE(stack.menuEmpty());
}

TEST_F(ScreenStack, AScreenOpenedWhileAnotherLeavesKeepsItsPlace) {
    Probe* a = open("A");
    Probe* b = open("B");
    // "b" is a third screen above B. Replacing B removes it, and its hook opens C in the middle of
    // that call; C ends up below the replacement D.
    open("b")->onGone = [this] { open("C"); };
    stack.replaceMenuController(engine::makeRef<Probe>("D", events), b);
    EXPECT_EQ(chain(), "ACD");

    Probe* d = static_cast<Probe*>(stack.getController());
    d->onGone = [this] { open("E"); };
    d->setClosed();
    update();
    EXPECT_EQ(chain(), "ACE");

    // F opens while the chain is being closed and must not be swept away with it.
    a->onGone = [this] { open("F"); };
    stack.closeMenu();
    EXPECT_EQ(chain(), "F");
}

TEST_F(ScreenStack, AManagerThatGoesTellsTheChainTopDownAndClosesItRootFirst) {
    {
        // Shares the holder with the fixture's empty stack. The inner scope ends its life before
        // the log is read.
        MenuManage own(holder);
        for (const char* name : {"X", "Y"})
            own.setMenuController(engine::makeRef<Probe>(name, events));
    }
    EXPECT_THAT(events, ElementsAre("Y release", "X release", "X gone", "Y gone"));
    EXPECT_EQ(holder->getChildrenCount(), 0);
}

TEST_F(ScreenStack, NullAndShownScreensAreNotOpened) {
    Probe* a = open("A");
    stack.setMenuController(nullptr, true);
    // A null replacement leaves A in place instead of removing it.
    stack.replaceMenuController(nullptr, a);
    stack.setMenuController(a);
    EXPECT_THAT(update(), IsEmpty());
    EXPECT_EQ(chain(), "A");
}

TEST_F(ScreenStack, ADeferredCloseDoesNotOutliveItsChain) {
    // There is no chain yet, so the request lapses and A, opened afterwards, survives the update.
    stack.closeMenuNextUpdate();
    open("A");
    EXPECT_THAT(update(), IsEmpty());
    stack.closeMenuNextUpdate();
    EXPECT_THAT(update(), ElementsAre("A gone"));

    open("B");
    stack.closeMenuNextUpdate();
    // The immediate close also settles the pending one; otherwise the update would take C.
    stack.closeMenu();
    open("C");
    update();
    EXPECT_EQ(chain(), "C");
}

TEST_F(ScreenStack, PackagesGoDownUntilTakenAndEachScreenReadsFromTheStart) {
    open("A");
    open("B")->onPackage = [] { return true; };
    Probe* c = open("C");
    EXPECT_TRUE(offerPackage());
    // B takes the package, so A is never offered it.
    EXPECT_THAT(update(), ElementsAre("C read 7", "B read 7"));

    c->onPackage = [this] {
        stack.closeMenu();
        return false;
    };
    // C closed the chain from inside its own handler, and the offer stops there: neither B nor A
    // reads.
    EXPECT_FALSE(offerPackage());
    EXPECT_THAT(update(), ElementsAre("C read 7", "A gone", "B gone", "C gone"));
}

TEST_F(ScreenStack, ASearchOfTheChainFindsTheLowestScreenAccepted) {
    // Serves as the question put to the chain and is never opened: the manager passes it screens,
    // and it accepts those marked closed-only.
    struct Seeker : Probe {
        using Probe::Probe;
        bool checkController(MenuController* other) override { return other->getClosedOnly(); }
    };
    const auto seeker = engine::makeRef<Seeker>("S", events);
    EXPECT_EQ(stack.getControllerByObject(seeker), nullptr);
    open("A");
    Probe* b = open("B");
    Probe* c = open("C");
    EXPECT_EQ(stack.getControllerByObject(seeker), nullptr);
    b->setClosedOnly(true);
    c->setClosedOnly(true);
    // B and C both qualify now, and B stands nearer the root.
    EXPECT_EQ(stack.getControllerByObject(seeker), b);
}

TEST_F(ScreenStack, AScreenRemovedBehindItsBackLeavesTheChain) {
    open("A");
    Probe* b = open("B");
    Probe* c = open("C");
    // Goes round the manager, straight through the node tree; the links between A and C must still
    // be mended.
    b->removeFromParent();
    EXPECT_EQ(chain(), "AC");
    c->removeFromParent();
    EXPECT_EQ(chain(), "A");
}

TEST_F(ScreenStack, AScreenThatInterceptsTouchesCoversTheAreaItIsGiven) {
    Probe* a = open("A");
    // Disabled first, so that being enabled below can only come from intercepting touches.
    a->setEnable(false);
    a->setInterceptTouch(true, {800.9f, 480});
    // The width is read as a whole number, and 800.9 is cut to 800, not rounded.
    EXPECT_EQ(a->getWidth(), 800);
    EXPECT_EQ(a->getContentSize().height, 480);
    EXPECT_TRUE(a->isEnable());
    // The size is taken even when intercepting is switched off.
    a->setInterceptTouch(false, {1024, 768});
    EXPECT_EQ(a->getWidth(), 1024);
    EXPECT_FALSE(a->isEnable());
}

TEST_F(ScreenStack, AScreenThatOpensClosesTheGuidesStandingHighlight) {
    // The reference keeps the node readable after it has left the tree.
    const engine::Ref owner(show(engine::Node::create()));
    NewPlayerHelper::createStaticTramEffect(owner, nullptr, false, "", 0, 0);
    ASSERT_EQ(NewPlayerHelper::getStaticTramOwner(), owner.get());
    open("A");
    // The guide forgets the owner as soon as the screen opens, while the node's removal is checked
    // a frame later.
    EXPECT_EQ(NewPlayerHelper::getStaticTramOwner(), nullptr);
    runFrames(1);
    EXPECT_EQ(owner->getParent(), nullptr);
}

TEST_F(ScreenStack, CloseChildWaitsForTheNextFrame) {
    struct : CloseChildListner {
        void closed(void* data) override { closedNodes.push_back(data); }
        std::vector<void*> closedNodes;
    } listener;
    const engine::Ref kept(show(engine::Node::create()));
    const engine::Ref removed(show(engine::Node::create()));
    // The second argument comes back as the listener's data. The last one decides the node's fate:
    // false leaves it in its parent at scale 1, true shrinks and detaches it.
    CloseChild::closeChild(kept, kept, &listener, false);
    CloseChild::closeChild(removed, removed, &listener, true);
    EXPECT_THAT(listener.closedNodes, IsEmpty());

    runFrames(1);
    EXPECT_THAT(listener.closedNodes, ElementsAre(kept.get(), removed.get()));
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(removed->getScale(), 0) << "the node shrinks to nothing before it goes";
    EXPECT_NE(kept->getParent(), nullptr);
    EXPECT_EQ(kept->getScale(), 1);
    EXPECT_EQ(kept->getChildrenCount(), 1) << "the closer goes with the node";

    // The closer carries its node: a node emptied of its children before the step still closes.
    const engine::Ref emptied(show(engine::Node::create()));
    CloseChild::closeChild(emptied, emptied, &listener, false);
    emptied->removeAllChildren();
    runFrames(1);
    EXPECT_EQ(listener.closedNodes.back(), emptied.get());
    EXPECT_EQ(emptied->getScale(), 1);
}

} // namespace
} // namespace quivane
