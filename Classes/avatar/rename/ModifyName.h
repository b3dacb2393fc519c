#pragma once

// The dialog in which the player gives the role a new name with a rename item. The server judges the name;
// a refusal is shown under the field, and the dialog stays open for another try. An accepted name is the
// role's at once, in the login's data, on the hero and on the HUD.

#include "Classes/app/input/CommonInputComponent.h"
#include "Classes/unit/UnitId.h"

#include <deque>

namespace quivane {

class ModifyName : public CommonInputComponent {
public:
    /// In characters: the usual limit, and that of the editions whose script takes more of them.
    static constexpr uint16_t kMaxName = 6;
    static constexpr uint16_t kMaxNameLongScript = 18;

    /// Autoreleased; null without its layout.
    static ModifyName* node(UnitIdRef renamingItem);

    bool init() override;
    void setClosedEvent() override { setClosed(); }

    std::string getTitle() override;
    std::string getDescription() override { return {}; }
    std::string getButtonName() override;
    std::string getPlaceHolder() override;

    /// The item that the next attempt uses up.
    const UnitId& itemId() const { return itemId_; }

private:
    void submit();
    void onRenamed(NetPackage& package);

    struct SentName {
        std::string name;
        uint32_t connection = 0;
    };

    UnitId itemId_;
    /// The names sent and not yet answered, oldest first: each reply answers the oldest of its connection,
    /// and an accepted one does not repeat the name.
    std::deque<SentName> sentNames_;
};

} // namespace quivane
