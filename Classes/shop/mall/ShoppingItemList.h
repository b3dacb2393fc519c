#pragma once

// The goods side of the item mall: asks for the areas, fills the two hot slots from the first hot area and
// the grid from the chosen tab, opens a touched goods' item detail in the state of its try-on, and keeps the
// options of the fashion filter. It lives as a child of the mall, whose layout it fills.

#include "Classes/app/screen/Replies.h"
#include "Classes/shop/mall/MallMessages.h"
#include "engine/input/TouchDelegate.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>
#include <vector>

namespace ui {
class UESurfaceNode;
}

namespace quivane {

class LayoutView;
class Shopping;

class ShoppingItemList : public ui::UIComponent, public ui::ActionListener, public engine::TouchDelegate {
public:
    /// What the mall tries on from the goods whose detail was opened last.
    struct OpenGoods {
        uint16_t goodsId = 0;
        uint16_t mountLook = 0;
        int16_t mountOffset = 0;
        std::vector<uint16_t> looks; ///< 0 for a piece that is not shown.
        std::vector<uint8_t> slots;
    };

    static ShoppingItemList* node();

    ShoppingItemList();

    bool init() override { return true; }
    /// No component of the mall reports to the list.
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {}
    /// Claims a touch offered to it. The list never joins the dispatcher nor the priority nodes, so the
    /// mall's taps reach its layout through the tree.
    bool targetedTouchBegan(const engine::Touch&, engine::Event*) override { return true; }

    /// The mall's layout surface, which outlives the list; its goods rows, grids and filter buttons are
    /// filled from here.
    void setEditHelp(ui::UESurfaceNode* surface) { surface_ = surface; }

    void showHot();
    void showNormal();
    /// Index 0 and 1 are the hot goods, and i from 2 goods i-2 of the area.
    void showDetail(int index);
    /// The full price before a reduction, in the sale's digits, at the centre of `canvas`.
    void setOringePrice(uint32_t price, engine::Node* canvas) const;

    const ShoppingDetailResponse* hotGoods() const { return hot_.get(); }
    const ShoppingDetailResponse* areaGoods() const { return area_.get(); }
    const ShoppingAreas& areas() const { return areas_; }
    const OpenGoods& openGoods() const { return open_; }
    const std::vector<DressOptionGroup>& dressGroups() const { return groups_; }
    void selectOption(int group, size_t index);
    /// The option id that the filter sends for a group 1 or 2: 0 while the group has no such option.
    uint8_t selectedOptionId(int group) const;

private:
    void onAreas(NetPackage& package);
    void onGoods(NetPackage& package);
    void onGoodsRefused(NetPackage& package);
    void onDressOptions(NetPackage& package);
    void fillGoods(const LayoutView& node, const SHOPDETAIL& goods, const char* nameLabel,
                   const char* plainPrice, const char* reducedPrice, const char* shownNumber,
                   const char* fullPrice) const;
    Shopping* mall() const;

    ui::UESurfaceNode* surface_ = nullptr;
    Replies replies_;
    std::unique_ptr<ShoppingDetailResponse> hot_;
    std::unique_ptr<ShoppingDetailResponse> area_;
    /// The hot area's goods are asked for, and the next goods list answers that.
    bool hotAsked_ = false;
    ShoppingAreas areas_;
    std::vector<DressOptionGroup> groups_;
    /// Positions in the two groups: the first option until a default or the player chooses another.
    size_t selected1_ = 0;
    size_t selected2_ = 0;
    OpenGoods open_;
};

} // namespace quivane
