// Evolving a mount from the mount screen: the dialog's materials and price, success and refusals.

#include "Classes/avatar/mount/CMountsEvolveUI.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "tests/Classes/avatar/mount/MountScreens.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

// The item id of the first material: the dialog carries it as the tag of canvas "1", and the bag
// is counted by it.
constexpr uint32_t kSunleaf = 402;

// Looks at direct children only and returns the first of type T, or null when there is none.
// Callers assert the result before using it, except where null itself is the expected outcome, as
// for a canvas without a cell.
template <typename T> const T* childOf(const engine::Node* node) {
    for (const engine::Node* child : node->getChildren())
        if (const auto* match = dynamic_cast<const T*>(child))
            return match;
    return nullptr;
}
constexpr uint32_t kEmerald = 303;

// The mask drops the alpha byte, so a count compares equal to 0xFF0000 whatever its opacity.
uint32_t countColor(const CMountsEvolveUI& dialog, const char* label) {
    return dialog.layout().get<qv_uiedit::UELabel>(label)->getTextColor().toARGB() & 0xFFFFFF;
}

class Evolving : public MountsOpen {
protected:
    // Tapping "b8" sends request 0x6019 and the dialog is built from its answer, so a test that
    // wants its own answer must call replyTo before this. The request stays queued for server.next
    // to read afterwards.
    CMountsEvolveUI& openEvolve(size_t mountRow) {
        chooseRow(mountRow);
        tap("b8");
        waitForReplies();
        EXPECT_NE(screen().evolveDialog(), nullptr);
        return *screen().evolveDialog();
    }

    /// The client sees the role as the server records it, and that record.
    RoleView agreedRecord() {
        // Gives the client time to take in what the server sent after its reply, before the two
        // views are compared.
        runFor(0.5);
        const RoleView record = recordedView(server);
        const RoleView client = clientView(*this);
        EXPECT_THAT(differences(client.figures, record.figures), testing::IsEmpty());
        EXPECT_THAT(bagDifferences(client.bag, record.bag), testing::IsEmpty());
        return record;
    }
};

TEST_F(Evolving, ShowsTheGradesMaterialsAndPriceThenEvolves) {
    const RoleView before = recordedView(server);
    CMountsEvolveUI& dialog = openEvolve(4);
    EXPECT_EQ(server.next(0x6019).u64(), 7001u);
    // The names are rich text, centred on their labels.
    for (const char* label : {"zqjj1", "zqjj2"}) {
        const auto* name = childOf<TextShow>(dialog.layout().get(label));
        ASSERT_TRUE(name) << label;
        // Only the first five characters are compared, so whatever the label writes after the
        // mount's name is left open.
        EXPECT_EQ(name->displayedText().substr(0, 5), "Ember");
        EXPECT_EQ(name->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    }
    const engine::Node* material = dialog.layout().get("1");
    const auto* cell = childOf<ItemShow>(material);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getPosition(),
              (engine::Point{material->getContentSize().width / 2, material->getContentSize().height / 2}));
    // A count reads owned/needed. The 5 needed here and the 1 of the second material are what the
    // bag must have lost once the evolving succeeds.
    EXPECT_EQ(dialog.layout().textOf("cll1"), "15/5") << "the bag's sunleaf";
    EXPECT_EQ(dialog.layout().textOf("cll2"), "1/1");
    for (const char* count : {"cll1", "cll2"})
        EXPECT_NE(countColor(dialog, count), 0xFF0000u) << count << ": enough keeps the layout's colour";
    EXPECT_EQ(dialog.layout().get("1")->getTag(), int(kSunleaf)) << "the canvas names its material";
    EXPECT_EQ(dialog.layout().textOf("goldshowed"), "5000");
    EXPECT_EQ(dialog.layout().textOf("goldshowed2"), "25000");
    EXPECT_TRUE(dialog.layout().isVisible("goldimage"));
    EXPECT_FALSE(dialog.layout().isVisible("zuanimage"));
    saveScreenshot("mount-evolve");

    tap("b4");
    EXPECT_EQ(server.next(0x601B).u64(), 7001u);
    // This must be checked before waitForReplies, because the answer takes the wait away.
    EXPECT_TRUE(netWaitShown());
    waitForReplies();
    EXPECT_EQ(screen().evolveDialog(), nullptr);
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), EffectCartoon::kMountPromoted);
    // The mount is still read at index 4: evolving changes its grade but not its place in the
    // list.
    EXPECT_EQ(screen().getMountsInfo()[4].quality, 3) << "the new grade comes with the notice";
    const RoleView after = agreedRecord();
    EXPECT_EQ(countOf(after.bag, kSunleaf), countOf(before.bag, kSunleaf) - 5);
    EXPECT_EQ(countOf(after.bag, kEmerald), 0);
    EXPECT_EQ(after.figures.gold, before.figures.gold - 5000);
}

