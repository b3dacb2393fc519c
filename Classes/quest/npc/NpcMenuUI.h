#pragma once

// The NPC menu's panel: the NPC's name, figure and words, and a row for each mission, question topic and
// function that it offers. It hands every touch to the menu.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/RowList.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace quivane {

class Npc;

struct NpcMenuRow {
    enum class Kind { Mission, Topic, Function };

    Kind kind = Kind::Function;
    std::string name;
    int32_t tag = 0;  ///< A mission's or topic's index; a function's text number.
    int8_t icon = -1; ///< Of a function.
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

    struct Content {
        const Npc* npc = nullptr;
        std::string dialogText;
        std::vector<NpcMenuRow> rows;
        WorShipInfo statue;
        std::string statueFunction; ///< The name of the function whose row shows the statue's extra note.
        bool topicList = false;     ///< The NPC's question topics came, if only a list of none.
    };

    /// Autoreleased; null without its layout. `onRow` gets an index into `content.rows`.
    static NpcMenuUI* getNpcMenuUI(Content content, Callback<size_t> onRow, Callback<> onClose);

    /// The tapped component of a function's row, or of the rows "task" and "questiontopic"; null for none.
    Layout::Component* getNpcMenuItem(const std::string& name) const;
    /// The button of a row, by its index into `rows()`; null past the end.
    Layout::Component* rowButton(size_t index) const;
    const std::vector<NpcMenuRow>& rows() const { return content_.rows; }

    /// The panel with its rows, for an NPC with a mission, a function or a topic list.
    bool init(Content content, Callback<size_t> onRow, Callback<> onClose);
    /// The empty panel: the NPC's name, figure and words only.
    bool initNull(Content content, Callback<> onClose);

private:
    void listenToRows(const Callback<size_t>& onRow);
    void showHeading();
    void showStatue();
    void showRows();

    Layout layout_;
    RowList rows_;
    Content content_;
    bool full_ = false; ///< Built by `init`, with rows.
};

} // namespace quivane
