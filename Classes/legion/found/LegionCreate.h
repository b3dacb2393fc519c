#pragma once

// Founding a guild at the guild NPC: the page shows what it costs and what the player has, takes the name and
// sends it. The server decides on everything but the name's length. A founded guild's frame takes the page's
// place.

#include "Classes/app/screen/Screen.h"
#include "Classes/unit/UnitId.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace quivane {

class LegionNotifyCenter;
class TextInputUI;

class LegionCreate : public Screen, public qv::IMEListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan4.gui.xml";
    static constexpr uint16_t kLongestName = 6;
    /// In the South-East Asian edition.
    static constexpr uint16_t kLongestNameSingapore = 11;

    /// Autoreleased; opened on the game menu's stack. Null without its layout.
    static LegionCreate* node(const UnitId* npc, int cost, LegionNotifyCenter* centre);

    LegionCreate(const UnitId& npc, int cost, LegionNotifyCenter* centre)
        : npcId_(npc), cost_(cost), centre_(centre) {}
    ~LegionCreate() override;

    bool init() override;
    bool attachWithIME(qv::UICompoment* input) override;
    bool detachWithIME(qv::UICompoment* input) override;
    /// The keyboard's closing asks nothing of the page: the name is read when the input loses it.
    virtual void inputClose() {}

    void CreateLegion();
    /// The hint below the name. Nothing calls it.
    void ShowHint(const std::string& text);

private:
    void onCreated(NetPackage& package);
    void showMoney();

    UnitId npcId_;
    int cost_;
    LegionNotifyCenter* centre_;
    engine::Ref<TextInputUI> name_;
};

} // namespace quivane
