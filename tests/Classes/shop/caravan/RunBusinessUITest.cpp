// The caravan's start: the roads as cards, the chosen road's details, the escort, and the start request.

#include "Classes/shop/caravan/RunBusinessUI.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/FunctionMenu.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/Hex.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

bool shown(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible())
            return false;
    }
    return true;
}

bool onTheStart(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        if (dynamic_cast<const RunBusinessUI*>(at))
            return true;
    }
    return false;
}

class CaravanStart : public InGame {
protected:
    RunBusinessUI* open() {
        openScreen(RunBusinessUI::node());
        waitForReplies();
        return RunBusinessUI::getInstance();
    }

    /// The road cards, from the left.
    std::vector<qv_uiedit::UEComponent*> cards() const {
        std::vector<qv_uiedit::UEComponent*> found;
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == "1" && shown(*component) && onTheStart(*component))
                found.push_back(component);
        }
        std::ranges::sort(found, {}, [](const auto* each) { return each->getPositionX(); });
        return found;
    }
};

TEST_F(CaravanStart, TheRoadsAreCardsAndTheStartSendsTheChosenPlaceAndEscort) {
    RunBusinessUI* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(server.received(0x6A03));
    ASSERT_EQ(screen->routes().size(), 3u);
    EXPECT_EQ(textOf("jb"), "Salt road");
    EXPECT_EQ(textOf("sj"), UtilExt::secondToString(60, TimeUnit::Minutes)) << "a run of 60 s, in minutes";
    // The layout's labels are white; the chosen road's name and time are written in green.
    const auto colourOf = [&](const char* name) {
        return LayoutView(screen->getSurface()).get<qv_uiedit::UELabel>(name)->getLabel()->getColor().rgb();
    };
    EXPECT_EQ(colourOf("jb"), 0x00FF00u);
    EXPECT_EQ(colourOf("sj"), 0x00FF00u);
    EXPECT_TRUE(showsText("Short and quiet."));
    // The road's long text fills its canvas's width, left-aligned, in its own blue.
    const auto* description = LayoutView(screen->getSurface()).get("zqyx");
    ASSERT_NE(description, nullptr);
    ASSERT_EQ(description->getChildrenCount(), 1);
    const auto* text = dynamic_cast<const TextShow*>(*description->getChildren().begin());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getContentSize().width, description->getContentSize().width);
    EXPECT_EQ(text->getLayer()->getAnchor(), qv::TextAnchor::Left);
    EXPECT_EQ(text->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFF3D84DCu);
    saveScreenshot("caravan_start");

    const auto laid = cards();
    ASSERT_EQ(laid.size(), 3u);
    const float width = laid[0]->getContentSize().width;
    EXPECT_FLOAT_EQ(laid[1]->getPositionX() - laid[0]->getPositionX(), width + 63);
    EXPECT_FLOAT_EQ(laid[2]->getPositionX() - laid[0]->getPositionX(), 2 * (width + 63));
    // The first card is the layout's own template; each card's tag is its place.
    EXPECT_EQ(laid[0], LayoutView(screen->getSurface()).get("1"));
    for (size_t index = 0; index < laid.size(); ++index)
        EXPECT_EQ(laid[index]->getTag(), int(index));

    // Each card shows the picture of its place and, over it, its road's; the first road's card is marked as
    // the chosen one on top.
    const auto picturesOf = [](const engine::Node& card) {
        std::vector<std::string> names;
        for (const engine::Node* child : card.getChildren()) {
            const auto* picture = dynamic_cast<const engine::Sprite*>(child);
            if (picture && picture->getTexture())
                names.push_back(std::filesystem::path(picture->getTexture()->getPath()).filename().string());
        }
        return names;
    };
    EXPECT_THAT(picturesOf(*laid[0]), testing::ElementsAre("ps_0.png", "ps_map2.png", "ps_map1.png"));
    EXPECT_THAT(picturesOf(*laid[2]), testing::ElementsAre("ps_2.png", "ps_map6.png"));
    for (const engine::Node* child : laid[0]->getChildren()) {
        if (dynamic_cast<const engine::Sprite*>(child)) {
            EXPECT_EQ(child->getScaleY(), -1) << "the pictures stand upright in the flipped layout";
        }
    }

    // A component of the canvas's own goes too: the chosen road's details empty it whole.
    const engine::Ref<qv_uiedit::UEComponent> drawnBefore = engine::create<qv_uiedit::UEComponent>();
    LayoutView(screen->getSurface()).get("zqyx")->addComponent(drawnBefore.get());
    tap(*laid[1]);
    EXPECT_EQ(screen->selected(), 1);
    EXPECT_EQ(description->getChildrenCount(), 1);
    EXPECT_EQ(drawnBefore->getParent(), nullptr);
    // Each choice lays one more picture over each card: the chosen road's picture before its own, the others'
    // own.
    std::vector<size_t> pictures;
    for (const auto* card : laid)
        pictures.push_back(card->getChildrenCount());
    tap(*laid[1]);
    EXPECT_EQ(laid[0]->getChildrenCount(), pictures[0] + 1);
    EXPECT_EQ(laid[1]->getChildrenCount(), pictures[1] + 2)
        << "its details' picture, then the one of every card";
    EXPECT_EQ(laid[2]->getChildrenCount(), pictures[2] + 1);
    const auto topPicture = [](const engine::Node& card) {
        const auto* picture = dynamic_cast<const engine::Sprite*>(*card.getChildren().rbegin());
        return picture && picture->getTexture() ? picture->getTexture()->getPath() : std::string();
    };
    for (const auto& [card, number] : {std::pair{0, 2}, {1, 3}, {2, 6}})
        EXPECT_THAT(topPicture(*laid[size_t(card)]), testing::EndsWith(numbered("ps_map", number) + ".png"))
            << card;
    EXPECT_EQ(textOf("jb"), "Timber road");
    EXPECT_TRUE(showsText("Wolves watch the way."));
    EXPECT_FALSE(showsText("Short and quiet.")) << "the chosen road's long text replaces the last one";
    EXPECT_EQ(description->getChildrenCount(), 1);

    // The invitation's success names the escort, once however often it comes, in one block of the canvas,
    // whose other children stay.
    engine::Node* canvas = LayoutView(screen->getSurface()).get("xk");
    ASSERT_NE(canvas, nullptr);
    auto* other = engine::create<engine::Node>();
    canvas->addChild(other);
    screen->closeInviteMenu("Dara");
    const engine::Node* block = canvas->getChildByTag(1110);
    screen->closeInviteMenu("<b>Brenna</b>");
    EXPECT_FALSE(isShown("whs"));
    EXPECT_TRUE(showsText("<b>Brenna</b>"));
    EXPECT_FALSE(showsText("Dara"));
    EXPECT_EQ(canvas->getChildByTag(1110), block);
    const auto* escort = dynamic_cast<const TextShow*>(block);
    ASSERT_NE(escort, nullptr);
    EXPECT_EQ(escort->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFF000000u) << "in black";
    EXPECT_EQ(escort->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(escort->getPosition(), canvas->getContentSize().centre());
    EXPECT_EQ(escort->getContentSize().width, canvas->getContentSize().width);
    EXPECT_EQ(canvas->getChildrenCount(), 2);
    EXPECT_EQ(other->getParent(), canvas);
    saveScreenshot("caravan_start_escort");

    tap("ksps");
    EXPECT_EQ(server.next(0x6A07).body, hex("01 | 0d00 3c623e4272656e6e613c2f623e 45"));
    runFrames(2);
    EXPECT_EQ(RunBusinessUI::getInstance(), nullptr);
}

