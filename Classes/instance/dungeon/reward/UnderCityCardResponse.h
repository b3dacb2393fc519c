#pragma once

// One card of the clear reward turned face up, by the local player or a team mate: who turned it and what it
// gave.

#include "Classes/net/AbstractMessage.h"

namespace quivane {

class UnderCityCardResponse : public Response {
public:
    static constexpr uint8_t kCardCount = 12;

    UnderCityCardResponse();

    /// The card record that follows the status text. A short body, or a card number outside 1 to 12,
    /// leaves it as it was and marks the package.
    void read(NetPackage& package) override;

    struct Card {
        std::string turnerName{};
        /// The card number less one.
        uint8_t cardIndex = 0;
        uint8_t quality = 0;
        uint16_t iconId = 0;
        uint32_t rewardId = 0;
        uint16_t count = 0;
        std::string itemName{};
        uint32_t turnerRoleId = 0;
    };

    Card card;
};

} // namespace quivane
