// The endless trial's shop: opened from the panel, its tabs, its rows of goods in each state, upgrades and
// the server's refusals.

#include "Classes/instance/trial/EndlessTrialShop.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/instance/trial/EndlessTrialInfoUI.h"
#include "Classes/net/messages/event.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

using test::Packet;

// What one row of a pushed list can vary. The defaults make a plain row, so a test names only the
// fields it is about: {7, 1, 0} is good 7, active, in state 0.
struct Row {
    uint32_t id;
    uint32_t active;
    uint8_t state;
    std::string title = "Keen edge";
    std::string detail = "+10%";
    std::string note = "(this run)";
    uint32_t icon = 2;
};

// Writes the list in the order of the shop's reply. The subtitle "Attack" and the price 15 are the
// same in every row, which is why tests expect "15" as the price whatever rows they push.
Packet listOf(uint32_t stones, const std::vector<Row>& rows) {
    Packet packet(msg::ETDrugListReply);
    packet.u32(stones).u32(uint32_t(rows.size()));
    for (const Row& row : rows)
        packet.u32(row.id)
            .u32(row.icon)
            .string(row.title)
            .u32(row.active)
            .string("Attack")
            .string(row.detail)
            .string(row.note)
            .u32(15)
            .u8(row.state);
    return packet;
}

class EndlessTrialShopping : public test::InGame {
protected:
    // Puts the panel under the game's menu, gives it a frame to be laid out and taps its shop
    // button. The result is null when no shop opened, which one test relies on.
    EndlessTrialShop* openShop() {
        GameMenu::current()->addChild(EndlessTrialInfoUI::getInstance());
        runFrames(1);
        tap("slsd");
        waitForReplies();
        return findNode<EndlessTrialShop>();
    }
    // Takes the next list request from the server's record and returns its body. Because the
    // request is taken, a later received() tells of newer ones alone.
    sample::Bytes tabAsked() { return server.next(msg::ETDrugList).body; }
    // The body expected for a tab's request. The packet's id is 0 because the comparison uses the
    // body and nothing else.
    static sample::Bytes tab(uint32_t type) { return Packet(0).u32(type).body; }
    /// Taps the button of that name on the row that shows `title`.
    void tapOnRow(const std::string& title, const std::string& button) {
        // All rows have buttons of the same names, so the row is found by its title, and the
        // button is the one whose centre lies nearest to the title's in height.
        const auto line = findText(title);
        ASSERT_TRUE(line.has_value()) << title;
        const float y = line->rect.centre().y;
        std::optional<test::Widget> nearest;
        for (const test::Widget& widget : widgets()) {
            if (widget.name == button &&
                (!nearest || std::abs(widget.rect.centre().y - y) < std::abs(nearest->rect.centre().y - y)))
                nearest = widget;
        }
        ASSERT_TRUE(nearest.has_value()) << button;
        tap(*nearest->node);
    }
    /// The toggles that are on, of the four; each leaves its state to the shop.
    std::string selectedTabs() {
        // Names the selected toggles in a fixed order with blanks between them. Two selected at
        // once would give "yj sc", so comparing with a single name also proves that the others are
        // off.
        std::string on;
        for (const char* name : {"yj", "sc", "sw", "qh"}) {
            const auto widget = find(name);
            auto* toggle = widget ? dynamic_cast<ui::UEPToggleButton*>(widget->node) : nullptr;
            // A toggle that is missing, or that a touch could switch off by itself, turns the
            // whole result into a message with its name, and the caller's comparison then fails
            // and shows it.
            if (!toggle || !toggle->getSelectedTouchInvalid())
                return std::string("no toggle of its own: ") + name;
            if (toggle->getSelected())
                on += on.empty() ? name : std::string(" ") + name;
        }
        return on;
    }
    // Counts the animations with the panel's ring tag wherever they hang. The ring goes when the
    // shop opens and stays when the shop could not open.
    size_t rings() const {
        size_t count = 0;
        for (const auto* animation : findAll<ui::SimpleAnimat>())
            count += animation->getTag() == EndlessTrialInfoUI::kRingTag;
        return count;
    }
};

