#pragma once

// The transformation's sync items: a list of them, each with its picture, name, description, level or state,
// and what its next study or level costs beside the money and experience that the player has. A button
// studies an item the first time and raises its level afterwards; each success plays an effect and reloads
// the list.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "quivanelab/g2d/Color.h"

#include <memory>

namespace qv_uiedit {
class UELabel;
}

namespace quivane {

class AvatarSyncResponse;
struct _SyncItem;

class AvatarSync final : public Screen {
public:
    static constexpr char kLayout[] = "huashen/ui_hs_tongbu.gui.xml";
    static constexpr char kPicture[] = "ui_edit/res/big_picture/huashen/%d.png";
    static constexpr char kLevelUpEffect[] = "uieffect/chongwu/lvup1.zip/output/leup.xml";
    static constexpr char kLevelUpSprite[] = "lvup";
    static constexpr float kLevelUpFrameSeconds = 0.035f;
    /// The buttons of a row that raise a studied item and study a new one, named so in place of the layout's
    /// "7" and "11"; "disUpdate" and "disStudy", the layout's "8" and "12", stay hidden.
    static constexpr char kRaise[] = "updateItem";
    static constexpr char kStudy[] = "studyItem";
    /// Of the first row; the others follow in order.
    static constexpr int kFirstRowTag = 100;
    static constexpr TextId kNotStudied{TextFile::UtilExt, 249};

    /// Autoreleased; null without its layout. Asks for the list at once.
    static AvatarSync* create();

    AvatarSync();
    ~AvatarSync() override;
    bool init() override;
    void setClosedEvent() override { setClosed(); }

    void reqAvatarSyncList();
    void reqUpdateItem(int id);

    const Layout& layout() const { return layout_; }
    const RowList& rows() const { return rows_; }
    /// Null until the first good list.
    const AvatarSyncResponse* syncReply() const { return syncReply_.get(); }
    /// The player's money and experience, as the last list gave them.
    const qv_uiedit::UELabel* moneyLabel() const { return moneyLabel_; }
    const qv_uiedit::UELabel* expLabel() const { return expLabel_; }

private:
    void onList(NetPackage& package);
    void onUpdated(NetPackage& package);
    void showSyncList();
    /// The row of number `number` (its tag), filled from `item` and not added yet.
    engine::Node* createSyncItem(int number, const _SyncItem* item);
    void update(size_t row);

    std::unique_ptr<AvatarSyncResponse> syncReply_;
    RowList rows_;
    /// What the template's money and experience costs are coloured in the layout: the first item is the
    /// template itself, and a cost that the player can meet goes back to it.
    qv::Color moneyCostColor_;
    qv::Color expCostColor_;
    /// The page's "3" and "4", the money and the experience that the player has: held from the start, as
    /// each item has labels of the same names.
    qv_uiedit::UELabel* moneyLabel_ = nullptr;
    qv_uiedit::UELabel* expLabel_ = nullptr;
};

} // namespace quivane
