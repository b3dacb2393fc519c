/*
 * Provides the flipped base layer of the start-up scenes, together with their background, their
 * wrapping in a scene and two ways out of the game.
 */
#include "Classes/update/StartUpLayer.h"

#include "Classes/app/MainController.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

bool StartUpLayer::init() {
    if (!Layer::init())
        return false;
    setContentSize(ui::UEEditDecode::getRealUsedScreenSize());
    setPosition(ui::UEEditDecode::getRealZeroPositon());
    // Mirrors the layer so that y grows downwards; children that should look upright have to undo
    // this.
    setScaleY(-1);
    return true;
}

void StartUpLayer::addBackground(engine::Node& parent, engine::Point anchor, engine::Point position) {
    engine::Sprite* picture = ui::UIResourcesManage::create("res://fonts/loadbg.jpg", false);
    if (!picture)
        return;
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    picture->setScaleX(screen.width / picture->getContentSize().width);
    // The minus sign undoes the layer's flip: a picture 1280 high on a screen of 640 gets -0.5,
    // which the parent's -1 turns into an upright 0.5.
    picture->setScaleY(-screen.height / picture->getContentSize().height);
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    parent.addChild(picture);
}

engine::Scene* StartUpLayer::sceneWith(StartUpLayer* layer) {
    if (!layer)
        return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

void StartUpLayer::exitGame() {
    MainController::getInstance()->exitGame();
}

void StartUpLayer::quitGame() {
    engine::Director::instance().end();
}

} // namespace quivane
