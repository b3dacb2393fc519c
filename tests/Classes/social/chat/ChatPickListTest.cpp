/*
 * Works the list that the chat window's insert button opens, from which a bag item or a pet is
 * linked into the line being typed. The tests tap through the screens of a running game while a
 * test server answers; its answer can be replaced by a refusal or by silence before the tap that
 * asks for it. A pick goes through SelectItem to the window's pending item or pet, and the list
 * closes on the way. Pet cards are fetched with 0x6600 and kept by the window, while the detail of
 * a tapped card is fetched with 0x6602.
 */
#include "Classes/social/chat/ChatRoomUI.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/social/chat/ChatSelectPetUI.h"
#include "Classes/social/chat/SelectItem.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// Opens the list the way a player does, with helpers for the step to its pet tab. The cards come
// from the server, so the helpers wait for the reply instead of assuming a fixed number of frames.
class ChatPickList : public InGame {
protected:
    // Leaves the list open on its bag tab and returns the chat window, which receives what is
    // picked.
    ChatRoomUI& openPicker() {
        GameScene::getInstance()->showChatRoom(0);
        runFrames(2);
        ChatRoomUI* window = ChatRoomUI::getInstance();
        EXPECT_NE(window, nullptr);
        tap("insert");
        runFrames(2);
        EXPECT_NE(SelectItem::getInstance(), nullptr);
        return *window;
    }
    static SelectItem& picker() { return *SelectItem::getInstance(); }
    // server.next() takes the request off the server's record, so a later received(0x6600) speaks
    // of a second request alone. ASSERT_TRUE leaves this helper, not the test that called it.
    void openPets() {
        tap("huanshoubutton");
        EXPECT_TRUE(server.next(0x6600).type);
        ASSERT_TRUE(runUntil([] { return picker().petView() != nullptr; }));
        runFrames(2);
    }
    // Waits for the tab to change and not for its view, which suits tests in which the pet view
    // cannot be built or is of no interest.
    void openPetsWithoutView() {
        tap("huanshoubutton");
        EXPECT_TRUE(server.next(0x6600).type);
        ASSERT_TRUE(runUntil([] { return picker().tab() == SelectItem::kPetTab; }));
        runFrames(2);
    }
};

TEST_F(ChatPickList, ThePetTabAsksForTheCardsOnceAWindowAndShowsTheCalledOne) {
    ChatRoomUI& window = openPicker();
    EXPECT_EQ(picker().tab(), SelectItem::kBagTab);
    EXPECT_NE(picker().bagView(), nullptr);
    openPets();
    EXPECT_EQ(picker().tab(), SelectItem::kPetTab);
    // The two views are not kept side by side: changing the tab drops the bag's view, and coming
    // back builds one again.
    EXPECT_EQ(picker().bagView(), nullptr);
    ASSERT_NE(window.getPetCardList(), nullptr);
    EXPECT_EQ(picker().petView()->rowCount(), 20u);
    EXPECT_EQ(textOf("cys1"), "20/30");
    EXPECT_EQ(textOf("ms0"), "Ember Fox");
    EXPECT_EQ(textOf("ms"), "120-160");
    EXPECT_EQ(textOf("ms2"), "24");
    EXPECT_EQ(textOf("ms1"), "Fire");
    EXPECT_TRUE(showsText("3400")) << "the first row's rating";
    // The first row is the layout's own.
    LayoutView::Component* own = LayoutView(picker().petView()->getSurface()).get("1");
    ASSERT_TRUE(own && own->isVisible());
    // The rating 3400 is looked up inside component 1, which shows that the first row fills the
    // template itself and not a copy beside it.
    EXPECT_TRUE(own->findChildRecursion(findText("3400")->node));
    EXPECT_FALSE(showsText("No pet is called out."));
    int newMarks = 0;
    for (ItemShow* cell : findAll<ItemShow>())
        if (const engine::Node* mark = cell->getChildByTag(ItemShow::kNewMark)) {
            ++newMarks;
            EXPECT_GT(mark->getZOrder(), 100) << "the new mark stands over the lock";
        }
    EXPECT_GT(newMarks, 0);
    saveScreenshot("chat-pick-pets");

    tap("bagbutton");
    runFrames(2);
    EXPECT_NE(picker().bagView(), nullptr);
    EXPECT_EQ(picker().petView(), nullptr);
    tap("huanshoubutton");
    runFrames(2);
    EXPECT_NE(picker().petView(), nullptr);
    EXPECT_FALSE(server.received(0x6600)) << "the window keeps the cards";
}

