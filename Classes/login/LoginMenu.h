#pragma once

// The first panel for a player without a saved account, and the only one in the channels that have a login of
// their own: register, log in, play the offline prologue, or read the user agreement.

#include "Classes/app/MenuController.h"
#include "Classes/app/screen/Layout.h"
#include "engine/scene/Layer.h"

namespace quivane {

class LoginMenuLayer : public engine::Layer {
public:
    static LoginMenuLayer* create();

    bool init() override;

    /// On to the account entry.
    void loginInput();
    /// On to the registration.
    void AccountRegistration();

private:
    /// Tells the player when it is not.
    bool isAgreementAccepted() const;
    void showAgreement();

    Layout menu_;
    Layout agreement_;
};

/// The menu as a screen.
class LoginMenu : public MenuController {
public:
    LoginMenu() : layer_(LoginMenuLayer::create()) {}

    engine::Node* getNode() override { return layer_; }
    void setClosedEvent() override {}

private:
    engine::Ref<LoginMenuLayer> layer_;
};

} // namespace quivane
