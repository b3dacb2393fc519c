// A mall goods given to another player, from its item detail in the mall.

#include "Classes/shop/gift/SendInput.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/hud/MainUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemContext.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/shop/mall/Shopping.h"
#include "Classes/social/friend/FriendListUI.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

class Gift : public InGame {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().diamonds = 9000; }

    /// The gift of the mall's first goods of its first tab, healing draughts for 5 diamonds each.
    void openGift() {
        MainUI::getInstance()->goShop();
        waitForReplies();
        ASSERT_TRUE(Shopping::getInstance());
        tap(*LayoutView(Shopping::getInstance()->getSurface()).inside("goods3").get("1"));
        waitForReplies();
        runFor(0.5); // The detail takes touches a moment after it opens.
        // The detail's buttons show their words as pictures: the give button is known by its function.
        qv_uiedit::UEComponent* give = nullptr;
        for (auto* button : findAll<qv_uiedit::UEComponent>()) {
            if (button->getName() == "but1" && button->getEditUserTag() == int(ItemFunction::Give))
                give = button;
        }
        ASSERT_TRUE(give);
        tap(*give);
        runFrames(2);
        ASSERT_TRUE(gift());
    }
    SendInput* gift() const { return findNode<SendInput>(); }
    LayoutView view() const { return LayoutView(gift()->getSurface()); }
    /// The label that shows the quantity in its button.
    const engine::LabelTTF* quantity() const { return addedLabel(*view().get("jszjsr")); }
};

TEST_F(Gift, SendsOneToTheTypedNameUnlessTheKeypadSaysMore) {
    openGift();
    EXPECT_EQ(view().textOf("wpmz"), "Healing draught");
    EXPECT_EQ(view().textOf("sxfsz"), "5");
    ASSERT_TRUE(quantity());
    EXPECT_EQ(quantity()->getString(), "1");
    EXPECT_EQ(std::pair(quantity()->getFontName(), quantity()->getFontSize()),
              std::pair(std::string("Arial"), 16.0f));
    EXPECT_EQ(quantity()->getScaleY(), -1);
    const engine::Size button = view().get("jszjsr")->getContentSize();
    EXPECT_EQ(quantity()->getPosition(), engine::Point(button.width / 2, button.height / 2));
    saveScreenshot("mall_gift");

    // An empty name goes as it is, and the server's refusal leaves the pop-up open.
    tap("bt4");
    EXPECT_EQ(server.next(0x4E08).body, Packet(0).u16(201).u16(1).string("").body);
    waitForReplies();
    ASSERT_TRUE(gift());

    tap("jsslsr");
    type("Nobody");
    tap("bt4");
    EXPECT_EQ(server.next(0x4E08).body, Packet(0).u16(201).u16(1).string("Nobody").body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Nobody of that name can be found.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_FALSE(netWaitShown());
    ASSERT_TRUE(gift()) << "it stays for another try";

    tap("jszjsr");
    ASSERT_TRUE(waitFor("enter"));
    for (const char* key : {"9", "9", "9", "9"})
        tap(key);
    tap("enter");
    runFrames(2);
    EXPECT_EQ(findNode<NumInput>(), nullptr) << "the keypad closes once it has told the quantity";
    EXPECT_EQ(quantity()->getString(), "999");
    EXPECT_EQ(view().textOf("sxfsz"), "4995");
    // No keypad of the pop-up's own reports another kind.
    gift()->getInputNum(7, 1);
    EXPECT_EQ(quantity()->getString(), "999") << "another keypad's number";

    tap("jsslsr");
    type("\b\b\b\b\b\bBrenna");
    tap("bt4");
    EXPECT_EQ(server.next(0x4E08).body, Packet(0).u16(201).u16(999).string("Brenna").body);
    waitForReplies();
    EXPECT_THAT(infoBox(), HasSubstr("Brenna has your gift."));
    runFrames(2);
    EXPECT_FALSE(gift());
}

TEST_F(Gift, TheFriendListHidesThePopUpOnlyWhileItIsOpen) {
    openGift();
    tap("insert");
    waitForReplies();
    ASSERT_TRUE(findNode<FriendListUI>());
    EXPECT_FALSE(gift()->isVisible());

    // Closed without a choice, the list gives the pop-up back.
    findNode<FriendListUI>()->setClosedEvent();
    runFrames(3);
    EXPECT_FALSE(findNode<FriendListUI>());
    EXPECT_TRUE(gift()->isVisible());
    EXPECT_EQ(FriendListUI::friendNameCallBack(), nullptr);

    // The friend tapped replaces the name typed, and the gift goes to that friend.
    tap("jsslsr");
    type("Corvin");
    tap("insert");
    waitForReplies();
    FriendListUI* list = findNode<FriendListUI>();
    ASSERT_TRUE(list && !list->records().empty());
    const std::string friendName = list->records().front().name;
    const auto shownInTree = [](const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible())
                return false;
        }
        return true;
    };
    qv_uiedit::UEComponent* firstRow = nullptr;
    for (auto* area : findAll<qv_uiedit::UEComponent>()) {
        if (area->getName() == "xuanzhong" && area->getTag() == 0 && shownInTree(area) &&
            list->findChildRecursion(area))
            firstRow = area;
    }
    ASSERT_TRUE(firstRow);
    tap(*firstRow);
    runFrames(3);
    EXPECT_FALSE(findNode<FriendListUI>());
    EXPECT_TRUE(gift()->isVisible());
    EXPECT_EQ(view().textOf("jsslsr"), friendName);
    EXPECT_EQ(FriendListUI::friendNameCallBack(), nullptr);
    tap("bt4");
    EXPECT_EQ(server.next(0x4E08).body, Packet(0).u16(201).u16(1).string(friendName).body);
}

