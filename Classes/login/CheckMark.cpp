#include "Classes/login/CheckMark.h"

#include "Classes/app/screen/Upright.h"

namespace quivane {

void showCheckMark(LayoutView layout, std::string_view canvas, bool accepted) {
    const char* picture =
        accepted ? "ui_edit/res/small_picture/a16.png" : "ui_edit/res/small_picture/a17.png";
    layout.empty(canvas);
    place(layout.find(canvas), uprightSprite(picture), align::kTopLeft);
}

} // namespace quivane
