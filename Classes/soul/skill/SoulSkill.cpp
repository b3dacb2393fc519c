/*
 * Draws the soul skill tree and the experience bar from the server's last accepted reply. load()
 * registers the handlers, init() requests the tree, and onTree() keeps the reply and has initUI()
 * rebuild the container of nodes and connectors. A node's index in the reply rides in its touch
 * area's user tag, which leads a tap back to its record, while the item's own tag holds the skill
 * id. After a skill is learnt the whole tree is requested again, so levels are not changed
 * locally.
 */
#include "Classes/soul/skill/SoulSkill.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/skill.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/soul/SoulMenu.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kLayout[] = "hunji/ui_huiji_zhuhun.gui.xml";
constexpr char kPane[] = "nk";
constexpr char kNodeTemplate[] = "1";
constexpr char kBar[] = "hjexp1";
constexpr char kBarFigures[] = "hjexp2";
constexpr char kTouchArea[] = "x1";
constexpr char kIconHolder[] = "x2";
constexpr char kLevel[] = "dengji";
constexpr int kIconTag = 1;

constexpr char kConnectorAtlas[] = "atlas_game/output/game1.xml";
constexpr char kConnectorGroup[] = "dongtai";
constexpr int kConnectorDown = 17; ///< To a parent in a row above.
constexpr int kConnectorUp = 18;   ///< To a parent in a row below.
constexpr int kConnectorAcross = 19;
constexpr uint16_t kConnectorBorder = 8;
constexpr int kConnectorZ = -1;

// From one column to the next is 80 + 47 = 127, and from one row to the next 80 + 20 = 100.
constexpr int kColumnPitch = SoulSkill::kCellWidth + SoulSkill::kColumnGap;
constexpr int kRowPitch = SoulSkill::kCellHeight + SoulSkill::kRowGap;
constexpr int kHalfCell = SoulSkill::kCellWidth / 2;

/// Where a node of that column and row stands in the container, given the tree's offsets.
int columnX(int column, int ox) {
    // The middle of the column: with an offset of 10, column 2 stands at 254 + 10 + 40 = 304.
    return column * kColumnPitch + ox + kHalfCell;
}
int rowY(int row, int oy) {
    // Adds a whole cell height where columnX() adds half a width; initSkillTree() allows for it in
    // the tree's height, so the two must change together.
    return row * kRowPitch + oy + SoulSkill::kCellHeight;
}

// The highest level is tested first, since such a node would also pass the second test. 5/5 is
// yellow, 2/5 green, 0/5 green when open and white when not.
Rgb levelColour(const SoulSkillTreeData& data) {
    if (data.level == data.maxLevel)
        return rgb::kYellow;
    if (data.level != 0 || data.open)
        return rgb::kGreen;
    return rgb::kWhite;
}

} // namespace

// The items

SoulSkillTreeItem* SoulSkillTreeItem::node(ui::UEPFileNode* fileNode, const SoulSkillTreeData& data) {
    auto* item = engine::create<SoulSkillTreeItem>();
    if (!item || !fileNode)
        return item;
    item->fileNode_ = fileNode;
    item->updateItem(data);
    item->setContentSize(fileNode->getContentSize());
    // The copy is centred on the item's origin, so the item's position is where the middle of the
    // node stands.
    fileNode->setAnchorPoint({0.5f, 0.5f});
    fileNode->setPosition(0, 0);
    item->addChild(fileNode);
    return item;
}

void SoulSkillTreeItem::updateItem(const SoulSkillTreeData& data) {
    if (!fileNode_)
        return;
    const LayoutView parts(fileNode_);
    // The same condition that levelColour() uses for green, so a node below its highest level has
    // a grey icon exactly when its figures are white.
    const bool coloured = data.level != 0 || data.open;
    engine::Sprite* icon = uprightSprite(
        qv::stringFormat(coloured ? "skillicon/{0%d}.png" : "skillicongray/{0%d}.png", int(data.iconId)));
    // A picture that the content lacks leaves the holder empty.
    if (icon)
        icon->setTag(kIconTag);
    parts.fillCentered(kIconHolder, icon);
    parts.setText(kLevel, qv::stringFormat("{0%d}/{1%d}", int(data.level), int(data.maxLevel)),
                  levelColour(data));
}

// The page

SoulSkill* SoulSkill::node() {
    auto page = engine::makeRef<SoulSkill>();
    if (!page->load())
        return nullptr;
    page->retain();
    page->autorelease();
    return page;
}