TEST_F(Gift, ADearGoodsShowsATotalBeyondItsUnitPricesWidth) {
    // The unit price is 16 bits; the total of a count of them is not cut to that width.
    // The file gives "d1" a child of its own, which the item's cell replaces.
    changeFile("shangcheng/ui_zengsong.gui.xml", [](std::string document) {
        const std::string empty = "<childs />";
        const size_t at = document.find(empty, document.find(" name=\"d1\""));
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos
                   ? document
                   : document.replace(
                         at, empty.size(),
                         "<childs><com.g2d.studio.ui.edit.gui.UELabel name=\"mark\" x=\"0\" y=\"0\" "
                         "width=\"20\" height=\"20\" lock=\"false\" enable_childs=\"true\" "
                         "visible=\"true\" enable=\"false\" text=\"new\"><childs />"
                         "</com.g2d.studio.ui.edit.gui.UELabel></childs>");
    });
    PropItemDetailInfoReponse detail;
    detail.name = "Crown of the deep";
    detail.iconId = 7;
    detail.quality = 4;
    detail.equip.emplace().refineLevel = 6;
    openScreen(SendInput::node(&detail, 201, 65000));
    runFrames(2);
    ASSERT_TRUE(gift());
    // The item's cell alone fills "d1", with the refine level of the equipment block.
    const auto& cells = view().get("d1")->getChildren();
    ASSERT_EQ(cells.size(), 1u);
    const auto* cell = dynamic_cast<const ItemShow*>(cells[0]);
    ASSERT_TRUE(cell && cell->getData());
    EXPECT_EQ(std::tuple(cell->getData()->iconId, cell->getData()->count, cell->getData()->quality,
                         cell->getData()->refineLevel),
              std::tuple(int16_t(7), int16_t(0), int8_t(4), int16_t(6)));
    EXPECT_EQ(view().textOf("sxfsz"), "65000");
    tap("jszjsr");
    ASSERT_TRUE(waitFor("enter"));
    tap("3");
    tap("enter");
    runFrames(2);
    EXPECT_EQ(view().textOf("sxfsz"), "195000");
}

} // namespace
} // namespace test
