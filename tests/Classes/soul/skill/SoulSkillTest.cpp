// The soul tree as it is played: its tab in the soul menu, the stand-in's ten nodes on a grid wider than the
// page, and learning a node from its detail.

#include "Classes/soul/skill/SoulSkill.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/soul/SoulMenu.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <array>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

constexpr uint8_t kTreeLevel = 45;
constexpr float kPaneWidth = 756;
constexpr float kPaneHeight = 352;

class SoulTree : public InGame {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = kTreeLevel; }

    SoulSkill& openTree() {
        tap("nk2");
        EXPECT_TRUE(runUntil([this] { return isShown("2"); }, 2));
        tap("2");
        waitForReplies();
        tap("num2");
        EXPECT_TRUE(server.next(0x3380).type);
        waitForReplies();
        SoulSkill* tree = SoulMenu::getInstance() ? SoulMenu::getInstance()->getSoulSkill() : nullptr;
        EXPECT_TRUE(tree && tree->container());
        return *tree;
    }
    static SoulSkillTreeItem* item(const SoulSkill& tree, int32_t skillId) {
        return dynamic_cast<SoulSkillTreeItem*>(tree.container()->getChildByTag(skillId));
    }
    static std::vector<engine::Point> connectors(const SoulSkill& tree) {
        std::vector<engine::Point> places;
        for (engine::Node* child : tree.container()->getChildren()) {
            if (!dynamic_cast<SoulSkillTreeItem*>(child))
                places.push_back(child->getPosition());
        }
        return places;
    }
    static qv::UIScrollView* pane(const SoulSkill& tree) {
        for (engine::Node* up = tree.container(); up; up = up->getParent()) {
            if (auto* view = dynamic_cast<qv::UIScrollView*>(up))
                return view;
        }
        return nullptr;
    }
    static std::string levelOf(SoulSkillTreeItem& node) {
        return LayoutView(node.getMyFileNode()).textOf("dengji");
    }
    static engine::Color3 levelColourOf(SoulSkillTreeItem& node) {
        auto* label = LayoutView(node.getMyFileNode()).find<qv_uiedit::UELabel>("dengji");
        return label && label->getLabel() ? label->getLabel()->getColor() : engine::Color3{0, 0, 0};
    }
    static bool showsIcon(SoulSkillTreeItem& node, const std::string& path) {
        // The icon is the holder's child of tag 1.
        engine::Node* holder = LayoutView(node.getMyFileNode()).find("x2");
        const engine::Sprite* wanted = ui::UIResourcesManage::create(path, false);
        const auto* sprite = dynamic_cast<engine::Sprite*>(holder ? holder->getChildByTag(1) : nullptr);
        return sprite && wanted && sprite->getTexture() == wanted->getTexture();
    }
};

bool sameColour(engine::Color3 a, engine::Color3 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

/// Where the background of a connector drawn from that frame of the game atlas's "dongtai" lies on its sheet.
qv::Rectangle2D connectorFrame(int frame) {
    auto rect = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        "atlas_game/output/game1.xml", "dongtai", frame, qv::UILayerStyle::Back4Center, 8);
    return rect ? rect->region : qv::Rectangle2D{};
}

