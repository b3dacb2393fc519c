/*
 * Keeps the settings of the message box in one shared object and builds a new screen from them at
 * each showing. The static setters write to that object, and `showMessageBox` reads it, so a
 * changed label, font size or alignment affects only the boxes shown afterwards. The layout name
 * and the control names must be set before the first showing, since they start out empty. The
 * shared object is also the default touch listener, and closes the screen around the touched
 * button.
 */
#include "quivanelab/uiedit/screen/SimpleMessageBox.h"

#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPLabel.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <utility>

namespace ui {
namespace {

constexpr engine::Color3 kContentColor{255, 255, 255};

std::unique_ptr<SimpleMessageBox> sharedBox;

} // namespace

SimpleMessageBox* SimpleMessageBox::getInstance() {
    if (!sharedBox)
        sharedBox = std::make_unique<SimpleMessageBox>();
    return sharedBox.get();
}

// Drops the settings too: the next `getInstance` starts with the default labels and empty names,
// and `setUEName` counts once more.
void SimpleMessageBox::destroy() {
    sharedBox.reset();
}

void SimpleMessageBox::setUEName(std::string left, std::string right, std::string center, std::string content,
                                 std::string title) {
    // `exchange` returns the old flag and sets it in one step, so a second call finds true and
    // leaves the names alone.
    if (!std::exchange(namesSet_, true))
        names_ = {std::move(left), std::move(right), std::move(center), std::move(content), std::move(title)};
}

void SimpleMessageBox::setOkCancelText(std::string okText, std::string cancelText) {
    getInstance()->setLabels(std::move(okText), std::move(cancelText), false);
}

void SimpleMessageBox::setOkCancelPath(std::string okPath, std::string cancelPath) {
    getInstance()->setLabels(std::move(okPath), std::move(cancelPath), true);
}

// Both labels and the flag change together, because the flag decides for both whether they are
// read as texts or as paths.
void SimpleMessageBox::setLabels(std::string ok, std::string cancel, bool arePictures) {
    okLabel_ = std::move(ok);
    cancelLabel_ = std::move(cancel);
    labelsArePictures_ = arePictures;
}

void SimpleMessageBox::setContentAlign(engine::TextAlignment alignment) {
    getInstance()->alignment_ = alignment;
}

void SimpleMessageBox::setContentFontSize(int size) {
    getInstance()->fontSize_ = size;
}

const std::string& SimpleMessageBox::getLeftBtnName() {
    return getInstance()->names_.left;
}

const std::string& SimpleMessageBox::getRightBtnName() {
    return getInstance()->names_.right;
}

const std::string& SimpleMessageBox::getCenterBtnName() {
    return getInstance()->names_.center;
}

UESurfaceNode* SimpleMessageBox::showMessageBox(const char* content, const char* title, uint16_t flags,
                                                UECompTouchListener* listener, UEEditDecode* decoder) {
    SimpleMessageBox& box = *getInstance();
    UESurfaceNode* surface =
        (decoder ? decoder : UEEditDecode::getInstance())->createFromFile(box.layoutName_);
    if (!surface)
        return nullptr;
    // Only watched, not owned: the scene decides how long the screen lives.
    box.lastShown_ = surface->watch();
    surface->setTouchListener(listener ? listener : &box);
    // Both bits must be set. With `kCancel` alone, 2 & 3 gives 2 and not 3, so the box gets the
    // single centre button with the OK label.
    if ((flags & kOkCancel) == kOkCancel) {
        box.showButton(surface->getUEButton(box.names_.left), box.okLabel_);
        box.showButton(surface->getUEButton(box.names_.right), box.cancelLabel_);
    } else {
        box.showButton(surface->getUEButton(box.names_.center), box.okLabel_);
    }
    box.showTexts(*surface, content, title);
    return surface;
}

UESurfaceNode* SimpleMessageBox::showMessageBox(const char* content, uint16_t flags,
                                                UECompTouchListener* listener, UEEditDecode* decoder) {
    return showMessageBox(content, nullptr, flags, listener, decoder);
}

UESurfaceNode* SimpleMessageBox::showMessageBox(const char* content, const char* title,
                                                UEEditDecode* decoder) {
    return showMessageBox(content, title, kOk, nullptr, decoder);
}

UESurfaceNode* SimpleMessageBox::showMessageBox(const char* content, UEEditDecode* decoder) {
    return showMessageBox(content, nullptr, kOk, nullptr, decoder);
}

void SimpleMessageBox::showButton(UEPButton* button, const std::string& label) const {
    // `getUEButton` has already logged the missing control, and the rest of the box can still be
    // shown.
    if (!button)
        return;
    if (!labelsArePictures_) {
        button->setText(label);
    } else if (auto picture = qv::UILayerImage::createFromPath(label)) {
        // The copy has to come first, since the next line gives the picture itself away.
        button->setImgTextDown(picture->copy());
        button->setImgTextUp(std::move(picture));
    }
    // Reached even when the picture could not be created. The buttons that the flags did not
    // choose keep the visibility that the layout gave them.
    button->setVisible(true);
}

void SimpleMessageBox::showTexts(const UESurfaceNode& surface, const char* content, const char* title) const {
    if (UEPCanvas* canvas = surface.getUECanvas(names_.content); canvas && content)
        canvas->setCanvasAsTextBox(true, content, kContentColor, false, alignment_, fontSize_);
    if (UEPLabel* heading = surface.getUELabel(names_.title)) {
        // Applies without a title as well, so a heading that keeps the layout's own text still
        // follows the font size.
        heading->getLabel()->setFontSize(float(fontSize_));
        if (title)
            heading->setText(title);
    }
}

void SimpleMessageBox::cleanMessageBox() {
    // The remembered screen is forgotten first, so a second call does nothing. The locked pointer
    // lasts until the end of the statement and keeps the screen alive while it is being closed.
    cleanMessageBox(std::exchange(getInstance()->lastShown_, {}).lock().get());
}

void SimpleMessageBox::cleanMessageBox(UESurfaceNode* surface) {
    if (surface)
        surface->setClose(true);
}

// The box that was touched need not be the last one shown.
void SimpleMessageBox::onTouchFromUEComp(const std::string& /*name*/, qv::UICompoment* component) {
    cleanMessageBox(UESurfaceNode::above(component));
}

} // namespace ui
