#pragma once

// The player lists of the plaza's first three tabs: all players (what the searches found), friends and
// followed players, as cards of four to a page and three pages to a window. Paging past the window asks for
// the next one; touching a card opens that player's profile.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/social/plaza/SquareRecords.h"
#include "Classes/social/plaza/photo/PhotoRequest.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/widget/UIScrollCacheList.h"

#include <vector>

namespace quivane {

class SquarePlayerList : public qv::UICompoment,
                         public ui::PageRequest,
                         public ui::PageChanged,
                         public PhotoRequestListener {
public:
    static constexpr int kCardsPerPage = 4;
    static constexpr int kPagesPerWindow = 3;

    static SquarePlayerList* create();
    SquarePlayerList();
    ~SquarePlayerList() override;

    virtual bool init();

    /// What the searches found has no window past the first.
    void requestPage(int /*linesPerPage*/, int /*bufferPages*/, int /*startPage*/) override {}
    void onPageChanged(ui::UIScrollCacheList* list) override;
    void onRequestResult(PhotoRequestPack pack) override;

    const std::vector<SquareCardData>& cards() const { return cards_; }
    int pageIndex() const { return list_ ? list_->getPageIndex() : 0; }
    /// The first page of the window the list holds.
    int windowStart() const { return list_ ? list_->getStartPage() : 0; }

protected:
    /// 0 for the list that only shows what the searches bring.
    virtual uint8_t kind() const { return 0; }

    void askForWindow(uint32_t startPage, bool wait);

    Layout layout_;
    Replies replies_;

private:
    void onWindow(NetPackage& package);
    void onFlowers(NetPackage& package);
    void initListData(int pageTotal, int startPage, int count);
    /// Draws the item of the window's place `index` with that card; without one the item is hidden.
    void updateListItem(int index, const SquareCardData* card);
    void updatePageButton();
    void turn(bool forward);
    void openProfile(Layout::Component& frame);

    ui::UIScrollCacheList* list_ = nullptr;
    uint8_t listKind_ = 0;
    std::vector<SquareCardData> cards_;
};

class SquarePlayerListFriend : public SquarePlayerList {
public:
    static SquarePlayerListFriend* create();

    void requestPage(int linesPerPage, int bufferPages, int startPage) override;

protected:
    uint8_t kind() const override { return SquareCardWindow::kFriends; }
};

/// Also reloads its window when the player follows or stops following someone.
class SquarePlayerListConcern : public SquarePlayerList {
public:
    static SquarePlayerListConcern* create();
    bool init() override;

    void requestPage(int linesPerPage, int bufferPages, int startPage) override;

protected:
    uint8_t kind() const override { return SquareCardWindow::kConcern; }
};

} // namespace quivane