TEST_F(SoulTree, TheWideTreeScrollsWithItsNodesConnectorsAndExperience) {
    SoulSkill& tree = openTree();
    saveScreenshot("soul_tree");
    // Seven columns are 7 × 80 + 6 × 47 wide; three rows take 2 × 20 + 4 × 80, four less than the pane.
    EXPECT_EQ(tree.container()->getContentSize().width, 842);
    EXPECT_EQ(tree.container()->getContentSize().height, kPaneHeight);
    ASSERT_NE(pane(tree), nullptr);
    EXPECT_TRUE(pane(tree)->isEnableScrollX());
    EXPECT_EQ(tree.getCurrentSoulExp(), 450);
    EXPECT_TRUE(showsText("450/1000"));
    // The file has the root and the body taking touches and the bar unclipped: the page sets them itself.
    auto* surface = dynamic_cast<ui::UESurfaceNode*>(*tree.getChildren().begin());
    ASSERT_TRUE(surface && surface->getMainRoot());
    EXPECT_FALSE(surface->isTouchEnable());
    EXPECT_FALSE(surface->getMainRoot()->isEnable());
    ASSERT_TRUE(LayoutView(surface).get("totalcontainers") && LayoutView(surface).get("hjexp1"));
    EXPECT_FALSE(LayoutView(surface).get("totalcontainers")->isEnable());
    EXPECT_TRUE(LayoutView(surface).get("hjexp1")->isClipBounds());
    EXPECT_EQ(LayoutView(surface).get("hjexp1")->getTag(), 420) << "the bar's whole length rides in its tag";

    ASSERT_TRUE(item(tree, 3001) && item(tree, 3003) && item(tree, 3006) && item(tree, 3002));
    EXPECT_EQ(item(tree, 3001)->getPosition(), (engine::Point{40, 176}));
    EXPECT_EQ(item(tree, 3003)->getPosition(), (engine::Point{167, 76}));
    // Half-way to the parent in the same row or column; none to a parent in neither, nor for a root.
    const auto drawn = connectors(tree);
    EXPECT_EQ(drawn.size(), 8u);
    for (const engine::Point expected :
         {engine::Point{103, 176}, engine::Point{167, 126}, engine::Point{167, 226}})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), expected), drawn.end())
            << expected.x << " " << expected.y;

    struct Case {
        int32_t id;
        const char* level;
        engine::Color3 colour;
        const char* icon;
    };
    const Case cases[] = {
        {3001, "2/3", {0, 255, 0}, "skillicon/31.png"},
        {3003, "0/3", {0, 255, 0}, "skillicon/33.png"},
        {3006, "0/5", {255, 255, 255}, "skillicongray/36.png"},
    };
    for (const Case& each : cases) {
        SoulSkillTreeItem& node = *item(tree, each.id);
        EXPECT_EQ(levelOf(node), each.level) << each.id;
        EXPECT_TRUE(sameColour(levelColourOf(node), each.colour)) << each.id;
        EXPECT_TRUE(showsIcon(node, each.icon)) << each.id;
    }

    // The guide finds a node's touch area by its index in the reply.
    EXPECT_EQ(tree.getTouchSoulItemById(2), LayoutView(item(tree, 3003)->getMyFileNode()).find("x1"));
    EXPECT_EQ(tree.getTouchSoulItemById(-1), nullptr);
    EXPECT_EQ(tree.getTouchSoulItemById(10), nullptr);
}

TEST_F(SoulTree, ANarrowTreeIsCentredEachVisitAsksAgainAndARefusalKeepsTheTree) {
    SoulSkill& tree = openTree();
    // A node at its highest level is yellow; an empty maximum leaves the bar empty.
    Packet single(0x3381);
    single.u32(30).u32(0).u8(0).u8(0).u32(2);
    single.u8(0).u8(0).u32(3001).string("Ember Wraith").u16(31).u8(3).u8(3).u32(0).u8(0);
    single.u8(0).u8(0).u32(3001).string("Twin").u16(32).u8(0).u8(3).u32(0).u8(1);
    server.replyTo(0x3380, single);
    tap("num1");
    tap("num2");
    EXPECT_TRUE(server.next(0x3380).type);
    waitForReplies();
    EXPECT_EQ(tree.container()->getContentSize().width, kPaneWidth);
    EXPECT_FALSE(pane(tree)->isEnableScrollX());
    // W = 80 and H = 160, centred in the pane.
    SoulSkillTreeItem* node = item(tree, 3001);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), (engine::Point{338 + 40, 96 + 80}));
    EXPECT_TRUE(sameColour(levelColourOf(*node), {255, 255, 0}));
    EXPECT_TRUE(connectors(tree).empty());
    EXPECT_EQ(tree.getCurrentSoulExp(), 30);
    EXPECT_TRUE(showsText("30/0"));
    EXPECT_EQ(LayoutView(*tree.getChildren().begin()).sizeOf("hjexp1").width, 0);
    // The second node of the same skill finds the first.
    EXPECT_EQ(tree.getSoulSkillTreeDataById(3001), &tree.tree()->nodes[0]);
    EXPECT_EQ(tree.getTouchSoulItemById(1), tree.getTouchSoulItemById(0));

    server.replyTo(0x3380, Packet::refusal(0x3381, "The soul tree is resting."));
    tap("num1");
    tap("num2");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The soul tree is resting.");
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(item(tree, 3001), node);

    // The wide tree again scrolls.
    server.restore(0x3380);
    tap("num1");
    tap("num2");
    waitForReplies();
    EXPECT_EQ(tree.container()->getContentSize().width, 842);
    EXPECT_TRUE(pane(tree)->isEnableScrollX());
}

TEST_F(SoulTree, AWideTreeScrollsSidewaysOnlyWhereTheLayoutLetsIt) {
    setInFile("hunji/ui_huiji_zhuhun.gui.xml", "nk", "EnableScrollH", "false");
    SoulSkill& tree = openTree();
    EXPECT_EQ(tree.container()->getContentSize().width, 842) << "wider than the pane";
    ASSERT_NE(pane(tree), nullptr);
    EXPECT_FALSE(pane(tree)->isEnableScrollX());
}

