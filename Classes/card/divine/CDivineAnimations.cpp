// The divination screen's animations: drawn cards flying from their button into the pack, dissolved souls and
// fragments flying to their counters, and the text that floats up after a card was put on or taken off.

#include "Classes/app/Text.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/card/CardIcon.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/action/Actions.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr TextId kSoulGained{TextFile::Warning, 569};
constexpr TextId kFragmentsGained{TextFile::Warning, 570};
constexpr char kSoulPicture[] = "txtimg/hn.png";
constexpr char kFragmentPicture[] = "txtimg/xhsp.png";
constexpr char kContainer[] = "totalcontainers";
constexpr char kPackArea[] = "uilistbaseitem";
constexpr char kFrame[] = "kuang2";
constexpr char kFilterStart[] = "8";
constexpr float kFlight = 0.5f;
constexpr float kRise = 1.5f;
constexpr float kRiseHeight = 100;
// Added to the pack slot, so an icon in flight can be found again by its slot alone: slot 3 has
// tag 1003.
constexpr int kIconTag = 1000;
constexpr int kSoulTag = 88888;
constexpr int kFragmentTag = 99999999;
constexpr int kSoulPictures = 6;
constexpr int kExpZ = 99999;
constexpr float kLabelSize = 20;
constexpr char kLabelFont[] = "Arial";
/// Where on the counters the flights end, from their far corner.
constexpr engine::Point kSoulCounter{140, 20};
constexpr engine::Point kFragmentCounter{56, 50};

// Takes the node's position plus its size, less `back`, in the space of the node's parent. A node
// at (10, 20) sized 200 by 80 with `back` (140, 20) gives (70, 80). Callers pass the result
// through seenFrom before placing anything in another node.
engine::Point farCorner(engine::Node* node, engine::Point back) {
    const engine::Point at = node->getPosition();
    const engine::Size size = node->getContentSize();
    return {at.x + size.width - back.x, at.y + size.height - back.y};
}

/// Flights end on whole units.
engine::Point whole(engine::Point point) {
    // The cast drops the fraction towards zero, so 12.9 becomes 12 and -0.5 becomes 0.
    return {float(int(point.x)), float(int(point.y))};
}

engine::LabelTTF* gainLabel(const std::string& words) {
    return uprightLabel(words, kLabelSize, rgb::kGreen, kLabelFont);
}

} // namespace

// The colour goes through unsigned char first: where char is signed, a value above 127 would
// otherwise arrive negative.
void CDivine::createIconAnimation(char colour, int animId, SpriteExt1** out) {
    *out = cardIconAnimation(static_cast<unsigned char>(colour), uint32_t(animId));
}

// The result is in the space of the canvas's parent, so it needs seenFrom before use under another
// node. A missing canvas gives (0, 0), which a caller can't tell from a real centre there.
engine::Point CDivine::canvasCentre(const std::string& name) const {
    auto* canvas = layout_.find(name);
    if (!canvas)
        return {0, 0};
    const engine::Size size = canvas->getContentSize();
    return {canvas->getPosition().x + size.width / 2, canvas->getPosition().y + size.height / 2};
}

// Goes through world space: out of the named canvas's parent, then into `holder`. When either end
// is missing the point comes back unconverted.
engine::Point CDivine::seenFrom(engine::Node* holder, const std::string& name, engine::Point inParent) const {
    // The layout nests its canvases, so a canvas's position is only its parent's.
    auto* canvas = layout_.find(name);
    if (!holder || !canvas || !canvas->getParent())
        return inParent;
    return holder->convertToNodeSpace(canvas->getParent()->convertToWorldSpace(inParent));
}

// Uses the button pressed last. onDraw calls createAnimationFrom itself, with the button of the
// draw being answered, which may be an older one.
void CDivine::createAnimation(int slot, int colour, int animId, int z) {
    createAnimationFrom(lastDrawButton_, slot, colour, animId, z);
}

