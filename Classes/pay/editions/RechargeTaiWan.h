#pragma once

// The recharge screen of the Taiwan publisher's editions: a list of products, each of which the publisher's
// SDK sells for the chosen game server. The result comes back through the SDK's payment callback.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <string>

namespace quivane {

struct Sdk_tw;

class RechargeTaiWan : public Screen, public ui::ActionListener {
public:
    /// The screen built last, or null once a screen has gone.
    static RechargeTaiWan* pRechargeTW;

    /// Null for a build whose edition has no such screen.
    static RechargeTaiWan* node();
    static RechargeTaiWan* getInstance() { return pRechargeTW; }

    /// Takes the publisher's adapter, which goes with the screen.
    RechargeTaiWan();
    ~RechargeTaiWan() override;
    /// Empty for a code, or a recharge label, without one.
    static std::string getXML(int channelCode);
    /// How a payment names the game server: "{partersid7partersid}".
    static std::string getPID(int serverId);

    bool init() override;
    /// "close" ends the screen.
    void setClosedEvent() override;

    /// An "ok" from an action pays for the product last chosen.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void sendRecharge();
    void RechargeRequest(const std::string& request);
    const std::string& productId() const { return productId_; }

private:
    void onTapped(LayoutView::Component& component);

    Sdk_tw* sdk_;
    std::string productId_;
};

} // namespace quivane