TEST_F(SoulTree, ConnectorsTakeTheFrameOfTheirDirectionAndTheBarFillsByItsRatio) {
    SoulSkill& tree = openTree();
    // Three columns and three rows round a root in the middle, listed last: one child above it, one below,
    // one to its left and one off both its row and column.
    Packet cross(0x3381);
    cross.u32(300).u32(1100).u8(2).u8(2).u32(5);
    const auto node = [&cross](uint8_t column, uint8_t row, uint32_t id, uint32_t parent) {
        cross.u8(column).u8(row).u32(id).string("Node").u16(31).u8(0).u8(3).u32(parent).u8(1);
    };
    node(1, 0, 3102, 3101);
    node(1, 2, 3103, 3101);
    node(0, 1, 3104, 3101);
    node(2, 0, 3105, 3101);
    node(1, 1, 3101, 0);
    server.replyTo(0x3380, cross);
    tap("num1");
    tap("num2");
    waitForReplies();
    ASSERT_TRUE(item(tree, 3101) && item(tree, 3104));
    // W = 334 and H = 360 in the 756 × 352 pane: ox = 211 and oy = -4.
    EXPECT_EQ(item(tree, 3101)->getPosition(), (engine::Point{378, 176}));
    EXPECT_EQ(item(tree, 3104)->getPosition(), (engine::Point{251, 176}));

    struct Expected {
        engine::Point at;
        int frame;
    };
    // Half of -127 is -63: the left connector stands at 315.
    const Expected expected[] = {{{378, 126}, 18}, {{378, 226}, 17}, {{315, 176}, 19}};
    std::vector<ui::UIComponent*> drawn;
    for (engine::Node* child : tree.container()->getChildren()) {
        if (!dynamic_cast<SoulSkillTreeItem*>(child))
            drawn.push_back(dynamic_cast<ui::UIComponent*>(child));
    }
    ASSERT_EQ(drawn.size(), std::size(expected));
    for (const Expected& each : expected) {
        const auto found = std::find_if(drawn.begin(), drawn.end(), [&](ui::UIComponent* connector) {
            return connector && connector->getPosition() == each.at;
        });
        ASSERT_NE(found, drawn.end()) << each.at.x << " " << each.at.y;
        const qv::UILayerRect* background = (*found)->getLayerRect();
        ASSERT_NE(background, nullptr) << each.frame;
        const qv::Rectangle2D wanted = connectorFrame(each.frame);
        EXPECT_EQ(background->style, qv::UILayerStyle::Back4Center) << each.frame;
        EXPECT_EQ((std::array{background->region.x, background->region.y, background->region.width,
                              background->region.height}),
                  (std::array{wanted.x, wanted.y, wanted.width, wanted.height}))
            << each.frame;
        EXPECT_EQ((*found)->getContentSize(), (engine::Size{wanted.width, wanted.height})) << each.frame;
        EXPECT_EQ((*found)->getZOrder(), -1) << each.frame;
    }

    // 3/11 of the bar's 420, not cut to whole points.
    EXPECT_FLOAT_EQ(LayoutView(*tree.getChildren().begin()).sizeOf("hjexp1").width, 420 * (300.0f / 1100.0f));
    EXPECT_TRUE(showsText("300/1100"));

    // A count below 0 reads no node: an empty tree, in place of the last one, under a bar brought up to date.
    const int held = pane(tree)->getComponentCount();
    server.replyTo(0x3380, Packet(0x3381).u32(550).u32(1100).u8(0).u8(0).u32(0xFFFFFFFF));
    tap("num1");
    tap("num2");
    waitForReplies();
    ASSERT_NE(tree.container(), nullptr);
    EXPECT_EQ(tree.container()->getChildrenCount(), 0u);
    EXPECT_EQ(pane(tree)->getComponentCount(), held) << "the last tree's container has gone";
    EXPECT_EQ(tree.getTouchSoulItemById(0), nullptr);
    EXPECT_FLOAT_EQ(LayoutView(*tree.getChildren().begin()).sizeOf("hjexp1").width, 210);
    EXPECT_TRUE(showsText("550/1100"));
}

