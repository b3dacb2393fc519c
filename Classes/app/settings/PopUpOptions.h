#pragma once

// The eight switches that turn confirmation prompts off. The server keeps them, and is told of each change.

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

class PopUpOptions : public Screen, public CloseChildListner {
public:
    static PopUpOptions* create();

    ~PopUpOptions() override;
    bool init() override;

    /// Stores the toggle button's state as that `GameSetData::Option`. Any other kind changes nothing.
    void setOptions(int kind, qv::UICompoment* component);

private:
    void setButtonState();
};

} // namespace quivane
