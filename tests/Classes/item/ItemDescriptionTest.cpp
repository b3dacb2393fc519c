// The description column of the item pop-up, written from records made here into a scroll view of its own.

#include "Classes/item/detail/ItemDescription.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"
#include "tests/support/game/GameTest.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;

// The bit of `detailFlags`, worth 32, that lets a record without a price group show its sale
// price. Without it the column says that the item is not for sale, whatever `sellPrice` holds.
constexpr uint32_t kSellable = 1u << 5;

/// A line of the column: a label or a box of text, where it was placed.
struct Shown {
    // For a box, the text as displayed, so markup does not appear in it and expected strings are
    // written plain.
    std::string text;
    engine::Point at;
    // Empty for a box, which can hold several colours; tests use `has_value()` to tell labels from
    // boxes.
    std::optional<engine::Color3> color; ///< Of a label.
    // Stays 0 for a box, whose sizes are read through `style()`.
    float labelSize = 0;
    // Null for a label. It points at the node in the view and owns nothing, so it is of use only
    // while that view stands.
    const TextShow* box = nullptr;

    /// Of the first character of `part`, in a box of text.
    qv::TextAttribute style(const std::string& part) const {
        // A label, or a part that is not in the text, gives back this default attribute, so a test
        // should know that the part is there before it trusts the style.
        qv::TextAttribute attribute;
        // The first occurrence counts: "+" in "+3 Test item" is character 0. The offset in the
        // displayed text serves directly as the index in the layer's text.
        const size_t at = text.find(part);
        if (box && at != std::string::npos)
            box->getLayer()->getText().getAttribute(at, attribute);
        return attribute;
    }
};

/// Expects `look` to be drawn from that frame of the "dongtai" icons, in the description's style and clip.
void expectDongtaiFrame(const qv::UILayerRect* look, int frameNumber) {
    const auto frame = UtilExt::getAtlasPicture("dongtai", frameNumber);
    // A fatal check leaves this helper alone; the calling test goes on with its next statement.
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->style, qv::UILayerStyle::Back4Center);
    EXPECT_EQ(look->getClipSize(), 8);
    // The picture is compared by image name and region rather than by pointer. The region matters
    // because several frames can lie in one image.
    EXPECT_EQ(look->getImgName(), frame->getImgName());
    EXPECT_EQ(std::tuple(look->region.x, look->region.y, look->region.width, look->region.height),
              std::tuple(frame->region.x, frame->region.y, frame->region.width, frame->region.height));
}

// The bench for the column's writer. A test takes a record from `record()`, changes the fields it
// is about and hands it to `write()`, which lays it out in a new scroll view and returns its
// lines; `find()` then picks lines by their words. `separators()` and `visit()` look at `view_`,
// which belongs to the latest write, so nodes must be examined before the next one. Captions
// mostly come from the numbered text files, so that expectations follow the wording there.
class DescriptionColumn : public OnBareStage {
protected:
    // Gives a record that draws as little as possible, so that a line seen in a test comes from
    // what the test itself set.
    static engine::Ref<PropItemDetailInfoReponse> record(ItemKind kind) {
        auto detail = engine::makeRef<PropItemDetailInfoReponse>();
        detail->name = "Test item";
        detail->detailKind = kind;
        // -1 leaves the level line out; 0 would draw it with the number 0.
        detail->requiredLevel = -1;
        // With 1 in both, the item reads as tradeable and storable, and neither flag is red unless
        // the item is opened from a link.
        detail->propertyA = 1;
        detail->propertyB = 1;
        // Other kinds leave `equip` empty, so a test that dereferences it must ask for Equipment.
        // The gender that anyone meets keeps the gender line and its separator away.
        if (kind == ItemKind::Equipment)
            detail->equip.emplace().genderReq = EQUIP_DETAIL::kAnyGender;
        return detail;
    }

    /// Writes the record and gives the column's lines from the top.
    std::vector<Shown> write(const PropItemDetailInfoReponse& detail, description::Facts facts = {}) {
        // A new view for every write keeps earlier lines out of the result. Its width of 395 is
        // the number from which the tests work out box widths and the place of the flags.
        view_ = show(engine::create<ui::UIScrollViewExt>(uint16_t(395), uint16_t(368)));
        description::Writer writer(*view_, detail, facts);
        // The recipe data chooses the path, not `detailKind`: a record of kind Recipe whose
        // `recipe` is empty is written as an item, which the header test makes use of.
        if (detail.recipe)
            writer.writeRecipe();
        else
            writer.writeItem();
        // `finish()` gets the y at which the writing stopped and returns the height that the
        // column takes, which need not be that y, since it has a least and a most.
        height_ = writer.finish(writer.cursor().y);
        std::vector<Shown> lines;
        // Lines come in the order of the node tree, not sorted by y. Tests that take the first
        // label as the item's type rely on this order.
        visit(*view_, [&](engine::Node& node) {
            // This also gathers the number labels inside icons. Their `at` is relative to the
            // icon, not to the column, so it must not be compared with that of other lines.
            if (auto* label = dynamic_cast<engine::LabelTTF*>(&node))
                lines.push_back(
                    {label->getString(), label->getPosition(), label->getColor(), label->getFontSize()});
            else if (auto* box = dynamic_cast<TextShow*>(&node))
                lines.push_back({box->displayedText(), box->getPosition(), std::nullopt, 0, box});
        });
        return lines;
    }

    /// The separators of the last column written.
    int separators() {
        int count = 0;
        visit(*view_, [&](engine::Node& node) {
            auto* component = dynamic_cast<qv::UICompoment*>(&node);
            // A separator is known by its shape alone: a component 4 high without children. An
            // icon with a number has a child and so is not counted; a new childless element of
            // that height would be.
            if (component && node.getContentSize().height == 4 && node.getChildrenCount() == 0)
                ++count;
        });
        return count;
    }

    // Returns the first line that contains the text, or null. The pointer goes into `lines`, so
    // with a temporary from `write()` it may be used only within the same expression, as in a
    // comparison with null.
    static const Shown* find(const std::vector<Shown>& lines, const std::string& text) {
        for (const Shown& line : lines) {
            if (line.text.find(text) != std::string::npos)
                return &line;
        }
        return nullptr;
    }

    // What `finish()` returned for the latest write.
    float height_ = 0;
    // Null until the first write, so `separators()` and `visit(*view_, ...)` need a `write()`
    // before them.
    ui::UIScrollViewExt* view_ = nullptr;

    // Walks depth first, a parent before its children, and leaves out the node it starts from. The
    // callback must not add or remove children, since the loop is running over them.
    static void visit(engine::Node& node, const std::function<void(engine::Node&)>& each) {
        for (engine::Node* child : node.getChildren()) {
            each(*child);
            visit(*child, each);
        }
    }
};

