#pragma once

// One mission's detail and what the player can do with it: accept, abandon, hand in, go to its target, or
// publish it to the guild. It asks for the detail, sets its owner's action button to the mission's state,
// fills the widgets that the owner names, sends the actions and follows their replies up. The quest list,
// the guild missions and the detail pop-up each hold one.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/quest/MissionMessages.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <array>
#include <map>
#include <string_view>

namespace quivane {

class Response;

class MissionDetailDataLisener {
public:
    /// After each reply that the detail has acted on. `response` is the detail reply, for a detail that came;
    /// else null. It is good only during the call.
    virtual void onRecivedDetailData(MessageType type, uint16_t result, const Response* response) = 0;

protected:
    ~MissionDetailDataLisener() = default;
};

/// The components that a detail fills; an empty name is one that the owner does not have.
struct MissionDetailWidgets {
    std::string_view nameLabel;
    std::string_view conditionLabel;
    std::string_view rewardSlot1;
    std::string_view rewardSlot2;
    std::string_view amount2Icon;
    std::string_view amount2Label;
    std::string_view amount1Icon;
    std::string_view amount1Label;
    std::string_view textCanvas; ///< Takes the height of its rich text.
    std::string_view amount4Icon;
    std::string_view amount4Label;
};

class MissionDetail final : public ui::ActionListener, public OpenInstance<MissionDetail, Opens::OnCall> {
public:
    /// The action button's tag.
    enum Action : int { kAccept = 1, kAbandon = 2, kHandIn = 3, kGo = 4, kPublish = 5 };
    /// The action of a reward slot.
    static constexpr intptr_t kRewardAction = 2;
    /// A second amount moves this far when the first is not shown.
    static constexpr float kAmountShift = 16;

    /// `parentNode` takes the item pop-ups of the rewards; both outlive the detail.
    MissionDetail(MissionDetailDataLisener& owner, engine::Node& parentNode);
    ~MissionDetail();
    MissionDetail(const MissionDetail&) = delete;
    MissionDetail& operator=(const MissionDetail&) = delete;

    /// Shows a mission, which the detail copies: sets `button`, which stays disabled until the detail has
    /// come, and asks for the detail unless the guide holds the request back.
    void newRequest(LayoutView::Component* button, const TaskListNotifyMission* mission, bool fromPopUp);
    void sendRequstMsg(int kind);
    /// Abandons the mission of that id, which need not be the one shown.
    void abandon(uint32_t missionId);
    void sendNetMessage();

    void fillDataToDetail(const MissionDetailCom& detail, LayoutView view,
                          const MissionDetailWidgets& widgets);
    /// The same for the guild's missions, which show amounts 1 and 4 where the layout has them.
    void fillLegionDataToDetail(const MissionDetailCom& detail, LayoutView view,
                                const MissionDetailWidgets& widgets);
    /// The daily mission's pop-up: its name and first condition.
    static void initDailyTaskDetail(const MissionDetailCom& detail, LayoutView view);

    /// The copy that is shown, or null before the first mission.
    TaskListNotifyMission* getNotifiMission() const { return mission_.get(); }
    /// The detail that last received its description, or null.
    static MissionDetail* getActiveMissionDetail();
    MessageType detailType() const { return detailType_; }
    bool isAccepted() const { return accepted_; }

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    /// Kept for callers; nothing reads it.
    void setCanBeNext(bool flag) { canBeNext_ = flag; }

private:
    void setButton(LayoutView::Component* button);
    void fillCommon(const MissionDetailCom& detail, LayoutView view, const MissionDetailWidgets& widgets);
    void showAmount(LayoutView view, std::string_view icon, std::string_view label, uint32_t amount) const;
    bool guideLetsDetailGo() const;
    void awaitAction(MessageType reply);
    bool expected(const NetPackage& package);
    void tellOwner(const NetPackage& package, const Response* response);

    void onAccepted(NetPackage& package);
    void onAbandoned(NetPackage& package);
    void onHandedIn(NetPackage& package);
    void onDetail(NetPackage& package);
    void onGuideTag(NetPackage& package);
    void onPublished(NetPackage& package);
    void onListChanged(NetPackage& package);

    MissionDetailDataLisener& owner_;
    engine::Node& parentNode_;
    Replies replies_;
    engine::Ref<TaskListNotifyMission> mission_;
    engine::Ref<LayoutView::Component> actionButton_;
    std::vector<MissionRewardProp> rewards_; ///< Of the detail shown, for the slots' pop-ups.
    /// The replies to the actions that this detail sent, each until it came or the net wait ran out.
    std::map<MessageType, PendingRequest> awaited_;
    std::array<float, 4> layoutPlaces_{}; ///< Of the amounts' icons and labels, as the layout has them.
    bool hasLayoutPlaces_ = false;
    uint32_t abandonedId_ = 0;
    MessageType detailType_ = 0;
    bool accepted_ = false;
    bool requestSent_ = false;
    bool detailAwaited_ = false;
    bool canBeNext_ = false;
};

} // namespace quivane
