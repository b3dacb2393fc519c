/*
 * Draws an item cell whose count depends on the material need: updateItem stores the need and
 * leaves the rest to ItemShow, and changeNum removes the count child while the need is below 1,
 * else lets ItemShow draw it.
 */
#include "Classes/soul/stone/MaterialItemShow.h"

#include "engine/base/Create.h"

namespace quivane {

MaterialItemShow* MaterialItemShow::create(int scaleFactor, int need, bool framed, engine::Size size,
                                           bool fileIcons) {
    return engine::create<MaterialItemShow>(scaleFactor, need, framed, size, fileIcons);
}

void MaterialItemShow::updateItem(int16_t icon, int16_t count, int8_t quality, int16_t refineLevel,
                                  int need) {
    need_ = need;
    ItemShow::updateItem(icon, count, quality, refineLevel);
}

void MaterialItemShow::changeNum() {
    if (need_ < 1) {
        removeChildByTag(kCount);
        return;
    }
    ItemShow::changeNum();
}

} // namespace quivane
