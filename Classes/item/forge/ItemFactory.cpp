#include "Classes/item/forge/ItemFactory.h"

#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/item/forge/punch/ItemPunched.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "engine/base/Pending.h"

namespace quivane {

ItemMenu* ItemFactory::createItemMenu(_INTENSIFY_INDEX index) const {
    switch (index) {
    case kRefining:
        return ItemRefining::node();
    case kPunching:
        return ItemPunched::node();
    case kGemSetting:
        return ItemSet::node();
    case kAwakening:
        return QUERY_PENDING("ItemWake::node", static_cast<ItemMenu*>(nullptr));
    case kNoScreen:
        break;
    }
    return nullptr;
}

} // namespace quivane
