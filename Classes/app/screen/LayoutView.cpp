/*
 * Finds components by name under one root node and reads or changes their text, colour, state and
 * content. Calls go through `find`, which is silent, or `get`, which logs a miss; both cast the
 * result of `lookUp` to the kind asked for. Where several kinds are accepted, the earlier ones are
 * tried with `find` and only the last with `get`, so one such chain logs at most one line. Content
 * set from code replaces what code put there before. The view holds a raw root pointer, so it must
 * not be used after that node is gone.
 */
#include "Classes/app/screen/LayoutView.h"

#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "engine/base/Missing.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/kinds/UECheckBox.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/kinds/UETextBox.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {

using namespace qv_uiedit;

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// Both ends are included. When `first` is above `last`, as in 3 to 2, the list is empty.
std::vector<std::string> numbered(std::string_view prefix, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number)
        names.push_back(numbered(prefix, number));
    return names;
}

// Finding components

UEComponent* LayoutView::lookUp(std::string_view name) const {
    // Three places are tried in turn: the root's table of names, the children below a root that is
    // no surface, and the root itself. On an empty view the casts of a null pointer give null, and
    // so does the lookup.
    auto* root = dynamic_cast<UEComponent*>(root_);
    UEComponent* found = nullptr;
    if (const auto* named = dynamic_cast<ui::NamedComponents*>(root_))
        found = named->findUENode(name);
    // A copied row is also searched for the names that code gave its components.
    if (!found && root && !dynamic_cast<ui::UESurfaceNode*>(root_))
        found = root->findChild(name, true);
    // A row may be a single button or label.
    return !found && root && root->getName() == name ? root : found;
}

// A tap is dispatched by the component's current name, so a handler registered under the old name
// no longer gets it: register it under the new one.
void LayoutView::rename(std::string_view name, const std::string& newName) const {
    // A nested layout's table of names keeps the old one, so the component answers to both there.
    if (Component* component = get(name))
        component->changeName(newName);
}

void LayoutView::reportMissing(std::string_view name) const {
    // Whatever left the view empty has been reported.
    if (!root_)
        return;
    // The root may be the surface itself or lie somewhere below one. A copied row that has not
    // been added anywhere yet has no surface above it, so the log can only call it a copied
    // template.
    auto* surface = dynamic_cast<ui::UESurfaceNode*>(root_);
    if (!surface)
        surface = ui::UESurfaceNode::above(root_);
    const std::string where = surface ? surface->getConfigXmlName() : "a copied template";
    // `has` ignores the kind. Asking for a label by the name of a button therefore gets the
    // remark, while a name that is nowhere in the view does not.
    const char* remark = has(name) ? " (it is of another kind)" : "";
    engine::logMissing("component", '"' + std::string(name) + "\" in " + where + remark);
}

qv::UIScrollView* LayoutView::scrollView(std::string_view name) const {
    const auto* pane = get<UEScrollPan>(name);
    return pane ? pane->getUIScrollView() : nullptr;
}

// A missing name gives a default `Size`, so a caller that divides by the result must check it
// first.
engine::Size LayoutView::sizeOf(std::string_view name) const {
    const auto* component = get(name);
    return component ? component->getContentSize() : engine::Size();
}

// Texts

void LayoutView::setText(std::string_view name, const std::string& text) const {
    if (auto* label = find<UELabel>(name))
        label->setText(text);
    else if (auto* button = find<UEButton>(name))
        button->setText(text);
    else if (auto* box = find<UETextBox>(name))
        box->setText(text);
    else if (auto* input = get<UETextInput>(name))
        input->getTextField()->getTextField()->setString(text);
}

void LayoutView::setText(std::string_view name, TextId id) const {
    setText(name, text(id));
}

// The text is set even where the colour cannot be: a text box or an input takes the text, and then
// `setColor` logs it as being of another kind.
void LayoutView::setText(std::string_view name, const std::string& text, Rgb color) const {
    setText(name, text);
    setColor(name, color);
}

void LayoutView::setNumber(std::string_view name, int64_t number) const {
    setText(name, std::to_string(number));
}

void LayoutView::setNumber(std::string_view name, int64_t number, Rgb color) const {
    setText(name, std::to_string(number), color);
}

void LayoutView::setText(std::string_view name, const std::string& text, const qv::Color& color) const {
    setText(name, text);
    setColor(name, color);
}

void LayoutView::setNumber(std::string_view name, int64_t number, const qv::Color& color) const {
    setText(name, std::to_string(number), color);
}