TEST_F(DescriptionColumn, TheTimeLeftAndTheLevelLineFollowTheirValues) {
    const std::string timeLeft = text({TextFile::UtilExt, 74}) + ":";
    // The unit changes just above a day: 86400 seconds are still written in hours, while 100000
    // are written in days. A time already past, -5, gives a fixed text in place of a duration.
    const struct {
        int32_t seconds;
        std::string shown;
    } times[] = {
        {100000, timeLeft + UtilExt::secondToString(100000, TimeUnit::Days)},
        {86400, timeLeft + UtilExt::secondToString(86400, TimeUnit::Hours)},
        {-5, timeLeft + text({TextFile::Warning, 216})},
    };
    for (const auto& time : times) {
        auto detail = record(ItemKind::Consumable);
        detail->hasTimeLimit = true;
        detail->remainingSeconds = time.seconds;
        const auto lines = write(*detail);
        const Shown* line = find(lines, timeLeft);
        ASSERT_NE(line, nullptr) << time.seconds;
        EXPECT_EQ(line->text, time.shown) << time.seconds;
    }

    const std::string level = text({TextFile::UtilExt, 53}) + ":";
    auto detail = record(ItemKind::Consumable);
    EXPECT_EQ(find(write(*detail), level), nullptr) << "a level of -1 is none";
    // 0 counts as a level and is drawn, unlike the -1 that `record()` sets.
    detail->requiredLevel = 0;
    const auto zero = write(*detail);
    const Shown* none = find(zero, level);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text, level + "0");
    EXPECT_EQ(none->color, engine::Color3::fromRgb(rgb::kWhite));
    detail->requiredLevel = 12;
    // Level 11 against a required 12 is the nearest miss, and it turns the line red.
    const auto above = write(*detail, {.playerLevel = 11});
    const Shown* high = find(above, level);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->color, engine::Color3::fromRgb(rgb::kRed));
}

TEST_F(DescriptionColumn, WithoutAPriceGroupAnItemShowsItsSalePriceOrThatItIsNotForSale) {
    const std::string notForSale = text({TextFile::UtilExt, 67});
    auto detail = record(ItemKind::Consumable);
    // The price is there from the first write on, so the flag set below is the one thing that
    // changes the outcome.
    detail->sellPrice = 75;
    EXPECT_NE(find(write(*detail), notForSale), nullptr);
    detail->detailFlags = kSellable;
    const auto lines = write(*detail);
    EXPECT_EQ(find(lines, notForSale), nullptr);
    EXPECT_NE(find(lines, "75"), nullptr);
}

// Base and percentage attributes are counted through as one list. The three base ones leave the
// right cell of the second row free, and P0 takes it instead of starting a row.
TEST_F(DescriptionColumn, AttributesShareOneGridOfTwoColumns) {
    auto detail = record(ItemKind::Consumable);
    detail->baseAttrs = {{.name = "B0", .value = 1}, {.name = "B1", .value = 2}, {.name = "B2", .value = 3}};
    // Percentages are held in hundredths: 1234 is written as 12.34% and a bonus of 50 as +0.50%.
    detail->percentAttrs = {{.name = "P0", .value = 100}, {.name = "P1", .value = 1234, .bonus = 50}};
    const auto lines = write(*detail);
    // The colon is part of the search because an item writes "name:value"; a gem, further down,
    // writes "name+value".
    const Shown* cells[] = {find(lines, "B0:"), find(lines, "B1:"), find(lines, "B2:"), find(lines, "P0:"),
                            find(lines, "P1:")};
    for (const Shown* cell : cells)
        ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cells[4]->text, "P1:12.34%(+0.50%)");
    EXPECT_EQ(cells[0]->text, "B0:1") << "no bonus, no bracket";
    // Rows (B0, B1), (B2, P0), (P1).
    EXPECT_EQ(cells[0]->at.y, cells[1]->at.y);
    EXPECT_EQ(cells[2]->at.y, cells[3]->at.y);
    // y grows downwards in the column, so a later row has the greater y.
    EXPECT_GT(cells[2]->at.y, cells[0]->at.y);
    EXPECT_GT(cells[4]->at.y, cells[2]->at.y);
    EXPECT_EQ(cells[0]->at.x, cells[2]->at.x);
    EXPECT_EQ(cells[1]->at.x, cells[3]->at.x);
    EXPECT_GT(cells[1]->at.x, cells[0]->at.x);
    EXPECT_EQ(cells[4]->at.x, cells[0]->at.x);

    // A gem lists what it adds, in its own colour.
    auto gem = record(ItemKind::Gem);
    // The bonus keeps its bracket on a gem, though the colon gives way to a plus: 1 with a bonus
    // of 2 reads "B0+1(+2)".
    gem->baseAttrs = {{.name = "B0", .value = 1, .bonus = 2}};
    gem->percentAttrs = {{.name = "P0", .value = 1234}};
    const auto gemLines = write(*gem);
    for (const char* shown : {"B0+1(+2)", "P0+12.34%"}) {
        const Shown* cell = find(gemLines, shown);
        ASSERT_NE(cell, nullptr) << shown;
        EXPECT_EQ(cell->text, shown);
        EXPECT_EQ(cell->color, engine::Color3::fromRgb(0x88FFFF)) << shown;
    }
}

TEST_F(DescriptionColumn, RequirementsThatAnyoneMeetsDrawNoLineAndNoSeparator) {
    auto detail = record(ItemKind::Equipment);
    const auto lines = write(*detail);
    EXPECT_EQ(find(lines, text({TextFile::UtilExt, 193})), nullptr);
    EXPECT_EQ(find(lines, text({TextFile::UtilExt, 31}) + ":"), nullptr);
    // A separator goes with a group that has something to show; with nothing asked of the wearer
    // and no attributes, there is no such group.
    EXPECT_EQ(separators(), 0);

    detail->equip->genderReq = 1;
    detail->equip->professions = {1};
    // The item asks for gender 1 and the player has 0, so the gender line is drawn, and in red.
    // The professions are looked up by their caption alone.
    const auto required = write(*detail, {.playerGender = 0});
    const Shown* gender = find(required, text({TextFile::UtilExt, 193}));
    ASSERT_NE(gender, nullptr);
    EXPECT_EQ(gender->color, engine::Color3::fromRgb(rgb::kRed)) << "another gender";
    EXPECT_NE(find(required, text({TextFile::UtilExt, 31}) + ":"), nullptr);
    EXPECT_EQ(separators(), 2) << "one before the gender, one before the professions";
}

// The test compares two counts rather than expecting a fixed one, so it holds however many
// separators the other groups bring. The second score may add exactly one, and the refining must
// still have its own.
TEST_F(DescriptionColumn, AGroupThatAlwaysHasItsSeparatorLeavesThePendingOneToTheNext) {
    auto detail = record(ItemKind::Equipment);
    detail->baseAttrs = {{.name = "B0", .value = 1}};
    detail->equip->refineLevel = 1;
    detail->equip->refineAttrs = {{.name = "R0", .value = 2}};
    write(*detail);
    // The count must be taken before the next `write()`, which replaces the view that is counted.
    const int withoutSecondScore = separators();
    detail->equip->score2 = 40;
    const auto lines = write(*detail);
    // Attributes, a line, the second score, a line, the refining.
    EXPECT_EQ(separators(), withoutSecondScore + 1);
    EXPECT_NE(find(lines, "R0+2"), nullptr);
}

// A refining level by itself is not enough for a separator: at level 3 without attributes the
// group adds none. One percentage attribute makes it a group with content, and the count goes from
// 2 to 3.
TEST_F(DescriptionColumn, ARefiningThatListsNothingDrawsNoSeparator) {
    auto detail = record(ItemKind::Equipment);
    detail->baseAttrs = {{.name = "B0", .value = 1}};
    detail->equip->refineLevel = 3;
    detail->equip->notes = {{"Forged twice"}};
    write(*detail);
    EXPECT_EQ(separators(), 2) << "one above the attributes, one above the note";
    detail->equip->refinePercentAttrs = {{.name = "R0", .value = 150}};
    write(*detail);
    EXPECT_EQ(separators(), 3);
}

