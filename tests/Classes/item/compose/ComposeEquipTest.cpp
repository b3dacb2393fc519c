// The choice of the piece that a compose consumes, from the demo recipe's detail pop-up, against the stand-in
// server's three swords: one plain, one whose gems come out for a fee, and a worn one that holds gems. The
// compose takes what the recipe lists, or nothing when the bag is short of it.

#include "Classes/item/compose/ComposeEquip.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "tests/support/driver/GameDriver.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

#include <algorithm>
#include <span>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

constexpr int16_t kWornSword = 0;
constexpr int16_t kIronSword = 1;
constexpr int16_t kRecipe = 21;
constexpr int16_t kTrainingSword = sample::worn_slot::kWeapon; ///< Worn, in the weapon's slot.
constexpr uint32_t kIronOre = 401;
constexpr uint32_t kRuby = 301;
constexpr uint32_t kSunforgedBlade = 106;

/// The demo role's bag holds four of the recipe's five rubies; a fifth gives it all that the recipe lists.
void addTheFifthRuby(sample::Realm& realm) {
    for (auto& [slot, item] : realm.state<sample::Containers>().at(sample::Place::Bag).items) {
        if (item.templateId == kRuby)
            item.count = 5;
    }
}

/// Taps the detail pop-up's action button of that function, once the pop-up has come in.
void pressIn(GameDriver& test, ItemDetail& popUp, ItemFunction function) {
    ASSERT_TRUE(test.runUntil([&] { return popUp.getDetail() && popUp.isVisible(); }));
    test.runFor(0.6);
    for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
        auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
        if (made && made->getEditUserTag() == static_cast<int>(function))
            return static_cast<void>(test.tap(*made));
    }
    FAIL() << "no button for " << functionName(function);
}

class ComposeEquipment : public InGame {
protected:
    void prepare(sample::Realm& realm) override { addTheFifthRuby(realm); }

    void SetUp() override {
        InGame::SetUp();
        SendHandler::getEquipPack();
        SendHandler::getPacksack();
        waitForReplies();
        recipe_ = ItemDetail::roleBagAndEquipNode(bagItem(kRecipe), ItemContext::Bag, true, false);
        openScreen(recipe_);
        press(*recipe_, ItemFunction::ComposeEquipment);
        runFrames(2);
        dialog_ = findNode<quivane::ComposeEquip>();
        ASSERT_NE(dialog_, nullptr);
    }

    PropItemDisplay* bagItem(int16_t slot) const { return userData().getPacksack()->getItem(slot); }
    Bytes idOf(const PropItemDisplay* item) const {
        return Packet(0).bytes(std::span(item->unitId.getData(), 8)).body;
    }

    void press(ItemDetail& popUp, ItemFunction function) { pressIn(*this, popUp, function); }

    std::vector<Widget> cells() const {
        std::vector<Widget> found;
        for (const Widget& widget : widgets())
            if (widget.name == "xia1")
                found.push_back(widget);
        return found;
    }

    /// Touches the candidate and confirms it in its own pop-up.
    void confirmCandidate(size_t index) {
        const std::vector<Widget> shown = cells();
        ASSERT_GT(shown.size(), index);
        tap(shown[index].rect.centre());
        waitForReplies();
        auto* popUp = findNode<ItemDetail>();
        ASSERT_TRUE(popUp && popUp != recipe_.get());
        EXPECT_EQ(popUp->getContext(), ItemContext::ComposeMaterial);
        press(*popUp, ItemFunction::BackFromMaterial);
        runFrames(3);
    }

    engine::Ref<ItemDetail> recipe_;
    quivane::ComposeEquip* dialog_ = nullptr;
};

