#include "Classes/login/LoginScenery.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/login/LoginScene.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/action/Actions.h"
#include "quivanelab/tex/UITextureCache.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

namespace {

namespace act = engine::act;

struct Cloud {
    const char* picture;
    int zOrder;
    float speed; ///< Points per second.
};

constexpr int kBackgroundZ = -101;
constexpr Cloud kClouds[] = {
    {"maininterface/cloud0.png", -100, 20},
    {"maininterface/cloud1.png", -99, 10},
    {"maininterface/cloud2.png", -98, 20},
    {"maininterface/cloud3.png", -97, 30},
};

constexpr char kLogoFile[] = "maininterface/logo.xml";
/// From the top, in the background picture's pixels.
constexpr float kLogoY = 178;
constexpr int kMinFlourishPause = 2;
constexpr int kMaxFlourishPause = 10;

/// Two of these, one behind the other, cross the display for ever.
void addCloud(engine::Node& scene, const Cloud& cloud, float scale, bool behind) {
    auto* sprite = engine::Sprite::create(cloud.picture);
    if (!sprite)
        return;
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    const float top = origin.y + used.height;
    const float outside = origin.x - sprite->getContentSize().width * scale;
    const float start = behind ? outside : origin.x;
    const auto drift = [&](float from, float to) {
        return act::moveTo((to - from) / cloud.speed, {to, top});
    };

    sprite->setScale(scale);
    sprite->setAnchorPoint({0, 1});
    sprite->setPosition(start, top);
    sprite->runAction(act::repeatForever(
        act::sequence(drift(start, used.width), act::place({outside, top}), drift(outside, start))));
    scene.addChild(sprite, cloud.zOrder);
}

ui::SimpleAnimat* addLogoAnimation(engine::Node& layer, const char* name, int zOrder) {
    ui::SimpleAnimat* logo = loopingAnimation(kLogoFile, name);
    if (!logo)
        return nullptr;
    const engine::Sprite* background = LoginScene::getInstance()->getBackImgNode();
    const float scale = background ? background->getScaleY() : 1;
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    logo->setPosition(origin.x + ui::UEEditDecode::getRealUsedScreenSize().width / 2,
                      origin.y + scale * kLogoY);
    logo->setScale(scale);
    layer.addChild(logo, zOrder);
    return logo;
}

} // namespace

bool editionShowsLogo() {
    return !(ThirdSdkMgr::isJapanVersion() || ThirdSdkMgr::isDovevivCocode() ||
             ThirdSdkMgr::isKoreaVersion() || ThirdSdkMgr::isSdkThai() || ThirdSdkMgr::isVnVersion() ||
             ThirdSdkMgr::isSingapore() || ThirdSdkMgr::isInaCocode());
}

engine::Sprite* addLoginBackdrop(engine::Node& scene) {
    auto* background = engine::Sprite::create("res://fonts/loadbg.jpg");
    if (!background)
        return nullptr;
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    background->setAnchorPoint({0, 0});
    background->setPosition(ui::UEEditDecode::getRealZeroPositon());
    background->setScaleX(used.width / background->getContentSize().width);
    background->setScaleY(used.height / background->getContentSize().height);
    scene.addChild(background, kBackgroundZ);

    for (const Cloud& cloud : kClouds) {
        addCloud(scene, cloud, background->getScaleY(), false);
        addCloud(scene, cloud, background->getScaleY(), true);
    }
    return background;
}

void dropCloudTextures() {
    for (const Cloud& cloud : kClouds)
        qv::UITextureCache::sharedTextureCache()->removeTextureForKey(cloud.picture);
}

void LoginLogo::build(engine::Node& layer, int zOrder, LogoListener& listener) {
    loop_ = addLogoAnimation(layer, "xunhuan", zOrder);
    flourish_ = addLogoAnimation(layer, "suiji", zOrder);
    if (!flourish_)
        return;
    flourish_->setVisible(false);
    flourish_->setRandRestart(kMinFlourishPause, kMaxFlourishPause);
    flourish_->setPlayStartCallback([&listener](ui::SimpleAnimat* self) { listener.logoRandomStart(self); });
    flourish_->setEndFrameCallback([&listener](ui::SimpleAnimat* self) { listener.logoRandomEnd(self); });
}

void LoginLogo::showFlourish(bool shown) const {
    if (flourish_)
        flourish_->setVisible(shown);
    if (loop_)
        loop_->setVisible(!shown);
}

} // namespace quivane