bool SoulSkill::load() {
    if (!layout_.open(*this, kLayout))
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    // Read before initUI() first changes the pane's setting, after which the layout's own choice
    // could no longer be told from it.
    if (const qv::UIScrollView* pane = layout_.scrollView(kPane))
        layoutScrollsAcross_ = pane->isEnableScrollX();
    if (Layout::Component* bar = layout_.get(kBar)) {
        // The bar's whole length rides in its tag, which the fill is measured against.
        bar->setClipBounds(true);
        // updateExp() changes the bar's width, so the full length has to be kept apart from it.
        bar->setTag(int(bar->getWidth()));
    }
    layout_.onTap(kTouchArea, {this, &SoulSkill::openNode});
    replies_.onAnswer(msg::GetSoulSkillTreeReply, {this, &SoulSkill::onTree});
    replies_.onAnswer(msg::LearnSoulSkillReply, {this, &SoulSkill::onLearnt});
    return true;
}

// Also serves as the refresh: onLearnt() calls it to fetch the tree again.
bool SoulSkill::init() {
    SendHandler::getSoulSkillTree();
    showNetWait();
    return true;
}

void SoulSkill::onTree(NetPackage& package) {
    // A refused tree keeps what is shown.
    if (!package.succeeded())
        return showRefusal(package);
    // Read apart from reply_, so that a reply cut short leaves the shown tree and its records in
    // step.
    auto fresh = std::make_unique<SoulSkillResponse>();
    fresh->read(package);
    if (package.truncated())
        return;
    reply_ = std::move(fresh);
    initUI();
}

// The server's words are shown whether the learning succeeded or was refused; only success asks
// for the tree again.
void SoulSkill::onLearnt(NetPackage& package) {
    const std::string words = package.popString();
    showError(words);
    if (package.succeeded())
        init();
}

// Works only while the page is a direct child of the soul menu, whose stack takes the pop-up. The
// index is checked against the present reply, as the tag was set when the nodes were built.
void SoulSkill::openNode(Layout::Component& touched) {
    auto* frame = dynamic_cast<SoulMenu*>(getParent());
    if (!frame || !reply_)
        return;
    const int index = touched.getEditUserTag();
    if (index < 0 || size_t(index) >= reply_->nodes.size())
        return;
    if (MenuManage* stack = frame->getControllerMenuManage())
        stack->setMenuController(SkillDetail::nodeBySoulTree(reply_->nodes[size_t(index)].skillId));
}

void SoulSkill::initUI() {
    qv::UIScrollView* pane = layout_.scrollView(kPane);
    if (!pane)
        return;
    // The old container goes with its nodes and connectors before container_ is pointed at the new
    // one.
    if (container_)
        pane->removeComponent(container_, true);
    const engine::Size room = pane->getContentSize();
    container_ = ui::UIComponent::create(uint16_t(room.width), uint16_t(room.height));
    // May widen the container, so it comes before the pane takes it in, resets its bounds and
    // compares the widths.
    initSkillTree();
    pane->addComponent(container_);
    pane->resetBounds();
    // A tree no wider than the view does not scroll sideways. A wider one scrolls as the layout lets it, also
    // after a narrow one had switched the scrolling off.
    pane->setEnableScrollX(container_->getContentSize().width > room.width && layoutScrollsAcross_);
    updateExp();
    updateDetail();
}

// Centres a tree narrower than the view and widens the container for any other. Five columns take
// 5 * 80 + 4 * 47 = 588: a view 700 wide gives an offset of 56, one 500 wide a container of 588
// and no offset.
void SoulSkill::initSkillTree() {
    const int columns = reply_->columns;
    const int rows = reply_->rows;
    const int width = columns * kCellWidth + (columns - 1) * kColumnGap;
    // One cell more than the rows take: the nodes' offset of a cell height centres them.
    const int height = (rows - 1) * kRowGap + (rows + 1) * kCellHeight;
    engine::Size size = container_->getContentSize();
    int ox = 0;
    if (float(width) < size.width) {
        ox = int((size.width - float(width)) / 2);
    } else {
        size.width = float(width);
        container_->setContentSize(size);
    }
    // The container's height is not fitted to the tree, so this is negative for a tree higher than
    // the view.
    const int oy = int((size.height - float(height)) / 2);

    for (size_t index = 0; index < reply_->nodes.size(); ++index) {
        const SoulSkillTreeData& data = reply_->nodes[index];
        auto* copy = dynamic_cast<ui::UEPFileNode*>(layout_.copy(kNodeTemplate, int(index)));
        if (!copy)
            continue;
        copy->setVisible(true);
        if (auto* area = LayoutView(copy).get(kTouchArea)) {
            area->setEnable(true);
            // openNode() reads this index back to find the tapped node's record.
            area->setUEUserTag(int(index));
        }
        SoulSkillTreeItem* item = SoulSkillTreeItem::node(copy, data);
        if (!item)
            continue;
        // getTouchSoulItemById() finds the item by this tag.
        item->setTag(data.skillId);
        const engine::Point at{float(columnX(data.column, ox)), float(rowY(data.row, oy))};
        item->setPosition(at);
        container_->addChild(item);
        // The parent is looked up in the reply and not among the items made so far, so it may come
        // later in the list.
        addConnector(data, at, ox, oy);
    }
}