TEST_F(ChatPickList, ThePetRowsGoDownFromWhereTheirTemplateStands) {
    openPicker();
    openPets();
    ChatSelectPetUI& pets = *picker().petView();
    const LayoutView layout(pets.getSurface());
    // The template is moved off its usual place before the list is built again, so the rows prove
    // that they start from its position and not from a fixed one.
    layout.get("1")->setPosition(4, 7);
    pets.initList();
    const float height = layout.get("1")->getContentSize().height;
    std::vector<engine::Node*> rows;
    for (engine::Node* row : layout.scrollView("hd")->getComponents())
        if (row->isVisible())
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 20u);
    // With a height of 60, the row at index 2 would stand at 7 + 2 * 60 = 127, with x staying at
    // 4.
    for (size_t index = 0; index < rows.size(); ++index)
        EXPECT_EQ(rows[index]->getPosition(), engine::Point(4, 7 + float(index) * height)) << index;
}

TEST_F(ChatPickList, ANewCardsMarkStandsOverItsLock) {
    openPicker();
    openPets();
    // The count keeps the loop from passing without having checked a single mark.
    size_t marked = 0;
    for (const ItemShow* cell : findAll<ItemShow>()) {
        const engine::Node* fresh = cell->getChildByTag(ItemShow::kNewMark);
        if (!fresh)
            continue;
        ++marked;
        EXPECT_EQ(fresh->getZOrder(), 101);
        for (const engine::Node* child : cell->getChildren())
            EXPECT_LE(child->getZOrder(), fresh->getZOrder());
    }
    EXPECT_GT(marked, 0u);
}

TEST_F(ChatPickList, ARefusedPetListLeavesTheBagTabAndSaysWhy) {
    openPicker();
    // The answer has to be in place before the tap, as the request goes out with it.
    server.replyTo(0x6600, Packet::refusal(0x6601, "The stable is closed."));
    tap("huanshoubutton");
    ASSERT_TRUE(server.next(0x6600).type);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The stable is closed.");
    EXPECT_EQ(picker().tab(), SelectItem::kBagTab);
    EXPECT_EQ(picker().petView(), nullptr);
    EXPECT_EQ(ChatRoomUI::getInstance()->getPetCardList(), nullptr);
    // A toggle goes down when tapped, so the refused tab has to be let up again to match the bag
    // that is still shown.
    const LayoutView tabs(picker().getSurface());
    EXPECT_FALSE(tabs.isChecked("huanshoubutton"));
    // The tab that is down stays down when tapped again.
    tap("bagbutton");
    runFrames(2);
    EXPECT_TRUE(tabs.isChecked("bagbutton"));
    EXPECT_NE(picker().bagView(), nullptr);

    // A refusal whose bytes would read as an empty list leaves the bag tab all the same.
    server.replyTo(0x6600, Packet(0x6601, 1).u16(20).u16(0));
    tap("huanshoubutton");
    waitForReplies();
    EXPECT_EQ(picker().tab(), SelectItem::kBagTab);
    EXPECT_EQ(picker().petView(), nullptr);
    EXPECT_EQ(ChatRoomUI::getInstance()->getPetCardList(), nullptr);
}

