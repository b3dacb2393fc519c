#pragma once

// The prizes of a multiple wish at the wishing well, revealed one after another with a short fade and a
// sound, each named in the colour of its quality. Once all are shown a prize opens its item detail, and the
// panel closes back to the well. It is a child of the well, not a screen of the stack.

#include "Classes/app/screen/Screen.h"
#include "Classes/card/wish/BlessItemInfo.h"

#include <vector>

namespace quivane {

class WishTen final : public Screen {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan4.gui.xml";
    /// The name that a prize's canvas takes once it is filled.
    static constexpr char kFilledName[] = "icon";
    static constexpr int kItemTag = 1001;
    static constexpr float kFirstWait = 0.2f;
    static constexpr float kFadeIn = 0.2f;

    static WishTen* create(const std::vector<BlessItemInfo>& results);

    explicit WishTen(std::vector<BlessItemInfo> results) : results_(std::move(results)) {}

    bool init() override;
    void setClosedEvent() override;

    int revealed() const { return revealed_; }
    bool allRevealed() const { return size_t(revealed_) >= results_.size(); }
    const Layout& layout() const { return layout_; }

private:
    void CreateUI();
    void CreateUIDone();
    void createAIcon();
    void createAIconDone();
    void touch(Layout::Component& component);

    std::vector<BlessItemInfo> results_;
    int revealed_ = 0;
};

} // namespace quivane
