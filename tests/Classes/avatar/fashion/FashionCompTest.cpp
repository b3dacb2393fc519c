// Composing a worn fashion as it is played: the selection of materials, the compose, its effect and its tip.

#include "Classes/avatar/fashion/FashionComp.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/fashion/FashionCompSelect.h"
#include "Classes/avatar/fashion/FashionTip.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/res/MyResourceManager.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

constexpr int16_t kCoatSlot = sample::worn_slot::kFashionBody;
/// The materials that the server offers, in order: fifteen cloth fashions of the four lower qualities in
/// turn, and a gown of the finest, which is precious.
constexpr size_t kMaterials = 16;
constexpr size_t kPrecious = 15;

/// A fashion of the fashion bag that the compose offers as a material.
sample::Item clothFashion(uint32_t number, uint8_t quality) {
    const char* cloths[] = {"Linen", "Wool", "Silk"};
    const std::pair<const char*, uint16_t> cuts[] = {
        {"Shirt", 17}, {"Scarf", 46}, {"Cloak", 47}, {"Hood", 19}};
    return {.templateId = 531 + number,
            .name = std::string(cloths[number % 3]) + " " + cuts[number % 4].first,
            .kind = sample::Item::kEquipment,
            .subtype = sample::worn_slot::kFashionBody,
            .quality = quality,
            .icon = cuts[number % 4].second};
}

class FashionCompose : public InGame {
protected:
    /// The role wears its rose coat, and its fashion bag holds the materials alone.
    void prepare(sample::Realm& realm) override {
        auto& containers = realm.state<sample::Containers>();
        auto& bag = containers.at(sample::Place::FashionBag).items;
        containers.at(sample::Place::Equipment).items[kCoatSlot] = bag.at(0);
        bag.clear();
        for (uint32_t number = 0; number < kMaterials - 1; ++number)
            bag[int16_t(number)] = containers.mint(clothFashion(number, uint8_t(number % 4)));
        sample::Item gown = clothFashion(kPrecious, 5);
        gown.name = "Starlit Gown";
        bag[int16_t(kPrecious)] = containers.mint(gown);
    }

    /// How many fashions the client and the server see in the fashion bag, once they agree.
    size_t fashionsLeft() {
        runFor(0.5);
        const size_t recorded = [&] {
            size_t count = 0;
            server.with([&](sample::Realm& realm) {
                count = realm.state<sample::Containers>().at(sample::Place::FashionBag).items.size();
            });
            return count;
        }();
        EXPECT_EQ(userData().getFashionPacksack()->getItems().size(), recorded);
        return recorded;
    }

    void SetUp() override {
        InGame::SetUp();
        SendHandler::getEquipPack();
        waitForReplies();
    }

    PropItemDisplay* coat() const { return userData().getEquipPack()->getItem(kCoatSlot); }

    /// From the worn coat's detail, as the player goes.
    FashionComp* openCompose() {
        detail_ = ItemDetail::roleBagAndEquipNode(coat(), ItemContext::Worn, false, true);
        openScreen(detail_);
        EXPECT_TRUE(runUntil([&] { return detail_->getDetail() && detail_->isVisible(); }));
        runFor(0.6);
        for (int index = 0; index < detail_->getMenuButtonCount(); ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(detail_->getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(ItemFunction::ComposeFashion))
                tap(*made);
        }
        waitForReplies();
        return FashionComp::getInstance();
    }

    FashionCompSelect* openSelection() {
        tap("dkuang");
        waitForReplies();
        return findNode<FashionCompSelect>();
    }

    /// Opens the selection again over a material list of one item whose info has no level step left, and
    /// ticks that item.
    FashionCompResponse* tickTheOnlyMaterialWithoutLevelSteps(const FashionComp& compose) {
        auto* info = const_cast<FashionCompResponse*>(compose.compInfo());
        info->listLoaded = false;
        Packet noSteps(0x5F13);
        noSteps.u16(0)
            .u16(1)
            .id(sample::makeId(0, 77))
            .u16(18)
            .u16(0)
            .u8(1)
            .string("Wool Sash")
            .u32(60)
            .u8(0);
        server.replyTo(0x5F12, noSteps);
        EXPECT_NE(openSelection(), nullptr);
        if (qv_uiedit::UEComponent* tick = inRow("an", 0))
            tap(*tick);
        return info;
    }

    /// The component of that name in a row of the selection.
    qv_uiedit::UEComponent* inRow(const std::string& name, size_t row) {
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == name && size_t(component->getTag()) == row &&
                dynamic_cast<FashionCompSelect*>(component->getParent()) == nullptr)
                return component;
        }
        return nullptr;
    }

    bool isTicked(const std::string& name, size_t row) {
        const auto* toggle = dynamic_cast<const qv_uiedit::UEToggleButton*>(inRow(name, row));
        EXPECT_NE(toggle, nullptr) << name << " " << row;
        return toggle && toggle->getIsChecked();
    }

    void tickAll(FashionCompSelect& selection, std::initializer_list<size_t> rows) {
        for (const size_t row : rows)
            selection.setItemSelect(row, true);
    }

    /// What a material slot of the compose screen shows: 10 a material, 9 the plus mark.
    int slotShows(int slot) {
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == std::to_string(slot) && component->getParent() &&
                dynamic_cast<qv_uiedit::UEComponent*>(component->getParent()) &&
                static_cast<qv_uiedit::UEComponent*>(component->getParent())->getName() == "dkuang")
                return component->getChildByTag(10) ? 10 : component->getChildByTag(9) ? 9 : 0;
        }
        return -1;
    }

    /// The level-up effect stands on the main root of the screen's layout; the plus marks of empty slots,
    /// the same kind of animation, stand in their slots.
    ui::SimpleAnimat* levelUp(const Screen& screen) const {
        const engine::Node* root = screen.getSurface() ? screen.getSurface()->getMainRoot() : nullptr;
        for (ui::SimpleAnimat* effect : findAll<ui::SimpleAnimat>()) {
            if (root && effect->getParent() == root)
                return effect;
        }
        return nullptr;
    }
    bool levelUpPlays(const Screen& screen) const { return levelUp(screen) != nullptr; }
    /// How often the success sound has played, never looping.
    long successSounds() {
        return std::ranges::count_if(host.audio().effects, [](const RecordingAudio::Sound& sound) {
            EXPECT_FALSE(sound.path.ends_with("/bsxq.mp3") && sound.loop);
            return sound.path.ends_with("/bsxq.mp3");
        });
    }
    /// The level-up effect is seldom seen, and keeps nothing in the game's cache.
    static bool ownsItsResource(ui::SimpleAnimat& effect) {
        return effect.getCellResource() &&
               MyResourceManager::getInstance(true)->checkResouceExist(effect.getCellResource()).empty();
    }
    /// Whether a detail other than the one that the compose screen was opened from shows that item.
    bool showsDetailOf(const std::string& name) const {
        return std::ranges::any_of(findAll<ItemDetail>(), [&](const ItemDetail* shown) {
            return shown != detail_.get() && shown->getDetail() && shown->getDetail()->name == name;
        });
    }
    bool detailShows(const std::string& name) {
        return runUntil([&] { return showsDetailOf(name); }, 2);
    }

    engine::Ref<ItemDetail> detail_;
};

