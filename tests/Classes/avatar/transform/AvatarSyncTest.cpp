// The transformation's sync items against the stand-in server: the list, a study, a raise and a refusal.

#include "Classes/avatar/transform/sync/AvatarSync.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/transform/AvatarMessages.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <regex>

namespace test {
namespace {

using namespace quivane;

/// One entry of a list reply.
Packet& addItem(Packet& list, int32_t key, const std::string& name, int32_t level, uint8_t state,
                int32_t moneyCost = 100, int32_t expCost = 50) {
    list.u32(key).u32(key).string(name).u32(1).u32(level).u32(0).string(name + " bond").u32(0);
    return list.u32(moneyCost).u32(expCost).u8(state);
}

class SyncItems : public InGame {
protected:
    /// The studies are paid from the role's purse.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().money = 2000; }

    AvatarSync& openSync() {
        openScreen(AvatarSync::create());
        waitForReplies();
        sync_ = findNode<AvatarSync>();
        EXPECT_NE(sync_, nullptr);
        return *sync_;
    }
    /// The level-up effects playing over the page.
    size_t effects() const {
        size_t count = 0;
        for (engine::Node* child : sync_->getChildren())
            count += dynamic_cast<ui::SimpleAnimat*>(child) != nullptr;
        return count;
    }
    LayoutView row(size_t index) const { return sync_->rows().row(index); }
    bool showsInRed(size_t index, const char* label) const {
        const qv::Color color = row(index).find<qv_uiedit::UELabel>(label)->getTextColor();
        return color.r == 1 && color.g == 0 && color.b == 0;
    }