TEST_F(DescriptionColumn, TheHeaderNamesTheRefiningTheRepairAndWhatKindOfThingItIs) {
    const auto argbAt = [](const Shown& line, const std::string& part) {
        return line.style(part).color.toARGB();
    };
    const std::string repair = text({TextFile::UtilExt, 16});
    // The refining level comes before `altPlusLevel`, which shows only where the first is 0: 3 and
    // 7 give "+3", 0 and 7 give "+7", and 0 and 0 give no prefix. Bit 1 of the flags adds the
    // repair word in brackets.
    const struct {
        uint8_t refineLevel;
        uint16_t altPlusLevel;
        uint32_t flags;
        std::string shown;
    } markups[] = {
        {3, 7, 0, "+3 Test item"},
        {0, 7, 0, "+7 Test item"},
        {0, 0, 0, "Test item"},
        {0, 0, 1u << 1, "Test item (" + repair + ")"},
    };
    for (const auto& name : markups) {
        auto detail = record(ItemKind::Equipment);
        detail->quality = 2;
        detail->equip->refineLevel = name.refineLevel;
        detail->equip->altPlusLevel = name.altPlusLevel;
        detail->detailFlags = name.flags;
        const auto lines = write(*detail);
        const Shown* shown = find(lines, "Test item");
        ASSERT_NE(shown, nullptr) << name.shown;
        EXPECT_EQ(shown->text, name.shown);
        // The name is looked up without its prefix, because the plus and the repair word have
        // colours of their own within the same box.
        EXPECT_EQ(argbAt(*shown, "Test item"), 0xFF3D84DCu) << "the quality's colour";
        if (name.shown[0] == '+') {
            EXPECT_EQ(argbAt(*shown, "+"), 0xFF63FF02u);
        }
        if (name.flags) {
            EXPECT_EQ(argbAt(*shown, repair), 0xFFFF0000u);
        }
    }

    // The tables of names are read below, both for the expected strings and by the writer, so they
    // have to be loaded first.
    PublicConst::getInstance()->init();
    const PublicConst& names = *PublicConst::getInstance();
    // Were these names empty, a type with a part name would read the same as one without, and the
    // cases below would prove nothing.
    ASSERT_FALSE(names.equipSlotNames[9].empty() || names.equipPartNames[0].empty() ||
                 names.equipPartNames[2].empty());
    // `part` picks the slot's name and `equipType` the name set after it. Slots 0 and 9 stand
    // alone even with a type of 2, and a type of 0 adds nothing, although entry 0 of the part
    // names is not empty.
    const struct {
        ItemKind kind;
        uint8_t part;
        uint16_t equipType;
        std::string shown;
    } types[] = {
        {ItemKind::Equipment, 1, 2, names.equipSlotNames[1] + names.equipPartNames[2]},
        {ItemKind::Equipment, 0, 2, names.equipSlotNames[0]},
        {ItemKind::Equipment, 9, 2, names.equipSlotNames[9]},
        {ItemKind::Equipment, 3, 0, names.equipSlotNames[3]},
        {ItemKind::Consumable, 0, 0, text({TextFile::UtilExt, 21})},
        {ItemKind(6), 0, 0, text({TextFile::UtilExt, 25})},
        {ItemKind::Recipe, 0, 0, text({TextFile::UtilExt, 149})},
    };
    for (const auto& type : types) {
        auto detail = record(type.kind);
        // Only the Equipment cases have this data; for the others the part and type in the table
        // are fillers.
        if (detail->equip) {
            detail->equip->part = type.part;
            detail->equip->equipType = type.equipType;
        }
        const auto lines = write(*detail);
        // The first label of the column, beside the slot under the name.
        const auto label =
            std::ranges::find_if(lines, [](const Shown& line) { return line.color.has_value(); });
        ASSERT_NE(label, lines.end()) << type.shown;
        EXPECT_EQ(label->text, type.shown);
    }

    // Right of the slot: the name at three tenths of its height, the type at eight tenths.
    const auto lines = write(*record(ItemKind::Consumable));
    const ItemShow* slot = nullptr;
    visit(*view_, [&](engine::Node& node) {
        // The first slot in the tree is the header's, so the search keeps the first and ignores
        // later ones.
        if (!slot)
            slot = dynamic_cast<const ItemShow*>(&node);
    });
    ASSERT_NE(slot, nullptr);
    // The bounding box gives the slot's edges in the column's coordinates. If it were 60 high, the
    // name would stand 18 and the type 48 below its top, both 10 to the right of it.
    const engine::Rect box = slot->getBoundingBox();
    const Shown* name = find(lines, "Test item");
    const Shown* type = find(lines, text({TextFile::UtilExt, 21}));
    ASSERT_TRUE(name && type);
    EXPECT_FLOAT_EQ(name->at.x, box.maxX() + 10);
    EXPECT_FLOAT_EQ(name->at.y, box.minY() + box.size.height * 0.3f);
    EXPECT_FLOAT_EQ(type->at.x, box.maxX() + 10);
    EXPECT_FLOAT_EQ(type->at.y, box.minY() + box.size.height * 0.8f);
}

TEST_F(DescriptionColumn, ASocketShowsItsGemWithWhatItGivesOrThatItIsEmpty) {
    auto detail = record(ItemKind::Equipment);
    // Two sockets: the first holds a gem, the second is left at its defaults and so counts as
    // empty.
    detail->equip->holes = {{.gemId = 7,
                             .gemName = "Ruby",
                             .gemQuality = 2,
                             .gemIcon = 1,
                             .gemAttrs = {{.name = "Strength", .value = 12}},
                             .gemPercentAttrs = {{.name = "Crit", .value = 250}}},
                            {}};
    const auto lines = write(*detail);
    const Shown* gem = find(lines, "Ruby");
    const Shown* empty = find(lines, text({TextFile::UtilExt, 58}));
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(empty, nullptr);
    // The box opens with a space, which parts the name from the slot beside it. 250 hundredths are
    // written as 2.50%.
    EXPECT_EQ(gem->text, " Ruby Strength+12 Crit+2.50%");
    EXPECT_EQ(gem->style("Ruby").color.toARGB(), 0xFF3D84DCu) << "the gem's quality";
    EXPECT_EQ(gem->style("Strength").color.toARGB(), 0xFF88FFFFu);
    EXPECT_EQ(empty->style(text({TextFile::UtilExt, 58})).color.toARGB(), 0xFF8D8B89u);
    EXPECT_EQ(gem->at.x, 18) << "beside its slot";
    // The box takes what the 18-wide slot leaves of the row: 395 - 18 = 377.
    EXPECT_EQ(gem->box->getContentSize().width, 395 - 18);
    EXPECT_GT(empty->at.y, gem->at.y);

    std::vector<const ItemShow*> slots;
    visit(*view_, [&](engine::Node& node) {
        if (auto* slot = dynamic_cast<ItemShow*>(&node))
            slots.push_back(slot);
    });
    ASSERT_EQ(slots.size(), 3u) << "the header's and one a socket";
    // The bounding box is used because it includes the slot's scale; it shows the size at which
    // the socket's slot is drawn.
    for (const ItemShow* slot : {slots[1], slots[2]}) {
        EXPECT_FLOAT_EQ(slot->getBoundingBox().size.width, 18);
        EXPECT_FLOAT_EQ(slot->getBoundingBox().size.height, 18);
        EXPECT_EQ(slot->getPositionX(), 0);
    }
}