TEST_F(FashionCompose, AComposeInfoThatNeverComesClosesTheScreenWhenItsWaitRunsOut) {
    server.replyTo(0x5F10, std::vector<Packet>{});
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(server.next(0x5F10).type, 0x5F10);
    runFor(19);
    EXPECT_EQ(FashionComp::getInstance(), compose);
    runFor(2);
    EXPECT_EQ(FashionComp::getInstance(), nullptr);
}

TEST_F(FashionCompose, TwelveTicksAreTheMostAndTheSavedOnesFillTheSlots) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    sample::Request asked = server.next(0x5F10);
    EXPECT_EQ(UnitId(asked.id().data()), coat()->unitId);
    EXPECT_EQ(asked.u8(), kFashionWorn);
    EXPECT_EQ(textOf("exp"), "0/100");
    EXPECT_EQ(textOf("tjy1"), "0");
    EXPECT_EQ(slotShows(1), 9);
    ASSERT_EQ(compose->compInfo()->attributes.size(), 4u);
    saveScreenshot("fashion_compose");
    // What the screens write into a component is its child of tag 1: the fashion's slot, and rich text from
    // the label's left edge at half its height, the level previews over the label.
    const LayoutView composed(compose->getSurface());
    EXPECT_TRUE(dynamic_cast<const ItemShow*>(composed.get("zb")->getChildByTag(1)));
    const auto writtenIn = [](const engine::Node* label) {
        const auto* text = dynamic_cast<const TextShow*>(label->getChildByTag(1));
        EXPECT_TRUE(text);
        if (text) {
            EXPECT_EQ(text->getAnchorPoint(), (engine::Point{0, 0.5f}));
            EXPECT_EQ(text->getPositionY(), label->getContentSize().height / 2);
        }
        return text ? text->getZOrder() : -1;
    };
    EXPECT_EQ(writtenIn(composed.get("zbname1")), 0);
    EXPECT_EQ(writtenIn(composed.get("tjy2")), 1);
    // Four attributes stand in two columns of two rows, 28 points apart.
    const auto* attributes = composed.get("nk3");
    const float half = std::floor(attributes->getContentSize().width / 2);
    std::vector<engine::Point> lines;
    for (const engine::Node* line : attributes->getChildren())
        lines.push_back(line->getPosition());
    EXPECT_THAT(lines, testing::ElementsAre(engine::Point{30, 10}, engine::Point{half + 30, 10},
                                            engine::Point{30, 38}, engine::Point{half + 30, 38}));

    FashionCompSelect* selection = openSelection();
    ASSERT_NE(selection, nullptr);
    server.next(0x5F12);
    ASSERT_EQ(compose->compInfo()->items.size(), kMaterials);
    ASSERT_NE(inRow("an", 0), nullptr);
    // The first row is the layout's own.
    LayoutView::Component* own = LayoutView(selection->getSurface()).get("1");
    ASSERT_TRUE(own && own->isVisible());
    EXPECT_TRUE(own->findChildRecursion(inRow("an", 0)));
    // The level preview stands in the list's own "tx6", not in that of its first row.
    const LayoutView::Component* preview = LayoutView(selection->getSurface()).get("tx6");
    EXPECT_EQ(writtenIn(preview), 1);
    EXPECT_FALSE(own->findChildRecursion(preview));
    EXPECT_EQ(LayoutView(own).get("tx6")->getChildByTag(1), nullptr);
    EXPECT_EQ(writtenIn(inRow("tx2", 3)), 0);
    // Each row shows the experience that its material gives.
    const int32_t fourthGives = compose->compInfo()->items[3].exp;
    ASSERT_NE(fourthGives, 0) << "the layout's own text is 0";
    EXPECT_EQ(LayoutView(inRow("tx6", 3)).textOf("tx6"), std::to_string(fourthGives));
    tap(*inRow("an", 0));
    EXPECT_EQ(textOf("txxs6"), "30");
    EXPECT_EQ(textOf("tx5"), "70");
    // A tick or an untick that is reported again counts its material once.
    selection->setItemSelect(0, true);
    selection->setItemSelect(1, false);
    EXPECT_EQ(textOf("txxs6"), "30");
    EXPECT_EQ(compose->compInfo()->selectNum, 1);
    tickAll(*selection, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(textOf("txxs6"), "720");
    EXPECT_FALSE(inRow("button1", 12)->isVisible());
    EXPECT_TRUE(inRow("button1", 11)->isVisible());
    saveScreenshot("fashion_selection");

    // The check marks take no touch of their own: the "an" toggles tick.
    for (const size_t row : {size_t{0}, size_t{12}})
        EXPECT_FALSE(inRow("button1", row)->isEnable()) << row;
    // The row lies below the list's view: its toggle is put down as a touch leaves it, and its handler asked.
    auto* thirteenth = dynamic_cast<qv_uiedit::UEToggleButton*>(inRow("an", 12));
    ASSERT_NE(thirteenth, nullptr);
    thirteenth->setChecked(true);
    selection->setItemSelect(12, true);
    EXPECT_EQ(warningLine(), "No more than twelve materials can be ticked.");
    EXPECT_FALSE(compose->compInfo()->items[12].preSelected);
    EXPECT_FALSE(isTicked("an", 12)) << "a refused tick is set off again";
    tap(*inRow("an", 0));
    EXPECT_EQ(textOf("txxs6"), "690");
    EXPECT_TRUE(inRow("button1", 12)->isVisible());

    tap("b1");
    runFrames(2);
    EXPECT_EQ(findNode<FashionCompSelect>(), nullptr);
    for (int slot = 1; slot <= 11; ++slot)
        EXPECT_EQ(slotShows(slot), 10) << slot;
    EXPECT_EQ(slotShows(12), 9);
    EXPECT_EQ(textOf("tjy1"), "690");
    // 690 buys the steps of 100, 150 and 200, and three levels add 36 to every attribute.
    EXPECT_EQ(compose->compInfo()->addLevel, 3);
    EXPECT_EQ(compose->compInfo()->attributes[2].addValue, 36);

    // Closing without saving drops the ticks of that visit.
    selection = openSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(server.received(0x5F12));
    tickAll(*selection, {13});
    tap("close");
    runFrames(2);
    EXPECT_FALSE(compose->compInfo()->items[13].selected);
    EXPECT_EQ(FashionComp::node(coat()->unitId, false, kCoatSlot), compose);

    // Twelve saved ticks: the next opening shows the unticked rows without their check marks.
    selection = openSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(inRow("button1", 12)->isVisible());
    tap(*inRow("an", 0));
    tap("b1");
    runFrames(2);
    selection = openSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(compose->compInfo()->selectNum, 12);
    EXPECT_FALSE(inRow("button1", 12)->isVisible());
    EXPECT_TRUE(inRow("button1", 0)->isVisible());
    // The saved ticks stand ticked again, the tick and its mark; a row not saved stands unticked.
    EXPECT_TRUE(isTicked("an", 0) && isTicked("button1", 0));
    EXPECT_FALSE(isTicked("an", 12) || isTicked("button1", 12));
}

