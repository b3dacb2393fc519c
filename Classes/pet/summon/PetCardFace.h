#pragma once

// The face of a summoned card as the summon screens turn it over: the card's icon in the middle, its name
// near the top in the colour of its quality, its level at the foot and its series line just above the level.

#include <cstdint>
#include <string_view>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace quivane {

/// What a card's face shows, taken from any card record that carries these fields.
struct PetCardFace {
    uint16_t iconId = 0;
    uint8_t colourClass = 0;
    std::string_view name;
    unsigned level = 0;
    std::string_view seriesText;
    uint8_t seriesColour = 0;

    template <class Card> static PetCardFace of(const Card& card) {
        return {card.iconId, card.getQualityColor(), card.name,
                card.level,  card.seriesText,        card.seriesColour};
    }
};

/// The blank face picture, upright and anchored at its centre; null when the picture is missing.
engine::Sprite* createPetCardFront();

/// Lays the icon and the three lines of `card` onto `front`, a face made by `createPetCardFront`.
void drawPetCardFace(engine::Node& front, const PetCardFace& card);

} // namespace quivane
