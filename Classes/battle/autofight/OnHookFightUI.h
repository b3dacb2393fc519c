#pragma once

// The auto-fight settings: the two protection potions with their thresholds, buying, fights with players, the
// team, the death answer, the chat's auto-reply, the soul skill, the saved fight, and the switch that starts
// or stops auto-fight. Every change goes straight into `ProtectionAI`, and is sent when the screen is closed.

#include "Classes/app/Text.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/battle/autofight/SimpleItem.h"
#include "quivanelab/ui/text/IMEListener.h"

#include <optional>
#include <vector>

namespace quivane {

class ProtectionAI;

class OnHookFightUI : public Screen, public UINumInputListener, public qv::IMEListener {
public:
    /// The `goBack` of the item details when the player chose the item.
    static constexpr int kItemChosen = 7;
    static constexpr size_t kMaxReplyCharacters = 15;

    static OnHookFightUI* node();
    ~OnHookFightUI() override;

    bool init() override;
    void setClosedEvent() override { closeAndSave(true, true); }
    void closeAndSave(bool close, bool save);

    void updateUI();
    void updateItem(uint8_t index);
    void openSelect(uint8_t index);
    void initSelectUI();
    void closeSelectUI();
    /// Offers a better health potion once, when the server has said that there is one.
    void popupNeedHigherLvlItem();
    bool isSelecting() const { return list_.has_value(); }

    void getInputNum(int32_t value, uint8_t kind) override;
    bool attachWithIME(qv::UICompoment*) override { return true; }
    bool detachWithIME(qv::UICompoment* input) override;
    void goBack(int backType, int backFlag) override;

private:
    void listenToControls();
    void onToggle(const std::string& name, bool on);
    void askForPrivilege(TextId question);
    void toggleAutoFight();
    void onStartReply(NetPackage& package);
    void onItemList(NetPackage& package);
    void openDetails(int32_t templateId);

    ProtectionAI& settings() const;

    RowList rows_;
    std::optional<std::vector<SimpleItem>> list_;
    uint8_t selecting_ = 0;
    /// The row whose details are open.
    std::optional<uint16_t> chosenRow_;
    /// As the layout has the template cell: it is the first row of each list, and stays when the list goes.
    bool templateShown_ = true;
};

} // namespace quivane