// A list whose own row stands below its top: the row stays there, and the copies count their heights from the
// top of the list.
TEST_F(FashionCompose, TheCopiedRowsStandTheirHeightsDownFromTheTopOfTheList) {
    setInFile("shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", "1", "y", "20");
    ASSERT_NE(openCompose(), nullptr);
    FashionCompSelect* selection = openSelection();
    ASSERT_NE(selection, nullptr);
    // A row is the nested layout "1" that holds its tick.
    const auto rowNode = [&](size_t row) -> const engine::Node* {
        const engine::Node* node = inRow("an", row);
        while (node && !(dynamic_cast<const qv_uiedit::UEComponent*>(node) &&
                         static_cast<const qv_uiedit::UEComponent*>(node)->getName() == "1"))
            node = node->getParent();
        return node;
    };
    const engine::Node* own = rowNode(0);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own, LayoutView(selection->getSurface()).get("1"));
    const float height = own->getContentSize().height;
    ASSERT_NE(own->getPositionY(), 0) << "the fixture's row stands below the top";
    for (const size_t row : {size_t{1}, size_t{2}, kMaterials - 1}) {
        const engine::Node* copy = rowNode(row);
        ASSERT_NE(copy, nullptr) << row;
        EXPECT_EQ(copy->getPosition(), (engine::Point{own->getPositionX(), float(row) * height})) << row;
    }
}