// Follows the usual course: the shop asks for tab 2, an upgrade sends the good's id, its reply
// makes the shop ask for the same tab again, and the new list brings the new level and the stones
// left.
TEST_F(EndlessTrialShopping, ThePanelOpensTheShopOnItsSecondTabAndAnUpgradeRefreshesIt) {
    EndlessTrialShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(rings(), 0u);
    EXPECT_EQ(tabAsked(), tab(2));
    EXPECT_EQ(selectedTabs(), "sc");
    EXPECT_TRUE(isShown("ts1"));
    EXPECT_FALSE(isShown("ts2"));
    EXPECT_TRUE(showsText("Keen edge Lv.0"));
    EXPECT_TRUE(showsText("Stone heart Lv.0"));
    EXPECT_EQ(textOf("sl1"), "30");
    saveScreenshot("endless_trial_shop");

    tapOnRow("Keen edge Lv.0", "updateItem");
    // The wait has to be seen before the replies are taken in, as the answer to the upgrade and
    // the new list end it.
    EXPECT_TRUE(netWaitShown());
    waitForReplies();
    EXPECT_EQ(server.next(msg::ETDrugUpdate).body, Packet(0).u32(201).body);
    // The accepted upgrade does not change the rows itself. The new level and the stones, 25 after
    // 30, come with this second list.
    EXPECT_EQ(tabAsked(), tab(2));
    EXPECT_TRUE(showsText("Keen edge Lv.1"));
    EXPECT_EQ(textOf("sl1"), "25");
    EXPECT_FALSE(netWaitShown());
    // The second row, tagged 101, upgrades its own good.
    tapOnRow("Iron skin Lv.0", "updateItem");
    waitForReplies();
    EXPECT_EQ(server.next(msg::ETDrugUpdate).body, Packet(0).u32(202).body);
    EXPECT_EQ(tabAsked(), tab(2));

    // The shown tab's toggle asks for nothing; another builds its own tab.
    tap("sc");
    waitForReplies();
    EXPECT_FALSE(server.received(msg::ETDrugList));
    EXPECT_EQ(selectedTabs(), "sc");
    // Kept to show that another toggle builds a new tab and does not fill the old one again.
    ETDrug* before = shop->shownTab();
    tap("sw");
    waitForReplies();
    EXPECT_EQ(tabAsked(), tab(3));
    EXPECT_EQ(selectedTabs(), "sw");
    EXPECT_NE(shop->shownTab(), before);
    EXPECT_TRUE(isShown("ts2"));
    EXPECT_FALSE(isShown("ts1"));
    EXPECT_TRUE(showsText("Shield bearer Lv.0"));
    EXPECT_FALSE(showsText("Keen edge Lv.1"));

    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<EndlessTrialShop>(), nullptr);
    // The ring comes back with the next restock.
    push(Packet(msg::EndlessTrialShopCountdown).u32(9).string("Restock in {0%s}"));
    EXPECT_EQ(rings(), 1u);
}

TEST_F(EndlessTrialShopping, EachStateShowsItsButtonOrTheTopMark) {
    ASSERT_NE(openShop(), nullptr);
    struct Case {
        uint8_t state;
        bool upgrade, refused, top, price;
    };
    // State 0 offers the upgrade, 1 shows the disabled button, 2 the top mark without a price.
    // State 3 is not one of these and gets no button or mark, yet keeps its price: only the top
    // state hides it.
    for (const Case& each : {Case{0, true, false, false, true}, Case{1, false, true, false, true},
                             Case{2, false, false, true, false}, Case{3, false, false, false, true}}) {
        // One row at a time, so that looking for a widget by name cannot find a part of another
        // row.
        push(listOf(8, {{7, 1, each.state}}));
        const std::string state = "state " + std::to_string(each.state);
        EXPECT_EQ(isShown("updateItem"), each.upgrade) << state;
        EXPECT_EQ(isShown("disUpdate"), each.refused) << state;
        EXPECT_EQ(isShown("manji"), each.top) << state;
        EXPECT_EQ(isShown("10"), each.price) << state;
        EXPECT_EQ(isShown("9"), each.price) << state;
    }
    // The price of the next level, in yellow.
    EXPECT_EQ(textOf("10"), "15");
    auto* price = dynamic_cast<qv_uiedit::UELabel*>(find("10")->node);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getTextColor(), (qv::Color{1, 1, 0, 1}));
    // A greyed row with empty lines still holds the blank between them; the disabled button sends nothing.
    push(listOf(8, {{7, 0, 1, "Stone heart", "", ""}}));
    EXPECT_TRUE(showsText("Stone heart"));
    tap("disUpdate");
    runFrames(2);
    EXPECT_FALSE(server.received(msg::ETDrugUpdate));
    // The guide finds a row's parts by their tag: 100 for the first row.
    EXPECT_EQ(find("disUpdate")->node->getTag(), 100);
    // Each row stands a template's height, in whole points, below the one before.
    push(listOf(8, {{7, 0, 1}, {8, 0, 1}, {9, 0, 1}}));
    ETDrug* shown = findNode<ETDrug>();
    ASSERT_NE(shown, nullptr);
    // The height is cut to whole points before it is multiplied. A template 52.5 high would put
    // the rows at 0, 52 and 104, not at 0, 52.5 and 105.
    const float height = std::trunc(test::layoutsOwn(*shown, "1")->getContentSize().height);
    EXPECT_EQ(test::copiedRowPlaces(*shown, "nrk", "1"),
              (std::vector<engine::Point>{{0, 0}, {0, height}, {0, 2 * height}}));
    std::vector<int> tags;
    for (const test::Widget& widget : widgets())
        if (widget.name == "disUpdate")
            tags.push_back(widget.node->getTag());
    // Sorted because the order in which widgets() lists the rows is not what is being checked. The
    // tags must be 100 plus the row's index from 0.
    std::ranges::sort(tags);
    EXPECT_EQ(tags, (std::vector<int>{100, 101, 102}));

    // An empty list takes the rows away.
    push(listOf(3, {}));
    EXPECT_FALSE(showsText("Stone heart"));
    EXPECT_EQ(textOf("sl1"), "3");
}

