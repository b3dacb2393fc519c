/*
 * Shows message boxes for an owner node and turns touches on them into its callbacks. The surface
 * becomes the owner's child under a tag, and the box's record is stored under the same tag, by
 * which a touch finds it again. The record holds the surface weakly, so it does not keep it alive.
 */
#include "Classes/update/SceneBoxes.h"

#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/SimpleMessageBox.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

using ui::SimpleMessageBox;

} // namespace

void SceneBoxes::tell(int tag, const std::string& text, Button ok) {
    // The labels are set by a static call apart from the box, so this has to come before show.
    SimpleMessageBox::setOkCancelText(quivane::text(ok.label), "");
    show(tag, text, SimpleMessageBox::kOk, {.surface = {}, .ok = std::move(ok), .cancel = {}, .touched = {}});
}

void SceneBoxes::ask(int tag, const std::string& text, Button ok, Button cancel, Callback<> touched) {
    SimpleMessageBox::setOkCancelText(quivane::text(ok.label), quivane::text(cancel.label));
    show(tag, text, SimpleMessageBox::kOkCancel,
         {.surface = {}, .ok = std::move(ok), .cancel = std::move(cancel), .touched = std::move(touched)});
}

void SceneBoxes::show(int tag, const std::string& text, uint16_t buttons, Box box) {
    // The old box goes first: if the new surface cannot be made, none is left with this tag.
    close(tag);
    ui::UESurfaceNode* surface = SimpleMessageBox::showMessageBox(text.c_str(), buttons, this);
    if (!surface)
        return;
    // A surface moves itself to the corner of the used screen; the owner may stand there already.
    const engine::Point corner = ui::UEEditDecode::getRealZeroPositon();
    if (corner != engine::Point() && owner_.getPosition() == corner)
        surface->resetScreenAdaptPosition();
    owner_.addChild(surface, zOrder_, tag);
    box.surface = surface->watch();
    boxes_[tag] = std::move(box);
}

bool SceneBoxes::isShown(int tag) const {
    return boxes_.contains(tag);
}

void SceneBoxes::close(int tag) {
    if (const auto box = boxes_.extract(tag))
        SimpleMessageBox::cleanMessageBox(box.mapped().surface.lock().get());
}

void SceneBoxes::onTouchFromUEComp(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    const auto box = boxes_.find(surface->getTag());
    if (box == boxes_.end())
        return;
    const std::string& name = component->getName();
    const bool ok =
        name == SimpleMessageBox::getLeftBtnName() || name == SimpleMessageBox::getCenterBtnName();
    const bool cancel = name == SimpleMessageBox::getRightBtnName();
    // Copied, since closing destroys the record. A touch elsewhere on the box picks cancel here
    // too, but returns before using it.
    const Button button = ok ? box->second.ok : box->second.cancel;
    // A copy, as the call may close the box.
    const Callback<> touched = box->second.touched;
    touched();
    if (!ok && !cancel)
        return;
    // Closing comes before the action, so that the action may open another box with the same tag
    // and keep it.
    if (button.closes)
        close(surface->getTag());
    button.action();
}

} // namespace quivane