TEST_F(FashionCompose, APreciousMaterialAsksFirstAndTheLastLevelBringsTheTip) {
    const UnitId original = coat()->unitId;
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    FashionCompSelect* selection = openSelection();
    ASSERT_NE(selection, nullptr);
    tickAll(*selection, {kPrecious, 0, 1, 2, 3});
    tap("b1");
    runFrames(2);

    tap("jl");
    EXPECT_EQ(confirmText(), "A precious fashion is among the materials. Compose all the same?");
    cancel();
    EXPECT_FALSE(server.received(0x5F14));
    tap("jl");
    confirm();
    sample::Request sent = server.next(0x5F14);
    EXPECT_EQ(UnitId(sent.id().data()), original);
    EXPECT_EQ(sent.u8(), kFashionWorn);
    ASSERT_EQ(sent.u16(), 5);
    EXPECT_EQ(UnitId(sent.id().data()), compose->compInfo()->items[0].unitId);
    EXPECT_FALSE(levelUpPlays(*compose));
    // 440 raises level 0 by two steps: the effect plays, and the refreshed info has no list.
    EXPECT_TRUE(runUntil([&] { return levelUpPlays(*compose); }, 2));
    EXPECT_TRUE(ownsItsResource(*levelUp(*compose)));
    EXPECT_EQ(successSounds(), 1);
    EXPECT_TRUE(runUntil([&] { return !levelUpPlays(*compose); }, 3)) << "the effect plays once and goes";
    waitForReplies();
    EXPECT_EQ(findNode<FashionTip>(), nullptr);
    EXPECT_EQ(compose->compInfo()->level, 2);
    EXPECT_FALSE(compose->compInfo()->listLoaded);
    EXPECT_EQ(fashionsLeft(), kMaterials - 5) << "the materials are used up";

    selection = openSelection();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(compose->compInfo()->items.size(), kMaterials - 5);
    // 190 of level 2's 200 are there: 10, 250 and 300 to go.
    tickAll(*selection, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(compose->compInfo()->addLevel, 2);
    selection->setItemSelect(9, true);
    EXPECT_EQ(compose->compInfo()->addLevel, 3);
    selection->setItemSelect(10, true);
    EXPECT_EQ(warningLine(), "The ticked materials already reach the highest level.");
    tap("b1");
    runFrames(2);
    // Fewer than twelve saved ticks that buy every step: the list opens with the other rows' check marks, and
    // a tick there is refused.
    selection = openSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(inRow("button1", 10)->isVisible());
    selection->setItemSelect(10, true);
    EXPECT_FALSE(compose->compInfo()->items[10].preSelected);
    EXPECT_EQ(compose->compInfo()->selectNum, 10);
    tap("close");
    runFrames(2);
    tap("jl");
    // The tip plays its effect as it opens.
    EXPECT_TRUE(runUntil([&] {
        const FashionTip* opened = findNode<FashionTip>();
        return opened && levelUpPlays(*opened);
    }));
    // The effect rises 30 points above the middle of the tip's main root, over its components.
    if (const FashionTip* opened = findNode<FashionTip>()) {
        const ui::SimpleAnimat* effect = levelUp(*opened);
        ASSERT_NE(effect, nullptr);
        const engine::Size root = opened->getSurface()->getMainRoot()->getContentSize();
        EXPECT_EQ(effect->getPosition(), engine::Point(root.width / 2, root.height / 2 - 30));
        EXPECT_EQ(effect->getZOrder(), 1);
    }
    waitForReplies();
    FashionTip* tip = findNode<FashionTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(successSounds(), 2) << "the tip sounds once as it opens";
    EXPECT_EQ(compose->compInfo()->level, 5);
    EXPECT_EQ(compose->compInfo()->name, "Royal Rose Coat");
    saveScreenshot("fashion_tip");
    const engine::Node* icon = LayoutView(tip->getSurface()).get("2");
    const auto* slot = dynamic_cast<const ItemShow*>(icon->getChildByTag(1));
    ASSERT_TRUE(slot) << "the icon's slot by its tag";
    EXPECT_EQ(slot->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(slot->getPosition(),
              engine::Point(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
    // The composed fashion's icon opens its detail over the tip, whose close leaves the tip again.
    server.forgetRequests();
    tap(*LayoutView(tip->getSurface()).get("2"));
    EXPECT_TRUE(detailShows("Royal Rose Coat"));
    // It asks for the composed fashion in its own name, as the fashion's own detail.
    sample::Request asked = server.next(0x5F16);
    EXPECT_EQ(UnitId(asked.id().data()), compose->compInfo()->unitId);
    EXPECT_EQ(asked.u8(), compose->getFashionFrom());
    EXPECT_EQ(UnitId(asked.id().data()), compose->compInfo()->unitId);
    EXPECT_EQ(asked.u8(), 1);
    runFor(0.6); // The detail takes touches a moment after it opens.
    tap("close");
    EXPECT_TRUE(runUntil([&] { return !showsDetailOf("Royal Rose Coat"); }, 2));
    ASSERT_EQ(findNode<FashionTip>(), tip);
    tap("b1");
    runFrames(2);
    EXPECT_EQ(findNode<FashionTip>(), nullptr);

    EXPECT_TRUE(isShown("zddjtx"));
    EXPECT_FALSE(isShown("xnk") || isShown("xnk1"));
    tap("jl");
    EXPECT_EQ(warningLine(), "This fashion is at its highest level.");
    saveScreenshot("fashion_compose_highest");

    // The detail beneath shows the fashion that composing made.
    tap("close");
    runFrames(2);
    EXPECT_EQ(FashionComp::getInstance(), nullptr);
    ASSERT_NE(detail_->getDisplay(), nullptr);
    EXPECT_EQ(detail_->getDisplay()->name, "Royal Rose Coat");
    EXPECT_FALSE(detail_->getClosed());
}

// The tip asks for the detail of its fashion only for the compose screen beneath it.
TEST_F(FashionCompose, TheTipWithoutAComposeScreenBeneathOpensNoDetail) {
    auto info = std::make_shared<FashionCompResponse>();
    info->unitId = coat()->unitId;
    info->iconId = 17;
    openScreen(FashionTip::node(info));
    runFor(0.5);
    FashionTip* tip = findNode<FashionTip>();
    ASSERT_NE(tip, nullptr);
    tap(*LayoutView(tip->getSurface()).get("2"));
    runFor(0.5);
    EXPECT_FALSE(server.received(0x5F16));
    EXPECT_EQ(findNode<ItemDetail>(), nullptr);
    tap("b1");
    runFrames(2);
    EXPECT_EQ(findNode<FashionTip>(), nullptr);
}

TEST_F(FashionCompose, TheQuestionOfATickClearedByANewComposeInfoComposesNothing) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    FashionCompSelect* selection = openSelection();
    ASSERT_NE(selection, nullptr);
    tickAll(*selection, {kPrecious, 0});
    tap("b1");
    runFrames(2);
    tap("jl");
    ASSERT_FALSE(confirmText().empty());
    SendHandler::getFashionCompInfo(compose->getFashionUnitId(), compose->getFashionFrom());
    waitForReplies();
    ASSERT_FALSE(compose->compInfo()->listLoaded) << "a new compose info, without the ticks";
    confirm();
    runFor(0.5);
    EXPECT_FALSE(server.received(0x5F14));
    EXPECT_EQ(fashionsLeft(), kMaterials);
}

TEST_F(FashionCompose, AComposedFashionWithAnotherIdIsAskedForByIt) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    server.next(0x5F10);
    const sample::Id other = sample::makeId(0, 0x7777);
    server.replyTo(0x5F14, Packet(0x5F15).id(other).u8(0));
    server.replyTo(0x5F10, {});
    tap("jl");
    runFrames(1);
    waitForReplies();
    EXPECT_EQ(UnitId(server.next(0x5F10).id().data()), UnitId(other.data()));
    EXPECT_EQ(compose->getFashionUnitId(), UnitId(other.data()));
    EXPECT_TRUE(compose->composed());
}

// However the compose screen leaves, here in favour of another screen, the detail beneath it shows the
// fashion by the unit id of the last compose.
TEST_F(FashionCompose, TheDetailBeneathShowsTheComposedFashionAlsoWhenTheScreenIsReplaced) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    PropItemDisplay* other = nullptr;
    for (const auto& [slot, item] : userData().getEquipPack()->getItems()) {
        if (item && slot != kCoatSlot)
            other = item.get();
    }
    ASSERT_NE(other, nullptr) << "the role wears something beside its coat";
    sample::Id otherId{};
    std::copy_n(other->unitId.getData(), otherId.size(), otherId.begin());
    server.replyTo(0x5F14, Packet(0x5F15).id(otherId).u8(0));
    server.replyTo(0x5F10, std::vector<Packet>{});
    tap("jl");
    EXPECT_TRUE(runUntil([&] { return compose->composed(); }, 2));

    struct Elsewhere : MenuController {
        void setClosedEvent() override { setClosed(); }
    };
    compose->getControllerMenuManage()->setMenuController(engine::create<Elsewhere>(), true);
    EXPECT_EQ(FashionComp::getInstance(), compose) << "a closing screen stays the open one until it goes";
    runFrames(3);
    EXPECT_EQ(findNode<FashionComp>(), nullptr);
    EXPECT_EQ(detail_->getDisplay(), other);
}

TEST_F(FashionCompose, ItsFashionAndTheNextOneShowTheirDetails) {
    ASSERT_NE(openCompose(), nullptr);
    tap("zb");
    EXPECT_TRUE(detailShows("Rose Coat")) << "the composed fashion's detail does not come";
    saveScreenshot("fashion_compose_detail");
    closeScreens();
    ASSERT_NE(openCompose(), nullptr);
    tap("zb5");
    EXPECT_TRUE(detailShows("Royal Rose Coat")) << "the next fashion's detail does not come";
}

TEST_F(FashionCompose, TheServerCanRefuseOrOfferNothingToTick) {
    server.replyTo(0x5F10, Packet::refusal(0x5F11, "The tailor is away."));
    EXPECT_EQ(openCompose(), nullptr);
    EXPECT_EQ(warningLine(), "The tailor is away.");
    server.restore(0x5F10);
    detail_->setClosedEvent();
    runFrames(2);

    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    server.replyTo(0x5F12, Packet(0x5F13).u16(1).u32(100).u16(5).u16(0));
    EXPECT_EQ(openSelection(), nullptr);
    EXPECT_EQ(warningLine(), "You have no fashion to use as material.");

    // A refused compose leaves the screen open as it was.
    server.replyTo(0x5F14, Packet::refusal(0x5F15, "The needle broke."));
    tap("jl");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The needle broke.");
    EXPECT_EQ(FashionComp::getInstance(), compose);
    EXPECT_FALSE(compose->composed());

    // With no level step left, every tick is refused.
    FashionCompResponse* info = tickTheOnlyMaterialWithoutLevelSteps(*compose);
    EXPECT_EQ(warningLine(), "The ticked materials already reach the highest level.");
    EXPECT_FALSE(info->items[0].preSelected);
    EXPECT_FALSE(isTicked("an", 0)) << "a refused tick is set off again";
}

// Subtype 20 is another kind of garment: its own title, hint and refusals.
TEST_F(FashionCompose, AnotherGarmentSpeaksOfGarments) {
    openScreen(FashionComp::node(coat()->unitId, false, FashionComp::kOtherGarment));
    waitForReplies();
    FashionComp* compose = FashionComp::getInstance();
    ASSERT_NE(compose, nullptr);
    EXPECT_TRUE(isShown("biaoti2") && isShown("ywhcts"));
    EXPECT_FALSE(isShown("biaoti") || isShown("hectsy"));

    server.replyTo(0x5F12, Packet(0x5F13).u16(1).u32(100).u16(5).u16(0));
    EXPECT_EQ(openSelection(), nullptr);
    EXPECT_EQ(warningLine(), "You have no garment to use as material.");

    tickTheOnlyMaterialWithoutLevelSteps(*compose);
    EXPECT_EQ(warningLine(), "The ticked garments already reach the highest level.");
}

TEST_F(FashionCompose, ASecondMaterialListKeepsTheSavedTicksAndOpensNothing) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    FashionCompSelect* selection = openSelection();
    ASSERT_NE(selection, nullptr);
    tickAll(*selection, {0, 1});
    tap("b1");
    runFrames(2);
    SendHandler::getFashionItemList(compose->getFashionUnitId(), compose->getFashionFrom());
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<FashionCompSelect>(), nullptr);
    EXPECT_TRUE(compose->compInfo()->items[0].selected);
    EXPECT_EQ(textOf("tjy1"), "80");
}