TEST_F(ComposeEquipment, TheCandidatesStandSideBySideAndAFeeForTheirGemsComesBeforeTheGemWarning) {
    const std::vector<Widget> shown = cells();
    ASSERT_EQ(shown.size(), 3u);
    // The first cell is the layout's own, where the layout puts it, 10 in from the pane's left; the others
    // follow it without gaps.
    EXPECT_EQ(shown[0].node, LayoutView(dialog_->getSurface()).get("xia1"));
    const std::vector<Widget> all = widgets();
    const auto pane = std::ranges::find(all, "xia", &Widget::name);
    ASSERT_NE(pane, all.end());
    for (size_t index = 0; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index].node->getTag(), int(index));
        EXPECT_FLOAT_EQ(shown[index].rect.origin.x, pane->rect.origin.x + 10 + float(index) * 80);
        EXPECT_FLOAT_EQ(shown[index].rect.origin.y, shown[0].rect.origin.y);
    }
    saveScreenshot("compose_equipment_materials");

    confirmCandidate(1);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("500"));
    saveScreenshot("compose_equipment_gem_fee");
    cancel();
    EXPECT_FALSE(server.received(0x5F0A));
    confirmCandidate(1);
    confirm();
    EXPECT_EQ(server.next(0x5F0A).body, Packet(0).bytes(idOf(bagItem(kIronSword))).u8(1).body);
    EXPECT_TRUE(netWaitShown()) << "the removal waits for its answer";
    waitForReplies();
    EXPECT_EQ(warningLine(), "The gems are out of the material.");

    // With its fee gone, the same piece goes on to the warning of its gems.
    confirmCandidate(1);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The material holds gems, which will be lost. Go on?");
    cancel();
    EXPECT_FALSE(server.received(0x5F06));
    EXPECT_FALSE(dialog_->getClosed());

    const PropItemDisplay* worn = userData().getEquipPack()->getItem(kTrainingSword);
    ASSERT_NE(worn, nullptr);
    confirmCandidate(2);
    confirm();
    EXPECT_EQ(server.next(0x5F06).body,
              Packet(0).bytes(idOf(bagItem(kRecipe))).u8(1).bytes(idOf(worn)).u8(2).body);
}

TEST_F(ComposeEquipment, TheCopiesFollowFromWholeNumbersAndTheLayoutsOwnCellKeepsItsPlace) {
    engine::Node* first = LayoutView(dialog_->getSurface()).get("xia1");
    ASSERT_NE(first, nullptr);
    const engine::Point at = first->getPosition() + engine::Point{0.5f, 0.75f};
    first->setPosition(at);
    first->setTag(5); // a tag of the layout's own, which the list replaces with the cell's index
    ASSERT_TRUE(recipe_->getDetail() && recipe_->getDetail()->recipe);
    dialog_->updateList(&*recipe_->getDetail()->recipe);
    const std::vector<Widget> shown = cells();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].node->getPosition(), at);
    const float width = first->getContentSize().width;
    for (size_t index = 1; index < shown.size(); ++index) {
        EXPECT_FLOAT_EQ(shown[index].node->getPosition().x, float(int(at.x)) + float(index) * width);
        EXPECT_FLOAT_EQ(shown[index].node->getPosition().y, float(int(at.y)));
    }
    for (size_t index = 0; index < shown.size(); ++index)
        EXPECT_EQ(shown[index].node->getTag(), int(index));
}

