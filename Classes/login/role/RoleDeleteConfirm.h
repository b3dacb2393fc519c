#pragma once

// The pop-up in which the player types a role's name to have it deleted. It is made once, and then only
// shown and hidden.

#include "Classes/app/input/CommonInputComponent.h"

namespace quivane {

class RoleDeleteConfirm : public CommonInputComponent {
public:
    /// Null without its layout.
    static RoleDeleteConfirm* node();

    bool init() override;

    const std::string& getDelName() const { return delName_; }
    void setDelName(std::string name) { delName_ = std::move(name); }
    void setDelRoleId(uint32_t id) { delRoleId_ = id; }
    /// Asks for the name that has been set.
    void initDescription();

    std::string getTitle() override;
    std::string getDescription() override { return {}; }
    std::string getButtonName() override;
    std::string getPlaceHolder() override;
    void setClosedEvent() override { setVisible(false); }

private:
    void submit();
    void onDeleted(NetPackage& package);

    std::string delName_;
    uint32_t delRoleId_ = 0;
};

} // namespace quivane
