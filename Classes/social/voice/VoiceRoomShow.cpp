/*
 * Draws a voice message bubble and turns taps into starting or stopping its clip. A tap looks the
 * clip up through VoiceResManager; a cached clip plays at once with the speaker moving, while a
 * missing one leaves the shared VoiceCallBackManager registered to hear of the download. The
 * bubble keeps no playing flag of its own: the state of the speaker animation serves as one.
 */
#include "Classes/social/voice/VoiceRoomShow.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "Classes/social/voice/VoiceResManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kAtlasGroup = "liaotian";
constexpr int kBubbleTile = 110;
constexpr auto kBubbleStyle = qv::UILayerStyle{10};
constexpr uint16_t kBubbleBorder = 8;
constexpr const char* kSpeakerEffect = "uieffect/liaotian/effect.xml";
constexpr const char* kSpeakerSprite = "004059";
constexpr float kSpeakerLeft = 20;
constexpr float kLengthRightMargin = 5;
constexpr float kLengthFontSize = 16;

/// The speaker at rest.
void showLastFrame(ui::SimpleAnimat& animation) {
    while (!animation.isEndFrame())
        animation.nextFrame();
}

} // namespace

VoiceRoomShow* VoiceRoomShow::node(const std::string& fileName, const std::string& secondsText) {
    return engine::create<VoiceRoomShow>(fileName, secondsText);
}

VoiceRoomShow::VoiceRoomShow(std::string fileName, const std::string& secondsText)
    : fileName_(std::move(fileName)) {
    engine::Size size;
    setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        kAtlas, kAtlasGroup, kBubbleTile, kBubbleStyle, kBubbleBorder, &size));
    setContentSize(size);
    animation_ = ui::SimpleAnimat::createFromPathAndSrcId(kSpeakerEffect, kSpeakerSprite);
    // The animation can be null, in which case the bubble still shows its length but ignores taps.
    if (animation_) {
        animation_->setEnableCyc(true);
        showLastFrame(*animation_);
        animation_->setAnchorPoint({0, 0.5f});
        animation_->setPosition({kSpeakerLeft, size.height * 0.5f});
        addChild(animation_);
    }
    auto* length = uprightLabel(secondsText, kLengthFontSize, rgb::kBlack, "song");
    length->setAnchorPoint({1, 0.5f});
    // The anchor is the label's right edge, so a longer text grows leftwards: in a bubble 200 wide
    // it ends at 195.
    length->setPosition({size.width - kLengthRightMargin, size.height * 0.5f});
    addChild(length);
    setEnable(true);
}

bool VoiceRoomShow::isPlaying() const {
    return animation_ && animation_->isPlayed();
}

void VoiceRoomShow::startPlay() {
    if (fileName_.empty())
        return;
    const std::string path = VoiceResManager::getVoicePathWithName(fileName_);
    engine::log("prepare go to play path:%s", path.c_str());
    VoiceCallBackManager& voice = *VoiceCallBackManager::getInstance();
    // Registered on both branches, so the manager knows this bubble whether the clip plays now or
    // has to be fetched first.
    voice.addVoicePlayShow(this);
    if (!path.empty()) {
        VoiceCallBackManager::startPlay(path);
        return startPlayAnim();
    }
    engine::log("need download....");
    // getVoicePathWithName has already asked for the download. Registering again on a later tap is
    // harmless, as duplicates are ignored.
    VoiceRequest::getInstance()->addRequestListener(&voice);
}

void VoiceRoomShow::stopPlay() {
    endPlayAnim();
    VoiceCallBackManager::stopPlay();
}

void VoiceRoomShow::startPlayAnim() {
    if (animation_)
        animation_->play(false);
}

void VoiceRoomShow::endPlayAnim() {
    // Does nothing unless the speaker is moving, so it may be called repeatedly.
    if (!animation_ || !animation_->isPlayed())
        return;
    animation_->stop();
    showLastFrame(*animation_);
}

void VoiceRoomShow::onTouchBegan(const qv::TouchEvent* /*event*/) {
    if (!animation_)
        return;
    if (isPlaying())
        return stopPlay();
    // When closeAllPlayingVoice returns true the tap ends there, and this clip does not start.
    if (!VoiceCallBackManager::getInstance()->closeAllPlayingVoice())
        startPlay();
}

} // namespace quivane
