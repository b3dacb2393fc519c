/*
 * Makes the project of the UI's effects on first request; destroying it clears the pointer, so a
 * later request makes another.
 */
#include "Classes/res/UIResourceManager.h"

namespace quivane {

namespace {

UIResourceManager* instance = nullptr;

} // namespace

UIResourceManager* UIResourceManager::getInstance() {
    if (!instance)
        instance = new UIResourceManager;
    return instance;
}

UIResourceManager::UIResourceManager() : G2DStudio("ui_edit/res/effect") {}

UIResourceManager::~UIResourceManager() {
    instance = nullptr;
}

} // namespace quivane