// A new list keeps the pane where the player scrolled it while rows are shown, an empty one too; the list
// after an empty one starts at the top.
TEST_F(EndlessTrialShopping, ANewListLeavesThePaneWhereItWasUnlessNoRowsWereShown) {
    ASSERT_NE(openShop(), nullptr);
    // Twelve equal rows. Their ids may repeat, because they are here to make the content taller
    // than the pane so that it can be scrolled.
    const std::vector<Row> many(12, Row{7, 1, 0});
    push(listOf(8, many));
    ETDrug* shown = findNode<ETDrug>();
    ASSERT_NE(shown, nullptr);
    auto* pan = dynamic_cast<qv_uiedit::UEScrollPan*>(test::layoutsOwn(*shown, "nrk"));
    ASSERT_NE(pan, nullptr);
    qv::UIScrollView* pane = pan->getUIScrollView();
    ASSERT_NE(pane, nullptr);
    pane->lookAt(0, 40);
    // Confirms that the pane really moved. With too little content it could have stayed at 0, and
    // the checks below would prove nothing.
    ASSERT_EQ(pane->getViewPortRect().y, 40);
    push(listOf(7, many));
    // The new stone count shows that the list was taken in, so the unchanged offset after it is
    // not that of a list still on its way.
    EXPECT_EQ(textOf("sl1"), "7");
    EXPECT_EQ(pane->getViewPortRect().y, 40);
    push(listOf(6, {}));
    EXPECT_EQ(textOf("sl1"), "6");
    EXPECT_EQ(pane->getViewPortRect().y, 40);
    // The rows shown before this list were none, so the pane starts at the top. The 40 that
    // outlived the empty list is dropped here and not when the rows went.
    push(listOf(5, many));
    EXPECT_EQ(pane->getViewPortRect().y, 0);
}