void CDivine::createAnimationFrom(int16_t buttonNumber, int slot, int colour, int animId, int z) {
    // Buttons are found by number, so button 6 is the canvas "but6".
    auto* button = layout_.find(qv::stringFormat("but{0%d}", int(buttonNumber)));
    auto* frame = layout_.find(kFrame);
    auto* container = layout_.find(kContainer);
    SpriteExt1* icon = nullptr;
    createIconAnimation(char(colour), animId, &icon);
    if (!container || !icon || !button || !frame)
        return;
    // With a window 640 high, a button at y 100 and 40 high has its middle at 120, and the icon
    // goes to 520.
    const engine::Point at = button->getPosition();
    const engine::Size size = button->getContentSize();
    // The button stands in the frame; the window's y runs the other way.
    icon->setPosition(float(int(at.x + frame->getPosition().x + size.width / 2)),
                      float(int(windowSize_.height - (at.y + size.height / 2))));
    // Stays hidden until AnimaUpdate finds its card in drawQueue_, and that tick shows the icons
    // of all queued cards together.
    icon->setVisible(false);
    // A second card for the same slot takes the place of the first, whose flight will never end.
    if (engine::Node* stale = container->getChildByTag(kIconTag + slot)) {
        stale->removeFromParent();
        // Removing the icon also ends its action, so cardSingleMoveToCallBack won't lower the
        // count for it. Without this step the count would stay one too high.
        --flyingCount_;
    }
    // onDraw passes a falling z, 3, 2, 1 for three cards, so the card that leaves first lies on
    // top.
    container->addChild(icon, z, kIconTag + slot);
    ++flyingCount_;
}

// Each tick launches at most one card and one soul picture, which spaces the flights a tick apart.
// Cards are handled first because the soul part returns early when no effect is running.
void CDivine::AnimaUpdate(float) {
    auto* container = layout_.find(kContainer);
    if (container) {
        for (const CCardAtt& card : drawQueue_)
            if (auto* icon = dynamic_cast<SpriteExt1*>(container->getChildByTag(kIconTag + card.slot)))
                icon->setVisible(true);
        // Entries whose icon is gone are passed over within the same tick; the break below stops
        // the loop after the first real launch.
        while (size_t(queueIndex_) < drawQueue_.size()) {
            const int slot = drawQueue_[size_t(queueIndex_++)].slot;
            auto* icon = dynamic_cast<SpriteExt1*>(container->getChildByTag(kIconTag + slot));
            if (!icon)
                continue;
            const engine::Point centre = canvasCentre(kPackArea);
            const engine::Point landing{float(int(centre.x)), float(int(centre.y))};
            icon->runAction(engine::act::sequence(
                engine::act::moveTo(kFlight, seenFrom(container, kPackArea, landing)),
                engine::act::call([this, icon, slot] { cardSingleMoveToCallBack(icon, slot); })));
            break;
        }
        // Index and queue are reset together, once the last entry has been taken. Until then
        // onDraw may append more cards, and they fly after those already waiting.
        if (size_t(queueIndex_) >= drawQueue_.size()) {
            queueIndex_ = 0;
            drawQueue_.clear();
        }
    }
    if (!soulEatRunning_)
        return;
    // Entries before the index may point to pictures that have landed and been removed, so only
    // those from the index on may be touched.
    if (size_t(soulSpriteIndex_) < soulSprites_.size()) {
        engine::Sprite* soul = soulSprites_[size_t(soulSpriteIndex_++)];
        soul->setVisible(true);
        engine::Point end{0, 0};
        if (auto* counter = layout_.find("hunimage2"))
            end = seenFrom(soul->getParent(), "hunimage2", whole(farCorner(counter, kSoulCounter)));
        soul->runAction(
            engine::act::sequence(engine::act::moveTo(kFlight, end),
                                  engine::act::call([this](engine::Node* node) { anniCallBack(node); })));
    }
    // The flag drops here, yet the fragment check below still runs in this same call. That is how
    // a gain of fragments alone, with no soul pictures, gets its flight.
    if (size_t(soulSpriteIndex_) >= soulSprites_.size()) {
        soulSpriteIndex_ = 0;
        soulEatRunning_ = false;
        soulSprites_.clear();
    }
    // fragmentFlying_ keeps later ticks from giving the same picture a second flight while souls
    // are still leaving.
    if (fragmentSprite_ && !fragmentFlying_) {
        engine::Point end{0, 0};
        if (auto* frame = layout_.find(kFrame))
            end = seenFrom(fragmentSprite_->getParent(), kFrame, whole(farCorner(frame, kFragmentCounter)));
        fragmentSprite_->runAction(engine::act::sequence(engine::act::moveTo(kFlight, end),
                                                         engine::act::call([this] { anniFragCallBack(); })));
        fragmentFlying_ = true;
    }
}

void CDivine::cardSingleMoveToCallBack(engine::Node* icon, int slot) {
    // The card itself has been in the pack since onDraw; only its setSwallowVisible call waits for
    // the landing.
    --flyingCount_;
    icon->removeFromParent();
    if (cardPack_)
        cardPack_->setSwallowVisible(slot, true);
}

