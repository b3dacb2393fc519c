#pragma once

// The item cell of a soul stone refresh material. Its count is left out while it needs none, since the
// detail screen writes held and needed materials beside it.

#include "Classes/item/ItemShow.h"

namespace quivane {

class MaterialItemShow final : public ItemShow {
public:
    /// Autoreleased. A framed cell takes the frame's size in place of `size`.
    static MaterialItemShow* create(int scaleFactor, int need, bool framed, engine::Size size,
                                    bool fileIcons);

    MaterialItemShow(int scaleFactor, int need, bool framed, engine::Size size, bool fileIcons)
        : ItemShow(scaleFactor, framed, size, fileIcons), need_(need) {}

    void updateItem(int16_t icon, int16_t count, int8_t quality, int16_t refineLevel, int need);
    void changeNum() override;

    int need() const { return need_; }

private:
    int need_;
};

} // namespace quivane