TEST_F(ChatPickList, APetListThatNeverCameLeavesTheNextOneAloneAndIsAskedForAgain) {
    openPicker();
    // An empty reply means that the server stays silent, so the request is left to run out of
    // time.
    server.replyTo(0x6600, {});
    tap("huanshoubutton");
    ASSERT_TRUE(server.next(0x6600).type);
    // After 21 seconds the wait has been given up and the busy overlay is gone. The list must then
    // also forget that it asked, or the pushed one below would switch the tab.
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    // Another screen's list, say.
    push(Packet(0x6601).u16(20).u16(0));
    runFrames(2);
    EXPECT_EQ(picker().tab(), SelectItem::kBagTab);

    // With the normal answer back, a fresh tap has to send a fresh request, which
    // openPetsWithoutView() checks.
    server.restore(0x6600);
    openPetsWithoutView();
    EXPECT_EQ(picker().tab(), SelectItem::kPetTab);
}

TEST_F(ChatPickList, WithoutItsPetLayoutThePetTabStaysEmptyAndTheBagComesBack) {
    loseFile("liaotian/ui_huanshou_cha.gui.xml");
    openPicker();
    openPetsWithoutView();
    EXPECT_EQ(picker().petView(), nullptr);
    // The tab changes although its view cannot be built, so neither view is there; the bag's is
    // made anew on the way back.
    EXPECT_EQ(picker().bagView(), nullptr);
    tap("bagbutton");
    runFrames(2);
    EXPECT_NE(picker().bagView(), nullptr);
}

TEST_F(ChatPickList, WithoutItsLayoutTheListDoesNotOpen) {
    loseFile("liaotian/ui_shangkuang.gui.xml");
    GameScene::getInstance()->showChatRoom(0);
    runFrames(2);
    tap("insert");
    runFrames(2);
    EXPECT_EQ(SelectItem::getInstance(), nullptr);
    EXPECT_NE(ChatRoomUI::getInstance(), nullptr);
}

TEST_F(ChatPickList, TappingACardAsksForItsDetail) {
    openPicker();
    openPets();
    ASSERT_TRUE(tap("wpp"));
    // The request is nine bytes long: the card's id in eight and a zero in one.
    const auto called = server.next(0x6602);
    EXPECT_EQ(called.body, Packet(0).u64(9001).u8(0).body) << "the card called out";
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    ASSERT_NE(findNode<PetCardDetail>(), nullptr) << "the detail offers to link the pet";
    EXPECT_TRUE(isShown("but7"));
    EXPECT_FALSE(isShown("but1"));
    tap("close");
    runFrames(2);

    server.replyTo(0x6602, Packet::refusal(0x6603, "That pet card is gone."));
    ASSERT_TRUE(tap("nk"));
    EXPECT_EQ(server.next(0x6602).body.size(), 9u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "That pet card is gone.");

    // Nor does one whose bytes would read as a whole detail.
    Packet detail(0x6603, 1);
    // The body is a complete detail for Storm Hawk, so what keeps the pop-up shut is the refusal
    // and not a body that could not be read.
    detail.u8(0).u64(9003).string("Storm Hawk").u16(3).u8(31).u8(40).u8(12).u32(210).u32(260).string("Wind");
    detail.u32(5100).u8(0).u8(0).u8(0).u32(540).u8(0).u32(511).string("Sky").u8(5).u32(0).u32(3).u32(0);
    detail.u8(2).u8(1);
    for (int skill = 0; skill < 4; ++skill)
        detail.string("Gust").u16(1).u16(5).string("A gust of wind.").u8(0);
    server.replyTo(0x6602, detail.u16(20).string(""));
    ASSERT_TRUE(tap("nk"));
    waitForReplies();
    EXPECT_EQ(findNode<PetCardDetail>(), nullptr);
}

