// The matchmaker's screens: the explanation, the application with its packages and gifts, and the wedding
// halls.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/social/marriage/MarryAppUI.h"
#include "Classes/social/marriage/MarryHallUI.h"
#include "Classes/social/marriage/MarryMessageUI.h"
#include "engine/text/TextSource.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/Received.h"
#include "tests/support/game/RoleViews.h"

#include <cmath>
#include <optional>

namespace test {
namespace {

using namespace quivane;
using sample::makeId;

// Drives the matchmaker's screens by taps and checks both ends: what the client shows and which
// requests reach the server. Tests open a screen from the NPC's menu with openFunction, then look
// up components by layout name with visible, whose left-to-right order lets an index stand for a
// position. Replies set with replyTo must be in place before the tap that asks for them, while
// push delivers a message to a screen that is already open.
const sample::Id kMatchmaker = makeId(sample::kNpcUnit, 106);

// Climbs to the root because a node's own flag can stay set while an ancestor is hidden; one
// hidden ancestor is enough for false.
bool shown(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible())
            return false;
    }
    return true;
}

/// A package of the reply 0x7201: kind, value and gifts of template id, icon, count and quality.
struct Offer {
    uint8_t kind;
    uint32_t value;
    std::vector<std::array<uint32_t, 4>> gifts;
};

// The number of offers comes first, and each offer carries its own gift count before its gifts.
// Quality is narrowed to one byte while the other gift fields take four, so one offer with one
// gift has a body of 4 + 9 + 13 = 26 bytes.
Packet offered(const std::vector<Offer>& offers) {
    Packet packet = Packet(0x7201).u32(uint32_t(offers.size()));
    for (const Offer& offer : offers) {
        packet.u8(offer.kind).u32(offer.value).u32(uint32_t(offer.gifts.size()));
        for (const auto& [id, icon, count, quality] : offer.gifts)
            packet.u32(id).u32(icon).u32(count).u8(uint8_t(quality));
    }
    return packet;
}

/// The text that a component's labels show, in tree order.
std::string textIn(const engine::Node& node) {
    // A text source ends the search of its branch, even when its text is empty. Otherwise the
    // first non-empty text found depth first is returned; texts of several labels are not joined.
    if (const auto* source = dynamic_cast<const engine::TextSource*>(&node))
        return source->displayedText();
    for (const engine::Node* child : node.getChildren()) {
        if (std::string text = textIn(*child); !text.empty())
            return text;
    }
    return {};
}

// Names such as "1" or "b1" are too short to be unique among open layouts, so lookups are limited
// to these two screens. The explanation screen is not among them, so visible finds nothing there.
bool insideAScreenOfThese(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        if (dynamic_cast<const MarryAppUI*>(at) || dynamic_cast<const MarryHallUI*>(at))
            return true;
    }
    return false;
}

class Matchmaker : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {40, 21}); }

    // Waits for the menu's list before tapping the entry, and for the replies before returning, so
    // a list requested on opening has been answered. A failed ASSERT here ends only this helper;
    // the calling test runs on.
    void openFunction(const std::string& entry) {
        tapUnit(kMatchmaker);
        tapUnit(kMatchmaker);
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
        ASSERT_TRUE(tapText(entry));
        waitForReplies();
    }

    /// The visible components of that name, from the left.
    std::vector<qv_uiedit::UEComponent*> visible(const std::string& name) const {
        std::vector<qv_uiedit::UEComponent*> found;
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == name && shown(*component) && insideAScreenOfThese(*component))
                found.push_back(component);
        }
        // World coordinates are compared because components of the same name may have different
        // parents, which makes their local positions incomparable.
        std::ranges::sort(found, {}, [](const auto* each) { return each->convertToWorldSpace({}).x; });
        return found;
    }

    // The tap on the title toggles the list, so the list must be closed when this is called. Rows
    // are sorted by descending y, which makes place 0 the top row.
    void choosePackage(size_t place) {
        tap("titleshow");
        std::vector<qv_uiedit::UEComponent*> rows = visible("pindao");
        std::ranges::sort(rows, {}, [](const auto* each) { return -each->convertToWorldSpace({}).y; });
        ASSERT_LT(place, rows.size());
        tap(*rows[place]);
    }
};

TEST_F(Matchmaker, TheExplanationOpensFromTheMenuAndCloses) {
    openFunction("Marriage notices");
    ASSERT_NE(findNode<MarryMessageUI>(), nullptr);
    EXPECT_TRUE(showsText("Two players of opposite sex"));
    saveScreenshot("marriage_explanation");
    tap("close");
    runFrames(2);
    EXPECT_TRUE(findNode<MarryMessageUI>() == nullptr || findNode<MarryMessageUI>()->getClosed());
}