TEST_F(SoulTree, ANodesDetailLearnsItAndTheTreeAndDetailAreAskedForAgain) {
    SoulSkill& tree = openTree();
    engine::Node* gaze = tree.getTouchSoulItemById(2);
    ASSERT_NE(gaze, nullptr);
    // A node's button opens the node of its tag, wherever it stands: tagged 3, the Bone Lantern's.
    auto& button = dynamic_cast<qv_uiedit::UEComponent&>(*gaze);
    button.setUEUserTag(3);
    tap(*gaze);
    EXPECT_EQ(server.next(0x3384).u32(), 3004u);
    waitForReplies();
    ASSERT_TRUE(SkillDetail::getInstance());
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    ASSERT_FALSE(SkillDetail::getInstance());
    button.setUEUserTag(2);
    tap(*gaze);
    EXPECT_EQ(server.next(0x3384).u32(), 3003u);
    waitForReplies();
    SkillDetail* detail = SkillDetail::getInstance();
    ASSERT_TRUE(detail && detail->isSoulTreeUI());
    EXPECT_TRUE(showsText("Soul experience needed: 100"));
    saveScreenshot("soul_tree_detail");

    ASSERT_NE(detail->getMenuButton(0), nullptr);
    EXPECT_EQ(detail->getMenuButton(1), nullptr);
    EXPECT_EQ(detail->getMenuButton(0)->getPositionX(),
              LayoutView(detail->getSurface()).sizeOf("wk").width / 2)
        << "a node's one button stands in the middle";
    tap(*detail->getMenuButton(0));
    EXPECT_EQ(server.next(0x3382).u32(), 3003u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Hollow Gaze is now at level 1.");
    EXPECT_TRUE(server.next(0x3380).type);
    EXPECT_EQ(server.next(0x3384).u32(), 3003u) << "the open detail is asked for again";
    waitForReplies();
    EXPECT_EQ(levelOf(*item(tree, 3003)), "1/3");
    EXPECT_EQ(tree.getCurrentSoulExp(), 350);

    // A refusal shows its text and asks for nothing more.
    server.replyTo(0x3382, Packet::refusal(0x3383, "You need 200 soul experience."));
    tap(*detail->getMenuButton(0));
    waitForReplies();
    EXPECT_EQ(warningLine(), "You need 200 soul experience.");
    EXPECT_FALSE(server.received(0x3380));
    EXPECT_EQ(levelOf(*item(tree, 3003)), "1/3");
}

TEST_F(SoulTree, TheExperienceANodeNeedsIsRedOnlyWhileTheTreeBehindItHasLess) {
    SoulSkill& tree = openTree();
    ASSERT_EQ(tree.getCurrentSoulExp(), 450);
    const auto needColour = [] {
        SkillDetail* detail = SkillDetail::getInstance();
        engine::Node* label = detail ? LayoutView(detail->getSurface()).get("tx3") : nullptr;
        for (engine::Node* child : label ? label->getChildren() : engine::ChildList{})
            if (const auto* line = dynamic_cast<const TextShow*>(child); line && line->getLayer())
                return line->getLayer()->getText().attributeAt(0).color.toARGB();
        return 0u;
    };
    constexpr uint32_t kYellow = 0xFFFFFF00;
    constexpr uint32_t kRed = 0xFFFF0000;
    tap(*tree.getTouchSoulItemById(2));
    waitForReplies();
    EXPECT_TRUE(showsText("Soul experience needed: 100"));
    EXPECT_EQ(needColour(), kYellow);

    // Hollow Gaze's next level as a server would tell it with more experience needed than the tree holds.
    const auto needing = [](uint32_t exp) {
        return Packet(0x3385)
            .string("Hollow Gaze")
            .string("")
            .string("")
            .u8(0)
            .u8(0)
            .u8(0)
            .u8(3)
            .u32(3003)
            .u16(33)
            .u8(1)
            .u32(exp);
    };
    server.replyTo(0x3384, needing(451));
    SkillDetail::getInstance()->updateDetail();
    waitForReplies();
    EXPECT_EQ(needColour(), kRed);
    server.replyTo(0x3384, needing(450));
    SkillDetail::getInstance()->updateDetail();
    waitForReplies();
    EXPECT_EQ(needColour(), kYellow) << "just enough";
    SkillDetail::getInstance()->setClosedEvent();
    runFrames(3);

    // The same skill in a pop-up of another mode does not look at the tree.
    SkillInfoReponse handed;
    handed.info.emplace();
    handed.info->name = "Hollow Gaze";
    handed.info->skillId = 3003;
    handed.info->iconId = 33;
    handed.info->soulExpNeeded = 451;
    engine::Ref<SkillDetail> slot(SkillDetail::skillNode(3003, 1, &handed));
    ASSERT_NE(slot.get(), nullptr);
    SoulMenu::getInstance()->getControllerMenuManage()->setMenuController(slot.get());
    runFrames(2);
    EXPECT_EQ(needColour(), kYellow);
    slot->setClosedEvent();
    runFrames(3);
}

} // namespace
} // namespace test
