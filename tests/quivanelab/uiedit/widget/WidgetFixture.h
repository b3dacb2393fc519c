#pragma once

// A stage for widgets, which writes down the actions that they fire.

#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/widget/UIListItem.h"
#include "tests/quivanelab/ui/StageFixture.h"

namespace test {

class WidgetFixture : public StageFixture, public ui::ActionListener {
protected:
    void itemAction(ui::UIComponent*, ui::ActionEvent* event) override {
        events.push_back(event->name() + " " + std::to_string(event->data()));
    }

    /// What has happened since the last call.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    /// Writes a caption at the centre of a component.
    static void caption(engine::Node* node, const std::string& text) {
        auto* label = engine::LabelTTF::create(text, "song", 18);
        label->setScaleY(-1);
        label->setPosition(node->getContentSize().centre());
        node->addChild(label);
    }

    /// A blue line that fires "line NUMBER".
    ui::UIListBaseItem* line(int number) {
        auto* content = ui::UIComponent::create(200, 38);
        paint(content, qv::COLOR_BLUE);
        caption(content, "Line " + std::to_string(number));
        auto* item = ui::UIListBaseItem::getListItemByComponent(content, {0, 0});
        item->setEventActionByTag(number, this, "line");
        return item;
    }

    std::vector<std::string> events;
};

} // namespace test
