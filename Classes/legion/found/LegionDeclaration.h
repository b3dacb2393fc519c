#pragma once

// The guild's declaration, which the leader and the deputy read at the guild NPC and, where the server allows
// it, change: up to 200 characters against a live count.

#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextInputAreaUI.h"
#include "Classes/legion/ILegionUIHandler.h"
#include "Classes/unit/UnitId.h"
#include "engine/base/Ref.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace quivane {

class ComboxTextInputArea;
class LegionNotifyCenter;
class TextShow;

class LegionDeclaration : public Screen,
                          public qv::IMEListener,
                          public TextInputUIListener,
                          public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan5.gui.xml";
    static constexpr int kLimit = 200;

    /// Autoreleased; opened on the game menu's stack and registered with the centre.
    static LegionDeclaration* node(bool editable, const std::string& text, const UnitId* npc,
                                   LegionNotifyCenter* centre);

    LegionDeclaration(bool editable, std::string text, const UnitId& npc, LegionNotifyCenter* centre);
    ~LegionDeclaration() override;

    bool init() override;
    bool attachWithIME(qv::UICompoment* input) override;
    bool detachWithIME(qv::UICompoment* input) override;
    /// The text changed, or a delete met an empty one: the count and the hint are set again.
    void textChange() override;
    void doDeleteBackward() override;
    void onUIHandler(_LegionUIType type, int value) override;

    std::string text() const;

private:
    void UpdatePageInfo();
    void ModifyDecla();
    void HandleModifyDecla(NetPackage& package);
    void close();

    int length() const;

    LegionNotifyCenter* centre_;
    /// Null until `init`.
    engine::Ref<ComboxTextInputArea> area_;
    engine::Ref<TextShow> count_;
    bool editable_;
    std::string declaration_;
    UnitId npcId_;
};

} // namespace quivane