TEST_F(ComposeEquipment, EachCellShowsItsPieceOverWhatTheLayoutPutsInIt) {
    ASSERT_TRUE(recipe_->getDetail() && recipe_->getDetail()->recipe);
    const COMPOSE_MATERIAL& record = *recipe_->getDetail()->recipe;
    // Listed again, the layout's own cell shows the new list's slot in place of the last one's.
    dialog_->updateList(&record);
    const std::vector<Widget> shown = cells();
    ASSERT_EQ(shown.size(), record.owned.size());
    for (size_t index = 0; index < shown.size(); ++index) {
        SCOPED_TRACE(index);
        engine::Node* cell = shown[index].node;
        EXPECT_NE(LayoutView(cell).get("kuang"), nullptr) << "the cell's own frame";
        std::vector<ItemShow*> slots;
        for (engine::Node* child : cell->getChildren())
            if (auto* slot = dynamic_cast<ItemShow*>(child))
                slots.push_back(slot);
        ASSERT_EQ(slots.size(), 1u);
        const ItemShowData* shows = slots[0]->getData();
        ASSERT_NE(shows, nullptr);
        const MATERIAL_ENTRY& entry = record.owned[index];
        EXPECT_EQ(shows->iconId, int16_t(entry.iconId));
        EXPECT_EQ(shows->quality, int8_t(entry.quality));
        EXPECT_EQ(shows->refineLevel, int16_t(entry.refineLevel));
        const engine::Size size = cell->getContentSize();
        EXPECT_EQ(slots[0]->getContentSize(), engine::Size(size.height, size.height));
        EXPECT_EQ(slots[0]->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(slots[0]->getPosition(), engine::Point(size.width / 2, size.height / 2));
    }
}

TEST_F(ComposeEquipment, APlainPieceIsComposedAtOnce) {
    const Bytes sword = idOf(bagItem(kWornSword));
    confirmCandidate(0);
    EXPECT_EQ(server.next(0x5F06).body,
              Packet(0).bytes(idOf(bagItem(kRecipe))).u8(1).bytes(sword).u8(1).body);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<quivane::ComposeEquip>(), nullptr);
    EXPECT_TRUE(recipe_->getClosed());
    EXPECT_EQ(bagItem(kRecipe), nullptr) << "the recipe went into the blade";
}

TEST_F(ComposeEquipment, APieceIsLookedForOnlyWhereItsRecordSaysItLiesAndOneNotThereOpensNothing) {
    ASSERT_TRUE(recipe_->getDetail() && recipe_->getDetail()->recipe);
    std::vector<MATERIAL_ENTRY>& owned = recipe_->getDetail()->recipe->owned;
    ASSERT_EQ(owned.size(), 3u);
    ASSERT_EQ(owned[0].entryByte, 1) << "in the bag";
    ASSERT_EQ(owned[2].entryByte, 2) << "worn";
    // The record says the bag's sword is worn and the worn one lies in the bag, as after the packs changed.
    std::swap(owned[0].entryByte, owned[2].entryByte);
    server.forgetRequests();
    for (const size_t index : {size_t(0), size_t(2)}) {
        SCOPED_TRACE(index);
        tap(cells()[index].rect.centre());
        waitForReplies();
        runFrames(2);
        EXPECT_EQ(findAll<ItemDetail>().size(), 1u) << "no pop-up of the piece";
        EXPECT_EQ(dialog_->getSelected(), int(index));
    }
    EXPECT_FALSE(server.received(0x2509));
    EXPECT_FALSE(server.received(0x2808));
    EXPECT_EQ(findNode<quivane::ComposeEquip>(), dialog_) << "the choice waits";
}

TEST_F(ComposeEquipment, TouchingBesideTheRowClosesTheDialog) {
    tap(engine::Point{20, 20});
    runFrames(2);
    EXPECT_EQ(findNode<quivane::ComposeEquip>(), nullptr);
    EXPECT_FALSE(recipe_->getClosed());
}

/// The demo role's own bag, one ruby short of the recipe.
class ComposeShortOfARuby : public ComposeEquipment {
protected:
    void prepare(sample::Realm&) override {}
};

TEST_F(ComposeShortOfARuby, TheComposeSaysWhatIsShortAndTakesNothing) {
    const RoleView before = clientView(*this);
    confirmCandidate(0);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Ruby: 4 of the 5 that the recipe needs.");
    EXPECT_THAT(differences(clientView(*this), before), testing::IsEmpty()) << "nothing is taken";
    EXPECT_NE(bagItem(kRecipe), nullptr);
    EXPECT_FALSE(recipe_->getClosed());
    EXPECT_EQ(findNode<quivane::ComposeEquip>(), nullptr) << "the choice closed as the compose went out";
}

