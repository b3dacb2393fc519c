#pragma once

// The picture of one buff, with its stack count and the time that it has left. It is made for a space whose y
// grows upward.

#include "quivanelab/uiedit/widget/UIComponent.h"

namespace engine {
class LabelTTF;
}

namespace quivane {

class State;
class UnitId;

class BufferIcon : public ui::UIComponent {
public:
    /// Autoreleased. Without its picture it shows nothing.
    static BufferIcon* getBufferIcon(State* buff);

    explicit BufferIcon(State* buff);
    ~BufferIcon() override;

    bool shows(const UnitId& buffId) const;
    void update(float seconds) override;

private:
    void initShow(engine::Node& picture);

    engine::Ref<State> buff_;
    engine::LabelTTF* count_ = nullptr;
    engine::LabelTTF* time_ = nullptr;
};

} // namespace quivane