    AvatarSync* sync_ = nullptr;
};

TEST_F(SyncItems, ShowsEachItemByItsStateAndCost) {
    AvatarSync& sync = openSync();
    EXPECT_TRUE(server.next(0x730C).type);
    EXPECT_FALSE(netWaitShown());
    ASSERT_EQ(sync.rows().size(), 3u);
    // The first item is the template itself.
    EXPECT_TRUE(sync.layout().isVisible("1"));
    EXPECT_EQ(row(0).root(), sync.layout().get("1"));
    ASSERT_NE(sync.moneyLabel(), nullptr);
    ASSERT_NE(sync.expLabel(), nullptr);
    EXPECT_EQ(sync.moneyLabel()->getText(), "2000");
    EXPECT_EQ(sync.expLabel()->getText(), "900");

    EXPECT_EQ(row(0).textOf("3"), "Ember Bond");
    EXPECT_EQ(row(0).textOf("4"), "Lv0");
    EXPECT_TRUE(row(0).isVisible(AvatarSync::kRaise));
    EXPECT_FALSE(row(0).isVisible(AvatarSync::kStudy));
    EXPECT_EQ(row(1).textOf("4"), "Not studied");
    EXPECT_TRUE(row(1).isVisible(AvatarSync::kStudy));
    EXPECT_FALSE(row(1).isVisible(AvatarSync::kRaise));
    EXPECT_EQ(row(1).get(AvatarSync::kStudy)->getTag(), 101) << "as the guide finds it";
    EXPECT_EQ(row(2).textOf("4"), "Lv7(MAX)");
    EXPECT_TRUE(row(2).isVisible("manji"));
    EXPECT_FALSE(row(2).isVisible(AvatarSync::kRaise));
    EXPECT_FALSE(row(2).isVisible(AvatarSync::kStudy));
    for (size_t index = 0; index < 3; ++index)
        EXPECT_FALSE(row(index).isVisible("disUpdate") || row(index).isVisible("disStudy"));
    EXPECT_EQ(row(2).textOf("9"), "3200");
    // Each picture lies over its canvas, at its middle.
    const engine::Node* canvas = row(0).get("0");
    ASSERT_EQ(canvas->getChildrenCount(), 1);
    const engine::Node* picture = *canvas->getChildren().begin();
    EXPECT_TRUE(dynamic_cast<const ui::UIContainer*>(picture)) << "a container of the picture";
    EXPECT_EQ(picture->getScaleY(), -1);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(picture->getZOrder(), 2);
    EXPECT_EQ(picture->getPosition(), (engine::Point{float(int(canvas->getContentSize().width / 2)),
                                                     float(int(canvas->getContentSize().height / 2))}));
    saveScreenshot("avatar-sync");
}

TEST_F(SyncItems, ListsByKeyAndMarksWhatThePlayerCannotPay) {
    AvatarSync& sync = openSync();
    // The template stands off the pane's left edge: the rows keep its distance, one under the other.
    engine::Node* model = sync.layout().get("1");
    model->setPosition(14, 40);
    Packet list(0x730D);
    list.u32(3);
    addItem(list, 5, "Fifth", 1, 1, 1000, 10);
    addItem(list, 1, "First", 2, 1, 999, 20);
    addItem(list, 3, "Third", 7, 2);
    push(list.u32(999).u32(15));
    ASSERT_EQ(sync.rows().size(), 3u);
    EXPECT_EQ(row(0).textOf("3"), "First");
    EXPECT_EQ(row(1).textOf("3"), "Third");
    EXPECT_EQ(row(2).textOf("3"), "Fifth");
    const float step = model->getContentSize().height;
    for (size_t index = 0; index < 3; ++index)
        EXPECT_EQ(row(index).root()->getPosition(), (engine::Point{14, float(index) * step})) << index;
    EXPECT_EQ(sync.syncReply()->syncItems.size(), 3u);
    // The copies lie in the pane's view, under their numbers.
    ASSERT_NE(sync.rows().scrollView(), nullptr);
    EXPECT_EQ(sync.rows().scrollView()->getComponentByTag(102), row(2).root());
    EXPECT_FALSE(showsInRed(0, "9"));
    EXPECT_TRUE(showsInRed(0, "10"));
    EXPECT_TRUE(showsInRed(2, "9"));
    EXPECT_FALSE(showsInRed(2, "10"));

    // A shorter list leaves no row of the longer one; a refused or cut list leaves the list as it was.
    Packet shorter(0x730D);
    shorter.u32(1);
    addItem(shorter, 2, "Only", 1, 1);
    push(shorter.u32(5000).u32(5000));
    ASSERT_EQ(sync.rows().size(), 1u);
    EXPECT_EQ(row(0).textOf("3"), "Only");
    // The copies of the longer list leave the pane; the template, the one row left, stays.
    qv::UIScrollView* view = sync.rows().scrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getComponentByTag(101), nullptr);
    EXPECT_EQ(view->getComponentByTag(102), nullptr);
    EXPECT_EQ(row(0).root()->getParent(), sync.layout().get("1")->getParent());
    EXPECT_FALSE(showsInRed(0, "10")) << "a cost that the role can meet since goes back to its colour";
    EXPECT_EQ(row(0).get("0")->getChildrenCount(), 1) << "the template shows only its new item's picture";
    push(Packet::refusal(0x730D, "Not now."));
    Packet cut(0x730D);
    push(cut.u32(4));
    ASSERT_EQ(sync.rows().size(), 1u);
    EXPECT_EQ(warningLine(), "");

    // The purse and the costs show signed; a cost is weighed against the purse unsigned.
    Packet wide(0x730D);
    wide.u32(1);
    addItem(wide, 4, "Deep", 1, 1, -2, 10);
    push(wide.u32(0xffffffff).u32(-5));
    EXPECT_EQ(sync.layout().textOf("3"), "-1");
    EXPECT_EQ(sync.layout().textOf("4"), "-5");
    EXPECT_EQ(row(0).textOf("9"), "-2");
    EXPECT_FALSE(showsInRed(0, "9")) << "4294967294 is less than 4294967295";
    EXPECT_FALSE(showsInRed(0, "10")) << "10 is less than 4294967291";

