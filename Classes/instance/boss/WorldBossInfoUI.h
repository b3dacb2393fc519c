#pragma once

// The world boss's panel over the map: the ranking that the server sends, one line of text a row, and its
// titled notices. The row views stay between rankings and are filled again in place.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace qv {
class UIScrollView;
}

namespace quivane {

class TextShow;

/// One row of the ranking.
struct _pyInfo {
    std::string name;
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t colour = 0; ///< 0xRRGGBB.

    static _pyInfo read(NetPackage& package);
};

class WorldBossInfoUI : public ui::UIComponent, public OpenInstance<WorldBossInfoUI, Opens::OnCall> {
public:
    static constexpr const char* kLayout = "fengyinzhijian/ui_sjbossi.gui.xml";
    static constexpr int kFirstRowTag = 100;
    static constexpr float kRowGap = 2;

    /// The one panel, made when there is none; null without its layout. The game menu holds it.
    static WorldBossInfoUI* getInstance();
    /// Autoreleased; null without its layout.
    static WorldBossInfoUI* create();

    bool init() override;
    void showInfo();

    const std::vector<_pyInfo>& rows() const { return rows_; }

private:
    void onRanking(NetPackage& package);

    Layout layout_;
    Replies replies_;
    qv::UIScrollView* listView_ = nullptr; ///< Of the layout.
    std::vector<_pyInfo> rows_;
};

} // namespace quivane
