#pragma once

// Before a dungeon starts: the choice between its normal pattern and its challenge pattern, the targets of
// each with their rewards, and a friend's name from the server. The start buttons hand the choice to the
// dungeon screen. The pattern shown last is kept per dungeon until the next login.

#include "Classes/app/UserRecords.h"
#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <array>
#include <map>
#include <vector>

namespace quivane {

enum _kPattern : uint8_t { kNormalPattern = 0, kChallengePattern = 1 };
/// Which button of the dungeon screen opened the setting.
enum _kFatherType : uint8_t { kFromTeamWait = 0, kFromQuickStart = 1 };

/// A target of a pattern.
struct _milesSone {
    uint32_t id = 0; ///< Also names its two pictures.
    std::string description;
    bool achieved = false;
    std::vector<_UCRewardItem> rewards;

    static _milesSone read(NetPackage& package);
};

class UndercityUI;

} // namespace quivane

namespace ui {
class UEPToggleButton;
}

namespace quivane {

class UnderCitySetting : public Screen, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "fuben/ui_fubensheding.gui.xml";
    static constexpr const char* kRewardAction = "ShareItemDetail";
    static constexpr size_t kChallengeTargets = 3;

    /// Asks the server for the dungeon's targets and stays hidden until they come. Null when the layout is
    /// missing.
    static UnderCitySetting* create(uint32_t cityId, uint8_t fatherType);
    UnderCitySetting(uint32_t cityId, uint8_t fatherType) : cityId_(cityId), fatherType_(fatherType) {}
    bool init() override;

    /// The dungeon screen, which the start buttons report to.
    void setUndercityUI(UndercityUI* undercityUI);
    /// Forgets the pattern of every dungeon.
    static void clearSelcted() { ucSelcted.clear(); }

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    uint8_t pattern() const { return pattern_; }
    /// The pattern last shown for each dungeon.
    static std::map<uint32_t, _kPattern> ucSelcted;

private:
    void onSetting(NetPackage& package);
    void updatePatternButton(uint8_t pattern);
    void updateRightInfo(uint8_t pattern);
    void showInfo(uint8_t pattern);
    void showAimInfo(size_t index);
    void updateChallengeButton(size_t index);
    void putRewardSlot(const std::string& canvas, const _UCRewardItem& reward);
    void showTargetPictures(const std::string& button, uint32_t targetId);
    void askForChallenge();
    void quickStart();
    void teamWait();

    // Toggles of the screen's own layout.
    ui::UEPToggleButton* normalButton = nullptr;
    ui::UEPToggleButton* challengeButton = nullptr;
    std::array<ui::UEPToggleButton*, kChallengeTargets> targetButtons{};
    engine::Ref<UndercityUI> undercityUI_;
    std::vector<_milesSone> normalTargets;
    std::vector<_milesSone> challengeTargets;
    uint32_t challengeId_ = 0;
    uint32_t cityId_ = 0;
    uint8_t fatherType_ = kFromTeamWait;
    uint8_t pattern_ = kNormalPattern;
    /// The target button of the challenge target shown; the count of buttons while none is.
    size_t shownTarget_ = kChallengeTargets;
};

} // namespace quivane
