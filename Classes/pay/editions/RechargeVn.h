#pragma once

// The Vietnam edition's screen of in-app products, which the publisher's SDK sells. At most one is open.

#include "Classes/app/screen/Screen.h"

#include <string>

namespace quivane {

class RechargeVn : public Screen {
public:
    /// The open screen, or null.
    static inline RechargeVn* pRechargeVn = nullptr;

    /// Null while one is open, and for a code without a layout.
    static RechargeVn* node();
    static RechargeVn* getInstance() { return pRechargeVn; }
    /// Empty for a code without one.
    static std::string getXML(int channelCode);

    ~RechargeVn() override;
    bool init() override;
    /// "close" ends the screen.
    void setClosedEvent() override;

    static void purchase(const std::string& productId);
    /// The last in-app transaction, kept after the screen has gone.
    static void setTran(const std::string& id) { m_tran = id; }
    static const std::string& getTran() { return m_tran; }
    static void deleteTran();
    /// The order goes through the SDK alone.
    void requstPurchase(const std::string&) {}

private:
    void onTapped(LayoutView::Component& component);

    static inline std::string m_tran;
};

} // namespace quivane