// Saved ticks that already buy every step hide no check mark at the next opening, whose next tick is refused.
TEST_F(FashionCompose, SavedTicksThatBuyEveryStepShowTheMarksAgainAndRefuseTheNextTick) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    auto* info = const_cast<FashionCompResponse*>(compose->compInfo());
    info->listLoaded = false;
    Packet oneStep(0x5F13);
    oneStep.u16(1).u32(100).u16(5).u16(3);
    for (uint32_t material = 0; material < 3; ++material)
        oneStep.id(sample::makeId(0, 80 + material)).u16(18).u16(0).u8(1).string("Wool Sash").u32(60).u8(0);
    server.replyTo(0x5F12, oneStep);
    FashionCompSelect* selection = openSelection();
    ASSERT_NE(selection, nullptr);
    tap(*inRow("an", 0));
    tap(*inRow("an", 1));
    ASSERT_EQ(info->selectExp, 120);
    ASSERT_FALSE(inRow("button1", 2)->isVisible()) << "the tick that bought every step hid the mark";
    tap("b1");
    runFrames(2);

    selection = openSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(info->addLevel, 1);
    EXPECT_TRUE(inRow("button1", 2)->isVisible());
    tap(*inRow("an", 2));
    EXPECT_EQ(warningLine(), "The ticked materials already reach the highest level.");
    EXPECT_FALSE(info->items[2].preSelected);
    EXPECT_FALSE(isTicked("an", 2));
}