TEST_F(ChatPickList, ACardsFrameAsksForTheCardOfTheCellInsideIt) {
    openPicker();
    openPets();
    std::vector<engine::Node*> rows;
    for (engine::Node* row : LayoutView(picker().petView()->getSurface()).scrollView("hd")->getComponents())
        if (row->isVisible())
            rows.push_back(row);
    ASSERT_GE(rows.size(), 2u);
    // The tap goes to the frame itself: its cell is hidden in one row and gone in the other.
    LayoutView::Component* hiddenCell = LayoutView(rows[0]).get("nk");
    ASSERT_TRUE(hiddenCell);
    // With its cell hidden, the frame is what the tap hits, yet the request still names card 9001,
    // which is taken from the cell.
    LayoutView(hiddenCell).hide("1");
    tap(*hiddenCell);
    EXPECT_EQ(server.next(0x6602).body, Packet(0).u64(9001).u8(0).body);
    waitForReplies();
    tap("close");
    runFrames(2);

    LayoutView::Component* emptied = LayoutView(rows[1]).get("nk");
    ASSERT_TRUE(emptied);
    // Without a cell there is no card to name, so the tap must neither send a request nor leave
    // the wait overlay up.
    removeEveryChild(*emptied);
    tap(*emptied);
    runFrames(2);
    EXPECT_FALSE(server.received(0x6602));
    EXPECT_FALSE(netWaitShown());
}

TEST_F(ChatPickList, BesideTheCollectionTheDetailOpensInBoth) {
    // The collection opens every pet card detail that comes while it is there, the one the chat asked for
    // too.
    openPicker();
    openPets();
    ASSERT_TRUE(tap("wpp"));
    // The collection is opened between the request and its answer, so both screens are there when
    // the detail comes.
    openScreen(PetCardUI::getInstance(false));
    waitForReplies();
    runFrames(2);
    ASSERT_NE(PetCardUI::getInstance(true), nullptr);
    const auto boxes = findAll<PetCardDetail>();
    ASSERT_EQ(boxes.size(), 2u);
    const auto shows = [](const PetCardDetail* box, const char* name) {
        return LayoutView(box->getSurface()).isVisible(name);
    };
    // The test does not rely on the order of the boxes: the comparisons ask that exactly one of
    // the two shows the button, and the loop that no box shows both buttons or neither.
    EXPECT_NE(shows(boxes[0], "but7"), shows(boxes[1], "but7")) << "the chat's box, which links the pet";
    EXPECT_NE(shows(boxes[0], "but3"), shows(boxes[1], "but3"))
        << "the collection's, with the card's own actions";
    for (const PetCardDetail* box : boxes)
        EXPECT_NE(shows(box, "but7"), shows(box, "but3"));

    // Another screen's request: the collection's box alone.
    for (PetCardDetail* box : boxes)
        box->setClosedEvent();
    runFrames(2);
    // Sent past the chat's list, so the answer is not one that the list waits for.
    SendHandler::sendMessage(PetCardDetailRequest(9001, 0));
    waitForReplies();
    runFrames(2);
    ASSERT_EQ(findAll<PetCardDetail>().size(), 1u);
    EXPECT_FALSE(isShown("but7"));
}

TEST_F(ChatPickList, TheDetailLinksThePetWithItsLevelAndClosesTheList) {
    ChatRoomUI& window = openPicker();
    openPets();
    ASSERT_TRUE(tap("wpp"));
    waitForReplies();
    ASSERT_TRUE(tap("but7"));
    runFrames(2);
    EXPECT_EQ(SelectItem::getInstance(), nullptr);
    ASSERT_TRUE(window.pendingPet());
    EXPECT_EQ(window.pendingPet()->id, "9001");
    // The pending name is markup and not plain text: the level, 24, is put before the card's name
    // in a colour of its own.
    EXPECT_EQ(window.pendingPet()->name, "<f color=\"ff63ff02\">Lv.24<p/></f><f>Ember Fox</f>");
    EXPECT_EQ(window.pendingPet()->color, 0xF19C9Fu);
}

