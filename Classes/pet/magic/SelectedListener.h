#pragma once

// What the assist picker's opener takes: the card the player chose.

namespace quivane {

class PetCardInfo;

class SelectedListener {
public:
    virtual ~SelectedListener() = default;
    virtual void setPetcardInfo(PetCardInfo* card) = 0;
};

} // namespace quivane