    // An empty list shows no row at all.
    Packet none(0x730D);
    push(none.u32(0).u32(0).u32(0));
    EXPECT_EQ(sync.rows().size(), 0u);
    EXPECT_FALSE(sync.layout().isVisible("1"));
}

// A list over a scrolled pane leaves it where it was, also a shorter or an empty one; only the list after an
// empty one starts at the top.
TEST_F(SyncItems, ANewListLeavesThePaneWhereItWasUnlessNoRowsWereShown) {
    AvatarSync& sync = openSync();
    const auto listOf = [](int32_t count) {
        Packet list(0x730D);
        list.u32(uint32_t(count));
        for (int32_t key = 1; key <= count; ++key)
            addItem(list, key, "Item " + std::to_string(key), 1, 1);
        return list.u32(10).u32(10);
    };
    push(listOf(12));
    qv::UIScrollView* pane = sync.rows().scrollView();
    ASSERT_NE(pane, nullptr);
    pane->lookAt(0, 40);
    ASSERT_EQ(pane->getViewPortRect().y, 40);
    push(listOf(1));
    EXPECT_EQ(pane->getViewPortRect().y, 40);
    push(listOf(0));
    EXPECT_EQ(pane->getViewPortRect().y, 40);
    push(listOf(12));
    EXPECT_EQ(pane->getViewPortRect().y, 0);
}

// The page lets touches beside its rows through to the frame and its list moves up and down only, whatever
// the layout gives them; the template shows nothing until an item fills it.
TEST_F(SyncItems, TakesNoTouchesBesideItsRowsAndScrollsOnlyUpAndDown) {
    changeFile(AvatarSync::kLayout, [](std::string document) {
        document = std::regex_replace(document, std::regex(R"( enable="false")"), R"( enable="true")");
        return std::regex_replace(document, std::regex(R"(EnableScrollH="false")"),
                                  R"(EnableScrollH="true")");
    });
    server.replyTo(0x730C, Packet(0x730D).u32(0).u32(10).u32(20));
    AvatarSync& sync = openSync();
    EXPECT_FALSE(sync.getSurface()->isTouchEnable());
    EXPECT_FALSE(sync.layout().mainRoot()->isEnable());
    EXPECT_FALSE(sync.layout().get("totalcontainers")->isEnable());
    ASSERT_NE(sync.rows().scrollView(), nullptr);
    EXPECT_FALSE(sync.rows().scrollView()->isEnableScrollX());
    EXPECT_FALSE(sync.layout().isVisible("1")) << "an empty first list";
    EXPECT_EQ(sync.layout().textOf("3"), "10");
}

TEST_F(SyncItems, StudiesAndRaisesThenReloads) {
    openSync();
    server.forgetRequests();
    tap(*row(1).get(AvatarSync::kStudy));
    EXPECT_EQ(server.next(0x7322).u32(), 2u);
    // The page has no size of its own: the effect plays over it, 30 points off the middle of the window.
    ASSERT_TRUE(runUntil([&] { return effects() == 1; }, 2));
    const engine::Size window = engine::Director::instance().getWinSize();
    for (const engine::Node* child : sync_->getChildren()) {
        if (dynamic_cast<const ui::SimpleAnimat*>(child)) {
            EXPECT_EQ(child->getZOrder(), 1);
            const engine::Point middle = sync_->convertToNodeSpace({window.width / 2, window.height / 2});
            EXPECT_NEAR(child->getPosition().x, middle.x, 0.5f);
            EXPECT_NEAR(child->getPosition().y, middle.y - 30, 0.5f);
        }
    }
    waitForReplies();
    EXPECT_TRUE(server.received(0x730C));
    EXPECT_EQ(row(1).textOf("4"), "Lv0");
    EXPECT_EQ(sync_->layout().textOf("3"), "1600");
    EXPECT_EQ(userData().getMoney(), 1600) << "the purse pays for it";

    tap(*row(0).get(AvatarSync::kRaise));
    EXPECT_EQ(server.next(0x7322).u32(), 1u);
    waitForReplies();
    EXPECT_EQ(row(0).textOf("4"), "Lv1");
    saveScreenshot("avatar-sync-raised");
}

TEST_F(SyncItems, ARefusedRaiseShowsNothingAndLeavesTheWaitToRunOut) {
    openSync();
    server.forgetRequests();
    sync_->reqUpdateItem(3);
    waitForReplies();
    EXPECT_TRUE(netWaitShown());
    EXPECT_EQ(warningLine(), "");
    EXPECT_FALSE(server.received(0x730C));
    EXPECT_EQ(effects(), 0u);
    runFor(21);
    EXPECT_FALSE(netWaitShown());
}

} // namespace
} // namespace test
