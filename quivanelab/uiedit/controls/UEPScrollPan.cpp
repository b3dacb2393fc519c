#include "quivanelab/uiedit/controls/UEPScrollPan.h"

namespace ui {

UIScrollViewExt* UEPScrollPan::createScrollView(float inset) {
    auto* view =
        engine::create<UIScrollViewExt>(innerLength(getWidth(), inset), innerLength(getHeigh(), inset));
    view->setPosition(inset, inset);
    return view;
}

} // namespace ui
