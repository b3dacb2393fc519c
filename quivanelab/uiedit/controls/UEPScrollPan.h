#pragma once

// The scroll pane of a loaded layout. Its view is a `UIScrollViewExt`, which exists once the pane is read.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace ui {

class UEPScrollPan : public RuntimeControl<qv_uiedit::UEScrollPan> {
public:
    UIScrollViewExt* getUIScrollViewExt() const { return static_cast<UIScrollViewExt*>(getUIScrollView()); }

    void setIsShowSideBar(bool show) { getUIScrollView()->setShowSlider(show); }
    bool getIsShowSideBar() const { return getUIScrollView()->isShowSlider(); }
    void enableElasticity(bool enabled) { getUIScrollView()->setEnableElasticity(enabled); }

protected:
    UIScrollViewExt* createScrollView(float inset) final;
};

} // namespace ui
