#pragma once

// The VIP gift bags, a row each with its icon, its name and its claim button. It opens over the level page of
// the VIP screen, whose child it is, and tells that page which bag was chosen, so that the page marks the
// gifts of that level.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/reward/vip/VipMessages.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>
#include <optional>

namespace quivane {

class QVVipGiftBag final : public ui::UIComponent,
                           public ui::ActionListener,
                           public OpenInstance<QVVipGiftBag> {
public:
    /// Made on the first call with `create`; the caller adds it to the VIP screen. Null when it is not there.
    static QVVipGiftBag* getInstance(bool create);

    bool init() override;
    /// The panel closes itself through its close button.
    virtual void setClosedEvent() {}
    /// A box's "cancel" calls `setClosedEvent`; its "ok" does nothing.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// Claims bag `index` of the list.
    void buttonGetGift(uint8_t index);

    /// The last list, or null.
    const QVVIPGiftBagResponse* bags() const { return reply_.get(); }
    size_t rowCount() const { return rows_.size(); }

private:
    void onBags(NetPackage& package);
    void onClaimed(NetPackage& package);
    void drawGiftDetails();
    void claim(Layout::Component& button);
    void showDetail(Layout::Component& icon);
    void close();

    Layout layout_;
    Replies replies_;
    std::unique_ptr<QVVIPGiftBagResponse> reply_;
    /// Row i belongs to bag i; the first is the layout's own.
    std::vector<engine::Node*> rows_;
    /// The bags whose claims have not been answered.
    AskedInTurn<int> claimed_;
};

} // namespace quivane
