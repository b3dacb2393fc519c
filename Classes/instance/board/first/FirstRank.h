#pragma once

// The race-to-first activity: a page for each group of steps, turned sideways or by its buttons, each step
// with its two texts and a figure of whoever reached it first. A reward button asks for that step's
// rewards and shows them in `FirstRankAward`.

#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/instance/board/first/FirstRankMessages.h"

#include <memory>
#include <utility>

namespace quivane {

class FirstRank : public Screen {
public:
    /// Autoreleased; null without its layout. It asks for the groups itself.
    static FirstRank* node();

    bool init() override;
    /// "close" ends the screen.
    void setClosedEvent() override;

    /// 0-based; -1 while the view has no pages.
    int16_t currentPage() const { return page_; }
    /// Null until the groups have come.
    const FirstRankInfoResponse* info() const { return info_.get(); }

    /// The look of the figure of step j (from 0) of a group: nation, gender and profession.
    struct Look {
        uint8_t nation;
        uint8_t gender;
        uint8_t profession;
    };
    static Look lookOfStep(size_t step);

    /// Marks the page that the view of the pages shows; the view calls it when it comes to rest.
    virtual void updatePage(engine::Node* view);

private:
    void onInfo(NetPackage& package);
    void onAward(NetPackage& package);
    void createUI();
    void turnTo(LayoutView::Component& button);
    void askForReward(LayoutView::Component& button);

    std::unique_ptr<FirstRankInfoResponse> info_;
    int16_t page_ = 0;
    /// From a reward request until its answer, or until the wait for it has run out.
    PendingRequest awardAsked_;
};

/// The rewards of one step over the race-to-first screen. A tap on one shows its detail.
class FirstRankAward : public Screen {
public:
    /// Autoreleased; null without its layout. It keeps its own copy of the rewards.
    static FirstRankAward* node(FirstRankAwardInfoResponse info);

    explicit FirstRankAward(FirstRankAwardInfoResponse info) : info_(std::move(info)) {}
    bool init() override;
    /// "close" ends the pop-up.
    void setClosedEvent() override;

private:
    void createUI();
    void showDetail(LayoutView::Component& canvas);

    FirstRankAwardInfoResponse info_;
};

} // namespace quivane