/// A compose info of the coat at that level of 5 with that experience, with or without a next fashion, and
/// that many other items.
Packet coatCompInfo(const sample::Id& coat, int32_t exp, int32_t needExp, size_t otherItems,
                    bool withNext = true, int16_t level = 1) {
    Packet info(0x5F11);
    info.id(coat).u16(17).u8(3).string("Rose Coat").u16(uint16_t(level)).u16(5);
    info.u32(uint32_t(exp)).u32(uint32_t(needExp));
    info.u16(1).string("Charm").u16(35);
    if (withNext)
        info.u16(1).u32(511).u16(17).u8(4);
    else
        info.u16(0);
    info.u16(uint16_t(otherItems));
    for (size_t index = 0; index < otherItems; ++index)
        info.u32(uint32_t(302 + index)).u16(uint16_t(30 + index)).u8(2);
    return info;
}

// A compose of outcome 1 waits for the compose info that follows it: when that comes cut, no later one opens
// the tip.
TEST_F(FashionCompose, TheTipIsTheAnswerOfTheComposeInfoThatFollowsItsCompose) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    const sample::Id coat = server.next(0x5F10).id();
    server.replyTo(0x5F14, Packet(0x5F15).id(coat).u8(1));
    server.replyTo(0x5F10, Packet(0x5F11).id(coat).u16(17));
    tap("jl");
    EXPECT_TRUE(runUntil([&] { return compose->composed(); }, 2));
    waitForReplies();
    server.restore(0x5F10);
    push(coatCompInfo(coat, 0, 100, 1));
    runFrames(3);
    EXPECT_EQ(findNode<FashionTip>(), nullptr);
    EXPECT_EQ(FashionComp::getInstance(), compose);
}

// Each of the twelve slots opens the selection, as their frame does.
TEST_F(FashionCompose, AMaterialSlotOpensTheSelection) {
    ASSERT_NE(openCompose(), nullptr);
    tap("7");
    waitForReplies();
    EXPECT_NE(findNode<FashionCompSelect>(), nullptr);
}

// The slots open the selection as children of the slots' canvas: under a frame of another kind they do not.
TEST_F(FashionCompose, TheSlotsOfAFrameThatIsNoCanvasOpenNothing) {
    changeFile("shizhuanghecheng/ui_shizhuanghecheng.gui.xml", [](std::string document) {
        const std::string canvas = "com.g2d.studio.ui.edit.gui.UECanvas";
        const std::string button = "com.g2d.studio.ui.edit.gui.UEButton";
        const size_t frame = document.rfind("<" + canvas, document.find(" name=\"dkuang\""));
        EXPECT_NE(frame, std::string::npos);
        if (frame == std::string::npos)
            return document;
        // Its closing tag is the one that ends the canvases opened since.
        size_t at = frame + 1;
        for (int open = 1; open > 0 && at != std::string::npos;) {
            const size_t opens = document.find("<" + canvas, at);
            const size_t closes = document.find("</" + canvas + ">", at);
            open += opens < closes ? 1 : -1;
            at = std::min(opens, closes) + 1;
        }
        EXPECT_NE(at, std::string::npos);
        if (at == std::string::npos)
            return document;
        document.replace(at + 1, canvas.size(), button);
        return document.replace(frame + 1, canvas.size(), button);
    });
    ASSERT_NE(openCompose(), nullptr);
    tap("7");
    runFor(0.5);
    EXPECT_FALSE(server.received(0x5F12));
    EXPECT_EQ(findNode<FashionCompSelect>(), nullptr);
    tap("dkuang");
    waitForReplies();
    EXPECT_NE(findNode<FashionCompSelect>(), nullptr) << "the frame itself still opens it";
}

// A fashion of the usual subtype over a layout that shows the other garment's title and hint.
TEST_F(FashionCompose, AFashionShowsItsOwnTitleAndHintWhateverTheLayoutShows) {
    const std::string layout = "shizhuanghecheng/ui_shizhuanghecheng.gui.xml";
    for (const auto& [name, shown] : {std::pair{"biaoti", false}, std::pair{"hectsy", false},
                                      std::pair{"biaoti2", true}, std::pair{"ywhcts", true}})
        setVisibleInFile(layout, name, shown);
    ASSERT_NE(openCompose(), nullptr);
    EXPECT_TRUE(isShown("biaoti") && isShown("hectsy"));
    EXPECT_FALSE(isShown("biaoti2") || isShown("ywhcts"));
}