// The names take the colours of the grade now and after, each material its own cell, and the price shows
// with its coin only when it is in gold alone or in diamonds alone; the coins are hidden in this layout.
TEST_F(Evolving, TheGradesColourTheNamesAndOnlyAPriceInOneCoinIsShown) {
    // With the coins hidden in the file, seeing them in the gold case proves that the dialog
    // showed them and not the layout. The file is changed before the first dialog is built from
    // it.
    for (const char* coin : {"goldimage", "goldimage1"})
        setVisibleInFile(CMountsEvolveUI::kLayout, coin, false);
    struct Case {
        const char* name;
        uint32_t gold, diamonds;
        const char *price, *purse;
        bool coins, diamondsShown;
    };
    // A price counts only when exactly one of the two amounts is nonzero. Gold 700 with 0 diamonds
    // draws "700" against the purse of 25000, while 700 with 9 falls back to "0" and "0" and shows
    // neither coin nor diamond, just as 0 with 0 does.
    for (const Case& each :
         {Case{"gold", 700, 0, "700", "25000", true, false}, Case{"diamonds", 0, 9, "9", "300", false, true},
          Case{"neither", 0, 0, "0", "0", false, false}, Case{"both", 700, 9, "0", "0", false, false}}) {
        SCOPED_TRACE(each.name);
        // In order: the mount, its grade now and after, the gold and diamond prices, the number of
        // materials, then for each material its item, owned, needed, quality and icon. The counts
        // are drawn from here, giving "2/6", and not from the bag.
        server.replyTo(0x6019, Packet(0x601A)
                                   .u64(7001)
                                   .u8(2)
                                   .u8(4)
                                   .u32(each.gold)
                                   .u32(each.diamonds)
                                   .u32(1)
                                   .u32(kSunleaf)
                                   .u32(2)
                                   .u32(6)
                                   .u8(5)
                                   .u32(801));
        CMountsEvolveUI& dialog = openEvolve(4);
        const LayoutView& layout = dialog.layout();
        // Grades 2 and 4 are not neighbours, so the second name's colour has to come from the
        // packet and cannot pass by adding one to the first.
        for (const auto& [label, quality] : {std::pair{"zqjj1", 2}, std::pair{"zqjj2", 4}}) {
            const auto* name = childOf<TextShow>(layout.get(label));
            ASSERT_TRUE(name && name->getLayer()) << label;
            EXPECT_EQ(name->getLayer()->getText().attributeAt(0).color, ofQuality(quality)) << label;
            EXPECT_EQ(name->getLayer()->getAnchor(), qv::TextAnchor::Center) << label;
        }
        const auto* cell = childOf<ItemShow>(layout.get("1"));
        ASSERT_TRUE(cell && cell->getData());
        EXPECT_EQ(cell->getData()->iconId, 801);
        EXPECT_EQ(cell->getData()->quality, 5);
        EXPECT_EQ(cell->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
        EXPECT_EQ(childOf<ItemShow>(layout.get("2")), nullptr) << "one material";
        EXPECT_EQ(layout.textOf("cll1"), "2/6");
        EXPECT_EQ(layout.textOf("goldshowed"), each.price);
        EXPECT_EQ(layout.textOf("goldshowed2"), each.purse);
        for (const char* coin : {"goldimage", "goldimage1"})
            EXPECT_EQ(layout.isVisible(coin), each.coins) << coin;
        for (const char* diamond : {"zuanimage", "zuanimage1"}) {
            EXPECT_EQ(layout.isVisible(diamond), each.diamondsShown) << diamond;
            // Depth and visibility are separate: in the gold case the diamonds lie at -1 while
            // hidden, and with no single price they are hidden at another depth.
            EXPECT_EQ(layout.get(diamond)->getZOrder() == -1, each.coins || each.diamondsShown) << diamond;
        }
        // The node is handed over instead of its name, so the tap goes to this dialog's own
        // button. After the close, dialog and layout refer to a dialog that is gone; the next
        // round opens its own.
        tap(*layout.get("close"));
        runFrames(2);
        EXPECT_EQ(screen().evolveDialog(), nullptr);
        EXPECT_NE(CMountsUI::getInstance(true), nullptr) << "the mounts stay";
    }
}

// In a layout whose second canvas is "3", a third material fills it and a second has no canvas; that
// canvas shows no detail.
TEST_F(Evolving, MaterialsFillTheCanvasesOfTheirNumbersThatTheLayoutHas) {
    changeFile(CMountsEvolveUI::kLayout, [](std::string document) {
        const std::string second = " name=\"2\"";
        const size_t at = document.find(second);
        EXPECT_NE(at, std::string::npos);
        // If the name is not found, the expectation above has already failed the test, and
        // returning the document unchanged avoids calling replace with npos, which would throw.
        return at == std::string::npos ? document : document.replace(at, second.size(), " name=\"3\"");
    });
    Packet info(0x601A);
    info.u64(7001).u8(2).u8(3).u32(700).u32(0).u32(3);
    // Every material gets its own quality and icon, so a cell tells which one it holds: item 403
    // gives quality 3 and icon 803.
    for (const uint32_t item : {401u, 402u, 403u})
        info.u32(item).u32(1).u32(2).u8(uint8_t(item - 400)).u32(800 + item - 400);
    server.replyTo(0x6019, info);
    CMountsEvolveUI& dialog = openEvolve(4);
    const LayoutView& layout = dialog.layout();
    ASSERT_FALSE(layout.has("2"));
    const engine::Node* third = layout.get("3");
    const auto* cell = childOf<ItemShow>(third);
    ASSERT_TRUE(cell && cell->getData());
    EXPECT_EQ(cell->getData()->iconId, 803);
    EXPECT_EQ(cell->getData()->quality, 3);
    EXPECT_EQ(third->getTag(), 403);
    EXPECT_EQ(layout.textOf("cll1"), "1/2");
    EXPECT_EQ(layout.textOf("cll2"), "1/2") << "a count whose canvas is missing is still drawn";
    // Clears the earlier requests, so that the check below sees only what the tap on the canvas
    // sends.
    server.forgetRequests();
    tap("3");
    runFor(0.5);
    EXPECT_FALSE(server.received(0x5F04));
    EXPECT_FALSE(netWaitShown());
}

TEST_F(Evolving, AMaterialShowsTheDetailOfTheItemThatItNames) {
    CMountsEvolveUI& dialog = openEvolve(4);
    for (const char* canvas : {"1", "2"}) {
        SCOPED_TRACE(canvas);
        // The canvas's tag is the item id that the tap must send in 0x5F04.
        const int named = dialog.layout().get(canvas)->getTag();
        tap(canvas);
        EXPECT_TRUE(netWaitShown());
        EXPECT_EQ(int(server.next(0x5F04).u32()), named);
        waitForReplies();
        runFrames(2);
        auto* detail = findNode<ItemDetail>();
        ASSERT_NE(detail, nullptr);
        // The detail is closed before the next round, so that findNode there finds the second
        // item's detail and not this one.
        detail->setClosedEvent();
        runFrames(2);
    }
    // Without this the loop would also pass if both canvases named the same item.
    EXPECT_NE(dialog.layout().get("1")->getTag(), dialog.layout().get("2")->getTag());
    EXPECT_EQ(screen().evolveDialog(), &dialog);
}

// Without an open mount screen the dialog asks one made for it, which has chosen no mount: it asks for its
// list, and is gone once the frame is over.
TEST_F(MountScreens, WithoutTheMountScreenTheDialogStaysEmpty) {
    CMountsEvolveUI* dialog = CMountsEvolveUI::node();
    ASSERT_NE(dialog, nullptr);
    openScreen(dialog);
    // The id and price are real values on purpose: had the dialog drawn them, "goldshowed" would
    // read 5000 instead of 0.
    _MOUNTS_EVOLVE evolve;
    evolve.id = 7001;
    evolve.goldCost = 5000;
    dialog->setMountsEvolve(evolve);
    dialog->drawEvolveInfo();
    waitForReplies();
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);
    EXPECT_TRUE(server.received(0x6001));
    EXPECT_EQ(childOf<TextShow>(dialog->layout().get("zqjj1")), nullptr);
    EXPECT_EQ(dialog->layout().textOf("goldshowed"), "0");
}