// Accepts the same kinds as `setText`. An empty result may mean an empty text or a missing
// component; only the log tells them apart.
std::string LayoutView::textOf(std::string_view name) const {
    if (const auto* label = find<UELabel>(name))
        return label->getText();
    if (const auto* button = find<UEButton>(name))
        return button->getText();
    if (const auto* box = find<UETextBox>(name))
        return box->getText();
    const auto* input = get<UETextInput>(name);
    return input ? input->getText() : std::string();
}

void LayoutView::setColor(std::string_view name, Rgb color) const {
    if (auto* label = find<UELabel>(name))
        label->setTextColor(UtilExt::getColor(color));
    else if (const auto* button = get<UEButton>(name); button && button->getLabel())
        button->getLabel()->setColor(engine::Color3::fromRgb(color));
}

void LayoutView::setColor(std::string_view name, const qv::Color& color) const {
    if (auto* label = find<UELabel>(name))
        label->setTextColor(color);
    else if (const auto* button = get<UEButton>(name); button && button->getLabel())
        button->getLabel()->setColor(engine::Color3::fromRgb(color.toARGB() & 0xFFFFFF));
}

// State

void LayoutView::setVisible(std::string_view name, bool visible) const {
    if (auto* component = get(name))
        component->setVisible(visible);
}

// A missing component counts as hidden.
bool LayoutView::isVisible(std::string_view name) const {
    const auto* component = get(name);
    return component && component->isVisible();
}

void LayoutView::setEnabled(std::string_view name, bool enabled) const {
    // An input has a `setEnable` of its own, which does not override the component's: it switches the field.
    if (auto* input = find<UETextInput>(name))
        input->setEnable(enabled);
    else if (auto* component = get(name))
        component->setEnable(enabled);
}

void LayoutView::setChecked(std::string_view name, bool checked) const {
    if (auto* toggle = find<UEToggleButton>(name))
        toggle->setChecked(checked);
    else if (auto* box = get<UECheckBox>(name))
        box->setChecked(checked);
}

// A missing component, or one of another kind, counts as unchecked.
bool LayoutView::isChecked(std::string_view name) const {
    if (const auto* toggle = find<UEToggleButton>(name))
        return toggle->getIsChecked();
    const auto* box = get<UECheckBox>(name);
    return box && box->getIsChecked();
}

// Content

void LayoutView::clear(std::string_view name) const {
    fill(name, nullptr);
}

// The nodes that the component reports as its own are skipped, since it goes on using them to draw
// itself.
void removeEveryChild(qv_uiedit::UEComponent& component) {
    for (engine::Node* child : component.getComponents()) {
        if (!component.checkOwnNode(child))
            component.removeComponent(child, true);
    }
}

void LayoutView::empty(std::string_view name) const {
    if (Component* component = get(name))
        removeEveryChild(*component);
}

// With null content this is just `clear`. When the name is missing, the content is not added
// anywhere.
void LayoutView::fill(std::string_view name, engine::Node* content) const {
    auto* component = get(name);
    if (!component)
        return;
    // It may be what the component holds already.
    const engine::Ref kept(content);
    component->clearUnUEChirdren(false);
    if (content)
        component->addComponent(content);
}

// The content is held through `clear` for the same reason as in `fill`.
void LayoutView::fillCentered(std::string_view name, engine::Node* content) const {
    const engine::Ref kept(content);
    clear(name);
    // `clear` has already logged a missing name, so the silent `find` avoids a second line.
    place(find(name), content);
}

void LayoutView::setPicture(std::string_view name, const std::string& path) const {
    fillCentered(name, uprightSprite(path));
}

namespace {

// Without a colour the markup is passed on untouched, not wrapped in a default one.
std::string inColor(const std::string& markup, std::optional<Rgb> color) {
    return color ? colored(markup, *color) : markup;
}

} // namespace

// The component is looked up first because its width sets the width of the text, and so that no
// view is made for a missing name. The next `fill` or `clear` of that name takes the view out
// again, so the returned pointer should not be kept beyond that.
TextShow* LayoutView::setMarkup(std::string_view name, const std::string& markup, std::optional<Rgb> color,
                                qv::TextAnchor anchor) const {
    const auto* component = get(name);
    if (!component)
        return nullptr;
    auto* view = TextShow::node(component->getWidth());
    view->addText(inColor(markup, color), anchor);
    fill(name, view);
    return view;
}

// Here the width comes from the caller, so the text may be wider than the component. The lookup
// only serves to stop early, before a view is made.
TextShow* LayoutView::setMarkupCentered(std::string_view name, const std::string& markup, int width,
                                        std::optional<Rgb> color, qv::TextAnchor anchor) const {
    if (!get(name))
        return nullptr;
    auto* view = TextShow::node(width);
    view->addText(inColor(markup, color), anchor);
    fillCentered(name, view);
    return view;
}

} // namespace quivane