TEST_F(FashionCompose, TheOtherItemsBeginInTheirTemplateAndTheBarFollowsTheExperience) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    const sample::Id coat = server.next(0x5F10).id();
    const auto canvases = [&] {
        std::vector<qv_uiedit::UEComponent*> found;
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == "zb6")
                found.push_back(component);
        }
        std::ranges::sort(found, {}, [](const auto* canvas) { return canvas->getPositionX(); });
        return found;
    };
    const auto slotsIn = [](const engine::Node* canvas) {
        return std::ranges::count_if(canvas->getChildren(), [](const engine::Node* child) {
            return dynamic_cast<const ItemShow*>(child) != nullptr;
        });
    };
    // The stand-in's two gems: the template shows the first, in its own place, and one copy the second.
    const std::vector<qv_uiedit::UEComponent*> first = canvases();
    ASSERT_EQ(first.size(), 2u) << "the template is the first of the other items, not hidden beside them";
    qv_uiedit::UEComponent* model = first[0];
    const engine::Point place = model->getPosition();
    for (const auto* canvas : first) {
        EXPECT_TRUE(canvas->isVisible());
        EXPECT_EQ(slotsIn(canvas), 1);
    }
    EXPECT_FLOAT_EQ(first[1]->getPositionX(),
                    std::floor(std::floor(place.x) + model->getContentSize().width * 5 / 4));
    EXPECT_FLOAT_EQ(first[1]->getPositionY(), place.y);

    const auto bars = findAll<qv_uiedit::UEComponent>();
    const auto found = std::ranges::find(bars, std::string("jingyan"), &qv_uiedit::UEComponent::getName);
    ASSERT_NE(found, bars.end());
    const qv_uiedit::UEComponent* bar = *found;
    const float barWidth = float(bar->getTag());
    ASSERT_GT(barWidth, 0) << "the bar's whole width is kept as its tag";
    EXPECT_TRUE(bar->isClipBounds()) << "the layout's bar draws whole";
    for (const auto& [exp, need, otherItems, filled] :
         {std::tuple{150, 100, 1, 1.5f}, std::tuple{-50, 100, 0, -0.5f}, std::tuple{30, 0, 1, 0.0f}}) {
        push(coatCompInfo(coat, exp, need, size_t(otherItems)));
        runFrames(3);
        EXPECT_FLOAT_EQ(bar->getContentSize().width, barWidth * filled) << exp << "/" << need;
        const std::vector<qv_uiedit::UEComponent*> now = canvases();
        ASSERT_EQ(now.size(), 1u) << "a new list leaves the template alone";
        EXPECT_EQ(now[0], model);
        EXPECT_EQ(now[0]->getPosition(), place);
        EXPECT_EQ(model->isVisible(), otherItems > 0);
        EXPECT_EQ(slotsIn(model), otherItems);
    }
}

// The first compose info gives no other item, the next one gives one: the template that the first hid shows
// it.
TEST_F(FashionCompose, AnOtherItemAfterAFirstInfoWithoutAnyIsSeen) {
    sample::Id coat{};
    std::copy_n(this->coat()->unitId.getData(), coat.size(), coat.begin());
    server.replyTo(0x5F10, coatCompInfo(coat, 0, 100, 0));
    ASSERT_NE(openCompose(), nullptr);
    EXPECT_FALSE(isShown("zb6"));
    push(coatCompInfo(coat, 0, 100, 1));
    runFrames(3);
    EXPECT_TRUE(isShown("zb6"));
}

// The panels follow each info: at the highest level only its notice, then without a next fashion the panel
// of other items alone, which the highest level had hidden.
TEST_F(FashionCompose, ThePanelsFollowTheHighestLevelAndTheNextFashion) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    const sample::Id coat = server.next(0x5F10).id();
    EXPECT_TRUE(isShown("xnk1"));
    EXPECT_FALSE(isShown("xnk") || isShown("zddjtx"));
    push(coatCompInfo(coat, 0, 100, 1, true, 5));
    runFrames(3);
    EXPECT_TRUE(isShown("zddjtx"));
    EXPECT_FALSE(isShown("xnk") || isShown("xnk1"));
    push(coatCompInfo(coat, 0, 100, 1, false));
    runFrames(3);
    EXPECT_TRUE(isShown("xnk"));
    EXPECT_FALSE(isShown("xnk1") || isShown("zddjtx"));
    EXPECT_TRUE(isShown("zb1"));
}

// A compose info of another fashion replaces the screen's info but draws nothing: the slots still show the
// coat's next fashion and other items, and their taps open those.
TEST_F(FashionCompose, TheSlotsOpenWhatTheyShowAfterAnInfoOfAnotherFashion) {
    ASSERT_NE(openCompose(), nullptr);
    Packet another(0x5F11);
    another.id(sample::makeId(0, 0x7777)).u16(17).u8(3).string("Plain Coat").u16(1).u16(5).u32(0).u32(100);
    another.u16(1).string("Charm").u16(35).u16(0).u16(0);
    push(another);
    runFrames(3);
    ASSERT_FALSE(FashionComp::getInstance()->compInfo()->nextItem) << "the new info has no next fashion";
    tap("zb5");
    EXPECT_TRUE(detailShows("Royal Rose Coat"));
    closeScreens();

    ASSERT_NE(openCompose(), nullptr);
    push(another);
    runFrames(3);
    ASSERT_TRUE(FashionComp::getInstance()->compInfo()->otherItems.empty());
    tap("zb6");
    EXPECT_TRUE(runUntil(
        [&] {
            return std::ranges::any_of(findAll<ItemDetail>(), [&](const ItemDetail* shown) {
                return shown != detail_.get() && shown->getDetail();
            });
        },
        2))
        << "the first other item's detail does not come";
}

TEST_F(FashionCompose, WithoutItsLayoutTheScreenMakesWay) {
    loseFile("shizhuanghecheng/ui_shizhuanghecheng.gui.xml");
    EXPECT_EQ(openCompose(), nullptr);
    runFrames(2);
    EXPECT_EQ(findNode<FashionComp>(), nullptr);
}

