#pragma once

// A guide script's condition or state option, taken as a step takes it, by a fresh guide that runs no script:
//
//     bool decided = false;
//     EXPECT_TRUE(test::guideConditionHolds("if:isRunBusiness,exit", decided));
//     test::applyGuideOption(*guide, "enable:manorGamePause");

#include "Classes/guide/NewPlayerHelper.h"
#include "engine/base/Ref.h"

#include <string_view>

namespace test {

/// Whether the "if" or "nif" of the action text holds; `decided` is false while the screen that the condition
/// reads cannot answer yet.
inline bool guideConditionHolds(std::string_view actionText, bool& decided) {
    const auto guide = engine::makeRef<quivane::NewPlayerHelper>();
    quivane::NewPlayerHelper::StepAction action;
    guide->explainAction(actionText, action);
    decided = true;
    return guide->actionWithIfDo(action, decided);
}

/// Applies the "enable" or "disable" of the action text on a guide that the caller keeps, as the end of a
/// guide undoes some of its options.
inline void applyGuideOption(quivane::NewPlayerHelper& guide, std::string_view actionText) {
    quivane::NewPlayerHelper::StepAction action;
    guide.explainAction(actionText, action);
    guide.actionWithStateChange(action);
}

} // namespace test
