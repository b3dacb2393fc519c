// The forge's frame: its tabs, the awakening tab's conditions, and the detail pop-up that it leaves behind.

#include "Classes/app/Text.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/item/forge/punch/ItemPunched.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/item/forge/wake/ItemWake.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "tests/Classes/item/forge/ForgeFixture.h"

namespace test {
namespace {

using namespace quivane;

// Drives the forge through the client against the sample server: a test opens the frame from an
// item's pop-up, touches a tab or the close button, then checks the tab on show, the requests that
// reached the server and the pop-up beneath. The frame is found through the static
// ItemMenuUI::itemMenu(), which must be null once it has closed. Some tests steer the frame by
// writing to its own copy of the item, others by changing the server's bag or taking layouts away
// before the frame opens.
class ForgeFrame : public ForgeFixture {};

TEST_F(ForgeFrame, OpensOnTheRefiningTabWhateverTheItem) {
    ItemMenuUI& forge = openForgeOnWornWeapon();
    EXPECT_EQ(forge.getLabelIndex(), kRefining);
    EXPECT_TRUE(forge.isWorn());
    EXPECT_TRUE(isShown("refiningbutton"));
    EXPECT_FALSE(detail_->isVisible()) << "the pop-up waits beneath";
    EXPECT_FALSE(forge.getSurface()->getIsBackBlack())
        << "the frame stands over the world without a backdrop";
    EXPECT_TRUE(world().isVisible());
    // The frame keeps a copy of its own, of what the tabs show and send and of nothing else.
    const PropItemDisplay* copy = forge.getItemDisplay();
    const PropItemDisplay* worn = wornItem(kWornWeapon);
    ASSERT_TRUE(copy && worn);
    // The copy must be a separate object: the tests below overwrite its flags and its id and count
    // on the worn piece staying as it was.
    EXPECT_NE(copy, worn);
    EXPECT_EQ(copy->unitId, worn->unitId);
    EXPECT_EQ(copy->iconId, worn->iconId);
    EXPECT_EQ(copy->name, worn->name);
    EXPECT_EQ(copy->slot, worn->slot);
    EXPECT_EQ(copy->quality, worn->quality);
    EXPECT_EQ(copy->functionFlags, worn->functionFlags);
    EXPECT_NE(copy->functionFlags, 0u);
    EXPECT_EQ(copy->kind, worn->kind);
    EXPECT_EQ(copy->subtype, worn->subtype);
    EXPECT_EQ(copy->templateId, 0u);
    EXPECT_EQ(copy->count, 0) << "where the worn one counts " << worn->count;

    // The tab on show, touched again, is made anew and asks again.
    const engine::Ref<MenuController> first(forge.currentTab());
    // The reference keeps the first tab alive after the frame drops it, so the new tab cannot be
    // given the same address and the pointer comparison below holds.
    ASSERT_TRUE(first);
    // Opening the forge has already asked for this tab's data, and that request would otherwise
    // satisfy the check for 0x2B40.
    server.forgetRequests();
    tap("refiningbutton");
    waitForReplies();
    EXPECT_NE(forge.currentTab(), first.get());
    EXPECT_TRUE(server.received(0x2B40));
    EXPECT_TRUE(LayoutView(forge.getSurface()).isChecked("refiningbutton"));
}

TEST_F(ForgeFrame, EachTabIndexMakesItsOwnScreenAndTheOthersNone) {
    ItemMenuUI& forge = openForgeOnWornWeapon();
    useContraryLayouts(); // Every page's root and canvases take touches until the page switches them off.
    const struct {
        int index;
        // Null marks an index that must leave the frame without a tab. The order of the cases
        // matters: kNoScreen follows the gem setting tab and 5 follows the awakening tab, so both
        // also show that the tab before is removed, while -1 starts from an empty frame.
        bool (*is)(MenuController*);
    } cases[] = {
        {kRefining, [](MenuController* tab) { return dynamic_cast<ItemRefining*>(tab) != nullptr; }},
        {kPunching, [](MenuController* tab) { return dynamic_cast<ItemPunched*>(tab) != nullptr; }},
        {kGemSetting, [](MenuController* tab) { return dynamic_cast<ItemSet*>(tab) != nullptr; }},
        {kNoScreen, nullptr},
        {kAwakening, [](MenuController* tab) { return dynamic_cast<ItemWake*>(tab) != nullptr; }},
        {5, nullptr},
        {-1, nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.index);
        forge.createMenu(static_cast<_INTENSIFY_INDEX>(each.index));
        waitForReplies();
        MenuController* tab = forge.currentTab();
        if (each.is) {
            ASSERT_TRUE(tab && each.is(tab));
            // Touches beside the page's components go on to the frame, and the page's own still fire.
            ui::UESurfaceNode* page = dynamic_cast<Screen*>(tab)->getSurface();
            EXPECT_TRUE(page->isTouchEnable());
            EXPECT_FALSE(page->getMainRoot()->isEnable());
            EXPECT_FALSE(LayoutView(page).find("totalcontainers")->isEnable());
            // The pages but the awakening, which has a "close" of its own, are closed by the frame alone:
            // asked to close, they stay.
            if (each.index != kAwakening) {
                // Held so that the checks after the close request read a live object even if the
                // frame lets go of the tab.
                const engine::Ref<MenuController> kept(tab);
                tab->setClosedEvent();
                // A close that is carried out a frame after the request would show by now.
                runFrames(2);
                EXPECT_EQ(forge.currentTab(), tab);
                EXPECT_TRUE(tab->getParent());
            }
        } else
            EXPECT_FALSE(tab) << "the tab before is closed and none takes its place";
    }
}

// The 0x8000 flag is judged first: without it the item cannot be awakened at all, whatever 0x40000
// says. With 0x8000 alone the refusal changes to the awakening not being open yet.
TEST_F(ForgeFrame, TheAwakeningTabNeedsBothOfItsFlags) {
    const struct {
        uint32_t flags;
        const char* refusal;
    } cases[] = {
        {0, "This item cannot be awakened."},
        {0x40000, "This item cannot be awakened."},
        {0x8000, "This item's awakening has not been opened yet."},
    };
    ItemMenuUI& forge = openForgeOnWornWeapon();
    for (const auto& each : cases) {
        // The frame reads the flags from its copy at each touch, so no reopening is needed between
        // the cases.
        forge.getItemDisplay()->functionFlags = each.flags;
        tap("enchantbutton");
        EXPECT_EQ(warningLine(), each.refusal) << each.flags;
        EXPECT_EQ(forge.getLabelIndex(), kRefining) << each.flags;
        EXPECT_NE(findNode<ItemRefining>(), nullptr) << "the tab on show stays";
        const LayoutView tabs(forge.getSurface());
        EXPECT_TRUE(tabs.isChecked("refiningbutton")) << each.flags;
        EXPECT_FALSE(tabs.isChecked("enchantbutton")) << each.flags;
        // Lets the warning pass before the next case. The first two cases expect the same words,
        // so a line still standing could be taken for a new one.
        runFor(3.5);
    }
    // 0x40000 and 0x8000 together, which is the one combination here that lets the tab open.
    forge.getItemDisplay()->functionFlags = 0x48000;
    tap("enchantbutton");
    EXPECT_EQ(forge.getLabelIndex(), kAwakening);
    EXPECT_TRUE(LayoutView(forge.getSurface()).isChecked("enchantbutton"));
    EXPECT_FALSE(LayoutView(forge.getSurface()).isChecked("refiningbutton"));
}

TEST_F(ForgeFrame, ClosingShowsTheItemInThePopUpWhereverItHasMoved) {
    PropItemDisplay* sword = bagItem(kIronSword);
    ASSERT_TRUE(sword);
    // Taken by value before the move, because the sword pointer may no longer be good once the
    // bag's update has arrived.
    const UnitId id = sword->unitId;
    openForge(sword, false);
    constexpr int16_t kElsewhere = 45;
    server.with([](sample::Realm& realm) {
        // Copied out first, since the next two calls change the very container that it is found
        // in.
        const sample::Item moved = *realm.state<sample::Containers>().find(sample::Place::Bag, kIronSword);
        sample::setItem(realm, sample::Place::Bag, kElsewhere, moved);
        sample::takeItem(realm, sample::Place::Bag, kIronSword);
    });
    // The client's bag must know slot 45 before the frame closes, as the pop-up looks the item up
    // there.
    waitForReplies();
    server.forgetRequests();

    tap("close");
    runFor(0.5);
    EXPECT_FALSE(ItemMenuUI::itemMenu());
    ASSERT_EQ(detail_->getDisplay(), bagItem(kElsewhere));
    EXPECT_EQ(detail_->getDisplay()->unitId, id);
    // The request names the new slot, 45, and then the eight bytes of the unchanged id, so a
    // pop-up still holding slot 1 would fail here.
    EXPECT_EQ(server.next(0x2509).body, Packet(0).u16(kElsewhere).bytes(std::span(id.getData(), 8)).body);
}

// A worn item is looked for among the worn pieces, and the pop-up asks for its detail again.
TEST_F(ForgeFrame, ClosingOverAWornItemShowsItAgainFromTheWornPieces) {
    openForge(wornItem(kWornWeapon), true);
    server.forgetRequests();
    tap("close");
    runFor(0.5);
    EXPECT_EQ(detail_->getDisplay(), wornItem(kWornWeapon));
    // A worn piece's detail goes out as 0x2808, where the bag's piece uses 0x2509.
    EXPECT_TRUE(server.received(0x2808));
}

TEST_F(ForgeFrame, ClosingOverAnItemThatHasGoneLeavesThePopUpAsItWas) {
    openForge(wornItem(kWornWeapon), true);
    PropItemDisplay* shown = detail_->getDisplay();
    // The pop-up follows the item itself, so only the forge's copy is made to name another.
    ItemMenuUI::itemMenu()->getItemDisplay()->unitId = UnitId(uint64_t(0x7777));
    server.forgetRequests();
    tap("close");
    runFor(0.5);
    // The id matches no worn piece, so the pop-up must keep the pointer it had and ask for
    // nothing.
    EXPECT_EQ(detail_->getDisplay(), shown);
    EXPECT_FALSE(server.received(0x2808));
}

TEST_F(ForgeFrame, ATabWhoseLayoutIsMissingOpensNothingAndTheOthersStillWork) {
    const struct {
        const char* button;
        const char* layout;
    } tabs[] = {
        {"punchedbutton", "qianghua/ui_dakong1.gui.xml"},
        {"setbutton", "qianghua/ui_xiangqian1.gui.xml"},
        {"refiningbutton", "qianghua/ui_qianghua.gui.xml"},
    };
    for (const auto& tab : tabs)
        loseFile(tab.layout);
    // Opening makes the refining tab at once, so the layouts have to be lost before this call. The
    // frame's own layout is still there.
    ItemMenuUI& forge = openForgeOnWornWeapon();
    EXPECT_FALSE(forge.currentTab()) << "the refining tab has no layout";
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.button);
        tap(tab.button);
        waitForReplies();
        EXPECT_FALSE(forge.currentTab());
    }
    // The button belongs to the frame, so it works with no tab on show.
    tap("close");
    runFor(0.5);
    EXPECT_FALSE(ItemMenuUI::itemMenu());
}

TEST_F(ForgeFrame, AForgeWithoutItsLayoutDoesNotOpen) {
    loseFile(ItemMenuUI::kLayout);
    // The steps of openForge are taken one by one here, because it dereferences itemMenu(), which
    // stays null in this test.
    ItemDetail& popUp = openDetail(wornItem(kWornWeapon), true);
    press(popUp, ItemFunction::Forge);
    runFor(0.5);
    EXPECT_FALSE(ItemMenuUI::itemMenu());
    // An opened forge hides the pop-up, so a failed opening must leave it in view.
    EXPECT_TRUE(popUp.isVisible());
}

} // namespace
} // namespace test
