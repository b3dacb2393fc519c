#include "Classes/item/forge/ItemFactory.h"

#include "Classes/item/forge/punch/ItemPunched.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/item/forge/wake/ItemWake.h"
#include "engine/base/Pending.h"

namespace quivane {

ItemMenu* ItemFactory::createItemMenu(_INTENSIFY_INDEX index) const {
    switch (index) {
    case kRefining:
        return ItemRefining::node();
    case kPunching:
        return ItemPunched::node();
    case kGemSetting:
        return QUERY_PENDING("ItemSet::node", static_cast<ItemMenu*>(nullptr));
    case kAwakening:
        return ItemWake::node();
    case kNoScreen:
        break;
    }
    return nullptr;
}

} // namespace quivane
