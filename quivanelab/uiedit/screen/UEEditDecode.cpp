// The list of open screens and the geometry of the display. Loading, touches and resources each have a file
// of their own.

#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace ui {
namespace {

using engine::Director;

constexpr char kLayoutRoot[] = "ui_edit";

// Not destroyed with the process: its textures must go while there is a GL context.
UEEditDecode* sharedDecoder = nullptr;
qv::G2DStudio* sharedStudio = nullptr;

// Scales each axis by design size over shown size: with a design width of 960 shown on 1920
// pixels, 100 pixels become 50 units.
engine::Point pixelsToDesignUnits(engine::Point pixels) {
    const engine::Size design = Director::instance().getWinSize();
    const engine::Size shown = Director::instance().getViewScaleSize();
    return {pixels.x * design.width / shown.width, pixels.y * design.height / shown.height};
}

} // namespace

UEEditDecode* UEEditDecode::getInstance() {
    if (!sharedDecoder)
        sharedDecoder = new UEEditDecode(kLayoutRoot, sharedStudio);
    return sharedDecoder;
}

void UEEditDecode::destoryInstance() {
    // The pointer is cleared before the destructor runs, so no later call can get the dying
    // decoder; `getInstance` then makes a new one.
    delete std::exchange(sharedDecoder, nullptr);
}

void UEEditDecode::setG2dStudio(qv::G2DStudio* studio) {
    sharedStudio = studio;
}

UEEditDecode::UEEditDecode(const std::string& root, qv::G2DStudio* studio) : UIEdit(root, studio) {}

UEEditDecode::~UEEditDecode() {
    // Screens can outlive the decoder, but the parsed layouts cannot. Both pointers are cut so
    // that no screen keeps one to something destroyed.
    for (UESurfaceNode* surface : surfaces_) {
        surface->decoder_ = nullptr;
        surface->document_ = nullptr;
    }
}

// The open screens

int UEEditDecode::requestAnSurfaceId() const {
    // Takes the lowest free id: with 0, 1 and 3 open the result is 2. The id of a destroyed screen
    // is therefore used again.
    int id = 0;
    while (getSurfaceWithId(id))
        ++id;
    return id;
}

UESurfaceNode* UEEditDecode::getSurfaceWithId(int id) const {
    const auto found = std::ranges::find(surfaces_, id, &UESurfaceNode::getId);
    return found == surfaces_.end() ? nullptr : *found;
}

UESurfaceNode* UEEditDecode::getSurfaceWithName(const std::string& layoutName) const {
    const auto found = std::ranges::find_if(surfaces_, ScreenNodeFinder{layoutName});
    return found == surfaces_.end() ? nullptr : *found;
}

std::vector<UESurfaceNode*> UEEditDecode::getMultiSurfaceWithName(const std::string& layoutName) const {
    std::vector<UESurfaceNode*> found;
    std::ranges::copy_if(surfaces_, std::back_inserter(found), ScreenNodeFinder{layoutName});
    return found;
}

bool UEEditDecode::setCurSurface(UESurfaceNode* surface) {
    if (surface)
        current_ = surface;
    return surface != nullptr;
}

bool UEEditDecode::setCurSurfaceWithId(int id) {
    current_ = getSurfaceWithId(id);
    return current_ != nullptr;
}

bool UEEditDecode::setCurSurfaceWithName(const std::string& layoutName) {
    current_ = getSurfaceWithName(layoutName);
    return current_ != nullptr;
}

void UEEditDecode::closeSurface(UESurfaceNode* surface) {
    if (surface)
        surface->setClose(true);
}

void UEEditDecode::closeCurSurface() {
    UESurfaceNode* closing = std::exchange(current_, nullptr);
    if (!closing)
        return;
    closing->safeRemoveFromParent(true);
    // The closing screen stays in the list until it is destroyed, so it has to be passed over. The
    // last assignment wins: of A, B and C with C closing, B becomes current, and with no other
    // screen it stays null.
    for (UESurfaceNode* surface : surfaces_) {
        if (surface != closing)
            current_ = surface;
    }
}

void UEEditDecode::removeSurfaceNode(UESurfaceNode* surface) {
    // Erased before a successor is chosen, or `back` could return the very screen that is being
    // destroyed. The listeners are told last, when the list and the current screen no longer refer
    // to it.
    std::erase(surfaces_, surface);
    if (current_ == surface)
        current_ = surfaces_.empty() ? nullptr : surfaces_.back();
    tryCreateOrDestory(surface, SurfaceEvent::Destroyed);
}

// The display

engine::Size UEEditDecode::getRealUsedScreenSize() {
    const Director& director = Director::instance();
    const engine::Size design = director.getWinSize();
    const engine::Size shown = director.getViewScaleSize();
    const engine::Size display = director.getUISize();
    // The part of the display that the design area leaves uncovered. With a 960 x 640 design shown
    // at 1920 x 1280 on a 2400 x 1280 display, 480 pixels are left over in width, which is 240
    // units, and the result is 1200 x 640.
    const engine::Point bars =
        pixelsToDesignUnits({display.width - shown.width, display.height - shown.height});
    return {design.width + bars.x, design.height + bars.y};
}

engine::Point UEEditDecode::getRealZeroPositon() {
    // With the view 240 pixels from the left and two pixels to a unit, the offset is 120 and this
    // gives -120.
    return engine::Point() - getRealOffetPoint();
}

engine::Point UEEditDecode::getRealOffetPoint() {
    return pixelsToDesignUnits(Director::instance().getViewPosition());
}

bool UEEditDecode::isDirectinalViewPt() {
    const engine::Point offset = Director::instance().getViewPosition();
    // True for (240, 0) and (0, 90), false for (0, 0) and (240, 90).
    return (offset.x == 0) != (offset.y == 0);
}

bool UEEditDecode::getIsEnableUiAnchor(int id) const {
    const UESurfaceNode* surface = getSurfaceWithId(id);
    // The screen's own flag, which can differ from the decoder's present setting. False also when
    // no such screen is open.
    return surface && surface->anchorEnabled_;
}

bool UEEditDecode::getIsEnableUiAnchor(const std::string& layoutName) const {
    const UESurfaceNode* surface = getSurfaceWithName(layoutName);
    return surface && surface->anchorEnabled_;
}

} // namespace ui
