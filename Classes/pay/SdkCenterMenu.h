#pragma once

// The community menu: links to the screens that the channel's SDK offers.

#include "Classes/app/MenuController.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

namespace quivane {

class SdkCenterMenu : public MenuController, public ui::UECompTouchListener {
public:
    /// A stand-alone menu is added to a layer, and not opened on a screen stack. Null without its layout.
    static SdkCenterMenu* create(bool standAlone);
    bool initWithValue(bool standAlone);

    void setClosedEvent() override { setClosed(); }
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;

private:
    bool standAlone_ = false;
};

} // namespace quivane
