#pragma once

// The first panel for a player without a saved account, and the only one in the channels that have a login of
// their own: register, log in, play the offline prologue, or read the user agreement.

#include "Classes/app/MenuController.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/login/LoginScenery.h"
#include "engine/scene/Layer.h"

namespace quivane {

class LoginMenuLayer : public engine::Layer, public LogoListener {
public:
    static LoginMenuLayer* create();

    bool init() override;
    /// The menu has nothing to do in a frame.
    void update(float) override {}

    // `sender` is not used; callers pass null.

    /// On to the account entry.
    void loginInput(engine::Object* sender);
    /// On to the registration, which is made on the first way there.
    void AccountRegistration(engine::Object* sender);
    void CreateAccountRegistration();
    void CreateAccountRegistration_tw();

    void CreateLogo();
    void logoRandomStart(engine::Node* logo) override;
    void logoRandomEnd(engine::Node* logo) override;
    /// Null where the edition shows no logo.
    ui::SimpleAnimat* logoLoop() const { return logo_.loop(); }
    ui::SimpleAnimat* logoRandom() const { return logo_.flourish(); }
    /// The menu's layout; null when it could not be read.
    ui::UESurfaceNode* menuSurface() const { return menu_.surface(); }
    /// The user agreement, null until it is first asked for.
    ui::UESurfaceNode* agreementSurface() const { return agreement_.surface(); }

private:
    /// Tells the player when it is not.
    bool isAgreementAccepted() const;
    void showAgreement();
    /// Its "close" button exists only while it does.
    void hideAgreement();

    Layout menu_;
    Layout agreement_;
    LoginLogo logo_;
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
