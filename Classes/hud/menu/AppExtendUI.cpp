/*
 * Opens a modal screen whose two buttons each hand a fixed web address to the platform.
 */
#include "Classes/hud/menu/AppExtendUI.h"

#include "engine/base/Create.h"
#include "quivanelab/core/PlatformHelper.h"

namespace quivane {

namespace {

constexpr char kLayout[] = "ui_app/ui_app_gonglueluntan.gui.xml";

// Settings of the build.
constexpr char kGuideAddress[] = TOLVAR_GUIDE_ADDRESS;
constexpr char kForumAddress[] = TOLVAR_FORUM_ADDRESS;

} // namespace

AppExtendUI* AppExtendUI::create() {
    return engine::create<AppExtendUI>();
}

bool AppExtendUI::init() {
    // Fails before any handler is hooked up, so the taps below can count on an open layout.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap("bt1", [] { qv::PlatformHelper::openURL(kGuideAddress, true); });
    layout_.onTap("bt2", [] { qv::PlatformHelper::openURL(kForumAddress, false); });
    return true;
}

} // namespace quivane
