#pragma once

// The recharge screen of the Taiwan publisher's editions: a list of products, each of which the publisher's
// SDK sells for the chosen game server. The result comes back through the SDK's payment callback.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <string>

namespace quivane {

class RechargeTaiWan : public Screen,
                       public ui::ActionListener,
                       public OpenInstance<RechargeTaiWan, Opens::OnCall> {
public:
    /// Null for a build whose edition has no such screen.
    static RechargeTaiWan* node();
    /// The open screen, or null. `OpenInstance` keeps it, in place of a static `pRechargeTW` of the class's
    /// own: the last screen built, cleared when it goes.
    static RechargeTaiWan* getInstance() { return openInstance(); }
    /// Empty for a code, or a recharge label, without one.
    static std::string getXML(int channelCode);
    /// How a payment names the game server: "{partersid7partersid}".
    static std::string getPID(int serverId);

    bool init() override;

    /// An "ok" from an action pays for the product last chosen.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void sendRecharge();
    void RechargeRequest(const std::string& request);
    const std::string& productId() const { return productId_; }

private:
    void onTapped(LayoutView::Component& component);

    std::string productId_;
};

} // namespace quivane