/// The compose as a player plays it: from the bag's second page to the recipe, its compose, a sword and its
/// pop-up's choice.
class ComposeFromTheBag : public InGame {
protected:
    void prepare(sample::Realm& realm) override { addTheFifthRuby(realm); }

    int held(uint32_t templateId) const { return userData().getPacksack()->countTempIdItems(templateId); }
    static std::string ticker() {
        for (engine::Node* child : MainUI::getInstance()->getTouchChat()->getChildren()) {
            if (const auto* lines = dynamic_cast<TextShow*>(child))
                return lines->displayedText();
        }
        return "";
    }
    /// Touches the first sword of the dialog's row, whose own pop-up opens.
    ItemDetail* touchTheFirstSword(const ItemDetail& recipe) {
        std::vector<Widget> cells = widgets();
        std::erase_if(cells, [](const Widget& widget) { return widget.name != "xia1"; });
        if (cells.empty())
            return nullptr;
        tap(cells.front().rect.centre());
        waitForReplies();
        runFor(1);
        ItemDetail* sword = findNode<ItemDetail>();
        return sword != &recipe ? sword : nullptr;
    }
};

TEST_F(ComposeFromTheBag, TheRecipeTakesAllThatItListsAndComposesOnlyOnTheChosenSword) {
    RoadWalker walker(*this);
    walker.openMainMenu();
    ASSERT_TRUE(tap("1")) << "the hero's bag";
    ASSERT_TRUE(runUntil([&] { return walker.isOpen("RoleBag"); }));
    waitForReplies();
    runFor(1);
    ASSERT_TRUE(walker.tapStep("but#2")) << "the bag's second page";
    runFor(0.5);
    ASSERT_TRUE(walker.tapStep("2")) << "the recipe";
    waitForReplies();
    engine::Ref<ItemDetail> recipe = findNode<ItemDetail>();
    ASSERT_NE(recipe, nullptr);
    ASSERT_TRUE(waitForText("Sunforged Blade"));
    EXPECT_TRUE(showsText("40/10"));
    EXPECT_TRUE(showsText("5/5"));
    const int64_t gold = userData().getMoney();
    const int ore = held(kIronOre);
    ASSERT_NO_FATAL_FAILURE(pressIn(*this, *recipe, ItemFunction::ComposeEquipment));
    runFor(1);
    ASSERT_NE(findNode<quivane::ComposeEquip>(), nullptr);

    // A look at the sword, closed by its cross, composes nothing.
    ItemDetail* sword = touchTheFirstSword(*recipe);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getContext(), ItemContext::ComposeMaterial);
    ASSERT_TRUE(tap("close"));
    runFor(1);
    EXPECT_FALSE(server.received(0x5F06));
    ASSERT_NE(findNode<quivane::ComposeEquip>(), nullptr) << "the choice waits";

    // Chosen, it goes into the blade with all that the recipe lists.
    sword = touchTheFirstSword(*recipe);
    ASSERT_NE(sword, nullptr);
    ASSERT_NO_FATAL_FAILURE(pressIn(*this, *sword, ItemFunction::BackFromMaterial));
    waitForReplies();
    runFor(1);
    EXPECT_TRUE(server.received(0x5F06));
    EXPECT_EQ(findNode<quivane::ComposeEquip>(), nullptr);
    EXPECT_EQ(held(kIronOre), ore - 10);
    EXPECT_EQ(held(kRuby), 0);
    EXPECT_EQ(held(kSunforgedBlade), 2) << "the bag's own and the new one";
    EXPECT_EQ(userData().getMoney(), gold - 5000);
    EXPECT_EQ(textOf("goldshowed"), std::to_string(gold - 5000)) << "the bag's purse";
    EXPECT_THAT(ticker(), HasSubstr("Gold spent: 5000"));
    EXPECT_THAT(ticker(), HasSubstr("You obtained Sunforged Blade."));
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
    saveScreenshot("compose_equipment_done");
}

} // namespace
} // namespace test
