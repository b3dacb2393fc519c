#pragma once

// The forge's refining tab, on which the forge always opens: the item with its +N, the materials and money of
// the next step against what the player has, the attributes now and after the step, and the lucky bar with
// the lucky stones. Its one button refines, repairs a damaged item, or offers to make up missing materials.
//
// While it is open, the world's confirmation box reports its touches here, and its check box decides whether
// the next requests are confirmed without asking.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/item/forge/ItemFactory.h"
#include "Classes/item/forge/refine/RefiningMessages.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

#include <memory>
#include <string_view>

namespace ui {
class UEPCanvas;
class UEPLabel;
} // namespace ui

namespace quivane {

class ItemMenuUI;
class ItemShow;

class ItemRefining final : public ItemMenu,
                           public ui::UECompTouchListener,
                           public UINumInputListener,
                           public OpenInstance<ItemRefining, Opens::OnCall> {
public:
    static constexpr char kLayout[] = "qianghua/ui_qianghua.gui.xml";

    /// What the refine button does.
    enum class Mode : uint8_t { Unknown = 0, Refine = 1, Repair = 2, MakeUpMaterials = 3 };

    /// Autoreleased, and the open refining tab from now on.
    static ItemRefining* node();
    /// `p_instance`: null while none is open.
    static ItemRefining* getInstance() { return openInstance(); }
    /// Whether the forge item must be repaired before it is refined again.
    static bool isRepair() { return repair_; }

    /// The forge item's slot and its title: +N, its name in its quality's colour, and the repair mark. The
    /// other tabs show it too.
    static void showTitle(ui::UEPCanvas* canvas, ui::UEPLabel* label, int plusLevel);

    ItemRefining();

    bool init() override;
    void setClosedEvent() override {}

    Mode mode() const { return mode_; }
    const RefiningMaterialsResponse* materials() const { return materialsReply_.get(); }
    const RefiningInfo& info() const { return info_; }

    /// The world's confirmation box: its check box.
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    using ui::UECompTouchListener::onTouchFromUEComp;
    /// The number of lucky stones to use.
    void getInputNum(int32_t number, uint8_t kind) override;
    void inputUIClosed() override {}

private:
    static bool repair_;

    void getMaterials();
    void RefiningSend();
    void refineOrAsk();
    void askForStones();
    void showMaterialDetail(size_t index);
    void showTemplateDetail(uint32_t templateId);

    void onMaterials(NetPackage& package);
    void onRefined(NetPackage& package);
    void onRepairOffer(NetPackage& package);
    void onRepaired(NetPackage& package);
    void onMakeUpOffer(NetPackage& package);
    void updateStoneInfo(NetPackage& package);

    /// The rest of a materials reply: the attribute lists, the lucky bar (its share shown only when the reply
    /// succeeded), the stones and the month card.
    void setReiningInfo(RefiningInfo info, bool succeeded);
    void setMaterials();
    void showAttributes(std::string_view prefix, const CRefining& base, const CRefining& rate);
    void showMonthCard(bool on, uint32_t times);
    void updateLuckyPrgs(uint32_t value, uint32_t max, bool showLabel);
    void showResult(uint8_t outcome);
    void setFalgType();

    std::unique_ptr<RefiningMaterialsResponse> materialsReply_;
    RefiningInfo info_;
    Mode mode_ = Mode::Unknown;
    /// `stoneInput`: the stones entered on the keypad, taken off the count when their use is answered.
    uint16_t stoneInput_ = 0;
    /// The stones of each use that waits for its answer: an answer names no count, and one that comes once
    /// its wait has run out answers an older use than the last.
    AskedInTurn<uint16_t> stonesAsked_;
    engine::Ref<ItemShow> stoneSlot_;
};

} // namespace quivane
