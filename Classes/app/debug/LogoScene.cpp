/*
 * Shows one picture and a text label, then waits for a menu handler to choose a picture set.
 * `init` schedules `update` once and for good; `startSet` only stores the set's number, and the
 * next tick begins to load. `pictureSet_` is both the folder number and the busy flag, and returns
 * to `kIdle` after the last picture.
 */
#include "Classes/app/debug/LogoScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {
namespace {

constexpr int kLabelTag = 10;
constexpr int kLabelZ = 1;
constexpr float kLabelFontSize = 64;
constexpr float kLabelFromTop = 20;
constexpr float kSecondsPerPicture = 1;
constexpr int kPicturesInSet = 50;

} // namespace

engine::Scene* LogoScene::scene() {
    auto* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

LogoScene* LogoScene::create() {
    return engine::create<LogoScene>();
}

bool LogoScene::init() {
    auto* picture = ui::UIResourcesManage::create("1.png", false);
    if (!Layer::init() || !picture)
        return false;
    const engine::Size window = engine::Director::instance().getWinSize();
    picture->setPosition(window.width / 2, window.height / 2);
    addChild(picture);

    auto* label = engine::LabelTTF::create("Hello World", "Thonburi", kLabelFontSize);
    label->setPosition(window.width / 2, window.height - kLabelFromTop);
    // The label is not kept in a member; `update` finds it again by this tag.
    addChild(label, kLabelZ, kLabelTag);

    schedule(&LogoScene::update, kSecondsPerPicture);
    return true;
}

void LogoScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    engine::log("picture test: ready");
}

void LogoScene::startSet(int depth) {
    // A request during a running set is dropped, not queued.
    if (pictureSet_ == kIdle)
        pictureSet_ = depth;
}

void LogoScene::update(float) {
    if (pictureSet_ == kIdle)
        return;
    // For set 8 the names run from "test/png8/0.png" to "test/png8/49.png".
    const std::string file = qv::stringFormat("test/png{0%d}/{1%d}.png", pictureSet_, pictureIndex_);
    addChild(ui::UIResourcesManage::create(file, false));
    getChildByTag<engine::LabelTTF>(kLabelTag)->setString(file);
    // Both fields are reset together, so that the next set starts again at picture 0.
    if (++pictureIndex_ == kPicturesInSet) {
        pictureSet_ = kIdle;
        pictureIndex_ = 0;
    }
}

} // namespace quivane