TEST_F(ChatPickList, AnItemPickedFromItsDetailGoesIntoTheInputAndClosesTheList) {
    ChatRoomUI& window = openPicker();
    waitForReplies();
    ASSERT_TRUE(picker().bagView());
    BagController& grid = *picker().bagView()->getPacksack()->getBagController();
    ASSERT_TRUE(grid.getItemShow(0) && grid.getPack() && grid.getPack()->getItem(0));
    const std::string name = grid.getPack()->getItem(0)->name;
    tap(*grid.getItemShow(0));
    // The pop-up can be there before its detail has come, so the test waits for both before it
    // uses the action.
    ASSERT_TRUE(runUntil([&] { return findNode<ItemDetail>() && findNode<ItemDetail>()->getDetail(); }));
    runFor(0.6);
    ASSERT_TRUE(tap("but1")); // its one action, "Pick"
    runFrames(2);
    EXPECT_EQ(SelectItem::getInstance(), nullptr);
    EXPECT_EQ(findNode<ItemDetail>(), nullptr);
    ASSERT_TRUE(window.pendingItem());
    EXPECT_NE(window.pendingItem()->text.find(name), std::string::npos);
    EXPECT_EQ(window.pendingItem()->itemFlag, 0) << "a bag item";
}

TEST_F(ChatPickList, APopUpThatThePickerDidNotOpenPicksNothing) {
    // Opened in the picker's context but beneath it, not from it: the list stays and the input stays empty.
    PropItemDisplay* item = MainController::userData->getPacksack()->getItem(0);
    ASSERT_TRUE(item);
    engine::Ref<ItemDetail> elsewhere(
        ItemDetail::roleBagAndEquipNode(item, ItemContext::ItemPicker, true, false));
    openScreen(elsewhere);
    ASSERT_TRUE(runUntil([&] { return elsewhere->getDetail() != nullptr; }));
    ChatRoomUI& window = openPicker();
    ASSERT_NE(elsewhere->getFather(), SelectItem::getInstance());
    // Called directly, since the list now lies over the pop-up and would be in the way of a tap.
    elsewhere->doFunction(ItemFunction::Pick);
    runFrames(2);
    EXPECT_NE(SelectItem::getInstance(), nullptr);
    EXPECT_FALSE(window.pendingItem());
    EXPECT_FALSE(elsewhere->getClosed()) << "a pop-up stays; only a holder ends";
}

TEST_F(ChatPickList, APickedPetOrItemGoesIntoTheInputAndClosesTheList) {
    ChatRoomUI& window = openPicker();
    picker().addPet(9003, "Storm Hawk", 0x3D84DC);
    runFrames(2);
    EXPECT_EQ(SelectItem::getInstance(), nullptr);
    ASSERT_TRUE(window.pendingPet());
    EXPECT_EQ(window.pendingPet()->id, "9003");
    EXPECT_EQ(window.pendingPet()->color, 0x3D84DCu);

    // The first pick closed the list, so it is opened again for the item. The pet that waits does
    // not stand in the way, as one link of each kind may wait.
    tap("insert");
    runFrames(2);
    // The detail pop-up hands over the name as markup.
    picker().addItem(UnitId(), "Salt &amp; Pepper", 0x00FF00, 1);
    runFrames(2);
    EXPECT_EQ(SelectItem::getInstance(), nullptr);
    ASSERT_TRUE(window.pendingItem());
    // The name is escaped already; escaping it again would make the player read the entity instead
    // of the ampersand.
    EXPECT_NE(window.pendingItem()->text.find("Salt &amp; Pepper"), std::string::npos);
    EXPECT_EQ(window.pendingItem()->text.find("&amp;amp;"), std::string::npos);
    EXPECT_EQ(window.pendingItem()->itemFlag, 1);
}

} // namespace
} // namespace test