TEST_F(Matchmaker, AProposalNeedsAPackageAndIsRefusedUnlessThePurseCanPayForIt) {
    openFunction("Apply to marry");
    const uint32_t gold = recordedView(server).figures.gold;
    EXPECT_TRUE(server.received(0x7200));
    ASSERT_NE(findNode<MarryAppUI>(), nullptr);
    // This component is shown only while no package is chosen, so later checks use it as the sign
    // of an empty choice.
    EXPECT_TRUE(isShown("13"));

    tap("3");
    EXPECT_EQ(warningLine(), "Choose a wedding package first.");
    // The client itself stops a proposal without a package; no request leaves it.
    EXPECT_FALSE(server.received(0x7213));

    // The gifts of one package make way for those of the next, spread evenly over the strip.
    choosePackage(0);
    EXPECT_FALSE(isShown("13"));
    EXPECT_EQ(textOf("2"), "5000");
    ASSERT_EQ(visible("wp1").size(), 1u);
    {
        // One gift stands in the middle of the strip.
        const engine::Node* strip = layoutsOwn(*findNode<MarryAppUI>(), "1");
        ASSERT_NE(strip, nullptr);
        const qv_uiedit::UEComponent* cell = visible("wp1")[0];
        EXPECT_FLOAT_EQ(cell->getPositionX(),
                        std::trunc((strip->getContentSize().width - cell->getContentSize().width) / 2));
    }
    choosePackage(2);
    EXPECT_EQ(textOf("titleshow"), "royal");
    const auto cells = visible("wp1");
    ASSERT_EQ(cells.size(), 4u);
    const float width = cells[0]->getContentSize().width;
    const float firstGap = cells[0]->getPositionX();
    EXPECT_FLOAT_EQ(cells[1]->getPositionX() - cells[0]->getPositionX() - width, firstGap);
    const engine::Node* strip = layoutsOwn(*findNode<MarryAppUI>(), "1");
    ASSERT_NE(strip, nullptr);
    // Four cells leave five gaps, counting both ends. A strip 503 wide with cells of 100 would
    // leave 103 / 5 = 20.6, cut to 20. The single centred gift above follows the same rule with
    // two gaps.
    EXPECT_FLOAT_EQ(firstGap, std::trunc((strip->getContentSize().width - 4 * width) / 5)) << "a whole gap";
    saveScreenshot("marriage_application");

    tap("3");
    waitForReplies();
    // The request goes out although the gold is too little, so the refusal is the server's. It
    // must cost nothing and leave the screen open, because the next choice is made on the same
    // screen.
    EXPECT_EQ(server.next(0x7213).u8(), 2);
    EXPECT_EQ(warningLine(), "You have too little gold for that wedding.");
    EXPECT_EQ(recordedView(server).figures.gold, gold);
    ASSERT_NE(findNode<MarryAppUI>(), nullptr);
    EXPECT_FALSE(findNode<MarryAppUI>()->getClosed());

    choosePackage(1);
    tap("3");
    waitForReplies();
    EXPECT_EQ(server.next(0x7213).u8(), 1);
    EXPECT_EQ(warningLine(), "Your proposal is on its way to your partner.");
    // The one who proposes pays for the package.
    EXPECT_EQ(recordedView(server).figures.gold, gold - 20000);
    // The price was taken in the server's record; this checks that the client's own figures have
    // followed it.
    EXPECT_THAT(differences(clientView(*this).figures, recordedView(server).figures), testing::IsEmpty());
    runFrames(2);
    EXPECT_TRUE(findNode<MarryAppUI>() == nullptr || findNode<MarryAppUI>()->getClosed());
}

TEST_F(Matchmaker, AGiftCellShowsItsItem) {
    openFunction("Apply to marry");
    tap("titleshow");
    EXPECT_EQ(visible("pindao").size(), 3u);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(visible("kuang11").at(size_t(row))->getTag(), row + 1) << "row " << row;
    saveScreenshot("marriage_packages");
    tap("titleshow");
    // The second tap folds the list again, which choosePackage relies on.
    EXPECT_TRUE(visible("pindao").empty());
    choosePackage(1);
    tap(*visible("wp1").at(2));
    waitForReplies();
    EXPECT_EQ(server.next(0x2B50).u32(), 6353u);
    EXPECT_TRUE(waitForText("Silver Band"));
}

