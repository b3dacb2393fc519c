#pragma once

// The chat's pick list: the bag, or the pet cards, from which the player links an item or a pet into the
// line being written. The item's or the pet's detail pop-up, opened from the list, hands the choice back.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/unit/UnitId.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quivane {

class ChatSelectPetUI;
class RoleBag;

class SelectItem : public Screen, public OpenInstance<SelectItem, Opens::OnCall> {
public:
    enum Tab : int8_t { kNoTab = -1, kBagTab = 0, kPetTab = 1 };

    /// Autoreleased; null without its layout. The bag's pop-ups open on `manage`.
    static SelectItem* node(MenuManage* manage);
    /// Null while none is open.
    static SelectItem* getInstance();

    /// Both go into the open chat window's input and close this list. The name is markup, as the detail
    /// pop-up shows it; the colour is 0xRRGGBB.
    void addItem(UnitIdRef itemId, const std::string& name, int color, uint8_t itemFlag);
    void addPet(uint64_t petId, const std::string& name, int color);

    using Screen::init;
    bool init(MenuManage* manage);

    void setUIType(int type);
    int8_t tab() const { return tab_; }
    ChatSelectPetUI* petView() const { return petView_; }
    RoleBag* bagView() const { return bagView_; }

private:
    void onPetCards(NetPackage& package);
    void showPets();
    void showBag();

    std::weak_ptr<MenuManage> manage_; ///< The chain that the bag opens details on; it may go first.
    int8_t tab_ = kNoTab;
    PendingRequest waitingForPets_;
    RoleBag* bagView_ = nullptr;         ///< A child while shown.
    ChatSelectPetUI* petView_ = nullptr; ///< A child while shown.
};

} // namespace quivane