TEST_F(Evolving, ARepeatedInfoOpensNoSecondDialog) {
    CMountsEvolveUI& first = openEvolve(4);
    // This info differs from the first, with 77 diamonds and no materials, so a price still at
    // 5000 shows that it was dropped and not merely drawn again.
    push(Packet(0x601A).u64(7001).u8(2).u8(3).u32(0).u32(77).u32(0));
    EXPECT_EQ(screen().evolveDialog(), &first);
    EXPECT_EQ(first.layout().textOf("goldshowed"), "5000");
}

TEST_F(Evolving, ARefusalLeavesTheDialogOpenAndMayOfferATopUp) {
    const RoleView before = recordedView(server);
    // Row 0 is the mount that cannot be evolved: it owns 1 of the 3 needed of its second material,
    // and its price is in diamonds.
    CMountsEvolveUI& dialog = openEvolve(0);
    EXPECT_EQ(dialog.layout().textOf("cll2"), "1/3");
    EXPECT_EQ(countColor(dialog, "cll2"), 0xFF0000u) << "too few is red";
    for (const char* diamond : {"zuanimage", "zuanimage1"})
        EXPECT_EQ(dialog.layout().get(diamond)->getZOrder(), -1) << diamond;
    EXPECT_EQ(dialog.layout().textOf("goldshowed"), "120") << "priced in diamonds";
    EXPECT_EQ(dialog.layout().textOf("goldshowed2"), "300");
    EXPECT_TRUE(dialog.layout().isVisible("zuanimage"));
    EXPECT_FALSE(dialog.layout().isVisible("goldimage"));
    // The layout shows the coins from the start: a gold price must show them where they are hidden too.
    dialog.setCoinNotDiamond(true);
    EXPECT_TRUE(dialog.layout().isVisible("goldimage"));
    EXPECT_TRUE(dialog.layout().isVisible("goldimage1"));
    dialog.setCoinNotDiamond(false);
    tap("b4");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You lack the materials to evolve it.");
    EXPECT_EQ(screen().evolveDialog(), &dialog);
    const RoleView refused = agreedRecord();
    EXPECT_EQ(refused.bag, before.bag) << "nothing is taken";
    EXPECT_EQ(refused.figures, before.figures);

    // After the text comes a byte that picks how the refusal is shown: 1 asks in a box whose OK
    // opens the recharge screen, while 2, sent further down, shows nothing.
    server.replyTo(0x601B, Packet(0x601C, 1).string("Top up to evolve?").u8(1));
    tap("b4");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Top up to evolve?");
    confirm();
    EXPECT_EQ(server.next(0x4C00).type, 0x4C00) << "the recharge screen opens";
    waitForReplies();
    // The recharge screen takes no touches during its first frames, so closing it earlier would
    // have no effect and leave it over the dialog.
    runFrames(quivane::CardRecharge::kFramesBeforeTouch + 2);
    tap("close");
    runFrames(2);

    server.replyTo(0x601B, Packet(0x601C, 1).string("Quietly refused.").u8(2));
    tap("b4");
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    // Compared with the refusal's own text and not with an empty line, since an earlier warning
    // may still be standing.
    EXPECT_NE(warningLine(), "Quietly refused.") << "a refusal of another kind shows nothing";
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(screen().evolveDialog(), &dialog);
}

} // namespace
} // namespace test