// Puts a connector halfway between a node and its parent, when they share a row or a column. A
// node whose parent is not in the tree gets none, nor does one set diagonally to it.
void SoulSkill::addConnector(const SoulSkillTreeData& node, engine::Point at, int ox, int oy) {
    const SoulSkillTreeData* parent = getSoulSkillTreeDataById(node.parentId);
    if (!parent)
        return;
    int frame = 0;
    engine::Point place = at;
    if (parent->row == node.row) {
        frame = kConnectorAcross;
        const int px = columnX(parent->column, ox);
        // Half the signed distance is added to the parent's place, so the parent may be on either
        // side. Parent at 40 and node at 167 give 40 + 63 = 103.
        place.x = float(px + int(at.x - float(px)) / 2);
    } else if (parent->column == node.column) {
        frame = parent->row > node.row ? kConnectorUp : kConnectorDown;
        const int py = rowY(parent->row, oy);
        place.y = float(py + int(at.y - float(py)) / 2);
    } else {
        return;
    }
    engine::Size size;
    auto background = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        kConnectorAtlas, kConnectorGroup, frame, qv::UILayerStyle::Back4Center, kConnectorBorder, &size);
    auto* connector = ui::UIComponent::create(uint16_t(size.width), uint16_t(size.height));
    connector->setAnchorPoint({0.5f, 0.5f});
    connector->setLayerRect(std::move(background));
    connector->setPosition(place);
    // Below the nodes, which are added at the default depth, so that a connector does not cover
    // them.
    container_->addChild(connector, kConnectorZ);
}

// A bar 200 long with 150 of 600 is set to a width of 50. With 700 of 600 it is full, while the
// figures still read 700/600.
void SoulSkill::updateExp() {
    if (Layout::Component* bar = layout_.get(kBar)) {
        // No maximum fills none of it, and more than the maximum no more than all.
        const float ratio =
            reply_->maxExp == 0 ? 0.0f : std::min(1.0f, float(reply_->currentExp) / float(reply_->maxExp));
        bar->setContentSize({float(bar->getTag()) * ratio, bar->getContentSize().height});
    }
    layout_.setText(kBarFigures,
                    qv::stringFormat("{0%d}/{1%d}", int64_t(reply_->currentExp), int64_t(reply_->maxExp)));
}

// A skill detail left open over the frame is refreshed after a new tree, such as the one that
// follows learning. The cast passes over pop-ups of other kinds.
void SoulSkill::updateDetail() {
    auto* frame = dynamic_cast<SoulMenu*>(getParent());
    if (!frame || !frame->getChildController())
        return;
    MenuManage* stack = frame->getControllerMenuManage();
    if (auto* detail = stack ? dynamic_cast<SkillDetail*>(stack->getControllerByObject(frame)) : nullptr)
        detail->updateDetail();
}

engine::Node* SoulSkill::getTouchSoulItemById(int index) const {
    if (!container_ || !reply_ || index < 0 || size_t(index) >= reply_->nodes.size())
        return nullptr;
    const int32_t skillId = reply_->nodes[size_t(index)].skillId;
    // The container holds connectors as well as nodes; the cast skips them.
    for (engine::Node* child : container_->getChildren()) {
        auto* item = dynamic_cast<SoulSkillTreeItem*>(child);
        if (item && item->getTag() == skillId)
            return LayoutView(item->getMyFileNode()).find(kTouchArea);
    }
    return nullptr;
}

const SoulSkillTreeData* SoulSkill::getSoulSkillTreeDataById(int32_t skillId) const {
    if (!reply_)
        return nullptr;
    for (const SoulSkillTreeData& data : reply_->nodes) {
        if (data.skillId == skillId)
            return &data;
    }
    return nullptr;
}

} // namespace quivane
