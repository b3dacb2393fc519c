/*
 * Checks the helpers for durations and large numbers, damage rolls, skills built from XML, skill
 * descriptions, and the badges, buttons, icons and backgrounds that screens are put together from.
 * Cases that show something run on the bare stage; the plain calculations need no stage. Looks are
 * made by one helper and handed to others that turn them into a button's pictures or backgrounds,
 * so several cases follow a look from its style and path to the button. The damage cases use the C
 * library's random numbers, and two of them fix the seed first.
 */
#include "Classes/app/widget/UtilExt.h"

#include "Classes/app/widget/MainFrame.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/ShortcutRecords.h"
#include "Classes/net/NetPackage.h"
#include "Classes/skill/SkillInfoReponse.h"
#include "Classes/unit/CombatRecords.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Image.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIButtonControl.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/support/game/GameTest.h"

#include <cstdlib>

namespace quivane {
namespace {

using Utilities = test::OnBareStage;

TEST_F(Utilities, WriteDurationsAndLargeNumbers) {
    constexpr char Seconds = TimeUnit::Seconds;
    constexpr char Minutes = TimeUnit::Minutes;
    constexpr char Hours = TimeUnit::Hours;
    constexpr char Days = TimeUnit::Days;
    // The unit is the smallest one written, and what is left below it rounds up: 3601 seconds in
    // minutes is "1h1m" and 86'401 in days is "2d". A value that just fills the next unit may stay
    // in the smaller one, as "60s" and "60m" do, while a day in seconds becomes "1d".
    const std::tuple<int, char, const char*> durations[] = {
        {60, Seconds, "60s"},     {61, Seconds, "1m1s"},  {3725, Seconds, "1h2m5s"}, {86'400, Seconds, "1d"},
        {0, Minutes, "0m"},       {3600, Minutes, "60m"}, {3601, Minutes, "1h1m"},   {86'401, Hours, "1d1h"},
        {172'800, Hours, "2d0h"}, {86'401, Days, "2d"},   {2'592'001, Days, "31d"},
    };
    for (const auto& [seconds, unit, written] : durations)
        EXPECT_EQ(UtilExt::secondToString(seconds, unit), written);
    EXPECT_EQ(UtilExt::secondToStringInEngLish(125, Seconds), "2M5S");
    // A zero part is left out here, so 120 seconds is "2M" and not "2M0S".
    EXPECT_EQ(UtilExt::secondToStringInEngLish(120, Seconds), "2M");
    // With minutes as the unit there is no step up to hours: 3725 seconds are a little over 62
    // minutes and round up to 63.
    EXPECT_EQ(UtilExt::secondToStringInEngLish(3725, Minutes), "63M");

    // Up to here the number is written in full; the larger ones below are shortened.
    EXPECT_EQ(UtilExt::numToString(999'999), "999999");
    // Shortened numbers are rounded to the nearest ten thousand and written in thousands.
    // 1'234'999 falls just short of the middle and goes down to 1230k, 1'235'000 goes up to 1240k.
    EXPECT_EQ(UtilExt::numToString(1'234'999), "1230k");
    EXPECT_EQ(UtilExt::numToString(1'235'000), "1240k");
    // The largest 32-bit value must round up without wrapping around to a small number.
    EXPECT_EQ(UtilExt::numToString(UINT32_MAX), "4294970k");
}

TEST(UtilExtStrings, CountAndCut) {
    // Counts characters: the five here take eleven bytes in UTF-8.
    EXPECT_EQ(UtilExt::getStringNum("一二三ab"), 5);
    EXPECT_EQ(UtilExt::keyGetString("a=1|b=2|", "b="), "2");
    EXPECT_EQ(UtilExt::keyGetString("a=1|b=2|", "c="), "");
    // A value ends at its bar. Without one, the key is there but gives the same empty string as a
    // missing key.
    EXPECT_EQ(UtilExt::keyGetString("a=1", "a="), "");
    EXPECT_EQ(UtilExt::nameRemoveServerFlag("Lee[S3]"), "Lee");
}

TEST(UtilExtPrologue, RollsDamage) {
    // Equal bounds fix the base at 100, and a chance of 10'000 is met by any roll. The factor
    // 20'000 doubles the base to 200, less 30 and plus 11 is 181, and half as much again is 271.5,
    // cut to 271.
    const DamagedData critical = UtilExt::createDmg(100, 100, 10'000, 30, 20'000, 11);
    EXPECT_TRUE(critical.isHit());
    EXPECT_EQ(critical.value, 271u);
    EXPECT_EQ(critical.extra, 1u);
    // Here the 100 taken off uses up the whole base of 100, and the result is of another kind than
    // a hit.
    EXPECT_EQ(UtilExt::createDmg(100, 100, 0, 100, 10'000, 0).kind, DamagedData::kStatus);

    // A set keeps the distinct values in order, so the 200 rolls come down to the possible
    // results. The upper bound 13 is not among them, and the chance of -1 keeps critical values
    // such as 15 out.
    std::set<uint32_t> rolled;
    for (int roll = 0; roll < 200; ++roll)
        rolled.insert(UtilExt::createDmg(10, 13, -1, 0, 10'000, 0).value);
    EXPECT_THAT(rolled, testing::ElementsAre(10, 11, 12));

    // A hit is critical when the roll comes to the chance itself: a chance of 0 is met by a roll of 0 alone.
    const auto nextCriticalRollIs = [](int roll) {
        // Tries seeds until one makes the first random number come to the wanted roll.
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            if (std::rand() % 10'000 == roll)
                return std::srand(seed);
        }
    };
    nextCriticalRollIs(0);
    const DamagedData atTheChance = UtilExt::createDmg(100, 100, 0, 0, 10'000, 0);
    // The base of 100 grows by half, and extra marks the hit as critical.
    EXPECT_EQ(std::pair(atTheChance.value, atTheChance.extra), std::pair(150u, 1u));
    nextCriticalRollIs(1);
    const DamagedData aboveIt = UtilExt::createDmg(100, 100, 0, 0, 10'000, 0);
    EXPECT_EQ(std::pair(aboveIt.value, aboveIt.extra), std::pair(100u, 0u));
}

TEST(UtilExtPrologue, ASkillsCastTimeIsWrittenInTenthsItsCooldownInSecondsAndTheRestDefaults) {
    const auto element = qv::XMLNode::parseFromText(R"(<skill name="Cleave" cet="15" ct="8" cle1="12"/>)");
    // The kind and id come from the arguments, not from the element, which has neither.
    const engine::Ref<SkillFast> skill =
        UtilExt::xmlCreateFast(element.get(), true, uint8_t(FastKind::Soul), 44);
    EXPECT_EQ(skill->getType(), FastKind::Soul);
    EXPECT_EQ(skill->getId(), 44u);
    EXPECT_TRUE(skill->isAvailable());
    EXPECT_EQ(skill->show.name, "Cleave");
    EXPECT_EQ(skill->display.chargeTime, 15);
    // The cooldown from the element is kept for display, while the running and total cooldown
    // below start at 0: a new skill is ready for use.
    EXPECT_FLOAT_EQ(skill->display.cooldownTotal, 8);
    EXPECT_EQ(skill->display.castEffectAlt, 12);
    EXPECT_FLOAT_EQ(skill->getCdNow(), 0);
    EXPECT_FLOAT_EQ(skill->getTotalCD(), 0);
    EXPECT_EQ(skill->mpCost, 0u);
    EXPECT_EQ(skill->getNum(), SkillFast::kUnlimitedUses);

    // A null element is accepted. The skill still gets its kind and id, with an empty name and no
    // cost.
    const engine::Ref<SkillFast> bare = UtilExt::xmlCreateFast(nullptr, false, uint8_t(FastKind::Skill), 7);
    EXPECT_EQ(std::tuple(bare->getType(), bare->getId(), bare->show.name, bare->mpCost),
              std::tuple(FastKind::Skill, 7u, std::string(), 0u));
}

TEST_F(Utilities, DescribeASkillFromItsReply) {
    test::Packet packet(0x3311);
    // Two requirements, each a name with the value held and the value needed. 4 of 5 is not met
    // and gets a line in the description; 9 of 9 is met and gets none.
    packet.string("Cleave").string("Hits hard.").string("Slash").u8(4).u8(5).string("Level").u8(9).u8(9);
    // Times travel in tenths of a second: 6050 is 605 seconds, written as 10 minutes 5, and 15 is
    // the cast time of 1.50 seconds.
    packet.u16(6050).u16(15).u16(0).u8(0).u8(3).u8(2).u8(4).u8(0);
    // Three lists of lines in the order detail, summary, more. The description puts the summary
    // first.
    packet.u16(1).string("detail").u16(1).string("summary").u16(1).string("more");
    packet.u8(0).u8(2).u8(10).u8(2).u32(77).u16(5).u8(1).u8(1).u8(1).string("Emblem").u8(3).u8(0);
    const auto package = NetPackage::packWithBody(0x3311, packet.body);
    SkillInfoReponse reply;
    reply.read(*package);
    EXPECT_FALSE(package->truncated());
    // Nothing cut short and nothing left over: the reader takes the very layout written above, to
    // the last byte.
    EXPECT_EQ(package->remaining(), 0u);

    // The true adds the first line, with the name and the level reached out of the highest, here 2
    // of 10.
    const qv::AttributedString detail = UtilExt::createSkillDetailWithoutName(&reply, true);
    EXPECT_EQ(detail.toString(),
              "          Cleave(2/10)\n\rSlash rank 5 needed\n\rHits hard.\n\r<Area skill>\n\r"
              "<Cast time 1.50s>\n\r<Cooldown 10:m5s>\n\r<Reach x2:4 tiles Area>\n\r"
              "summary\n\rdetail\n\rmore\n\r");
    const auto lineColours = [](const qv::AttributedString& lines) {
        std::vector<uint32_t> colours;
        for (size_t at = 0; at < lines.length(); ++at) {
            // Lines end in "\n\r", so a new one starts after the '\r'. The first character stands
            // for the colour of its line, with the alpha masked off.
            if (at == 0 || lines.toWString()[at - 1] == U'\r')
                colours.push_back(lines.attributeAt(at).color.toARGB() & 0xFFFFFF);
        }
        return colours;
    };
    EXPECT_THAT(lineColours(detail), testing::ElementsAre(0xFF0000, 0xFF0000, 0xE7E7E7, 0xE7E7E7, 0xFFFF00,
                                                          0xFFFF00, 0xFFFF00, 0x00DE00, 0x00DE00, 0x00DE00));
    // The first and the last character stand for the font of the whole text.
    for (const auto at : {0, int(detail.length()) - 1}) {
        const qv::TextAttribute& look = detail.attributeAt(at);
        EXPECT_EQ(std::pair(look.size, look.face), std::pair(18.f, std::string("fonts/123.ttf"))) << at;
    }
    show(TextShow::node(300))->addAttributedString(detail);
    runFrames(1);
    saveScreenshot("skill_detail");

    // Puts default data in place of what the packet brought, so a field not set below holds its
    // default. The same is done again for the two skills that follow.
    SkillInfoData& passive = reply.info.emplace();
    passive.longTime = 36'000;
    passive.extraValue = 7;
    passive.summaryLines = {"summary"};
    const qv::AttributedString passiveDetail = UtilExt::createSkillDetailWithoutName(&reply, false);
    // The data is not marked active, hence the first line. 36'000 tenths are one hour, written
    // with its zero minutes and seconds. No break follows the duration, so it shares a line and a
    // colour with the summary, which leaves three colours.
    EXPECT_EQ(passiveDetail.toString(), "<Passive>\n\r<Cooldown 1:h0:m0s>\n\r<Lasts 7s>summary\n\r");
    EXPECT_THAT(lineColours(passiveDetail), testing::ElementsAre(0xFFFF00, 0xFFFF00, 0x00FF00));

    // A kind without a word writes no kind line and leaves the area's word empty.
    SkillInfoData& instant = reply.info.emplace();
    instant.active = true;
    instant.skillKind = 2;
    instant.rangeA = 1;
    const qv::AttributedString instantDetail = UtilExt::createSkillDetailWithoutName(&reply, false);
    // The missing word leaves a space before the closing bracket. With no cooldown set, that line
    // is left out as well.
    EXPECT_EQ(instantDetail.toString(), "<Instant>\n\r<Reach x1:0 tiles >\n\r");
    EXPECT_THAT(lineColours(instantDetail), testing::ElementsAre(0xE7E7E7, 0xFFFF00));

    SkillInfoData& ranged = reply.info.emplace();
    ranged.active = true;
    ranged.skillKind = 1;
    ranged.requireName2 = "Level";
    // 8 of 9 is not met, so the second requirement gets its line, worded differently from the
    // first one's.
    ranged.requireHave2 = 8;
    ranged.requireNeed2 = 9;
    ranged.secondaryTime = 25;
    // 95 tenths are 9.5 seconds, and the cooldown line cuts them to 9, while the channelling time
    // keeps its decimals.
    ranged.longTime = 95;
    ranged.range = 6;
    // With a range set, the description gives that alone and no reach line, even though rangeA is
    // not 0.
    ranged.rangeA = 3;
    const qv::AttributedString rangedDetail = UtilExt::createSkillDetailWithoutName(&reply, false);
    EXPECT_EQ(rangedDetail.toString(), "Level:9 needed\n\r<Friendly skill>\n\r<Instant>\n\r"
                                       "<Channelled for 2.50s>\n\r<Cooldown 9s>\n\r<Range 6 tiles>\n\r");
    EXPECT_THAT(lineColours(rangedDetail),
                testing::ElementsAre(0xFF0000, 0xE7E7E7, 0xE7E7E7, 0xFFFF00, 0xFFFF00, 0xFFFF00));
    // A null reply gives an empty text.
    EXPECT_EQ(UtilExt::createSkillDetailWithoutName(nullptr, true).length(), 0u);
}

TEST_F(Utilities, BadgesReplaceEachOtherAndAHighlightIsAddedOnce) {
    constexpr int kTag = 5;
    MainFrame* plate = show(MainFrame::node({20, 20, 200, 50}));
    EXPECT_EQ(UtilExt::addVipSp(plate, 7, kTag), 6);
    // The second badge has the tag of the first and takes its place, so the plate still has one
    // child.
    EXPECT_EQ(UtilExt::addVipSp(plate, 8, kTag), 10);
    EXPECT_EQ(plate->getChildrenCount(), 1);
    const engine::Node* badge = plate->getChildByTag(kTag);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getAnchorPoint(), engine::Point(1, 0.5f)) << "its right edge stands left of the plate";
    EXPECT_EQ(badge->getPosition(), engine::Point(-20, plate->getContentSize().height / 2));
    // 11 has no badge: the result is 0, and the one already there is taken away.
    EXPECT_EQ(UtilExt::addVipSp(plate, 11, kTag), 0);
    EXPECT_EQ(plate->getChildrenCount(), 0);

    UtilExt::addVipSp(plate, "Ash", 2, qv::COLOR_WHITE);
    UtilExt::addVipSp(plate, "Rowan", 10, qv::COLOR_YELLOW);
    EXPECT_EQ(plate->getChildrenCount(), 1);
    // This overload takes no tag from the caller. The name goes under 633, which is how the second
    // call finds the first name and replaces it.
    const engine::Node* name = plate->getChildByTag(633);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getPosition(), plate->getContentSize().centre() + engine::Point(10, 0));
    const auto* label = dynamic_cast<const engine::LabelTTF*>(name);
    ASSERT_TRUE(label);
    EXPECT_EQ(
        std::tuple(label->getString(), label->getFontName(), label->getFontSize(), label->getColor().rgb()),
        std::tuple("Rowan", "fonts/123.ttf", 20.0f, 0xFFFF00u));
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // The layout is flipped vertically, so the label is mirrored to read upright.
    EXPECT_EQ(label->getScaleY(), -1);
    // The badge hangs on the name, not on the plate, and so it moves and goes with it.
    EXPECT_EQ(name->getChildByTag(11)->getPosition(), engine::Point(-20, name->getContentSize().height / 2));

    ui::UIButtonControl* button = show(UtilExt::getUIButtonControl(
        {70, 70}, UtilExt::getUILayerRect(qv::UILayerStyle::All9, "mu88.png", 8, false), nullptr, "", "",
        "Gift", false));
    button->setPosition(260, 20);
    EXPECT_NE(button->getLayerRect()->getImage(), nullptr);
    EXPECT_TRUE(UtilExt::drawPrizeAnim(button, kTag));
    // The tag is already taken by the highlight just added, so this variant adds nothing and says
    // so, even though it is a different function.
    EXPECT_FALSE(UtilExt::drawPrizeAnimOL(button, kTag));
    runFrames(3);
    saveScreenshot("badges");
}

TEST_F(Utilities, AButtonShowsCentredPicturesUprightAndItsTextOrElseItsFrames) {
    constexpr char kKnob[] = "ui_edit/res/big_picture/bui/zjm34.png";
    constexpr char kFrame[] = "label";
    engine::Image sheet;
    // One blank picture of 16 by 8 with a single frame over the whole of it is enough, as just the
    // placing of the frame is looked at.
    sheet.initWithSize(16, 8);
    host.writeAsset("labels.png", sheet.encodePng());
    host.writeAsset("labels.frames", std::string_view("label 0 0 16 8\n"));
    ui::UIResourcesManage::addSpriteFramesWithFile("res://labels.frames", "res://labels.png");
    using enum qv::UILayerStyle;
    auto* pictured = UtilExt::getUIButtonControl(
        {70, 60}, UtilExt::getUILayerRect(Back4Center, kKnob, 0, false),
        UtilExt::getUILayerRect(Back4Center, kKnob, 0, false), kFrame, kFrame, "", false);
    EXPECT_EQ(pictured->getContentSize(), engine::Size(70, 60));
    ASSERT_TRUE(pictured->getNormalImage() && pictured->getSelectedImage());
    EXPECT_EQ(pictured->getNormalImage()->getScaleY(), -1);
    EXPECT_EQ(pictured->getSelectedImage()->getScaleY(), -1);
    // Looks with a centred style become the button's pictures and are not installed as
    // backgrounds, so nothing is left for it to draw behind them.
    EXPECT_EQ(pictured->getLayerRect(), nullptr);
    EXPECT_FALSE(pictured->getDrawGraphics2D());

    // A bare button of the same size shows where setLabel() puts the frame by itself. The helper's
    // label must stand 4 further along both axes.
    auto* plain = ui::UIButtonControl::create();
    plain->setSize(70, 60);
    plain->setLabel(ui::UIResourcesManage::spriteWithFrameName(kFrame, false));
    ASSERT_TRUE(plain->getLabel() && pictured->getLabel() && pictured->getSelectLabel());
    EXPECT_EQ(pictured->getLabel()->getPosition(), plain->getLabel()->getPosition() + engine::Point(4, 4));

    auto* worded = UtilExt::getUIButtonControl({70, 60}, nullptr, nullptr, kFrame, kFrame, "Gift", false);
    const auto* label = dynamic_cast<const engine::LabelTTF*>(worded->getLabel());
    ASSERT_TRUE(label);
    EXPECT_EQ(
        std::tuple(label->getString(), label->getColor().rgb(), label->getFontSize(), label->getFontName()),
        std::tuple("Gift", 0xFFFFFFu, 16.0f, "song"));
    EXPECT_EQ(worded->getSelectLabel(), nullptr) << "a text leaves the frames out";

    // A centred picture comes from the frame cache where the button asks for it (the knob above is a file).
    auto* framed =
        UtilExt::getUIButtonControl({70, 60}, UtilExt::getUILayerRect(Back4Center, kFrame, 0, false),
                                    UtilExt::getUILayerRect(Back4Center, kFrame, 0, false), "", "", "", true);
    EXPECT_TRUE(framed->getNormalImage() && framed->getSelectedImage());
    // The frames were registered through a static call and do not go away with the buttons, so
    // they are removed by hand.
    ui::UIResourcesManage::removeSpriteFramesFromFile("res://labels.frames");
}

TEST_F(Utilities, AnIconIsAMapTileAtItsOwnSizeAndAHighlightSitsAtTheCentre) {
    // Id 0 stands for no icon and gives null, so a caller has to check before using the result.
    EXPECT_EQ(UtilExt::getIcon(0), nullptr);
    const qv::UICompoment* icon = UtilExt::getIcon(1);
    ASSERT_TRUE(icon && icon->getLayerRect());
    EXPECT_EQ(icon->getPosition(), engine::Point(0, 1));
    EXPECT_EQ(icon->getContentSize(), engine::Size(icon->getLayerRect()->getPreferSize().width,
                                                   icon->getLayerRect()->getPreferSize().height));
    EXPECT_NE(icon->getContentSize(), engine::Size(32, 32))
        << "the fixture's tile must differ from the default";

    constexpr int kTag = 9;
    MainFrame* plate = show(MainFrame::node({20, 20, 200, 50}));
    ASSERT_TRUE(UtilExt::drawPrizeAnim(plate, kTag));
    const engine::Node* highlight = plate->getChildByTag(kTag);
    EXPECT_EQ(highlight->getPosition(), plate->getContentSize().centre());
    EXPECT_FLOAT_EQ(highlight->getScaleX(), 0.7f);
    // With the first highlight still there, the next call would find the tag taken and return
    // false.
    plate->removeChildByTag(kTag);
    ASSERT_TRUE(UtilExt::drawPrizeAnimOL(plate, kTag));
    highlight = plate->getChildByTag(kTag);
    // This variant stands 4 off the centre on both axes and is a little larger, 0.8 against 0.7.
    EXPECT_EQ(highlight->getPosition(), plate->getContentSize().centre() - engine::Point(4, 4));
    EXPECT_FLOAT_EQ(highlight->getScaleX(), 0.8f);

    const ui::UIContainer* mask = UtilExt::createMaskLayer(0x1F0);
    // Just the low byte of the argument counts: 0x1F0 gives an opacity of 0xF0.
    EXPECT_EQ(mask->getOpacity(), 0xF0);
    EXPECT_EQ(mask->getColor(), (engine::Color3{0, 0, 0}));
    // Size and position come from the real screen, so that the mask covers it whole.
    EXPECT_EQ(mask->getContentSize(), ui::UEEditDecode::getRealUsedScreenSize());
    EXPECT_EQ(mask->getPosition(), ui::UEEditDecode::getRealZeroPositon());
}

// A background is the button's whatever its picture, so that a missing one still leaves its colours; a look
// without a style or a picture is none.
TEST_F(Utilities, AButtonTakesEveryBackgroundThatHasAStyleAndAPicture) {
    using enum qv::UILayerStyle;
    // Style, path, whether a background is installed, and whether it has a picture. A plain colour
    // needs no path. A path that leads nowhere still installs the background, while an empty path
    // with a picture style, or the Null style, installs none.
    const std::tuple<qv::UILayerStyle, const char*, bool, bool> cases[] = {
        {Color, "", true, false},
        {All9, "mu88.png", true, true},
        {All8, "no_such_picture.png", true, false},
        {All9, "", false, false},
        {Null, "mu88.png", false, false},
    };
    for (const auto& [style, path, installed, pictured] : cases) {
        auto* button = UtilExt::getUIButtonControl({70, 70}, nullptr, nullptr, "", "", "", false);
        // A new look is made for the normal and the pressed state, and both must be accepted or
        // turned away alike.
        UtilExt::controlLayerOut(UtilExt::getUILayerRect(style, path, 8, false), button, false);
        UtilExt::controlLayerOutDown(UtilExt::getUILayerRect(style, path, 8, false), button, false);
        const qv::UILayerRect* normal = button->getLayerRect();
        const qv::UILayerRect* down = button->getSelectLayerOut();
        EXPECT_EQ(normal != nullptr, installed) << path;
        EXPECT_EQ(down != nullptr, installed) << path;
        EXPECT_EQ(button->getDrawGraphics2D(), installed) << path;
        // Without an installed background both pointers are null and must not be followed.
        if (installed) {
            EXPECT_EQ(normal->getImage() != nullptr, pictured) << path;
            EXPECT_EQ(down->getImage() != nullptr, pictured) << path;
        }
    }
}

TEST_F(Utilities, ABackgroundLoadedForItselfFreesItsPictureWithItsLastCopy) {
    auto loaded = UtilExt::getUILayerRect(qv::UILayerStyle::Back4Center,
                                          "ui_edit/res/big_picture/bui/zjm34.png", 0, true);
    ASSERT_NE(loaded->getImage(), nullptr);
    EXPECT_TRUE(loaded->releaseData);
    // A weak pointer watches the picture without keeping it alive, so its expiry shows when the
    // last owner has gone.
    const std::weak_ptr<qv::IImage> picture = loaded->image;
    auto copy = loaded->copy();
    EXPECT_TRUE(copy->releaseData);
    loaded.reset();
    // The copy shares the picture, so dropping the original must not free it. It goes with the
    // copy below.
    EXPECT_FALSE(picture.expired());
    copy.reset();
    EXPECT_TRUE(picture.expired());

    // With false as the last argument the look does not take charge of releasing its picture.
    EXPECT_FALSE(UtilExt::getUILayerRect(qv::UILayerStyle::All9, "mu88.png", 8, false)->releaseData);
}

} // namespace
} // namespace quivane
