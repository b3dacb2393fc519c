#pragma once

// The soul tree, a page of the soul menu: every soul skill as a node of a grid, with its icon, its level out
// of its highest and a connector to the node it hangs from, in a view that scrolls when the tree is wide,
// under a bar of the player's soul experience. A node opens its skill's detail, from which the player learns
// it; the page then asks for the tree again.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/soul/skill/SoulSkillRecords.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>

namespace ui {
class UEPFileNode;
}

namespace quivane {

/// One node of the tree: a copy of the layout's node template.
class SoulSkillTreeItem final : public ui::UIComponent {
public:
    static SoulSkillTreeItem* node(ui::UEPFileNode* fileNode, const SoulSkillTreeData& data);

    ui::UEPFileNode* getMyFileNode() const { return fileNode_; }
    /// The icon, grey while the node is neither learnt nor open, and the level in its colour.
    void updateItem(const SoulSkillTreeData& data);

private:
    ui::UEPFileNode* fileNode_ = nullptr;
};

class SoulSkill final : public ui::UIComponent {
public:
    /// Of a node, in layout units.
    static constexpr int kCellWidth = 80;
    static constexpr int kCellHeight = 80;
    static constexpr int kColumnGap = 47;
    static constexpr int kRowGap = 20;

    /// Loads the page; asks nothing yet. Null when its layout is missing.
    static SoulSkill* node();

    /// Asks for the tree, which is drawn anew when it comes.
    bool init() override;

    /// Of the last tree, or 0 before the first.
    int32_t getCurrentSoulExp() const { return reply_ ? int32_t(reply_->currentExp) : 0; }
    /// The touch area of the node of that index in the last tree, for the guide to point at; null when there
    /// is none.
    engine::Node* getTouchSoulItemById(int index) const;
    /// The first node of the last tree with that skill, or null.
    const SoulSkillTreeData* getSoulSkillTreeDataById(int32_t skillId) const;

    /// The last tree, or null.
    const SoulSkillResponse* tree() const { return reply_.get(); }
    /// Holds the nodes and connectors; null before the first tree.
    ui::UIComponent* container() const { return container_; }

private:
    bool load();
    void onTree(NetPackage& package);
    void onLearnt(NetPackage& package);
    void openNode(Layout::Component& touched);

    void initUI();
    void initSkillTree();
    void addConnector(const SoulSkillTreeData& node, engine::Point at, int ox, int oy);
    void updateExp();
    void updateDetail();

    Layout layout_;
    Replies replies_;
    /// Whether the layout lets the tree's view scroll sideways.
    bool layoutScrollsAcross_ = false;
    std::unique_ptr<SoulSkillResponse> reply_;
    ui::UIComponent* container_ = nullptr;
};

} // namespace quivane