// The first card is the template itself, shown for the roads also where the file hides it; its copies are
// read from the file as it was.
TEST_F(CaravanStart, TheTemplateCardShowsForTheRoadsWhereTheFileHidesIt) {
    setVisibleInFile("paoshang/paoshang2.gui.xml", "1", false);
    RunBusinessUI* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->routes().size(), 3u);
    EXPECT_TRUE(LayoutView(screen->getSurface()).get("1")->isVisible());
}

TEST_F(CaravanStart, TheCardsStandAtTheTemplatesHeight) {
    RunBusinessUI* screen = open();
    ASSERT_NE(screen, nullptr);
    LayoutView(screen->getSurface()).get("1")->setPositionY(9);
    screen->showRunBusinessUIItem();
    const auto laid = cards();
    ASSERT_EQ(laid.size(), 3u);
    for (const auto* card : laid)
        EXPECT_EQ(card->getPositionY(), 9);
    EXPECT_EQ(laid[0]->getPositionX(), 0);
}

TEST_F(CaravanStart, ACopysComponentsCarryTheCardsNumberAndEachCardItsPlace) {
    // Each card holds a frame of its own.
    changeFile("paoshang/paoshang2.gui.xml", [](std::string layout) {
        const size_t card = layout.find(" name=\"1\"");
        const std::string empty = "<childs />";
        const size_t at = layout.find(empty, card);
        EXPECT_NE(at, std::string::npos);
        const std::string frame =
            "<childs><com.g2d.studio.ui.edit.gui.UECanvas name=\"kuang\" x=\"0\" y=\"0\" "
            "width=\"20\" height=\"20\" visible=\"true\" enable=\"false\"><childs />"
            "</com.g2d.studio.ui.edit.gui.UECanvas></childs>";
        return at == std::string::npos ? layout : layout.replace(at, empty.size(), frame);
    });
    RunBusinessUI* screen = open();
    ASSERT_NE(screen, nullptr);
    // The template's components keep their tags, whatever the card's own was.
    auto* templateCard = LayoutView(screen->getSurface()).get("1");
    ASSERT_NE(templateCard, nullptr);
    templateCard->setTag(5);
    LayoutView(templateCard).get("kuang")->setTag(5);
    screen->showRunBusinessUIItem();
    const auto laid = cards();
    ASSERT_EQ(laid.size(), 3u);
    for (const auto& [card, frameTag] : {std::pair{0, 5}, {1, 2}, {2, 3}}) {
        EXPECT_EQ(laid[size_t(card)]->getTag(), card);
        const auto* frame = LayoutView(laid[size_t(card)]).get("kuang");
        ASSERT_NE(frame, nullptr) << card;
        EXPECT_EQ(frame->getTag(), frameTag) << card;
    }
    runFrames(1);
    tap(*laid[1]);
    EXPECT_EQ(screen->selected(), 1);
}

