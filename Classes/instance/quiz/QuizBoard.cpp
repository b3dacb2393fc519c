#include "Classes/instance/quiz/QuizBoard.h"

#include "Classes/app/screen/Layout.h"
#include "quivanelab/ui/UICompoment.h"

namespace quivane::quiz_board {

void setAnswersEnabled(Layout& layout, bool enabled) {
    Layout::Component* area = layout.get(kAnswers);
    if (!area)
        return;
    for (engine::Node* child : area->getChildren())
        if (auto* component = dynamic_cast<qv::UICompoment*>(child))
            component->setEnable(enabled);
}

} // namespace quivane::quiz_board
