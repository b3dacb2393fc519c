/*
 * Puts a tick or a cross into a canvas, according to whether the input was accepted.
 */
#include "Classes/login/CheckMark.h"

#include "Classes/app/screen/Upright.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace quivane {

void showCheckMark(LayoutView layout, std::string_view canvas, bool accepted) {
    const char* picture =
        accepted ? "ui_edit/res/small_picture/a16.png" : "ui_edit/res/small_picture/a17.png";
    // Emptied before each new mark, so repeated calls, such as one for every edit, do not stack
    // pictures.
    layout.empty(canvas);
    engine::Node* holder = layout.find(canvas);
    if (!holder)
        return;
    ui::UIContainer* mark = upright(ui::UIContainer::containerWithImage(picture));
    // Flipped, it hangs down from its position.
    mark->setPosition(0, mark->getContentSize().height);
    holder->addChild(mark);
}

} // namespace quivane
