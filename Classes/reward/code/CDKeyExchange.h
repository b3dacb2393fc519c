#pragma once

// The gift-code page of the reward hub: the player types a code and sends it, and the server's answer,
// whether it granted something or not, shows under the field as the server words it.

#include "Classes/app/input/CommonInputComponent.h"

namespace quivane {

class CDKeyExchange : public CommonInputComponent {
public:
    /// The page, autoreleased; null when its layout is missing.
    static CDKeyExchange* node();
    CDKeyExchange();

    bool init() override;
    std::string getTitle() override;
    std::string getDescription() override;
    std::string getButtonName() override;
    std::string getPlaceHolder() override;

private:
    void exchange();
    void onReceived(NetPackage& package) override;
};

} // namespace quivane