void CDivine::createAnmiation() {
    constexpr float kAnimationTick = 0.1f;
    schedule(&CDivine::AnimaUpdate, kAnimationTick);
}

void CDivine::anniCallBack(engine::Node* picture) {
    picture->removeFromParent();
}

void CDivine::soulAniCallBack(engine::Node* label) {
    label->removeFromParent();
}

void CDivine::spAniCallBack(engine::Node* label) {
    label->removeFromParent();
}

// Both fields must be cleared: a pointer left behind would make aniOfSoulEat skip the next
// picture, and a flag left set would keep that picture from starting.
void CDivine::anniFragCallBack() {
    if (fragmentSprite_)
        fragmentSprite_->removeFromParent();
    fragmentSprite_ = nullptr;
    fragmentFlying_ = false;
}

// `start` is read in the pack area's own space. This only prepares the pictures, which AnimaUpdate
// then launches, while the labels start rising at once.
void CDivine::aniOfSoulEat(int soul, int fragments, bool fromFilter, engine::Point start) {
    auto* area = layout_.find(kPackArea);
    if (!area)
        return;
    // The caller's `start` is dropped here in favour of the centre of canvas "8".
    if (fromFilter)
        start = seenFrom(area, kFilterStart, canvasCentre(kFilterStart));
    if (soul > 0) {
        // The number of pictures doesn't depend on the amount: 1 soul and 5000 souls both send
        // six, and only the label tells them apart.
        for (int i = 0; i < kSoulPictures; ++i) {
            engine::Sprite* picture = uprightSprite(kSoulPicture);
            if (!picture)
                break;
            picture->setPosition(start);
            picture->setVisible(false);
            area->addChild(picture, 1, kSoulTag + i);
            soulSprites_.push_back(picture);
        }
    }
    // The fragment's picture and its gain fly over the whole screen, on the screen itself. A fragment picture
    // still on its way keeps its place: a second one would take its pointer, and the first one's end would
    // then drop the second.
    if (fragments > 0 && !fragmentSprite_) {
        fragmentSprite_ = uprightSprite(kFragmentPicture);
        if (fragmentSprite_) {
            fragmentSprite_->setPosition(convertToNodeSpace(area->convertToWorldSpace(start)));
            addChild(fragmentSprite_, 1, kFragmentTag);
        }
    }
    // With nothing gained this is harmless: the next tick finds no pictures and clears it.
    soulEatRunning_ = true;
    if (soul > 0) {
        engine::LabelTTF* label = gainLabel(qv::stringFormat("{0%s}+{1%d}", text(kSoulGained), soul));
        const engine::Point at = layout_.find("hunshowed2")
                                     ? seenFrom(area, "hunshowed2", layout_.find("hunshowed2")->getPosition())
                                     : engine::Point{0, 0};
        label->setPosition(at);
        // From y 300 the label moves to 200 in 1.5 seconds, and the callback then removes it. No
        // field keeps a pointer to it.
        label->runAction(
            engine::act::sequence(engine::act::moveTo(kRise, {at.x, at.y - kRiseHeight}),
                                  engine::act::call([this](engine::Node* node) { soulAniCallBack(node); })));
        area->addChild(label);
    }
    if (fragments > 0) {
        engine::LabelTTF* label =
            gainLabel(qv::stringFormat("{0%s}+{1%d}", text(kFragmentsGained), fragments));
        engine::Point at{0, 0};
        if (auto* frame = layout_.find(kFrame))
            at = seenFrom(this, kFrame, farCorner(frame, kFragmentCounter));
        label->setPosition(at);
        label->runAction(
            engine::act::sequence(engine::act::moveTo(kRise, {at.x, at.y - kRiseHeight}),
                                  engine::act::call([this](engine::Node* node) { spAniCallBack(node); })));
        addChild(label);
    }
}

void CDivine::createExpAction(unsigned char kind, std::string text) {
    auto* canvas = layout_.find("nj");
    if (!canvas)
        return;
    canvas->setZOrder(kExpZ);
    const engine::Size size = canvas->getContentSize();
    // The size is cut to an int before halving, so a width of 405 gives 202.
    const engine::Point start{float(int(size.width) / 2), float(int(size.height) / 2)};
    // On a canvas 300 high the text starts at 150 and ends at 0 for kind 1, or at 300 for any
    // other. onEquip passes the reply's kind straight through.
    const engine::Point end{start.x, kind == 1 ? 0 : size.height};
    CSwallowUI::createBloodAction(canvas, start, end, text, this, true);
}

} // namespace quivane
