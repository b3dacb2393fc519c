#pragma once

// The community menu: links to the screens that the channel's SDK offers.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class SdkCenterMenu : public Screen {
public:
    /// A stand-alone menu is added to a layer, and not opened on a screen stack. Null without its layout.
    static SdkCenterMenu* create(bool standAlone);
    bool initWithValue(bool standAlone);

private:
    void offer(const std::string& name, bool available, const std::string& picture, Callback<> open);
    /// The button's released and pressed text images, both the big picture of that file.
    void setPicture(const std::string& name, const std::string& picture);
};

} // namespace quivane
