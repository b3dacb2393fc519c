#pragma once

// The guild's declaration, which the leader and the deputy read at the guild NPC and, where the server allows
// it, change: up to 200 characters against a live count.

#include "Classes/app/screen/CountedText.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/legion/ILegionUIHandler.h"
#include "Classes/unit/UnitId.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace quivane {

class LegionNotifyCenter;

class LegionDeclaration : public Screen, public qv::IMEListener, public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan5.gui.xml";
    static constexpr int kLimit = 200;

    /// Autoreleased; opened on the game menu's stack and registered with the centre.
    static LegionDeclaration* node(bool editable, const std::string& text, const UnitId* npc,
                                   LegionNotifyCenter* centre);

    LegionDeclaration(bool editable, std::string text, const UnitId& npc, LegionNotifyCenter* centre)
        : editable_(editable), declaration_(std::move(text)), npcId_(npc), centre_(centre) {}

    bool init() override;
    bool attachWithIME(qv::UICompoment* input) override;
    bool detachWithIME(qv::UICompoment* input) override;
    void onUIHandler(_LegionUIType type, int value) override;

    std::string text() const { return area_.text(); }

private:
    void UpdatePageInfo();
    void ModifyDecla();
    void HandleModifyDecla(NetPackage& package);
    void close();

    bool editable_;
    std::string declaration_;
    UnitId npcId_;
    LegionNotifyCenter* centre_;
    CountedText area_;
};

} // namespace quivane
