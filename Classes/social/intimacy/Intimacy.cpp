/*
 * Shows a fixed layout as a modal pop-up and adds no handlers of its own.
 */
#include "Classes/social/intimacy/Intimacy.h"

#include "engine/base/Create.h"

namespace quivane {

Intimacy* Intimacy::node() {
    return engine::create<Intimacy>();
}

bool Intimacy::init() {
    return openLayout("shejiao/ui_qinmidushuoming.gui.xml", Presentation::Modal);
}

} // namespace quivane