TEST_F(DescriptionColumn, TheColumnTakesBetweenItsLeastAndItsMostHeight) {
    auto detail = record(ItemKind::Consumable);
    write(*detail);
    // A bare record needs less than this, so 320 is the least height.
    EXPECT_EQ(height_, 320);
    // Two to a row, thirty attributes make 15 rows, enough to pass the most height, at which the
    // column then stays.
    for (int i = 0; i < 30; ++i)
        detail->baseAttrs.push_back({.name = "A" + std::to_string(i), .value = i});
    write(*detail);
    EXPECT_EQ(height_, 345);
}

TEST_F(DescriptionColumn, TheColumnAndItsSeparatorsEndOnWholePoints) {
    const auto detail = record(ItemKind::Consumable);
    write(*detail);
    const description::Facts facts;
    // A second writer on the same view, which writes no lines: `finish()` is given a height
    // between the least and the most, so that rounding alone decides the result, and 330.5 becomes
    // 330.
    description::Writer writer(*view_, *detail, facts);
    writer.finish(330.5f);
    EXPECT_EQ(view_->getContentSize().height, 330);
    // A separator is 4 high, so 10.5 would end at 14.5; the half point is dropped and the next row
    // starts at 14.
    EXPECT_EQ(ItemDetail::createLine(*view_, 10.5f, 100), 14)
        << "the y below a separator drawn at half a point";
}

// `createLine()` takes the y of the separator's top and returns the y below it, and it centres the
// line across the node it is given. The scroll view is the special case: the line has to go into
// its pane to move with the content.
TEST_F(DescriptionColumn, ASeparatorGoesIntoAScrollViewsPaneAndOnAnyOtherNodeAsAChild) {
    auto* view = show(engine::create<ui::UIScrollViewExt>(uint16_t(300), uint16_t(200)));
    ItemDetail::createLine(*view, 20, 100);
    ASSERT_EQ(view->getPanContainer()->getChildrenCount(), 1u);
    const engine::Node* inPane = view->getPanContainer()->getChildren()[0];
    // 150 is half of the view's 300, and 22 is the 20 asked for plus half of the line's height of
    // 4.
    EXPECT_EQ(inPane->getPosition(), engine::Point(150, 22)) << "centred in the view, its middle 2 below y";

    auto* plain = show(engine::create<qv::UICompoment>(uint16_t(200), uint16_t(100)));
    // The line itself is placed by its middle, at 22, but the value returned is its lower edge, 20
    // + 4, from which the caller goes on.
    EXPECT_EQ(ItemDetail::createLine(*plain, 20, 100), 24);
    ASSERT_EQ(plain->getChildrenCount(), 1u);
    const auto* line = dynamic_cast<const qv::UICompoment*>(plain->getChildren()[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getContentSize(), engine::Size(100, 4));
    EXPECT_EQ(line->getPosition(), engine::Point(100, 22));
    // Its picture is frame 3 of the "dongtai" icons.
    expectDongtaiFrame(line->getLayerRect(), 3);
}

TEST_F(DescriptionColumn, ALabelStandsUprightInTheGameFontAtSixteenPoints) {
    // The label has no parent yet, so this reference is what the test holds it by.
    engine::Ref<engine::LabelTTF> label = ItemDetail::createLabel("Sold", 12, 30, 0x12AB34);
    EXPECT_EQ(label->getString(), "Sold");
    EXPECT_EQ(label->getFontName(), "fonts/123.ttf");
    EXPECT_EQ(label->getFontSize(), 16);
    EXPECT_EQ(label->getColor(), engine::Color3::fromRgb(0x12AB34));
    // The column counts y downwards, so the label is mirrored vertically to read upright. With
    // that mirror, an anchor at height 1 makes the position the top left corner of the text, which
    // then runs down from it.
    EXPECT_EQ(label->getScaleY(), -1);
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(label->getPosition(), engine::Point(12, 30));
    EXPECT_EQ(label->getParent(), nullptr) << "the caller adds it";
}

TEST_F(DescriptionColumn, AnIconCarriesItsNumberInAWhiteLabelToItsRight) {
    engine::Ref<qv::UICompoment> icon = ItemDetail::createIconAndNum(2, 480, 7, 9);
    EXPECT_EQ(icon->getPosition(), engine::Point(7, 9));
    // Its picture is frame 2 of the "dongtai" icons, and it is as large as that frame.
    expectDongtaiFrame(icon->getLayerRect(), 2);
    const auto frame = UtilExt::getAtlasPicture("dongtai", 2);
    ASSERT_NE(frame, nullptr);
    // The component's size is made of whole numbers, so a fraction in the frame's preferred size
    // is cut off before the comparison.
    EXPECT_EQ(icon->getContentSize(),
              engine::Size(uint16_t(frame->getPreferSize().width), uint16_t(frame->getPreferSize().height)));
    // With a height of 0 the check of the number's place at half the height would pass without
    // showing anything.
    ASSERT_GT(icon->getContentSize().height, 0) << "as large as its frame";
    ASSERT_EQ(icon->getChildrenCount(), 1u);
    auto* number = dynamic_cast<engine::LabelTTF*>(icon->getChildren()[0]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "480");
    EXPECT_EQ(number->getColor(), engine::Color3::fromRgb(rgb::kWhite));
    EXPECT_EQ(number->getFontSize(), 16);
    // 35 from the icon's left edge is the usual distance; a recipe's price and cost use 30. The
    // anchor at half height centres the number on the icon.
    EXPECT_EQ(number->getPosition(), engine::Point(35, icon->getContentSize().height * 0.5f));
    EXPECT_EQ(number->getAnchorPoint(), engine::Point(0, 0.5f));
}

TEST_F(DescriptionColumn, ARecipeCountsWhatThePlayerHasAgainstWhatItNeeds) {
    auto detail = record(ItemKind::Recipe);
    // The reference stays good through the later writes because the recipe is not emplaced again;
    // the test changes it in place.
    COMPOSE_MATERIAL& recipe = detail->recipe.emplace();
    // The main material is always counted against one. This entry has nothing set but its name, so
    // it reads "0/1".
    recipe.main = MATERIAL_ENTRY{.name = "Blade"};
    recipe.materials = {{.name = "Ore", .needCount = 5, .haveCount = 3},
                        {.name = "Gem", .needCount = 5, .haveCount = 5}};
    recipe.cost = 480;
    const auto lines = write(*detail);
    // Having 3 of 5 is too few and shows red; having exactly 5 of 5 is enough and shows white.
    const Shown* counts[] = {find(lines, "0/1"), find(lines, "3/5"), find(lines, "5/5")};
    for (const Shown* count : counts)
        ASSERT_NE(count, nullptr);
    EXPECT_EQ(counts[0]->color, engine::Color3::fromRgb(rgb::kRed)) << "nothing can serve as the main one";
    EXPECT_EQ(counts[1]->color, engine::Color3::fromRgb(rgb::kRed));
    EXPECT_EQ(counts[2]->color, engine::Color3::fromRgb(rgb::kWhite));
    // The caption of the materials has to stand above the first of them, and a smaller y is higher
    // up.
    EXPECT_LT(find(lines, text({TextFile::UtilExt, 158}))->at.y, find(lines, "Blade")->at.y);

    // Without a main material and with an empty list, the count lines go away, but the cost is
    // written all the same.
    recipe.main.reset();
    recipe.materials.clear();
    const auto bare = write(*detail);
    EXPECT_EQ(find(bare, "0/1"), nullptr);
    EXPECT_NE(find(bare, text({TextFile::UtilExt, 160})), nullptr) << "the cost stays";
    EXPECT_NE(find(bare, "480"), nullptr);

    // Opened from a link, a recipe's flags keep their colours.
    detail->propertyA = detail->propertyB = 1;
    const std::string tradeable = text({TextFile::Menu, 78});
    const auto linked = write(*detail, {.fromLink = true});
    const Shown* flags = find(linked, tradeable);
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->style(tradeable).color.toARGB(), 0xFFEFE76Eu);
    EXPECT_EQ(flags->style(text({TextFile::Menu, 79})).color.toARGB(), 0xFFEFE76Eu);
}

