/*
 * Runs one screen from its adoption by the decoder to its removal. `adapUERoot` ties the surface
 * to the decoder, sizes it to the display and places the root; from then on entering the stage is
 * announced through the decoder, and destruction unregisters the surface there and gives up its
 * resources. Touches and drags reach the screen's listener through `tellListener`, which guards
 * the objects involved during the call. The optional mask is either a texture drawn beneath the
 * stage's own drawing or a child picture, and closing takes effect at the end of `visit`.
 */
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include "engine/sprite/Sprite.h"
#include "engine/texture/Image.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace ui {
namespace {

/// What the clip and the mask reach beyond the display, so that rounding leaves no seam.
constexpr float kOverhang = 2;
constexpr uint32_t kOpaqueBlack = 0x000000FF;
constexpr int kMaskPictureZOrder = -16777215;
constexpr int kMaskPictureTag = 15;

// One path for all surfaces, read when a mask is made, so a change does not touch a mask that is
// already up.
std::string& maskPicturePath() {
    static std::string path;
    return path;
}

} // namespace

UESurfaceNode* UESurfaceNode::create() {
    return engine::create<UESurfaceNode>();
}

UESurfaceNode* UESurfaceNode::above(const engine::Node* node) {
    // The search starts at the parent, so a surface passed in is not its own answer.
    for (Node* ancestor = node ? node->getParent() : nullptr; ancestor; ancestor = ancestor->getParent()) {
        if (auto* surface = dynamic_cast<UESurfaceNode*>(ancestor))
            return surface;
    }
    return nullptr;
}

UESurfaceNode::UESurfaceNode() {
    setEnableChildrenMutiTouch(false);
}

UESurfaceNode::~UESurfaceNode() {
    // There is no decoder when the surface was never adopted or has outlived it.
    if (!decoder_)
        return;
    decoder_->removeSurfaceNode(this);
    // The last argument is true only when both this screen and the decoder have automatic release
    // on.
    decoder_->releaseUEReference(this, autoRelease_ && decoder_->getIsAutoReleaseRes());
}

std::vector<qv_uiedit::UEComponent*> UESurfaceNode::getTypeNodes(std::string_view kind) const {
    // "UEPButton" is looked up as "UEButton". Only the end of the class name is compared, so a
    // prefix before it does no harm.
    const std::string editorKind = qv::stringReplace(kind, "UEP", "UE", 1);
    std::vector<qv_uiedit::UEComponent*> found;
    for (const auto& [name, node] : getNodeMap()) {
        auto* component = dynamic_cast<qv_uiedit::UEComponent*>(node.get());
        if (component && component->getClassName().ends_with(editorKind))
            found.push_back(component);
    }
    return found;
}

void UESurfaceNode::adapUERoot(UEPRoot* root, UEEditDecode* decoder) {
    // Set before the check for a root, so that a surface without one is still unregistered in the
    // destructor.
    decoder_ = decoder;
    if (!root)
        return;
    mainRoot_ = root;
    anchorEnabled_ = decoder->getIsEnableUiAnchor();
    addChild(root);
    addDragDropListener(this);

    const engine::Size display = UEEditDecode::getRealUsedScreenSize();
    const engine::Point corner = UEEditDecode::getRealZeroPositon();
    setContentSize(display);
    setPosition(corner);
    // The clip starts at the same corner as the surface and is larger than the display: 960 by 640
    // gives 962 by 642.
    clip_ = {corner.x, corner.y, display.width + kOverhang, display.height + kOverhang};
    if (anchorEnabled_)
        placeRoot();
}

void UESurfaceNode::placeRoot() {
    const qv::ImageAnchor anchor = mainRoot_->getUiAnchor();
    const engine::Size display = getContentSize();
    const engine::Size root = mainRoot_->getContentSize();
    // Shares out the space that is left: a display 1000 wide, a root 800 wide and a share of 0.5
    // give x = 100. A root wider than the display gets a negative position, so 1200 gives -100.
    mainRoot_->setPosition((display.width - root.width) * qv::horizontalShare(anchor),
                           (display.height - root.height) * qv::verticalShare(anchor));
}

void UESurfaceNode::resetScreenAdaptPosition() {
    // The clip's corner moves together with the position; its size stays.
    clip_.x = 0;
    clip_.y = 0;
    setPosition(0, 0);
}

void UESurfaceNode::setTouchListener(UECompTouchListener* listener) {
    // Only a weak pointer is kept, so a listener that has been destroyed is no longer called.
    listener_ = listener ? listener->listenerLifetime_.watch() : std::weak_ptr<UECompTouchListener>();
}

