#include "Classes/pay/GamePad.h"

#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"

#include <algorithm>
#include <array>

namespace quivane {

namespace {

/// By skill slot.
constexpr std::array kSkillKeys{GamePad::kButtonA,     GamePad::kButtonC,    GamePad::kButtonX,
                                GamePad::kFourthSkill, GamePad::kFifthSkill, GamePad::kSixthSkill};

void move(Sdk2GameBridge_KeyMove& wheel, int key) {
    switch (key) {
    case GamePad::kUp:
        return wheel.moveUp();
    case GamePad::kDown:
        return wheel.moveDown();
    case GamePad::kLeft:
        return wheel.moveLeft();
    case GamePad::kRight:
        return wheel.moveRight();
    }
}

void act(Sdk2GameBridge_KeyAction& pad, int key) {
    if (key == GamePad::kButtonB)
        pad.actionOK();
    else if (const auto slot = std::ranges::find(kSkillKeys, key); slot != kSkillKeys.end())
        pad.actionSkill(static_cast<int>(slot - kSkillKeys.begin()));
}

} // namespace

void GamePad::keyPressed(int key) {
    if (ThirdSdkMgr::s2gb_keyMove)
        move(*ThirdSdkMgr::s2gb_keyMove, key);
    if (ThirdSdkMgr::s2gb_keyAction)
        act(*ThirdSdkMgr::s2gb_keyAction, key);
    if (ThirdSdkMgr::s2gb_keySoul && key == kSoulSkill)
        ThirdSdkMgr::s2gb_keySoul->skillSoul();
}

void GamePad::keyReleased(int key) {
    if (ThirdSdkMgr::s2gb_keyMove && key >= kUp && key <= kRight && Sdk_Nibiru::canMoveStop())
        ThirdSdkMgr::s2gb_keyMove->moveStop();
}

void GamePad::stickMoved(float x, float y) {
    Sdk2GameBridge_KeyMove* wheel = ThirdSdkMgr::s2gb_keyMove;
    if (!wheel)
        return;
    if (x == 0 && y == 0)
        wheel->moveStop();
    else
        wheel->moveAngle(x, y);
}

} // namespace quivane
