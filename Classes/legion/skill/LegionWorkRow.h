#pragma once

// The rows of the guild's skills and manor pages: a skill that the guild researches, one that a member
// studies, or a building of the manor. Each shows its picture, title, highlight and description, the
// requirements coloured by whether they are met, and the button that the server's state names.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/legion/LegionAffairsMessages.h"

#include <span>

namespace quivane {

struct LegionWorkRow {
    enum class Icon { Centred, TopLeft };

    Icon icon;
    /// Shown for state 1, and renamed `touchName`; the page acts on its taps.
    const char* actionButton;
    const char* touchName;
    /// Shown for state 2; its taps do nothing.
    const char* secondButton;
    /// The guild texts before the requirement values, one for each requirement.
    std::span<const int> requirementTexts;

    static const LegionWorkRow kResearch;
    static const LegionWorkRow kStudy;
    static const LegionWorkRow kBuilding;
    /// Of the first row of a page.
    static constexpr int kFirstRowTag = 100;

    /// The picture of a skill or a building.
    static std::string iconPath(uint32_t icon);

    /// Fills a copy of the template "1": its canvas "1" takes the picture, its canvas "2" the texts, and its
    /// action button takes the variant's touch name and the record as its user data, whatever the state.
    void fill(LayoutView row, const _ResSkillInfo& item) const;
    void fill(LayoutView row, const _StuSkillInfo& item) const;

private:
    struct Item {
        uint32_t icon;
        const std::string& title;
        const std::string& highlight;
        const std::string& description;
        uint8_t state;
        bool showsRequirements;
        std::span<const LegionRequirement> requirements;
        /// The record in its page's list, which the action button carries.
        const void* record;
    };
    void fill(LayoutView row, const Item& item) const;
};

} // namespace quivane