TEST_F(Matchmaker, PackagesOutsideTheListAndShortRepliesChangeNothing) {
    // Only the first of these two packages has a kind within the known list; kind 5 lies outside
    // it.
    server.replyTo(0x7200, offered({{0, 10, {}}, {5, 20, {{801, 33, 1, 1}}}}));
    openFunction("Apply to marry");
    ASSERT_EQ(visible("pindao").size(), 0u);
    // The row of kind 5 can be tapped but selects nothing, so the screen stays as it was before
    // any choice.
    choosePackage(1);
    EXPECT_TRUE(isShown("13"));
    EXPECT_EQ(findNode<MarryAppUI>()->selected(), MarryAppUI::kNone);

    // A package without gifts leaves the strip empty.
    choosePackage(0);
    EXPECT_TRUE(visible("wp1").empty());
    // Had the cut list been taken, the count would no longer be the two packages of the first
    // reply.
    push(cutShort(offered({{0, 10, {{801, 33, 1, 1}}}})));
    EXPECT_EQ(findNode<MarryAppUI>()->packages().size(), 2u);
}

TEST_F(Matchmaker, APackageListThatComesAgainTakesThePlaceOfTheLast) {
    openFunction("Apply to marry");
    // Four gifts are put on the strip first, so that any left over would show beside the single
    // gift of the new list.
    choosePackage(2);
    ASSERT_EQ(visible("wp1").size(), 4u);
    // Appended to the first, the second list would give rows past the three that have names.
    push(offered({{0, 10, {}}, {1, 20, {{801, 33, 1, 1}}}}));
    runFrames(2);
    EXPECT_EQ(findNode<MarryAppUI>()->selected(), MarryAppUI::kNone) << "the choice is gone with its list";
    EXPECT_TRUE(isShown("13"));
    tap("titleshow");
    EXPECT_EQ(visible("pindao").size(), 2u);
    tap("titleshow");
    choosePackage(1);
    EXPECT_EQ(textOf("2"), "20");
    EXPECT_EQ(visible("wp1").size(), 1u) << "the gifts of the package shown before are gone";
}

TEST_F(Matchmaker, ARefusedListClosesTheApplication) {
    server.replyTo(0x7200, Packet::refusal(0x7201, "You are already married."));
    openFunction("Apply to marry");
    EXPECT_EQ(warningLine(), "You are already married.");
    // A closed screen may still be in the tree for a while, so being gone and being marked closed
    // both count.
    runFrames(2);
    EXPECT_TRUE(findNode<MarryAppUI>() == nullptr || findNode<MarryAppUI>()->getClosed());
}

TEST_F(Matchmaker, AHallIsEnteredByItsCardUnlessItsWeddingIsOver) {
    openFunction("Wedding hall");
    ASSERT_NE(findNode<MarryHallUI>(), nullptr);
    const auto cards = visible("b1");
    ASSERT_EQ(cards.size(), 3u);
    for (int card = 0; card < 3; ++card)
        EXPECT_EQ(cards[size_t(card)]->getTag(), card + 1) << "card " << card << "'s button";
    // Each card on one line, its labels in the order that the hall's texts come.
    const auto couples = visible("1"), ceremonies = visible("2"), times = visible("3");
    ASSERT_EQ(couples.size(), 3u);
    ASSERT_EQ(ceremonies.size(), 3u);
    ASSERT_EQ(times.size(), 3u);
    for (int card = 1; card < 3; ++card) {
        EXPECT_FLOAT_EQ(cards[size_t(card)]->convertToWorldSpace({}).y, cards[0]->convertToWorldSpace({}).y);
        EXPECT_GT(cards[size_t(card)]->convertToWorldSpace({}).x,
                  cards[size_t(card) - 1]->convertToWorldSpace({}).x);
    }
    // Side by side, a card's width apart, from the strip's left.
    const auto frames = visible("1111");
    ASSERT_EQ(frames.size(), 3u);
    for (size_t card = 0; card < frames.size(); ++card) {
        EXPECT_EQ(frames[card]->getPosition(),
                  engine::Point(float(card) * frames[card]->getContentSize().width, 0))
            << "card " << card;
    }
    EXPECT_NE(textIn(*couples[0]).find(" & "), std::string::npos) << textIn(*couples[0]);
    EXPECT_EQ(textIn(*ceremonies[0]), "Grand wedding");
    EXPECT_EQ(textIn(*times[0]), "18:00 ~ 18:30");
    saveScreenshot("marriage_halls");

    // The wait stands until the hall answers.
    server.replyTo(0x7204, std::vector<Packet>{});
    // With no packets set as the reply, the server stays silent and the wait can be observed. The
    // refusal is then pushed by hand, after the usual reply has been restored for the next hall.
    tap(*cards[1]);
    EXPECT_EQ(server.next(0x7204).id(), makeId(40, 2));
    runFrames(2);
    EXPECT_TRUE(isNetWaiting());
    server.restore(0x7204);
    push(Packet::refusal(0x7205, "The wedding in that hall is over."));
    EXPECT_FALSE(isNetWaiting());
    EXPECT_EQ(warningLine(), "The wedding in that hall is over.");
    // A refusal leaves the list in place, so another hall can still be entered from it.
    EXPECT_EQ(visible("b1").size(), 3u);

    tap(*visible("b1")[2]);
    EXPECT_EQ(server.next(0x7204).id(), makeId(40, 3));
    waitForMap();
    EXPECT_EQ(userData().mapId, sample::kTown);
}

