#pragma once

// The player's plaza profile: name, sex, age group and region. The first save registers the player in the
// plaza.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace qv {
class SimpleTextInput;
}

namespace quivane {

class SquareInfoModify : public Screen, public ui::ActionListener, public qv::IMEListener {
public:
    static SquareInfoModify* create();

    bool init() override;
    void setFocus(int backFlag) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// 1 sex, 2 age, 3 region.
    void createMenuList(uint8_t kind);
    void saveData();

    /// The name's hint goes while the name is typed, and comes back when the name is left empty.
    bool attachWithIME(qv::UICompoment* field) override;
    bool detachWithIME(qv::UICompoment* field) override;

private:
    void onSaved(NetPackage& package);

    engine::Ref<qv::SimpleTextInput> field_;
    std::string name;
    uint8_t sex = 0;
    uint8_t age = 0;
    uint8_t region = 0;
};

} // namespace quivane
