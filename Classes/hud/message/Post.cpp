/*
 * Scrolls queued texts through a strip, piece by piece. `postMessage` cuts a text and starts the
 * show unless one is running; the strip then fades in and each label rises, rests and leaves, with
 * the next piece entering as the last one goes. When no label and no piece is left, the strip
 * fades out. The steps call each other from actions, sharing the queue, the label count and
 * `showing_`, which stays set from the start of the fade in to the end of the fade out.
 */
#include "Classes/hud/message/Post.h"

#include "Classes/app/widget/LabelTTFPacked.h"
#include "Classes/hud/HudPicture.h"
#include "engine/action/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/ScissorScope.h"

#include <algorithm>

namespace quivane {

namespace act = engine::act;

namespace {

/// In characters.
constexpr size_t kPieceLength = 25;

constexpr float kFontSize = 22;
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr uint8_t kOpaque = 255;

constexpr float kFadeSeconds = 0.3f;
constexpr float kScrollSeconds = 1;
constexpr float kRestSeconds = 3;

} // namespace

Post* Post::getInstance() {
    return instance;
}

Post::~Post() {
    // A strip made directly with `postWithColorWidthHeight` is not the shared one and must not
    // clear it.
    if (instance == this)
        instance = nullptr;
}

// Colour and size count only for the call that makes the strip; later calls return the existing
// one unchanged. It starts transparent, and `showStart` fades it in.
Post* Post::getInstanceWithColorWidthHeight(engine::Color4 color, float width, float height) {
    if (instance)
        return instance;
    Post* made = postWithColorWidthHeight(color, width, height, "song", kFontSize, kYellow);
    if (!made)
        return nullptr;
    made->setOpacity(0);
    made->setScaleY(-1);
    instance = made;
    return made;
}

Post* Post::postWithColorWidthHeight(engine::Color4 color, float width, float height,
                                     const std::string& fontName, float fontSize, engine::Color3 textColor) {
    const auto post = engine::makeRef<Post>();
    if (!post->initWithColorWidthHeight(color, width, height, fontName, fontSize, textColor))
        return nullptr;
    // Offsets the reference that the local `post` gives up on return, so the caller gets an
    // autoreleased strip and has to add or retain it.
    post->retain();
    post->autorelease();
    return post;
}

bool Post::initWithColorWidthHeight(engine::Color4 color, float width, float height,
                                    const std::string& fontName, float fontSize, engine::Color3 textColor) {
    const engine::Size size{width, height};
    setContentSize(size);
    fontName_ = fontName;
    fontSize_ = fontSize;
    textColor_ = textColor;
    setAnchorPoint({0, 0});
    background_ = ui::UIResourcesManage::create(hudPicturePath("zjm10"), false);
    // A missing picture is no failure: the texts still scroll, and colour and opacity then have
    // nothing to act on.
    if (!background_)
        return true;
    background_->setPosition(size.centre());
    background_->setScaleX(size.width / background_->getContentSize().width);
    background_->setScaleY(size.height / background_->getContentSize().height);
    addChild(background_);
    setColor(color.withoutAlpha());
    return true;
}

void Post::postMessage(const std::string& text) {
    // Cut by characters, whatever their bytes; a text of no more than one piece is queued whole.
    std::string_view rest = text;
    // A text of 60 characters gives pieces of 25, 25 and 10. The test comes last, so an empty text
    // queues one empty piece.
    do {
        const std::string_view piece = engine::utf8::firstCharacters(rest, kPieceLength);
        pieces_.emplace_back(piece);
        rest.remove_prefix(piece.size());
    } while (!rest.empty());
    showStart();
}

void Post::showStart() {
    // During a show new pieces only join the queue; the running steps pick them up.
    if (pieces_.empty() || showing_)
        return;
    showing_ = true;
    runAction(act::sequence(act::fadeTo(kFadeSeconds, kOpaque), act::call(this, &Post::prePostAction)));
}

void Post::prePostAction() {
    if (pieces_.empty())
        return;
    auto* label =
        LabelTTFPacked::labelTTFPackedWithStr(pieces_.front(), textColor_, fontName_, fontSize_, 1.0f, 8);
    pieces_.pop_front();
    const float halfLabel = label->getContentSize().height / 2;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(getContentSize().width / 2, -halfLabel);
    addChild(label);
    currentLabel_ = label;
    // Counts the labels on the strip, of which there are two while one leaves and the next enters.
    ++labelCount_;

    // Takes the label from just outside one edge to the middle, and the same move again takes it
    // just past the other edge. In a strip 40 high, a label 20 high starts at -10, moves by 30 to
    // rest at 20, and ends at 50.
    const engine::Action rise = act::moveBy(kScrollSeconds, {0, getContentSize().height / 2 + halfLabel});
    label->runAction(act::sequence(rise, act::delay(kRestSeconds), act::call(this, &Post::middlePostAction),
                                   rise, act::call(this, &Post::afterPostActionWithNode)));
}

// Runs when the rest is over, so the next piece rises together with the one that leaves.
void Post::middlePostAction() {
    if (!pieces_.empty())
        prePostAction();
}

void Post::afterPostActionWithNode(engine::Node* label) {
    label->removeFromParent();
    // A label that is still on the strip carries the show on. At zero, a piece posted while the
    // last label was leaving starts at once, without a new fade.
    if (--labelCount_ > 0)
        return;
    if (pieces_.empty())
        runAction(act::sequence(act::fadeTo(kFadeSeconds, 0), act::call(this, &Post::showEndCB)));
    else
        prePostAction();
}

void Post::showEndCB() {
    currentLabel_ = nullptr;
    showing_ = false;
    // Pieces posted during the fade out could not start while `showing_` was set, so the queue is
    // looked at once more.
    showStart();
}

void Post::setColor(engine::Color3 color) {
    if (background_)
        background_->setColor(color);
}

engine::Color3 Post::getColor() const {
    return background_ ? background_->getColor() : kWhite;
}

// Reaches only the background, so the strip's fades leave the labels' own opacity alone.
void Post::setOpacity(uint8_t opacity) {
    if (background_)
        background_->setOpacity(opacity);
}

uint8_t Post::getOpacity() const {
    return background_ ? background_->getOpacity() : kOpaque;
}

engine::Color3 Post::getDisplayedColor() const {
    return kWhite;
}

uint8_t Post::getDisplayedOpacity() const {
    return kOpaque;
}

void Post::visit() {
    // Declared before the children are drawn, so the clipping lasts for the whole visit. It hides
    // the labels while they are outside the strip, where each one starts and ends.
    const qv::ScissorScope scissor;
    const engine::Point origin = convertToWorldSpace({0, 0});
    const engine::Size size = getContentSize();
    engine::Director::instance().setScissorInView(origin.x, origin.y, size.width, size.height);
    Node::visit();
}

} // namespace quivane
