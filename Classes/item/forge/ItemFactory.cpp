/*
 * Opens a forge page with its background switched off, and makes the screen that belongs to a tab
 * index.
 */
#include "Classes/item/forge/ItemFactory.h"

#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/item/forge/punch/ItemPunched.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/item/forge/wake/ItemWake.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

namespace quivane {

bool ItemMenu::openPage(const std::string& path) {
    // The root and the container belong to the layout, so they can be switched off once it is
    // open.
    if (!openLayout(path))
        return false;
    // The surface itself keeps taking touches, so that its components still fire their own events.
    if (auto* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("totalcontainers", false);
    return true;
}

ItemMenu* ItemFactory::createItemMenu(_INTENSIFY_INDEX index) const {
    switch (index) {
    case kRefining:
        return ItemRefining::node();
    case kPunching:
        return ItemPunched::node();
    case kGemSetting:
        return ItemSet::node();
    case kAwakening:
        return ItemWake::node();
    case kNoScreen:
        break;
    }
    // Reached for kNoScreen and, as the switch has no default, for a value outside the enum.
    return nullptr;
}

} // namespace quivane