// A recipe's sale price and its cost keep their numbers nearer their icons than the item description does;
// the cost's icon follows its caption, which stands level with the icon's middle.
TEST_F(DescriptionColumn, ARecipesPriceAndCostCarryTheirNumbersCloseBesideTheirIcons) {
    // Finds a number by its whole string in the view of the latest write, where `find()` would
    // also accept a longer text that contains it. The pointer belongs to that view, so it has to
    // be asked for again after the next write.
    const auto numberLabel = [this](const std::string& amount) -> const engine::LabelTTF* {
        const engine::LabelTTF* found = nullptr;
        visit(*view_, [&](engine::Node& node) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(&node); label && label->getString() == amount)
                found = label;
        });
        return found;
    };
    auto detail = record(ItemKind::Recipe);
    detail->detailFlags = kSellable;
    detail->sellPrice = 75;
    detail->recipe.emplace().cost = 480;
    const auto lines = write(*detail);
    for (const char* amount : {"75", "480"}) {
        const engine::LabelTTF* number = numberLabel(amount);
        ASSERT_NE(number, nullptr) << amount;
        EXPECT_EQ(number->getPositionX(), 30) << amount;
        // The parent of the number is its icon, so the position is measured within the icon: 30
        // from its left and half way down.
        EXPECT_EQ(number->getPositionY(), number->getParent()->getContentSize().height * 0.5f) << amount;
    }
    const Shown* caption = find(lines, text({TextFile::UtilExt, 160}));
    ASSERT_TRUE(caption && caption->box);
    const engine::Node& icon = *numberLabel("480")->getParent();
    // The right edge of the caption is the left edge of the icon, with half a point allowed for
    // rounding.
    EXPECT_NEAR(icon.getBoundingBox().minX(), caption->box->getBoundingBox().maxX(), 0.5);
    EXPECT_NEAR(icon.getBoundingBox().centre().y, caption->box->getBoundingBox().centre().y, 0.5);

    detail->detailFlags = 0;
    const auto unsellable = write(*detail);
    EXPECT_NE(find(unsellable, text({TextFile::UtilExt, 67})), nullptr);
    // The price is still 75 in the record, but without the flag neither its number nor its icon is
    // drawn.
    EXPECT_EQ(numberLabel("75"), nullptr);
}

// Each slot of a recipe reports to the pop-up under its own name, and a material with its place in the list,
// which is what the pop-up opens the detail of.
TEST_F(DescriptionColumn, ARecipesSlotsReportTheirResultTheirMainMaterialAndEachMaterialByItsPlace) {
    // Notes the name and the number of each event in the order in which they arrive. It lives in
    // the test, so it outlasts the taps that reach it through the facts.
    struct Reports : ui::ActionListener {
        std::vector<std::pair<std::string, intptr_t>> got;
        void itemAction(ui::UIComponent*, ui::ActionEvent* event) override {
            got.emplace_back(event->name(), event->data());
        }
    } reports;
    auto detail = record(ItemKind::Recipe);
    COMPOSE_MATERIAL& recipe = detail->recipe.emplace();
    recipe.main = MATERIAL_ENTRY{.iconId = 1, .name = "Blade"};
    recipe.materials = {{.iconId = 1, .name = "Ore", .needCount = 1},
                        {.iconId = 1, .name = "Gem", .needCount = 1}};
    write(*detail, {.listener = &reports});
    std::vector<ItemShow*> slots;
    visit(*view_, [&](engine::Node& node) {
        if (auto* slot = dynamic_cast<ItemShow*>(&node))
            slots.push_back(slot);
    });
    // One slot for the result, one for the main material and one for each of the two others. The
    // tree holds them in that order, and the taps follow it.
    ASSERT_EQ(slots.size(), 4u);
    for (ItemShow* slot : slots)
        tap(*slot);
    ASSERT_EQ(reports.got.size(), 4u);
    EXPECT_EQ(reports.got[0].first, "cmtarget");
    EXPECT_EQ(reports.got[1].first, "cmneed");
    // The first two reports are the result's and the main material's, so material `i` is report 2
    // + `i`. Its number counts from 0 within `materials` and leaves the main one out.
    for (intptr_t i = 0; i < 2; ++i)
        EXPECT_EQ(reports.got[size_t(2 + i)], std::make_pair(std::string("cmneedm"), i));
}

// The result's name takes the colour of the recipe's own quality, whatever the result's quality; the main
// material names its least refining, and the level line goes red below the level.
TEST_F(DescriptionColumn, ARecipeNamesItsResultInItsOwnQualityAndTheRefiningThatItsMainMaterialNeeds) {
    // Turns the colour's hexadecimal text into the number that `toARGB()` gives, so that the two
    // can be compared. Text that is not hexadecimal makes `std::stoul` throw and the test fail.
    const auto argbOf = [](int quality) {
        return uint32_t(std::stoul(description::qualityColorText(quality), nullptr, 16));
    };
    // The record has quality 4 and `recipeByte` is 1; if the two had the same colour, the test
    // could not tell which of them the name took.
    ASSERT_NE(argbOf(4), argbOf(1));
    auto detail = record(ItemKind::Recipe);
    detail->quality = 4;
    detail->requiredLevel = 30;
    COMPOSE_MATERIAL& recipe = detail->recipe.emplace();
    recipe.recipeText = "Moon edge";
    recipe.recipeByte = 1;
    recipe.main = MATERIAL_ENTRY{.quality = 2, .name = "Old blade", .refineLevel = 5};
    recipe.materials = {{.quality = 3, .name = "Ore", .needCount = 1, .haveCount = 1}};

    const auto lines = write(*detail, {.playerLevel = 29});
    const Shown* name = find(lines, "Moon edge");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->style("Moon edge").color.toARGB(), argbOf(4));
    // The flags stand a third of the way along the rest of the line beside the result's slot.
    const Shown* flags = find(lines, text({TextFile::Menu, 78}));
    ASSERT_NE(flags, nullptr);
    // The flags stand 35 hundredths into what is left of the line: with the name at 95, 300 would
    // remain, and the flags would stand at 95 + 105 = 200.
    EXPECT_FLOAT_EQ(flags->at.x, name->at.x + (395 - name->at.x) * 0.35f);
    const Shown* main = find(lines, "Old blade");
    ASSERT_NE(main, nullptr);
    const std::string refining = "(+5" + text({TextFile::UtilExt, 159}) + ")";
    EXPECT_NE(main->text.find(refining), std::string::npos) << main->text;
    EXPECT_EQ(main->style("Old blade").color.toARGB(), argbOf(2));
    EXPECT_EQ(find(lines, "Ore")->style("Ore").color.toARGB(), argbOf(3));
    const Shown* level = find(lines, text({TextFile::UtilExt, 53}) + ":30");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->color, engine::Color3::fromRgb(rgb::kRed));

    // A main material that needs no refining drops the whole bracket instead of reading "(+0".
    recipe.main->refineLevel = 0;
    // Level 30 is exactly what is asked, which is enough for white; 29 above was red.
    const auto plain = write(*detail, {.playerLevel = 30});
    EXPECT_EQ(find(plain, "Old blade")->text.find("(+"), std::string::npos);
    EXPECT_EQ(find(plain, text({TextFile::UtilExt, 53}) + ":30")->color,
              engine::Color3::fromRgb(rgb::kWhite));
}

