#pragma once

// Draws the contents of a VIP gift bag as icons with their counts.

#include "Classes/reward/vip/VipMessages.h"
#include "engine/scene/Node.h"

#include <span>

namespace quivane {

class QVDrawPic : public engine::Node {
public:
    /// Of the first `count` gifts.
    QVDrawPic(uint8_t count, std::span<const QVVIPLevelResponse::VipGiftBagDetailed> gifts);

    // An icon is a buff's picture file or, without `fromFile`, a sprite frame. Id 0 is no icon.

    /// A row of icons, up to the first id 0. Each reports its touches to the VIP screen, named by its id.
    void drawPic(Node* canvas, bool fromFile) const;
    /// A count of 0 is not shown.
    static void drawOnePic(Node* canvas, uint8_t id, uint16_t count, bool fromFile);

private:
    struct Gift {
        uint8_t id;
        uint16_t count;
    };

    std::vector<Gift> gifts_;
};

} // namespace quivane
