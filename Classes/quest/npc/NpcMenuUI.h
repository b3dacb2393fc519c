#pragma once

// The NPC menu's panel: the NPC's name, figure and words, and a row for each mission, question topic and
// function that it offers. It hands every touch to the menu.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/RowList.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace quivane {

class Npc;
class NpcMissionList;

/// A topic that an NPC asks questions about.
struct QuestionTopic {
    uint32_t id = 0;
    std::string text;
};

/// What a statue NPC shows in place of words.
struct WorShipInfo {
    bool received = false;
    uint32_t first = 0;
    uint8_t second = 0;
    uint32_t third = 0;
    uint32_t fourth = 0;
};

class NpcMenuUI : public ui::UIContainer {
public:
    static constexpr int kTag = 8210;

    /// Autoreleased; null without its layout. Every tap on the panel, on its close button too, goes to
    /// `forwardTo` as it came: a mission's row is named "task" and a topic's "questiontopic", each tagged
    /// with its place among its kind, and a function's row is named by the function. `topics` is null when no
    /// list of topics came; a list of none still gets the panel with rows.
    static NpcMenuUI* getNpcMenuUI(const Npc* npc, const std::string& dialogText,
                                   const std::vector<std::string>& entryNames,
                                   const std::vector<int8_t>& entryIcons, const NpcMissionList* missions,
                                   const std::vector<QuestionTopic>* topics, Layout::TapHandler forwardTo,
                                   const WorShipInfo& statue);

    /// The tapped component of a function's row, or of the rows "task" and "questiontopic"; null for none.
    Layout::Component* getNpcMenuItem(const std::string& name) const;
    /// The button of a row, by its place in the list; null past the end.
    Layout::Component* rowButton(size_t index) const;
    size_t rowCount() const { return buttonNames_.size(); }

    /// The panel with its rows: the missions, then the topics, then the functions.
    bool init(const Npc* npc, const std::string& dialogText, const std::vector<std::string>& entryNames,
              const std::vector<int8_t>& entryIcons, const NpcMissionList* missions,
              const std::vector<QuestionTopic>* topics, Layout::TapHandler forwardTo,
              const WorShipInfo& statue);
    /// The empty panel: the NPC's name, figure and words only.
    bool initNull(const Npc* npc, const std::string& dialogText, Layout::TapHandler forwardTo);

private:
    bool open(const Npc* npc, const char* file, Layout::TapHandler forwardTo);
    void showHeading(const std::string& dialogText, bool withRows);
    void showStatue(const WorShipInfo& statue);
    void showRows(const std::vector<std::string>& entryNames, const std::vector<int8_t>& entryIcons,
                  const NpcMissionList* missions, const std::vector<QuestionTopic>* topics);
    LayoutView addRow(const std::string& button, int32_t tag);

    Layout layout_;
    RowList rows_;
    const Npc* npc_ = nullptr;
    std::vector<std::string> buttonNames_; ///< Of each row, in order.
};

} // namespace quivane
