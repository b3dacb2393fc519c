#pragma once

// One page of the activity rankings: the rows of a list, the player's own in orange, and a button that
// brings the player's row into the middle of the view. A page is built once from its reply and keeps none
// of it; its frame shows and hides it.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

class ActiveRankInfoResponse;

class RankDescInfo : public Screen {
public:
    /// Autoreleased; null without the page's layout. `page` is 1 to 5; the reply is read only while the page
    /// is built.
    static RankDescInfo* node(int page, const ActiveRankInfoResponse* reply);

    RankDescInfo(int page, const ActiveRankInfoResponse* reply);

    bool init() override;
    /// The frame shows and hides its pages, and they go with it.
    void setClosedEvent() override {}

    int page() const { return page_; }
    size_t rowCount() const { return rows_.size(); }
    /// Null when the player is not on the list.
    engine::Node* ownRow() const { return ownRow_.get(); }

private:
    void showRank(const ActiveRankInfoResponse& reply);
    void lookAtOwnRow();

    int page_ = 0;
    const ActiveRankInfoResponse* reply_ = nullptr;
    RowList rows_;
    engine::Ref<engine::Node> ownRow_;
};

} // namespace quivane