// A row in full colour and a greyed one: the icon of its number, the title, the subtitle and the three runs
// of the details, and the stones shown as the unsigned number that they are.
TEST_F(EndlessTrialShopping, ActiveAndGreyedRowsTakeTheirColours) {
    ASSERT_NE(openShop(), nullptr);
    push(listOf(3000000000u,
                {{7, 1, 0, "Keen edge", "+10%", "(this run)"}, {8, 0, 0, "Stone heart", "", "", 5}}));
    EXPECT_EQ(textOf("sl1"), "3000000000");
    // Rows share their widget names, so a part is found by name and tag together: "3" with tag 101
    // is the title of the second row.
    const auto component = [this](const std::string& name, int tag) -> engine::Node* {
        for (const test::Widget& widget : widgets())
            if (widget.name == name && widget.node->getTag() == tag)
                return widget.node;
        return nullptr;
    };
    // Leaves out the alpha byte, so that colours can be compared with plain 0xRRGGBB numbers.
    const auto rgbOf = [](const qv::Color& colour) { return colour.toARGB() & 0xFFFFFF; };
    struct Case {
        int tag;
        qv::Color title, subtitle;
        std::string details;
        uint32_t detail, blank, note;
        std::string icon;
    };
    const qv::Color white{1, 1, 1, 1};
    const qv::Color green{0, 1, 0, 1};
    const qv::Color grey{0.5f, 0.5f, 0.5f, 1};
    // The greyed row has neither detail nor note, so its text is the single blank between them.
    // That blank stays white in both rows, while the grey of the details, 0x666666, is darker than
    // the title's half grey.
    for (const Case& row :
         {Case{100, white, green, "+10% (this run)", 0x00FFFF, 0xFFFFFF, 0xFF0000, "icon/sl2.png"},
          Case{101, grey, grey, " ", 0x666666, 0xFFFFFF, 0x666666, "icon/sl5.png"}}) {
        SCOPED_TRACE(row.tag);
        // The icon of the row's number stands upright at the middle of canvas "0", over what it holds.
        engine::Node* canvas = component("0", row.tag);
        ASSERT_NE(canvas, nullptr);
        const ui::UIContainer* icon = nullptr;
        for (engine::Node* child : canvas->getChildren())
            icon = icon ? icon : dynamic_cast<const ui::UIContainer*>(child);
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(icon->getChildren().size(), 1u);
        const auto* picture = dynamic_cast<const engine::Sprite*>(*icon->getChildren().begin());
        ASSERT_TRUE(picture && picture->getTexture());
        EXPECT_THAT(picture->getTexture()->getPath(), testing::EndsWith(row.icon));
        EXPECT_EQ(icon->getScaleY(), -1);
        EXPECT_EQ(icon->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        // The middle is worked out in whole numbers: a canvas 45 wide puts the icon at 22 and not
        // at 22.5.
        const engine::Size room = canvas->getContentSize();
        EXPECT_EQ(icon->getPosition(),
                  engine::Point(float(int(room.width) / 2), float(int(room.height) / 2)));
        EXPECT_EQ(icon->getZOrder(), 2);
        auto* title = dynamic_cast<qv_uiedit::UELabel*>(component("3", row.tag));
        auto* subtitle = dynamic_cast<qv_uiedit::UELabel*>(component("4", row.tag));
        engine::Node* field = component("5", row.tag);
        ASSERT_TRUE(title && subtitle && field);
        EXPECT_EQ(title->getTextColor(), row.title);
        EXPECT_EQ(subtitle->getTextColor(), row.subtitle);
        const TextShow* details = nullptr;
        for (engine::Node* child : field->getChildren())
            details = details ? details : dynamic_cast<const TextShow*>(child);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->getContentSize().width, int(field->getContentSize().width));
        const qv::AttributedString& text = details->getLayer()->getText();
        EXPECT_EQ(details->displayedText(), row.details);
        // The first blank parts the detail from the note. In "+10% (this run)" it is at 4, so 0
        // lies in the detail and 5 is the note's opening bracket; the blank inside the note comes
        // later and is not found.
        const int blank = int(row.details.find(' '));
        EXPECT_EQ(rgbOf(text.attributeAt(blank).color), row.blank);
        // In the greyed row the blank is at 0 and is the whole text, so there is no character of a
        // detail or a note to look at.
        if (blank > 0) {
            EXPECT_EQ(rgbOf(text.attributeAt(0).color), row.detail);
            EXPECT_EQ(rgbOf(text.attributeAt(blank + 1).color), row.note);
        }
    }
}