TEST_F(DescriptionColumn, TheTradeFlagsAreRedWhereTheyForbidAndBothFromALink) {
    const std::string tradeable = text({TextFile::Menu, 78});
    const std::string storable = text({TextFile::Menu, 79});
    const std::string notTradeable = text({TextFile::Menu, 217});
    const std::string notStorable = text({TextFile::Menu, 218});
    const uint32_t allowed = 0xFFEFE76E;
    const uint32_t forbidden = 0xFFFF0000;
    // The last case has the same two properties as the first and differs in `fromLink` alone: seen
    // through a link, an item reads as forbidden in both ways, whatever its record allows.
    const struct {
        uint8_t propertyA, propertyB;
        bool fromLink;
        std::string first, second;
        uint32_t firstColor, secondColor;
        const char* reads;
    } cases[] = {
        {1, 1, false, tradeable, storable, allowed, allowed, "Tradeable, can be stored"},
        {0, 1, false, notTradeable, storable, forbidden, allowed, "Not tradeable, can be stored"},
        {1, 0, false, tradeable, notStorable, allowed, forbidden, "Tradeable, cannot be stored"},
        {1, 1, true, notTradeable, notStorable, forbidden, forbidden, "Not tradeable, cannot be stored"},
    };
    for (const auto& flags : cases) {
        auto detail = record(ItemKind::Consumable);
        detail->propertyA = flags.propertyA;
        detail->propertyB = flags.propertyB;
        const auto lines = write(*detail, {.fromLink = flags.fromLink});
        const Shown* box = find(lines, flags.first);
        ASSERT_NE(box, nullptr) << flags.first;
        // The whole text is checked as well, since it shows the order of the two flags and the
        // comma between them.
        EXPECT_EQ(box->text, flags.reads);
        EXPECT_EQ(box->style(flags.first).color.toARGB(), flags.firstColor) << flags.first;
        EXPECT_EQ(box->style(flags.second).color.toARGB(), flags.secondColor) << flags.second;
        EXPECT_GT(box->at.x, 0) << "beside the price";
    }
}

TEST_F(DescriptionColumn, AnExchangeCostShowsTheRequiredScoreInTheColourOfWhetherThePlayerHasIt) {
    // The battlefield's medals ask for the battle score, the arena's for the PvP score.
    const struct {
        PriceKind kind;
        int32_t required, battleScore, pvpScore;
        uint32_t color;
    } cases[] = {{PriceKind::Battlefield, 500, 400, 900, 0xFFFF0000},
                 {PriceKind::Battlefield, 500, 500, 0, 0xFF00FF00},
                 {PriceKind::Battlefield, 500, 900, 0, 0xFF00FF00},
                 {PriceKind::Battlefield, 0, 0, 0, 0xFFFFFFFF},
                 {PriceKind::Arena, 500, 900, 400, 0xFFFF0000},
                 {PriceKind::Arena, 500, 0, 500, 0xFF00FF00}};
    for (const auto& score : cases) {
        auto detail = record(ItemKind::Consumable);
        detail->priceKind = score.kind;
        detail->priceA = PRICE_GROUP_A{
            .noItem = false, .amount = 30, .itemName = "Medal", .requiredScore = score.required};
        const auto lines = write(*detail, {.battleScore = score.battleScore, .pvpScore = score.pvpScore});
        const std::string caption = text({TextFile::UtilExt, 257}) + ":";
        const Shown* line = find(lines, caption);
        ASSERT_TRUE(line && line->box);
        // The box can go on after a line break, so the comparison stops at the first one; without
        // a break it takes the whole text.
        EXPECT_EQ(line->text.substr(0, line->text.find('\n')), caption + std::to_string(score.required));
        qv::TextAttribute attribute;
        // The character at the caption's length is the first digit of the score, so this reads the
        // number's colour and not the caption's.
        line->box->getLayer()->getText().getAttribute(caption.size(), attribute);
        EXPECT_EQ(attribute.color.toARGB(), score.color)
            << score.required << " against " << score.battleScore << " and " << score.pvpScore;
    }
}

// A medal price that is worth more than it asks says so under the price, and the level line follows it.
TEST_F(DescriptionColumn, AMedalPriceWorthMoreSaysSoAboveTheLevelLine) {
    auto detail = record(ItemKind::Consumable);
    detail->priceKind = PriceKind::Battlefield;
    // The price names no item, and `extraAmount` is the number that the note fills into its text;
    // at 0 there is no note, as the end of the test shows.
    detail->priceA = PRICE_GROUP_A{.noItem = true, .amount = 30, .extraAmount = 3};
    detail->requiredLevel = 4;
    const auto lines = write(*detail);
    const std::string worth = qv::stringFormat(text({TextFile::Menu, 1119}), 3);
    const Shown* note = find(lines, worth);
    const Shown* level = find(lines, text({TextFile::UtilExt, 53}) + ":4");
    ASSERT_TRUE(note && level);
    EXPECT_EQ(note->text, worth);
    EXPECT_EQ(note->color, engine::Color3::fromRgb(rgb::kWhite));
    std::optional<float> priceBottom;
    // The price is found as the component whose single child is a label reading "30". That label's
    // own position is relative to the icon, so the bottom is taken from the icon.
    visit(*view_, [&](engine::Node& node) {
        auto* icon = dynamic_cast<qv::UICompoment*>(&node);
        auto* number = icon && icon->getChildrenCount() == 1
                           ? dynamic_cast<engine::LabelTTF*>(icon->getChildren()[0])
                           : nullptr;
        if (number && number->getString() == "30")
            priceBottom = description::bottomOf(*icon);
    });
    ASSERT_TRUE(priceBottom);
    // 7 is the gap to the next row and 5 the note's own shift: a price that ends at 100 puts the
    // note at 112, against the left edge.
    EXPECT_EQ(note->at, (engine::Point{0, *priceBottom + 7 + 5})) << "the row under the price, five lower";
    EXPECT_GT(level->at.y, note->at.y);
    EXPECT_EQ(level->at.x, 0);

    detail->priceA->extraAmount = 0;
    EXPECT_EQ(find(write(*detail), worth), nullptr);
}

// The Japanese and Korean editions name an equipment by its part alone, and set the trade flags under the
// price at the left, the next row starting below them.
TEST_F(DescriptionColumn, InTheJapaneseAndKoreanEditionsTheTradeFlagsStandUnderThePrice) {
    PublicConst::getInstance()->init();
    const PublicConst& names = *PublicConst::getInstance();
    auto detail = record(ItemKind::Equipment);
    detail->equip->part = 1;
    detail->equip->equipType = 2;
    // 0 makes the level line appear, and this line serves as the next row whose place the editions
    // change.
    detail->requiredLevel = 0;
    const std::string tradeable = text({TextFile::Menu, 78});
    const std::string level = text({TextFile::UtilExt, 53}) + ":";
    const std::string notForSale = text({TextFile::UtilExt, 67});
    // The edition is shared by whatever uses this instance, so the value found here is kept in
    // order to be put back.
    const int16_t cocode = PublicConst::getInstance()->getCocode();
    // The last pass uses the edition that was set before, as the usual layout to compare with.
    for (const int16_t edition : {int16_t(1180), int16_t(1170), cocode}) {
        PublicConst::getInstance()->setCocode(edition);
        const auto lines = write(*detail);
        // Put back straight after the writing and before any check, so that a failed assertion
        // cannot leave the other edition to later tests.
        PublicConst::getInstance()->setCocode(cocode);
        const bool below = edition != cocode;
        const Shown* flags = find(lines, tradeable);
        const Shown* price = find(lines, notForSale);
        const Shown* required = find(lines, level);
        const auto type =
            std::ranges::find_if(lines, [](const Shown& line) { return line.color.has_value(); });
        ASSERT_TRUE(flags && price && required && type != lines.end()) << edition;
        EXPECT_EQ(type->text,
                  below ? names.equipSlotNames[1] : names.equipSlotNames[1] + names.equipPartNames[2])
            << edition;
        if (below) {
            EXPECT_EQ(flags->at.x, 0) << edition;
            EXPECT_GT(flags->at.y, price->at.y) << edition;
            EXPECT_EQ(required->at.y, flags->at.y + 7) << edition << ": below the flags' middle";
        } else {
            EXPECT_GT(flags->at.x, 0);
            EXPECT_LT(flags->at.y, required->at.y) << "beside the price, above the row under it";
        }
    }
}

