#pragma once

// The guild's log: what happened in the guild, one entry a row, each a plain text at the left and a rich
// one at the right, as the server sends them. It asks once when it opens.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

struct LegionLogInfo {
    std::string left;
    std::string right;

    static LegionLogInfo read(NetPackage& package);
};

class LegionLog : public Screen {
public:
    static constexpr const char* kLayout = "juntuan/ui_rizhi.gui.xml";
    /// The colour of the right-hand texts, as markup writes it.
    static constexpr const char* kRightColor = "FECCCCCC";

    /// Null when the layout is missing.
    static LegionLog* create();

    bool init() override;

    const std::vector<LegionLogInfo>& entries() const { return entries_; }
    /// The markup of an entry's right-hand text; what the server wrote is shown as it is.
    static std::string rightMarkup(const std::string& text);
    /// Rows for the entries that have none, from the top.
    void showLogList();
    /// One row: a copy of the template tagged `tag`, at (0, y), showing the entry. Not yet in the list; null
    /// without the template or an entry.
    Layout::Component* createLogItem(int tag, float y, LegionLogInfo* entry);

private:
    void onLog(NetPackage& package);

    std::vector<LegionLogInfo> entries_;
    RowList rows_;
};

} // namespace quivane
