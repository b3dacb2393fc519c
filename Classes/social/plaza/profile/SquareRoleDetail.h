#pragma once

// What the plaza's two profile screens share: a player's card, the album as pages of photos and the
// messages kept with the profile, and the drawing of each.

#include "Classes/app/screen/Screen.h"
#include "Classes/social/plaza/SquareRecords.h"
#include "Classes/social/plaza/photo/PhotoRequest.h"
#include "quivanelab/uiedit/widget/UIScrollCacheList.h"

namespace quivane {

class SquareRoleDetail : public Screen, public ui::PageChanged, public PhotoRequestListener {
public:
    ~SquareRoleDetail() override;

    const SquarePlayerInfo& info() const { return info_; }
    int photoPage() const { return list_ ? list_->getPageIndex() : 0; }

    void onPageChanged(ui::UIScrollCacheList* list) override;
    void onRequestResult(PhotoRequestPack pack) override;
    virtual void updateBaseInfo();
    virtual void updatePhoto();
    virtual void updateMessage();
    virtual void updatePageButton();

protected:
    /// Loads the layout and starts listening; the screens then ask for the profile.
    bool openProfile(const std::string& layout, Presentation presentation);
    void askForProfile(uint32_t id);
    void askToRegister();

    SquarePlayerInfo info_;

private:
    void resetUI();
    void showPhoto(engine::Node* page);
    void turn(bool forward);
    void onProfile(NetPackage& package);
    void onFlowers(NetPackage& package);

    ui::UIScrollCacheList* list_ = nullptr;
};

} // namespace quivane
