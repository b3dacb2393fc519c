#pragma once

// The named components of a layout, of a nested layout or of a copied row. A view is a plain handle that owns
// nothing. A name that it lacks is logged as missing and the call does nothing, so callers need no checks.

#include "Classes/app/Text.h"
#include "Classes/app/screen/Rgb.h"
#include "quivanelab/ui/text/TextAttribute.h"
#include "quivanelab/uiedit/UEComponent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
class UIScrollView;
}

namespace quivane {

class TextShow;

/// Takes out every child of the component, the layout's components too, and leaves only the pieces that its
/// kind draws itself (a label's or a button's caption). Of a scroll pane, its view's components go.
void removeEveryChild(qv_uiedit::UEComponent& component);

/// `numbered("but", 1, 3)` is "but1", "but2", "but3".
std::vector<std::string> numbered(std::string_view prefix, int first, int last);
/// `numbered("but", 2)` is "but2".
std::string numbered(std::string_view prefix, int number);

class LayoutView {
public:
    using Component = qv_uiedit::UEComponent;

    LayoutView() = default;
    /// Of a surface, a file node, or any other component with components inside it.
    LayoutView(engine::Node* root) : root_(root) {}

    explicit operator bool() const { return root_ != nullptr; }
    engine::Node* root() const { return root_; }

    // Finding components.

    /// Null, and logged, when there is no `T` of that name: `get<ui::UEPGauge>("exp")`.
    template <typename T = Component> T* get(std::string_view name) const {
        T* component = find<T>(name);
        if (!component)
            reportMissing(name);
        return component;
    }
    /// The same without the log line, for a component that the layout may leave out.
    template <typename T = Component> T* find(std::string_view name) const {
        return dynamic_cast<T*>(lookUp(name));
    }
    bool has(std::string_view name) const { return lookUp(name) != nullptr; }

    /// The components inside a file node or a canvas.
    LayoutView inside(std::string_view name) const { return get(name); }
    /// The view of a scroll pane, or null.
    qv::UIScrollView* scrollView(std::string_view name) const;
    engine::Size sizeOf(std::string_view name) const;
    /// Gives the component a new name, which its taps report. A view of a row finds it by the new name.
    void rename(std::string_view name, const std::string& newName) const;

    // The plain text of a label, a button, a text box or a text input.

    void setText(std::string_view name, const std::string& text) const;
    void setText(std::string_view name, TextId id) const;
    void setNumber(std::string_view name, int64_t number) const;
    std::string textOf(std::string_view name) const;

    // Of a label or a button.
    void setColor(std::string_view name, Rgb color) const;
    void setText(std::string_view name, const std::string& text, Rgb color) const;
    void setNumber(std::string_view name, int64_t number, Rgb color) const;
    /// A label keeps the colour as given, each part from 0 to 1; a button's caption takes its nearest bytes.
    void setColor(std::string_view name, const qv::Color& color) const;
    void setText(std::string_view name, const std::string& text, const qv::Color& color) const;
    void setNumber(std::string_view name, int64_t number, const qv::Color& color) const;

    // State.

    void setVisible(std::string_view name, bool visible) const;
    bool isVisible(std::string_view name) const;
    template <typename... Names> void show(const Names&... names) const { (setVisible(names, true), ...); }
    template <typename... Names> void hide(const Names&... names) const { (setVisible(names, false), ...); }

    /// Whether it takes touches. A disabled button also looks so, if the layout gives it that look.
    void setEnabled(std::string_view name, bool enabled) const;

    /// Of a toggle button or a check box.
    void setChecked(std::string_view name, bool checked) const;
    bool isChecked(std::string_view name) const;

    // What code puts into a component. "Upright.h" makes pictures and labels for it.

    /// Takes out what code has added, and leaves the layout's components and copies of them.
    void clear(std::string_view name) const;
    /// Takes out every child, the layout's components too (`removeEveryChild`).
    void empty(std::string_view name) const;
    /// Clears the component and adds `content`, if any, where it stands.
    void fill(std::string_view name, engine::Node* content) const;
    /// The same, with `content` at the component's centre.
    void fillCentered(std::string_view name, engine::Node* content) const;
    /// The same with the picture of that file, upright.
    void setPicture(std::string_view name, const std::string& path) const;
    /// The same with rich text as wide as the component, at its top. Gives the view, or null. With a colour,
    /// the markup is set in it; without one, it keeps the colours it names and the markup's own default.
    TextShow* setMarkup(std::string_view name, const std::string& markup, std::optional<Rgb> color = {},
                        qv::TextAnchor anchor = qv::TextAnchor::Left) const;
    /// Rich text of that width (0 for the screen's), its middle on the component's middle. Gives the view, or
    /// null.
    TextShow* setMarkupCentered(std::string_view name, const std::string& markup, int width,
                                std::optional<Rgb> color = {},
                                qv::TextAnchor anchor = qv::TextAnchor::Center) const;

protected:
    engine::Node* root_ = nullptr;

private:
    Component* lookUp(std::string_view name) const;
    void reportMissing(std::string_view name) const;
};

} // namespace quivane
