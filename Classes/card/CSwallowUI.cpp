#include "Classes/card/CSwallowUI.h"

#include "Classes/app/screen/Upright.h"
#include "engine/action/Actions.h"

namespace quivane {

void CSwallowUI::createBloodAction(engine::Node* canvas, engine::Point start, engine::Point end,
                                   const std::string& text, bool centred) {
    if (!canvas)
        return;
    const Rgb color = end.y == 0 ? rgb::kGreen : rgb::kRed;
    engine::LabelTTF* label = uprightLabel(text, kFontSize, color, kFont);
    label->setAnchorPoint(centred ? align::kCenter : engine::Point{1.0f, 0.5f});
    label->setPosition(start);
    label->runAction(engine::act::sequence(engine::act::moveTo(kSeconds, end), engine::act::removeSelf()));
    canvas->addChild(label, 0);
}

} // namespace quivane
