#pragma once

// The member page's invitation by name: the leader or the deputy types a role name, and the server passes
// the invitation on to that player.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class TextInputUI;

class LegionAddMember : public ui::UIComponent, public qv::IMEListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan10.gui.xml";
    static constexpr uint16_t kLongestName = 10;
    /// On the editions whose names are written in longer scripts.
    static constexpr uint16_t kLongestWideName = 18;

    static LegionAddMember* create();

    bool init() override;
    void Invent();

    bool attachWithIME(qv::UICompoment* input) override;
    bool detachWithIME(qv::UICompoment* input) override;

    TextInputUI* nameField() const { return field_; }

private:
    void HandleInvite(NetPackage& package);
    void close();

    Layout layout_;
    Replies replies_;
    engine::Ref<TextInputUI> field_;
    Layout::Component* hint_ = nullptr;
};

} // namespace quivane
