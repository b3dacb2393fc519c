#pragma once

// How widgets built in code report that they were used. A screen gives each widget a named action and tells
// them apart in `itemAction` by that name or by the action's data.

#include "engine/base/Object.h"

#include <cstdint>
#include <string>
#include <utility>

namespace ui {

class UIComponent;

/// Made with `engine::makeRef<ui::Action>(name)`.
class Action : public engine::Object {
public:
    explicit Action(std::string name) : name_(std::move(name)) {}

    /// By name alone.
    bool equals(const Action* other) const { return other && other->name_ == name_; }
    const std::string& toString() const { return name_; }

    /// One slot that holds a number, or a pointer that is not owned.
    void setActionData(intptr_t value) { data_ = value; }
    template <typename T> void setActionData(T* pointer) { data_ = reinterpret_cast<intptr_t>(pointer); }
    intptr_t getActionData() const { return data_; }
    template <typename T> T* getActionData() const { return reinterpret_cast<T*>(data_); }

private:
    std::string name_;
    intptr_t data_ = 0;
};

/// Good only during the call that it is passed to.
struct ActionEvent {
    UIComponent* source;
    /// Null when the source has none.
    Action* action;

    ActionEvent(UIComponent* firedBy, Action* fired) : source(firedBy), action(fired) {}
    virtual ~ActionEvent() = default;

    /// The action's name, or the empty text.
    std::string name() const { return action ? action->toString() : std::string(); }
    /// The action's data, or 0.
    intptr_t data() const { return action ? action->getActionData() : 0; }
};

class ActionListener {
public:
    virtual void itemAction(UIComponent* source, ActionEvent* event) = 0;

protected:
    ~ActionListener() = default;
};

} // namespace ui
