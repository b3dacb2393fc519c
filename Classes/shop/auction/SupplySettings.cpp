/*
 * Reads the order board's rates and categories from a settings reply, and turns positions in its
 * lists into ids.
 */
#include "Classes/shop/auction/SupplySettings.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

// The pops follow the order of the body, so they can't be rearranged.
SupplySettings SupplySettings::read(NetPackage& package) {
    SupplySettings settings;
    settings.feePercent = package.popU8();
    settings.mostOwnOrders = package.popU8();
    settings.categories = MarketSettings::readCategories(package);
    return settings;
}

uint8_t SupplySettings::categoryId(size_t category) const {
    return category < categories.size() ? categories[category].id : 0;
}

uint8_t SupplySettings::typeId(size_t category, size_t type) const {
    // The category is tested first, because the second test indexes with it.
    if (category >= categories.size() || type >= categories[category].types.size())
        return 0;
    return categories[category].types[type].id;
}

} // namespace quivane
