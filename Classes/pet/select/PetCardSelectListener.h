#pragma once

// What a screen that opens the card picker offers it: the card it works on, the material cards it holds, and
// whether it goes when the picker goes.

#include <vector>

namespace quivane {

class PetCardInfoBase;

class PetCardSelectListener {
public:
    virtual ~PetCardSelectListener() = default;

    /// The card is the picker's; the listener copies what it keeps.
    virtual void setMasterPetCard(PetCardInfoBase* card) = 0;
    virtual void setSupplementPetCard(const std::vector<PetCardInfoBase*>& cards) = 0;
    /// Null while it has none.
    virtual PetCardInfoBase* getMasterPetCard() = 0;
    virtual std::vector<PetCardInfoBase*> getSupplementPetCard() = 0;
    /// Asked as the picker closes: true has the listener close too.
    virtual bool IsWillClose() = 0;
    virtual void closeUI() = 0;
};

} // namespace quivane
