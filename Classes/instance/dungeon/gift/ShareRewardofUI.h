#pragma once

// The dungeon gifts that the player may share with friends: each package's name, text and reward items, and
// one button that shares them all. It stays hidden until the server's list has come.

#include "Classes/app/UserRecords.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <vector>

namespace quivane {

/// Body: string name, string text, u8 k, then k reward entries.
struct _ShareItemPackage {
    static _ShareItemPackage read(NetPackage& package);

    std::string name;
    std::string text;
    std::vector<_UCRewardItem> rewards;
};

class ShareRewardofUI : public Screen, public ui::ActionListener {
public:
    /// Null without its layout.
    static ShareRewardofUI* create();

    ShareRewardofUI();

    bool init() override;
    void itemAction(ui::UIComponent* component, ui::ActionEvent* event) override;

    const std::vector<_ShareItemPackage>& packages() const { return packages_; }
    /// The row of a package; an empty view past the last.
    LayoutView row(size_t index) const { return rows_.row(index); }
    size_t rowCount() const { return rows_.size(); }

private:
    void onList(NetPackage& package);
    void showItemList();
    void careteShareItemPackage(LayoutView row, const _ShareItemPackage& package);
    void share();

    std::vector<_ShareItemPackage> packages_;
    RowList rows_;
};

} // namespace quivane
