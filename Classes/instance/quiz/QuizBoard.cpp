#include "Classes/instance/quiz/QuizBoard.h"

#include "Classes/app/screen/Layout.h"
#include "quivanelab/ui/UICompoment.h"

namespace quivane::quiz_board {

void setAnswersEnabled(Layout& layout, bool enabled) {
    Layout::Component* area = layout.get(kAnswers);
    if (!area)
        return;
    // The answers are nested layouts whose buttons take their own touches: a nested layout switched off
    // alone would leave its buttons taking them, so what lies inside it is switched too.
    for (engine::Node* child : area->getChildren())
        if (auto* component = dynamic_cast<qv::UICompoment*>(child)) {
            component->setEnable(enabled);
            component->setEnableChildren(enabled);
        }
}

} // namespace quivane::quiz_board
