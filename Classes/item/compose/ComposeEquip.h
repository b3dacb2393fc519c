#pragma once

// The choice of the piece of equipment that a compose consumes, when the player holds more than one that
// would do. It stands on the equipment's detail pop-up, whose compose record it shows as a row of slots. A
// touched piece opens its own detail pop-up; confirmed there, it first offers to take out gems for a fee, or
// warns of the gems that will be lost, and then the pop-up beneath sends the compose.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

struct COMPOSE_MATERIAL;
struct MATERIAL_ENTRY;

class ComposeEquip final : public Screen {
public:
    static ComposeEquip* node();

    bool init();

    /// The record is the father pop-up's, which outlives this dialog.
    void updateList(const COMPOSE_MATERIAL* record);
    /// Through the father pop-up, which must be an `ItemDetail`; then the dialog closes.
    void doComposeEquip(int index);
    void checkGem();
    void goBack(int uiType, int flag) override;

    int getSelected() const { return selected_; }

private:
    void pick(size_t index);
    const MATERIAL_ENTRY* candidate(int index) const;
    void removeGems();

    const COMPOSE_MATERIAL* materials_ = nullptr;
    RowList cells_;
    int selected_ = 0;
};

} // namespace quivane
