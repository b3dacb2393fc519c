#pragma once

// The challenge tab of the HUD's side panel: a row for each of the current challenge missions, with its name,
// green and marked once done, and its text. A tap on a row opens the challenge goals. It sends nothing; the
// side panel keeps it as its child, and every push of the list rebuilds its rows.

#include "Classes/app/UserRecords.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/hud/SidePanelList.h"
#include "engine/base/Ref.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIStage.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>

namespace qv {
class UIScrollView;
}

namespace quivane {

class ChallengeShow : public qv::UIStage, public ui::ActionListener, public OpenInstance<ChallengeShow> {
public:
    /// The data of an action that acts as a tap on the mission that its component carries.
    static constexpr intptr_t kMissionAction = 99;

    /// Autoreleased, and the current display from now on.
    static ChallengeShow* create();
    /// The current display, or null.
    static ChallengeShow* getInstance();

    bool init() override;
    /// Lays the rows out from the player's missions, after taking out the old ones when `rebuild` is set.
    virtual void listUpdate(bool rebuild);
    void clickEvent(const _ChallengeMission* mission);
    /// A component whose user data is one of the player's missions, with `kMissionAction`.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void setTaskInLookAt(engine::Node* row);
    void openUI(int) {}
    /// What the display draws into: the part of the screen that the interface uses.
    const qv::Rectangle2D& clipArea() const { return clip_; }

    /// The row picture: every row has its size and shows it while pressed. Null when it did not load.
    qv::IImage* getSelectImg() const { return picture_.get(); }
    qv::UIScrollView* rowList() const { return rows_.list; }

private:
    std::unique_ptr<qv::IImage> picture_;
    SidePanelList rows_;
};

/// One mission's row. Its tag is the mission's number.
class ChallengeMissionNode : public qv::UICompoment {
public:
    /// `mission` is a record of the player's list, which each push replaces along with the rows.
    /// The row takes the picture's size; without a picture, the size that two lines of its texts take.
    ChallengeMissionNode(qv::IImage* picture, const _ChallengeMission* mission, int kind);

    void fillData(const _ChallengeMission* mission);
    const _ChallengeMission* mission() const { return mission_; }
    bool isPressed() const { return pressed_; }
    int kind() const { return kind_; }

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    /// The list took the touch over, to scroll.
    void onNodeTouchForceCancel() override;
    /// While pressed, the picture over the whole row.
    void render(qv::Graphics2D* g) override;

private:
    bool contains(const qv::TouchEvent& event) const;

    bool pressed_ = false;
    std::unique_ptr<qv::UILayerRect> highlight_; ///< Lent the picture, which the display keeps.
    const _ChallengeMission* mission_;
    int kind_;
};

} // namespace quivane