void UESurfaceNode::tellListener(const std::function<void(UECompTouchListener&)>& tell) {
    UECompTouchListener* listener = getTouchListener();
    if (!listener)
        return;
    // The handler may drop the last reference to the screen or to the listener. A listener that is
    // not an engine object gives a null cast here and is not held.
    const engine::Ref<UESurfaceNode> alive = this;
    const engine::Ref<engine::Object> listenerAlive = dynamic_cast<engine::Object*>(listener);
    tell(*listener);
}

void UESurfaceNode::onStartDragDrop(qv::UICompoment* dragged) {
    tellListener([&](UECompTouchListener& listener) { listener.onStartDragDropFromUEComp(dragged); });
}

void UESurfaceNode::onStopDragDrop(qv::UICompoment* target, qv::UICompoment* dragged) {
    tellListener([&](UECompTouchListener& listener) { listener.onStopDragDropFromUEComp(target, dragged); });
}

engine::Node* UESurfaceNode::onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) {
    if (!isVisible() || allTouchesOff_)
        return nullptr;
    // Components come first; the surface takes only what they leave, and only while touches are on
    // and its root is enabled.
    if (Node* taker = UIStage::onNodeTouchBegan(touch, engineEvent))
        return taker;
    return touchEnabled_ && mainRoot_ && mainRoot_->isEnable() ? this : nullptr;
}

void UESurfaceNode::onNodeTouchEnded(const engine::Touch& touch, engine::Event* engineEvent) {
    // The surface is used again after the base handler, so it has to outlive that call.
    const engine::Ref<UESurfaceNode> alive = this;
    UIStage::onNodeTouchEnded(touch, engineEvent);
    tellListener([&](UECompTouchListener& listener) { listener.onTouchBesideComponents(this); });
}

void UESurfaceNode::setBackBlackImgPath(std::string path) {
    maskPicturePath() = std::move(path);
}

void UESurfaceNode::setBackBlack(bool on) {
    // Compares with the mask that exists, not with the last request, so a mask that could not be
    // made is tried again on the next call.
    if (on == getIsBackBlack())
        return;
    if (!on) {
        // The texture goes before the image that it rebuilds from.
        maskTexture_.reset();
        maskImage_.reset();
        removeChild(maskPicture_);
        maskPicture_.reset();
    } else if (maskPicturePath().empty()) {
        addMaskTexture();
    } else {
        addMaskPicture(maskPicturePath());
    }
}

// Made at the size the screen has now, and kept at it.
void UESurfaceNode::addMaskTexture() {
    const engine::Size display = getContentSize();
    // The fraction is cut off: a display width of 1136.5 gives 1138 pixels.
    const int width = uint16_t(display.width + kOverhang);
    const int height = uint16_t(display.height + kOverhang);
    auto image = std::make_unique<engine::Image>();
    if (!image->initWithSize(width, height) || !image->setPixels(kOpaqueBlack, 0, 0, width, height))
        return;
    auto texture = std::make_unique<qv::QVTexture2D>(engine::defaultAlphaPixelFormat(), true,
                                                     engine::TextureParameters::kClampToEdge);
    if (!texture->initWithImage(image.get()))
        return;
    // Stored only once every step has worked, so a failure leaves no half-made mask and
    // `getIsBackBlack` stays false.
    maskImage_ = std::move(image);
    maskTexture_ = std::move(texture);
}

void UESurfaceNode::addMaskPicture(const std::string& path) {
    maskPicture_ = engine::Sprite::create(path);
    if (!maskPicture_)
        return;
    const engine::Size display = getContentSize();
    const engine::Size picture = maskPicture_->getContentSize();
    // Adding 1 to the scale makes the picture overshoot by its own size: 480 wide on a display of
    // 960 gets scale 3 and spans 1440.
    maskPicture_->setScaleX(display.width / picture.width + 1);
    maskPicture_->setScaleY(display.height / picture.height + 1);
    maskPicture_->setPosition(display.width / 2, display.height / 2);
    addChild(maskPicture_, kMaskPictureZOrder, kMaskPictureTag);
}

void UESurfaceNode::onEnter() {
    UIStage::onEnter();
    // Reported on each entry, so a surface that is taken off and added again is announced again.
    if (decoder_)
        decoder_->tryCreateOrDestory(this, UEEditDecode::SurfaceEvent::Created);
}

void UESurfaceNode::visit() {
    UIStage::visit();
    // Comes last because the removal may destroy the surface; no member may be used after it.
    if (getClose())
        removeFromParent(true);
}

void UESurfaceNode::draw() {
    if (maskTexture_) {
        qv::Graphics2D g;
        g.pushTransform();
        g.drawImage(maskTexture_.get(), 0, 0);
        g.popTransform();
    }
    UIStage::draw();
}

} // namespace ui
