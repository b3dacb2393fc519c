#pragma once

// The pop-up that celebrates a compose that produced a fashion: the success sound and the level-up effect,
// and the fashion's icon, which opens its detail.

#include "Classes/app/screen/Screen.h"

#include <memory>

namespace quivane {

class FashionCompResponse;

class FashionTip : public Screen {
public:
    /// Autoreleased; null without its layout.
    static FashionTip* node(std::shared_ptr<const FashionCompResponse> compInfo);

    explicit FashionTip(std::shared_ptr<const FashionCompResponse> compInfo)
        : compInfo_(std::move(compInfo)) {}

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    bool checkController(MenuController* other) override;

private:
    void createUI();
    void doCompSuccess();
    void showDetail();

    std::shared_ptr<const FashionCompResponse> compInfo_;
};

/// The sound and the effect of a compose that raised a fashion, over the middle of the layout's main root.
/// Nothing while the layout is not open.
void playFashionLevelUp(const Layout& layout);

} // namespace quivane
