#pragma once

// The screen on which the player composes one fashion: its icon, name, experience bar and attributes, twelve
// slots for the materials ticked in the selection, the experience and levels they add, what composing leads
// to, and the compose button. At most one is open. It refreshes itself after each compose, and then plays the
// level-up effect or opens the tip, as the server's outcome asks.

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/fashion/FashionCompResponse.h"
#include "Classes/net/NetListeners.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>

namespace quivane {

class FashionCompSelect;
class TextShow;

/// How the fashion screens write markup into a label: a view of rich text, its child of tag 1, made the first
/// time at `zOrder`, `width` wide (0 for the screen's width), from the label's left edge at half its height;
/// each call replaces its text.
TextShow* writeInLabel(const LayoutView& view, std::string_view label, const std::string& markup, int width,
                       int zOrder, qv::TextAnchor anchor);

class FashionComp : public Screen,
                    public WaitingListener,
                    public ui::ActionListener,
                    public OpenInstance<FashionComp> {
public:
    /// The subtype whose screens speak of another kind of garment.
    static constexpr uint16_t kOtherGarment = 20;
    static constexpr size_t kMaterialSlots = 12;

    /// The open screen, unchanged, when there is one; else a new one that asks for the fashion's compose
    /// info.
    static FashionComp* node(UnitIdRef fashion, bool fromBag, uint16_t subtype);
    /// The open one, until it is destroyed.
    static FashionComp* getInstance() { return openInstance(); }

    FashionComp(UnitIdRef fashion, bool fromBag, uint16_t subtype);
    /// After a compose, the item detail beneath shows the fashion as composing has made it.
    ~FashionComp() override;

    /// Waits for the compose info of the fashion; run again once it has been composed.
    bool init() override;
    void setClosedEvent() override;
    /// The wait for the compose info ran out: there is nothing to show.
    void overTimeResult() override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    // For the selection and the tip.
    void saveSelectItem();
    void closeSelectUI();
    const UnitId& getFashionUnitId() const { return fashionId_; }
    uint8_t getFashionFrom() const { return fromBag_ ? kFashionInBag : kFashionWorn; }

    const FashionCompResponse* compInfo() const { return compInfo_.get(); }
    FashionCompSelect* selectUI() const { return selectUI_.get(); }
    bool composed() const { return composed_; }

private:
    void onCompInfo(NetPackage& package);
    void onMaterials(NetPackage& package);
    void onComposed(NetPackage& package);
    void playLevelUp();

    void openSelectUI();
    void addSelectUI();
    bool checkSelectItem();
    void doComp();
    void showCurrentDetail();
    void openDetailOnTop(MenuController* detail);

    void createUI();
    void showFashion();
    void updateSelectItem();
    void udpateGetItem();
    /// Empties the other items of that pane: its copies go, and its template loses what it showed.
    void resetGetItemArea(std::string_view pane);
    void updateAttribute();

    UnitId fashionId_;
    bool fromBag_ = false;
    uint16_t subtype_ = 0;
    std::shared_ptr<FashionCompResponse> compInfo_;
    /// The info that the next fashion's and the other items' slots show. Their taps name its items: a compose
    /// info of another fashion replaces `compInfo_` without a redraw, and must not change what they open.
    std::shared_ptr<const FashionCompResponse> drawn_;
    /// Tells this screen as it closes; empties if another road takes it away.
    engine::WeakRef<FashionCompSelect> selectUI_;
    bool composed_ = false;
    bool selectChanged_ = false;
    bool showTip_ = false;
    RowList otherItems_;
    RowList otherItemsBesideNext_;
    /// Whether an empty list of other items hid the template of that pane.
    bool modelHidden_ = false;
    bool besideNextModelHidden_ = false;
};

} // namespace quivane
