/*
 * Builds one row for each challenge mission in the user data and shows the details of the selected
 * one. A row's toggle carries the mission's position as its tag; a tap leads from there through
 * onRowTapped to selectedMission, which looks the mission up anew. A second, plain screen shows
 * the same layout without filling it.
 */
#include "Classes/instance/challenge/ChallengeGoalofUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/instance/dungeon/gift/UCRewardSlot.h"
#include "Classes/net/NetPackage.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <array>

namespace quivane {
namespace {

constexpr char kLayout[] = "fuben/ui_tiaozhan.gui.xml";
constexpr char kList[] = "libiao";
constexpr char kRowTemplate[] = "1";
constexpr char kRowToggle[] = "1";
constexpr char kRowName[] = "2";
constexpr char kSlotAction[] = "cItemDetail";
// The order matters: entry n shows values[n] of the mission, and likewise each reward slot below
// takes the reward of its own position.
constexpr std::array<const char*, 4> kFigures{"jl5", "jl6", "jl51", "jl61"};
constexpr std::array<const char*, 4> kRewardSlots{"jl2", "jl1", "jl11", "jl21"};
constexpr TextId kDone{TextFile::TaskList, 57};

} // namespace

ChallengeGoalofUI* ChallengeGoalofUI::create() {
    return engine::create<ChallengeGoalofUI>();
}

bool ChallengeGoalofUI::init() {
    // Without its layout the screen could be neither seen nor closed: it is not made, and nothing opens.
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    // "close" has its own handler; any toggle button selects the mission of its tag.
    layout_.onOtherTap({this, &ChallengeGoalofUI::onRowTapped});
    initDetail(0);
    return true;
}

void ChallengeGoalofUI::initDetail(size_t selected) {
    Layout::Component* first = layout_.get(kRowTemplate);
    qv::UIScrollView* view = layout_.scrollView(kList);
    // Without the template row or the list the screen still opens, but with no rows filled and
    // nothing selected.
    if (!first || !view)
        return;
    view->setEnableScrollX(false);
    const float x = first->getPositionX();
    const float height = first->getContentSize().height;
    const auto& missions = userData().challengeMissions;
    rows_.clear();
    for (size_t index = 0; index < missions.size(); ++index) {
        engine::Node* row = first;
        // The template itself serves as the first row, and only later missions get copies. With no
        // missions its visibility stays as the layout set it.
        if (index == 0) {
            first->setVisible(true);
        } else {
            row = layout_.copy(kRowTemplate, int(index));
            if (!row)
                break;
            // Rows stack by the template's height: at 40 high, the row of index 2 sits at 80.
            row->setPosition(x, float(index) * height);
            view->addComponent(row);
        }
        rows_.emplace_back(row);
        const _ChallengeMission& mission = missions[index];
        // Names are looked up within this row, since every copy has parts of the same names.
        const LayoutView parts(row);
        parts.setText(kRowName, mission.state == 1 ? mission.name + text(kDone) : mission.name);
        if (auto* toggle = parts.get<ui::UEPToggleButton>(kRowToggle)) {
            // The tag is the position in the mission list, which onRowTapped passes on to
            // selectedMission.
            toggle->setTag(int(index));
            if (index == selected) {
                selectedMission(selected);
                currentToggle = toggle;
                toggle->setSelectedTouchInvalid(true);
                toggle->setSelected(true);
            }
        }
    }
    view->resetBounds();
}

void ChallengeGoalofUI::onRowTapped(Layout::Component& component) {
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(&component);
    if (!toggle)
        return;
    // Only another row's toggle is switched off; tapping the selected row again leaves it selected
    // and refreshes its details.
    if (currentToggle && currentToggle != toggle)
        currentToggle->setSelected(false);
    currentToggle = toggle;
    toggle->setSelectedTouchInvalid(true);
    toggle->setSelected(true);
    selectedMission(size_t(toggle->getTag()));
}

void ChallengeGoalofUI::selectedMission(size_t index) {
    const auto& missions = userData().challengeMissions;
    // The list is read afresh on each call and may be shorter than when the rows were made. A
    // negative tag, converted to size_t, becomes huge and is turned away here too.
    if (index >= missions.size())
        return;
    selected_ = int(index);
    const _ChallengeMission& mission = missions[index];
    for (size_t figure = 0; figure < kFigures.size(); ++figure)
        layout_.setNumber(kFigures[figure], mission.values[figure]);
    // The mark shows for any state but 0, while a row's name takes the done text only at state 1.
    layout_.setVisible("tzcg", mission.state != 0);
    layout_.setText("miaoshu", mission.description);
    // Canvases that this mission leaves unfilled are emptied: they would show the rewards of another.
    for (size_t slot = 0; slot < kRewardSlots.size(); ++slot) {
        if (slot < mission.rewards.size())
            showRewardSlot(layout_.get(kRewardSlots[slot]), mission.rewards[slot], *this, kSlotAction);
        else
            layout_.clear(kRewardSlots[slot]);
    }
}

void ChallengeGoalofUI::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    // Reward slots are set up with this screen as listener and this action name; events of other
    // names are ignored.
    if (event && event->name() == kSlotAction)
        openRewardDetail(*event);
}

// The share screen

ChallengeShareofUI* ChallengeShareofUI::create() {
    return engine::create<ChallengeShareofUI>();
}

bool ChallengeShareofUI::init() {
    // Shown as the file has it, with no listener and no stack of its own.
    surface_ = ui::UEEditDecode::getInstance()->createFromFile(kLayout);
    // Checked before addChild, so a layout that fails to load makes creation fail instead of
    // adding a null child.
    if (!surface_)
        return false;
    addChild(surface_.get());
    return true;
}

void ChallengeShareofUI::onTouchFromUEComp(const std::string& name, qv::UICompoment*) {
    if (name == "close")
        setClosedEvent();
}

void ChallengeShareofUI::onReceived(NetPackage& package) {
    static_cast<void>(package.getType());
}

} // namespace quivane