TEST_F(DescriptionColumn, InTheSouthEastAsiaEditionTheDescriptionsOwnSizesShrinkAndLabelsDoNot) {
    auto detail = record(ItemKind::Consumable);
    detail->hasTimeLimit = true;
    detail->remainingSeconds = 60;
    // The name's size and the time label's.
    const auto sizes = [&] {
        const auto lines = write(*detail);
        const Shown* name = find(lines, "Test item");
        const Shown* label = find(lines, text({TextFile::UtilExt, 74}));
        return std::pair{name ? name->style("Test item").size : 0.0f, label ? label->labelSize : 0.0f};
    };
    const auto [usual, usualLabel] = sizes();
    const int16_t cocode = PublicConst::getInstance()->getCocode();
    PublicConst::getInstance()->setCocode(1358);
    const auto [small, smallLabel] = sizes();
    PublicConst::getInstance()->setCocode(1443);
    const auto [chinese, chineseLabel] = sizes();
    // The sizes are all measured by now, and the edition is restored before the first check that
    // can end the test.
    PublicConst::getInstance()->setCocode(cocode);
    ASSERT_GT(usual, 0);
    // The smaller size is 12 sixteenths of the usual one, so 16 points become 12. Multiplying both
    // sides avoids a division in the comparison.
    EXPECT_FLOAT_EQ(small * 16, usual * 12);
    EXPECT_FLOAT_EQ(chinese, usual) << "the Chinese-language variant keeps the usual size";
    EXPECT_EQ(usualLabel, 16);
    EXPECT_EQ(smallLabel, 16);
    EXPECT_EQ(chineseLabel, 16);
}

// What the equipment asks of its wearer, its ranges and its notes each keep their own colour; a range shows
// its bonus as soon as either end of it has one.
TEST_F(DescriptionColumn, AnEquipmentsRequirementsRangesAndNotesShowInTheirOwnColours) {
    auto detail = record(ItemKind::Equipment);
    EQUIP_DETAIL& equip = *detail->equip;
    equip.extraText = "Sworn to the order";
    // The lower end has no bonus and the upper has 3, so the bracket shows both, the zero
    // included: "(+0-3)".
    equip.rangeAttrs = {{.name = "Damage", .value = 10, .value2 = 20, .bonus = 0, .bonus2 = 3}};
    equip.notes = {{"Forged at dawn"}};
    auto lines = write(*detail);
    const Shown* sworn = find(lines, "Sworn to the order");
    ASSERT_NE(sworn, nullptr);
    EXPECT_THAT(sworn->text, testing::StartsWith(text({TextFile::UtilExt, 41}) + ":Sworn to the order"));
    EXPECT_EQ(sworn->style("Sworn").color.toARGB(), 0xFFE8B01Au);
    const Shown* range = find(lines, "Damage:");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->text, "Damage:10-20(+0-3)");
    const Shown* note = find(lines, "Forged at dawn");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->style("Forged").color.toARGB(), 0xFF5FC3FDu);

    // The professions take the extra text's place, white when the wearer's is among them, else red.
    equip.professions = {1, 21};
    // The professions' names come from this instance, and they have to be loaded before they are
    // asked for.
    PublicConst::getInstance()->init();
    const std::string warrior = PublicConst::getInstance()->getRecommendProfession(1);
    const std::string archer = PublicConst::getInstance()->getRecommendProfession(21);
    ASSERT_FALSE(warrior.empty() || archer.empty());
    for (const bool match : {true, false}) {
        // Whether the wearer fits is read from the record, not worked out from the facts given to
        // `write()`. The extra text is still set, so its absence shows that the professions
        // replace it.
        equip.professionMatch = match;
        lines = write(*detail);
        EXPECT_EQ(find(lines, "Sworn to the order"), nullptr);
        const Shown* professions = find(lines, text({TextFile::UtilExt, 31}) + ":");
        ASSERT_NE(professions, nullptr);
        EXPECT_THAT(professions->text, testing::StartsWith(text({TextFile::UtilExt, 31}) + ":" + warrior +
                                                           text({TextFile::UtilExt, 167}) + archer));
        EXPECT_EQ(professions->style(":").color.toARGB(), match ? 0xFFFFFFFFu : 0xFFFF0000u) << match;
    }
}

// The end of the column: the free text in its default colour and the uses left; and an item priced in the
// second currency shows that currency's icon.
TEST_F(DescriptionColumn, TheFreeTextTheUsesAndASecondCurrencyPriceShowAsTheirOwn) {
    auto detail = record(ItemKind::Consumable);
    detail->description = "Smells of pine";
    detail->extra.emplace().extraValue = 3;
    detail->priceKind = PriceKind::Alternative;
    detail->altPrice = 450;
    // The item could also be sold, at 75, which makes the two prices compete; `priceKind` decides,
    // and the sale price is not drawn.
    detail->detailFlags = kSellable;
    detail->sellPrice = 75;
    const auto lines = write(*detail);
    const Shown* words = find(lines, "Smells of pine");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->style("Smells").color.toARGB(), 0xFFE8B01Au);
    EXPECT_NE(find(lines, text({TextFile::UtilExt, 62}) + ":3" + text({TextFile::UtilExt, 63})), nullptr);
    EXPECT_EQ(find(lines, "75"), nullptr) << "the second currency comes before the sale price";

    // The icon expected beside the second currency's amount, compared further down by its image
    // and the corner of its region.
    const auto frame = UtilExt::getAtlasPicture("dongtai", 100);
    ASSERT_NE(frame, nullptr);
    const qv::UILayerRect* price = nullptr;
    visit(*view_, [&](engine::Node& node) {
        auto* icon = dynamic_cast<qv::UICompoment*>(&node);
        auto* number = icon && icon->getChildrenCount() == 1
                           ? dynamic_cast<engine::LabelTTF*>(icon->getChildren()[0])
                           : nullptr;
        if (number && number->getString() == "450")
            price = icon->getLayerRect();
    });
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(std::tuple(price->getImgName(), price->region.x, price->region.y),
              std::tuple(frame->getImgName(), frame->region.x, frame->region.y));
}

