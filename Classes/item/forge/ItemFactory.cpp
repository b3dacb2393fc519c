#include "Classes/item/forge/ItemFactory.h"

#include "Classes/item/forge/wake/ItemWake.h"
#include "engine/base/Pending.h"

namespace quivane {

ItemMenu* ItemFactory::createItemMenu(_INTENSIFY_INDEX index) const {
    switch (index) {
    case kRefining:
        return QUERY_PENDING("ItemRefining::node", static_cast<ItemMenu*>(nullptr));
    case kPunching:
        return QUERY_PENDING("ItemPunched::node", static_cast<ItemMenu*>(nullptr));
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