// A material's icon asks for its detail in the name of the compose screen beneath; alone, the list only
// closes.
TEST_F(FashionCompose, AMaterialsIconAsksForItsDetailForTheComposeScreenBeneath) {
    const auto iconOf = [&](size_t row) -> qv_uiedit::UEComponent* {
        qv_uiedit::UEComponent* tick = inRow("an", row);
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == "1" && size_t(component->getTag()) == row &&
                !component->findChildRecursion(tick))
                return component;
        }
        return nullptr;
    };
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    ASSERT_NE(openSelection(), nullptr);
    server.next(0x5F12);
    qv_uiedit::UEComponent* icon = iconOf(2);
    ASSERT_NE(icon, nullptr);
    tap(*icon);
    sample::Request asked = server.next(0x5F16);
    EXPECT_EQ(UnitId(asked.id().data()), compose->getFashionUnitId());
    EXPECT_EQ(asked.u8(), compose->getFashionFrom());
    EXPECT_EQ(UnitId(asked.id().data()), compose->compInfo()->items[2].unitId);
    EXPECT_EQ(asked.u8(), 2);
    closeScreens();

    auto offer = std::make_shared<FashionCompResponse>();
    offer->items = {FASHIONITEM{.name = "Linen Shirt", .exp = 40},
                    FASHIONITEM{.name = "Wool Sash", .exp = 50}};
    openScreen(FashionCompSelect::node(offer, 0));
    runFor(0.5);
    ASSERT_NE(findNode<FashionCompSelect>(), nullptr);
    ASSERT_NE(iconOf(1), nullptr);
    tap(*iconOf(1));
    runFor(0.5);
    EXPECT_FALSE(server.received(0x5F16));
    tap("b1");
    runFrames(2);
    EXPECT_EQ(findNode<FashionCompSelect>(), nullptr);
}

// At the highest level the selection is refused before it is asked for; a refused list leaves the screen open
// without a selection and without its wait.
TEST_F(FashionCompose, TheHighestLevelAndARefusedListOpenNoSelection) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    const sample::Id coat = server.next(0x5F10).id();
    server.replyTo(0x5F12, Packet::refusal(0x5F13, "The pattern book is lent out."));
    EXPECT_EQ(openSelection(), nullptr);
    EXPECT_EQ(warningLine(), "The pattern book is lent out.");
    EXPECT_EQ(FashionComp::getInstance(), compose);
    EXPECT_FALSE(isNetWaiting());
    EXPECT_FALSE(compose->compInfo()->listLoaded);

    server.restore(0x5F12);
    push(coatCompInfo(coat, 0, 100, 1, true, 5));
    runFrames(3);
    server.forgetRequests();
    for (const std::string tapped : {"dkuang", "4"}) {
        tap(tapped);
        runFor(0.5);
        EXPECT_EQ(warningLine(), "This fashion is at its highest level.") << tapped;
        EXPECT_FALSE(server.received(0x5F12)) << tapped;
        EXPECT_EQ(findNode<FashionCompSelect>(), nullptr) << tapped;
    }
}

// The fashion's slot stands in the middle of its canvas, and an empty material slot loops the plus mark of
// the game's cache in its top right corner; a saved selection shows the bonus of its levels after every
// attribute; the level-up of a compose rises over the middle of the screen.
TEST_F(FashionCompose, EmptySlotsLoopTheirMarkAndTheBonusAndLevelUpShow) {
    FashionComp* compose = openCompose();
    ASSERT_NE(compose, nullptr);
    const sample::Id coat = server.next(0x5F10).id();
    // The fashion's own slot stands centred in its canvas.
    const engine::Node* icon = LayoutView(compose->getSurface()).get("zb");
    const auto* own = dynamic_cast<const ItemShow*>(icon->getChildByTag(1));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(own->getPosition(),
              engine::Point(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
    EXPECT_EQ(own->getZOrder(), 0);

    const LayoutView frame = LayoutView(compose->getSurface()).inside("dkuang");
    runFor(3);
    for (int slot = 1; slot <= 12; ++slot) {
        const engine::Node* canvas = frame.get(std::to_string(slot));
        ASSERT_NE(canvas, nullptr) << slot;
        auto* mark = dynamic_cast<ui::SimpleAnimat*>(canvas->getChildByTag(9));
        ASSERT_NE(mark, nullptr) << "a looping mark is still there, slot " << slot;
        EXPECT_TRUE(mark->getEnableCyc());
        EXPECT_EQ(mark->getZOrder(), 1);
        EXPECT_EQ(mark->getPosition(), engine::Point(canvas->getContentSize().width - 15, 15));
        EXPECT_THAT(MyResourceManager::getInstance(true)->checkResouceExist(mark->getCellResource()),
                    testing::EndsWith("uieffect/chongwu/jiahao/jia.xml"));
    }

    const auto attributeLines = [&] {
        std::vector<std::string> lines;
        const engine::Node* attributes = LayoutView(compose->getSurface()).get("nk3");
        for (const engine::Node* child : attributes->getChildren()) {
            const auto* line = dynamic_cast<const TextShow*>(child);
            EXPECT_NE(line, nullptr);
            if (line) {
                EXPECT_EQ(line->getAnchorPoint(), (engine::Point{0, 0}));
                EXPECT_EQ(line->getContentSize().width, std::floor(attributes->getContentSize().width / 2));
                lines.push_back(line->displayedText());
            }
        }
        return lines;
    };
    EXPECT_THAT(attributeLines(), testing::ElementsAre("Charm+35", "Grace+27", "Vitality+48", "Poise+19"));
    FashionCompSelect* selection = openSelection();
    ASSERT_NE(selection, nullptr);
    // 30, 50 and 70 buy the first step of 100: a level, which adds 12.
    tickAll(*selection, {0, 1, 2});
    tap("b1");
    runFrames(2);
    EXPECT_THAT(attributeLines(),
                testing::ElementsAre("Charm+35(+12)", "Grace+27(+12)", "Vitality+48(+12)", "Poise+19(+12)"));

    server.replyTo(0x5F14, Packet(0x5F15).id(coat).u8(2));
    server.replyTo(0x5F10, std::vector<Packet>{});
    tap("jl");
    ASSERT_TRUE(runUntil([&] { return levelUpPlays(*compose); }, 2));
    const ui::SimpleAnimat* effect = levelUp(*compose);
    const engine::Size root = compose->getSurface()->getMainRoot()->getContentSize();
    EXPECT_EQ(effect->getPosition(), engine::Point(root.width / 2, root.height / 2 - 30));
    EXPECT_EQ(effect->getZOrder(), 1);
    EXPECT_FLOAT_EQ(effect->getFrameInterval(), 0.035f);
    EXPECT_FALSE(effect->getEnableCyc());
}

} // namespace
} // namespace test
