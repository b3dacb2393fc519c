#pragma once

// The message boxes of the scenes that come before any package is mounted, and so cannot use confirm boxes.
// Each box has a tag, and the owner shows at most one with each.

#include "Classes/app/Text.h"
#include "Classes/app/screen/Callback.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

#include <map>
#include <memory>

namespace engine {
class Node;
}

namespace quivane {

class SceneBoxes final : public ui::UECompTouchListener {
public:
    struct Button {
        TextId label{};
        Callback<> action;
        bool closes = true;
    };

    /// The boxes become children of `owner`, above all others.
    explicit SceneBoxes(engine::Node& owner) : owner_(owner) {}

    /// For an owner whose boxes lie among its other children, at `zOrder`, and under its net wait.
    void placeAt(int zOrder) { zOrder_ = zOrder; }

    // Both replace an open box with that tag.
    void tell(int tag, const std::string& text, Button ok);
    /// `touched` hears every touch on the box, on a button or anywhere else, before the button's action.
    void ask(int tag, const std::string& text, Button ok, Button cancel, Callback<> touched = {});

    bool isShown(int tag) const;
    void close(int tag);

    using UECompTouchListener::onTouchFromUEComp;
    void onTouchFromUEComp(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;

private:
    struct Box {
        std::weak_ptr<ui::UESurfaceNode> surface;
        Button ok;
        Button cancel;
        Callback<> touched;
    };

    void show(int tag, const std::string& text, uint16_t buttons, Box box);

    engine::Node& owner_;
    /// Also above a net wait, which would swallow the boxes' touches.
    int zOrder_ = 1000;
    std::map<int, Box> boxes_;
};

} // namespace quivane