// Each score below the header names itself and shows how it compares: a gain in green, a loss in red, and
// the difference without its sign.
TEST_F(DescriptionColumn, EachLaterScoreNamesItselfAndShowsItsGainOrLoss) {
    auto detail = record(ItemKind::Equipment);
    EQUIP_DETAIL& equip = *detail->equip;
    equip.score2 = 120;
    // The sign chooses the word and the colour, and the number is written without it: -5 gives the
    // loss text and "5" in red, 2 gives the gain text and "2" in green.
    equip.score2Diff = -5;
    equip.score3 = 80;
    equip.score3Diff = 2;
    // This score has no difference to go with it, so its line must carry neither the gain text nor
    // the loss text.
    equip.wakeScore = 40;
    const auto lines = write(*detail);
    const std::string gain = text({TextFile::UtilExt, 17});
    const std::string loss = text({TextFile::UtilExt, 18});
    const struct {
        std::string caption;
        std::string value;
        std::string difference; ///< Set apart from the value.
        uint32_t differenceColor;
    } scores[] = {
        {text({TextFile::UtilExt, 186}), "120", loss + "5", 0xFFFF0002u},
        {text({TextFile::UtilExt, 187}), "80", gain + "2", 0xFF63FF02u},
        {text({TextFile::Wakeup, 11}), "40", "", 0},
    };
    for (const auto& score : scores) {
        const Shown* line = find(lines, score.caption);
        ASSERT_NE(line, nullptr) << score.caption;
        EXPECT_THAT(line->text, testing::StartsWith(score.caption + score.value)) << score.caption;
        EXPECT_EQ(line->style(score.caption).color.toARGB(), 0xFFEFE76Eu) << score.caption;
        if (score.difference.empty()) {
            EXPECT_EQ(line->text.find(gain), std::string::npos) << score.caption;
            EXPECT_EQ(line->text.find(loss), std::string::npos) << score.caption;
            continue;
        }
        // A space stands between the score and its difference, so that 120 and a loss of 5 do not
        // run together.
        EXPECT_THAT(line->text, testing::HasSubstr(" " + score.difference)) << score.caption;
        EXPECT_EQ(line->style(score.difference).color.toARGB(), score.differenceColor) << score.caption;
    }

    // The lowest difference the server can send still shows its size.
    equip.score1 = 10;
    // The size of this value, 2147483648, is one more than a 32-bit signed integer can hold, so
    // the sign has to be taken off in a wider type; negating it in 32 bits would overflow.
    equip.score1Diff = INT32_MIN;
    const auto lowest = write(*detail);
    const Shown* first = find(lowest, text({TextFile::UtilExt, 54}));
    ASSERT_NE(first, nullptr);
    EXPECT_THAT(first->text, testing::HasSubstr(" " + loss + "2147483648"));
}

// An exchange for an item keeps the item's line above its cost; one that names no item leaves that line's
// room empty, so that the cost stands where it would under a name.
TEST_F(DescriptionColumn, AnExchangeWithoutItsItemsNameLeavesRoomForTheName) {
    // Writes an exchange at a price of 30 and gives the y of its icon, or nothing if no icon
    // carries that number. The two calls differ in `noItem` alone.
    const auto costAt = [&](bool noItem) {
        auto detail = record(ItemKind::Consumable);
        detail->priceKind = PriceKind::GroupB;
        // The price is left at its defaults, so its item has no name even where `noItem` says that
        // there is one.
        detail->priceB.emplace();
        detail->priceB->noItem = noItem;
        detail->priceB->amount = 30;
        write(*detail);
        std::optional<float> y;
        visit(*view_, [&](engine::Node& node) {
            auto* icon = dynamic_cast<qv::UICompoment*>(&node);
            auto* number = icon && icon->getChildrenCount() == 1
                               ? dynamic_cast<engine::LabelTTF*>(icon->getChildren()[0])
                               : nullptr;
            if (number && number->getString() == "30")
                y = icon->getPositionY();
        });
        return y;
    };
    const std::optional<float> plain = costAt(true);
    const std::optional<float> unnamed = costAt(false);
    ASSERT_TRUE(plain && unnamed);
    // The line that stays empty is worth 16 for the text and 7 for the gap, so the cost stands 23
    // lower.
    EXPECT_EQ(*unnamed, *plain + 16 + 7) << "a line of the description's size and its gap";
}

TEST_F(DescriptionColumn, AwakeningRangesShareARowWhenTheyAreSingleValues) {
    auto detail = record(ItemKind::Equipment);
    WAKE_INFO& wake = detail->equip->wake.emplace();
    using Type = WakeProperty::Type;
    // Equal ends make a single value, which is short enough for half a row: R0 and R1 share one.
    // R2 and R3 have two different ends and take a row each.
    wake.rangeProps = {{.name = "R0", .value = 5, .value2 = 5, .type = Type::Range},
                       {.name = "R1", .value = 3, .value2 = 3, .type = Type::Range},
                       {.name = "R2", .value = 1, .value2 = 4, .type = Type::Range},
                       {.name = "R3", .value = 2, .value2 = 9, .type = Type::Range}};
    // A flat amount is never a percentage, whatever its value says.
    wake.fixedProps = {{.name = "P0", .value = 1, .value2 = 7, .type = Type::Flat},
                       {.name = "P1", .value = 1, .value2 = 6, .type = Type::FlatOrPercent},
                       {.name = "P2", .value = 0, .value2 = 8, .type = Type::FlatOrPercent}};
    wake.effectTexts = {"<f color=\"ffff0000\">Strikes twice and burns</f>"};
    const auto lines = write(*detail);
    const Shown* effect = find(lines, "Strikes ");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->text, "Strikes twice and burns") << "the server's own markup takes effect";
    // The names are searched with the space that follows them, since this group writes "name +
    // value", unlike the attributes above it.
    const Shown* shown[] = {find(lines, "R0 "), find(lines, "R1 "), find(lines, "R2 "), find(lines, "R3 "),
                            find(lines, "P0 "), find(lines, "P1 "), find(lines, "P2 ")};
    for (const Shown* line : shown)
        ASSERT_NE(line, nullptr);
    EXPECT_EQ(shown[0]->text, "R0 + 5");
    EXPECT_EQ(shown[2]->text, "R2 + 1-4");
    // The amount is `value2`, while `value` says whether it is a percentage, and that counts for
    // `FlatOrPercent` only: P0 has 1 there and stays 7, P1 has 1 and reads 6%, P2 has 0 and reads
    // 8.
    EXPECT_EQ(shown[4]->text, "P0 + 7") << "flat";
    EXPECT_EQ(shown[5]->text, "P1 + 6%");
    EXPECT_EQ(shown[6]->text, "P2 + 8") << "a percentage only when its value says so";
    // R1 joins R0's row on the right; R3 differs, so it keeps a row of its own though odd.
    EXPECT_EQ(shown[1]->at.y, shown[0]->at.y);
    EXPECT_GT(shown[1]->at.x, 0);
    // Rows are 20 apart. Counted from R0 and R1 at 0, R2 stands at 20, R3 at 40, P0 and P1 at 60,
    // and P2 at 80.
    EXPECT_EQ(shown[2]->at.y, shown[0]->at.y + 20);
    EXPECT_EQ(shown[3]->at.y, shown[2]->at.y + 20);
    EXPECT_EQ(shown[3]->at.x, 0);
    // The properties follow in rows of two.
    EXPECT_EQ(shown[4]->at.y, shown[3]->at.y + 20);
    EXPECT_EQ(shown[5]->at.y, shown[4]->at.y);
    EXPECT_EQ(shown[6]->at.y, shown[4]->at.y + 20);
    // P2 is the third property, so it opens a new row at the left and has no neighbour.
    EXPECT_EQ(shown[6]->at.x, 0);
}

} // namespace
} // namespace test