TEST_F(EndlessTrialShopping, ARefusalOrAShortListLeavesTheRowsAsTheyAre) {
    EndlessTrialShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // Takes away the request made on opening, so that the check at the end sees whether the
    // refused upgrade asked for a list.
    server.next(msg::ETDrugList);
    push(listOf(8, {{7, 1, 0}, {8, 1, 0}, {9, 1, 0, "Iron skin"}}));
    ASSERT_EQ(shop->shownTab()->getItems().size(), 3u);

    push(Packet::refusal(msg::ETDrugListReply, "The shop is closed."));
    EXPECT_EQ(warningLine(), "The shop is closed.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    Packet cut = listOf(4, {{1, 1, 0}, {2, 1, 0}});
    // The last row ends with a four-byte price and a one-byte state. Three bytes less leave half
    // of the price and no state, so the first row is whole and the second is not; neither may be
    // shown.
    cut.body.resize(cut.body.size() - 3);
    push(cut);
    Packet overstated = listOf(4, {{1, 1, 0}});
    // Byte 4 is the first of the row count, after the four bytes of the stones. The count now
    // claims far more rows than the single one that follows, and the list must be refused as a
    // whole.
    overstated.body[4] = 200;
    push(overstated);
    // Both bad lists carried 4 stones. Three rows and the "8" still on show prove that no part of
    // them was used.
    EXPECT_EQ(shop->shownTab()->getItems().size(), 3u);
    EXPECT_TRUE(showsText("Iron skin"));
    EXPECT_EQ(textOf("sl1"), "8");

    // A refused upgrade ends its wait and asks for no new list.
    server.replyTo(msg::ETDrugUpdate, Packet::refusal(msg::ETDrugUpdateReply, "Not enough stones."));
    tapOnRow("Iron skin", "updateItem");
    ASSERT_TRUE(netWaitShown());
    waitForReplies();
    EXPECT_EQ(server.next(msg::ETDrugUpdate).body, Packet(0).u32(9).body);
    EXPECT_EQ(warningLine(), "Not enough stones.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(server.received(msg::ETDrugList));
    EXPECT_TRUE(showsText("Iron skin"));
}

TEST_F(EndlessTrialShopping, AListThatGetsNoAnswerWaitsTwentySeconds) {
    ASSERT_NE(openShop(), nullptr);
    ASSERT_EQ(tabAsked(), tab(2));
    // An empty set of packets means that the request is recorded but gets no reply, which leaves
    // the wait to run out by itself.
    server.replyTo(msg::ETDrugList, std::vector<Packet>{});
    tap("sw");
    EXPECT_EQ(tabAsked(), tab(3));
    EXPECT_TRUE(netWaitShown());
    // The checks at 19 and at 21 seconds close in on the limit of 20 from both sides, without
    // depending on the exact frame in which it falls.
    runFor(19);
    EXPECT_TRUE(netWaitShown());
    runFor(2);
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "The server did not answer in time.");
    // The toggle stays where the player put it: the selection does not wait for the list and is
    // not taken back when none comes.
    EXPECT_EQ(selectedTabs(), "sw");
}

// Over a tab layout whose root, canvases and pane all take touches, whose pane scrolls both ways and whose
// row template shows, the tab leaves touches to its list and buttons, scrolls only up and down and hides the
// template.
TEST_F(EndlessTrialShopping, TheTabSetsItsTouchesScrollingAndTemplateOverALayoutOfTheContrary) {
    // Set before the shop opens, so that the tab is built over these layouts and has to put each
    // property right itself.
    useContraryLayouts(test::Contrary::On);
    ASSERT_NE(openShop(), nullptr);
    ETDrug* shown = findNode<ETDrug>();
    ASSERT_NE(shown, nullptr);
    ui::UESurfaceNode* surface = nullptr;
    for (engine::Node* child : shown->getChildren())
        surface = surface ? surface : dynamic_cast<ui::UESurfaceNode*>(child);
    ASSERT_TRUE(surface && surface->getMainRoot());
    EXPECT_FALSE(surface->isTouchEnable());
    EXPECT_FALSE(surface->getMainRoot()->isEnable());
    EXPECT_FALSE(test::layoutsOwn(*shown, "totalcontainers")->isEnable());
    auto* pan = dynamic_cast<qv_uiedit::UEScrollPan*>(test::layoutsOwn(*shown, "nrk"));
    ASSERT_TRUE(pan && pan->getUIScrollView());
    EXPECT_FALSE(pan->getUIScrollView()->isEnableScrollX());
    EXPECT_FALSE(test::layoutsOwn(*shown, "1")->isVisible());
    // The containers take no touches now, yet the button inside them must still work: the tap has
    // to send the upgrade of good 201.
    tapOnRow("Keen edge Lv.0", "updateItem");
    waitForReplies();
    EXPECT_EQ(server.next(msg::ETDrugUpdate).body, Packet(0).u32(201).body);
}

TEST_F(EndlessTrialShopping, WithoutItsLayoutTheShopOrItsTabStaysAway) {
    // Lost before the opening, so the shop has no layout to build from. The panel then has to stay
    // as it was, with its ring, and no list may be asked for.
    loseFile("ui_shiliankuang.gui.xml");
    EXPECT_EQ(openShop(), nullptr);
    EXPECT_EQ(rings(), 1u);
    EXPECT_FALSE(server.received(msg::ETDrugList));
}

TEST_F(EndlessTrialShopping, WithoutTheTabsLayoutTheShopShowsItsToggleAndNoList) {
    // Here the shop's own layout is there and the tab's is missing. The shop opens with no tab,
    // and since there is nothing to fill, it asks for no list.
    loseFile("ui_shilian1.gui.xml");
    EndlessTrialShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->shownTab(), nullptr);
    EXPECT_FALSE(server.received(msg::ETDrugList));
    tap("qh");
    runFrames(2);
    // The toggle changes even though its tab cannot be built, so choosing a tab must cope with
    // shownTab() being null both before and after.
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(find("qh")->node);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->getSelected());
    EXPECT_EQ(shop->shownTab(), nullptr);
}

} // namespace
} // namespace quivane