TEST_F(Matchmaker, AnEmptyHallListShowsAnEmptyStrip) {
    server.replyTo(0x7225, Packet(0x7226).u32(0));
    openFunction("Wedding hall");
    ASSERT_NE(findNode<MarryHallUI>(), nullptr);
    EXPECT_TRUE(isShown("gdk1"));
    EXPECT_TRUE(visible("b1").empty());
}

TEST_F(Matchmaker, AListThatComesAgainTakesThePlaceOfTheLast) {
    openFunction("Wedding hall");
    ASSERT_EQ(visible("b1").size(), 3u);
    // Appended to the first, the second list would stand after its three halls and its second card would be
    // the first list's.
    push(Packet(0x7226)
             .u32(2)
             .id(makeId(40, 7))
             .string("A & B")
             .string("Small wedding")
             .string("21:00")
             .string("21:30")
             .id(makeId(40, 8))
             .string("C & D")
             .string("Late wedding")
             .string("22:00")
             .string("22:30"));
    runFrames(2);
    const auto cards = visible("b1");
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(findNode<MarryHallUI>()->halls().size(), 2u);
    EXPECT_FALSE(showsText("Grand wedding"));
    // The second card must ask for the second hall of the new list, 8, and not for 2, which stood
    // there before.
    tap(*cards[1]);
    EXPECT_EQ(server.next(0x7204).id(), makeId(40, 8));
}

class MatchmakerWithout : public Matchmaker {
protected:
    /// No screen of these is left open, seen or unseen.
    bool noneOpen() const {
        // Unlike visible, this also counts hidden screens, and it includes the explanation. A
        // screen still in the tree passes once it is marked closed.
        for (const MenuController* screen : findAll<MenuController>()) {
            if ((dynamic_cast<const MarryAppUI*>(screen) || dynamic_cast<const MarryHallUI*>(screen) ||
                 dynamic_cast<const MarryMessageUI*>(screen)) &&
                !screen->getClosed())
                return false;
        }
        return true;
    }
};

TEST_F(MatchmakerWithout, ItsLayoutOrWithARefusedOrShortListAScreenCloses) {
    // A null lostLayout keeps the files as they are, and an empty reply leaves the server's usual
    // answer. The cases that need the layouts therefore come before those that lose them.
    struct Case {
        const char* entry;
        const char* lostLayout;
        std::optional<Packet> reply;
    };
    // A short list is the first to come, so it leaves nothing to show; lost layouts stay lost.
    const Case cases[] = {
        {"Apply to marry", nullptr, cutShort(offered({{0, 10, {{801, 33, 1, 1}}}}))},
        {"Wedding hall", nullptr, cutShort(Packet(0x7226).u32(1).id(makeId(40, 1)).string("A & B"))},
        {"Wedding hall", nullptr, Packet::refusal(0x7226, "No wedding is held today.")},
        {"Marriage notices", "jiehun/ui_jiehunshuoming.gui.xml", std::nullopt},
        {"Apply to marry", "jiehun/ui_jiehun1.gui.xml", std::nullopt},
        {"Wedding hall", "jiehun/ui_jiehun2.gui.xml", std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.entry);
        if (each.lostLayout)
            loseFile(each.lostLayout);
        // Both replies are reset each time, so that one case's short list or refusal cannot decide
        // the next.
        server.restore(0x7200);
        server.restore(0x7225);
        // The reply's type tells which request it answers: 0x7201 belongs to 0x7200, and the
        // 0x7226 of the halls to 0x7225.
        if (each.reply)
            server.replyTo(each.reply->type == 0x7201 ? 0x7200 : 0x7225, *each.reply);
        openFunction(each.entry);
        runFrames(2);
        EXPECT_TRUE(noneOpen());
        // Only the failed screen closes; the NPC's menu stays open behind it.
        ASSERT_NE(NpcMenu::getNpcMenu(), nullptr);
        EXPECT_FALSE(NpcMenu::getNpcMenu()->getClosed());
    }
    // Read after the whole loop: the third case's refusal is still the line shown, so the lost
    // layouts put no warning in its place.
    EXPECT_EQ(warningLine(), "No wedding is held today.");
}

} // namespace
} // namespace test
