/*
 * Opens a fixed layout as a modal page; creation fails when that layout cannot be opened.
 */
#include "Classes/social/marriage/MarryMessageUI.h"

#include "engine/base/Create.h"

namespace quivane {

MarryMessageUI* MarryMessageUI::node() {
    return engine::create<MarryMessageUI>();
}

bool MarryMessageUI::init() {
    return openLayout("jiehun/ui_jiehunshuoming.gui.xml", Presentation::Modal);
}

} // namespace quivane
