#pragma once

// Applying for a wedding: the server's wedding packages in a drop-down list, the chosen one's number and gift
// items, and the proposal with that package. The partner answers in a box of the world's.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"

#include <vector>

namespace quivane {

struct _GET_GIFTS {
    uint32_t tempId = 0;
    uint32_t icon = 0;
    uint32_t count = 0;
    uint8_t quality = 0;

    static _GET_GIFTS read(NetPackage& package);
};

/// One wedding package; its `kind` is also its place in the list.
struct _ApplicationInfo {
    uint8_t kind = 0;
    uint32_t value = 0;
    uint32_t giftCount = 0;
    std::vector<_GET_GIFTS> gifts;

    static _ApplicationInfo read(NetPackage& package);
};

class MarryAppUI : public Screen {
public:
    static constexpr int32_t kNone = 3;
    static constexpr size_t kMostPackages = 3;

    /// Asks for the packages. Autoreleased.
    static MarryAppUI* node();

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    /// Nothing of the screen changes by the frame.
    void update(float) override {}

    const std::vector<_ApplicationInfo>& packages() const { return packages_; }
    int32_t selected() const { return selected_; }

private:
    void onPackages(NetPackage& package);
    void onProposed(NetPackage& package);
    void openApplication();
    void initSelectList();
    void toggleList();
    void choose(Layout::Component& row);
    void propose();
    void showGift(Layout::Component& cell);
    void setSelectRefalsh(int32_t selected);
    void getItems(const _ApplicationInfo& package);

    std::vector<_ApplicationInfo> packages_;
    int32_t count_ = 0;
    int32_t selected_ = kNone;
    int32_t previous_ = kNone;
    RowList choices_;
    std::vector<engine::Ref<engine::Node>> giftCells_;
};

} // namespace quivane