// A later list replaces the cards of the one before: a road no longer offered leaves no card to choose.
TEST_F(CaravanStart, ALaterListOfFewerRoadsLeavesOnlyItsOwnCards) {
    RunBusinessUI* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(cards().size(), 3u);
    Packet roads(0x6A04);
    roads.u8(2).u32(4).string("Iron road").u16(120).string("Ore to the coast.");
    roads.u32(2).string("Salt road").u16(60).string("Short and quiet.");
    push(roads);
    EXPECT_EQ(screen->routes().size(), 2u);
    const auto laid = cards();
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_EQ(laid[1]->getTag(), 1);
    EXPECT_EQ(textOf("jb"), "Iron road");
}

TEST_F(CaravanStart, WithoutAnEscortTheNameIsEmptyAndAnEmptyNameChangesNothing) {
    RunBusinessUI* screen = open();
    ASSERT_NE(screen, nullptr);
    tap("yqhs");
    ASSERT_NE(screen->getChildByTag(100), nullptr) << "the guild's members";
    screen->closeInviteMenu("");
    EXPECT_TRUE(isShown("whs"));
    EXPECT_EQ(screen->getChildByTag(100), nullptr);
    tap("ksps");
    EXPECT_EQ(server.next(0x6A07).body, hex("00 | 0000 45"));
}

TEST_F(CaravanStart, TheRoadListAndTheStartWaitForTheirAnswers) {
    server.replyTo(0x6A03, std::vector<Packet>{});
    server.replyTo(0x6A07, std::vector<Packet>{});
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(isNetWaiting()) << "the road list";
    Packet roads(0x6A04);
    roads.u8(1).u32(2).string("Salt road").u16(60).string("Short and quiet.");
    push(roads);
    EXPECT_FALSE(isNetWaiting());
    tap("ksps");
    EXPECT_TRUE(server.next(0x6A07).type);
    waitForReplies();
    EXPECT_TRUE(isNetWaiting()) << "the start";
}

TEST_F(CaravanStart, ARefusedListLeavesNoCardsAndAChoiceOnlyStoresItsPlace) {
    server.replyTo(0x6A03, Packet::refusal(0x6A04, "The roads are closed today."));
    RunBusinessUI* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(warningLine(), "The roads are closed today.");
    // No card is made: what shows is at most the template, as the layout has it.
    auto* card = LayoutView(screen->getSurface()).get("1");
    for (const auto* shownCard : cards())
        EXPECT_EQ(shownCard, card);
    EXPECT_FALSE(screen->getClosed());

    // Where the layout shows its template before any road has come, a tap on it keeps the card's tag.
    card->setVisible(true);
    card->setTag(2);
    runFrames(1);
    tap(*card);
    EXPECT_EQ(screen->selected(), 2);
    tap("ksps");
    EXPECT_EQ(server.next(0x6A07).body, hex("02 | 0000 45"));
}

TEST_F(CaravanStart, AnAcceptedEscortInvitationReachesTheOpenStart) {
    RunBusinessUI* screen = open();
    ASSERT_NE(screen, nullptr);
    server.replyTo(0xD085, Packet(0xD086));
    engine::Ref<FunctionMenu> menu(FunctionMenu::node());
    menu->addMenu(FunctionMenu::kInviteToCaravan, "");
    ASSERT_TRUE(menu->createMenu(FunctionMenu::kGuildMembers, nullptr));
    menu->setName("Corwin");
    openScreen(menu.get());
    runFrames(2);
    ASSERT_TRUE(tap("pindao"));
    waitForReplies();
    EXPECT_EQ(screen->escort(), "Corwin");
}

} // namespace
} // namespace test
