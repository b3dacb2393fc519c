#pragma once

// The wishing well. The player makes one wish or ten at a time, and each wish gives prizes; the number of
// wishes made fills a column along which reward tiers stand. The prizes that a wish can give bob in their
// frames, and any prize or tier opens its item detail. One wish pops its prize out of a light as a card; more
// open `WishTen` over the well. The layout is built when the well's data come.

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/card/wish/BlessItemInfo.h"
#include "Classes/hud/message/TopMessage.h"

#include <memory>
#include <vector>

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

namespace ui {
class SimpleAnimat;
}

namespace quivane {

/// Makes one node bob up and down about the place where it stood when the mover was made. The node is not
/// owned and must outlive the mover.
class BubbleShow {
public:
    static constexpr float kGravity = 0.05f;

    explicit BubbleShow(engine::Node* node);
    virtual ~BubbleShow() = default;

    /// One frame: at or below its base it rolls a new upward speed of 0 or 1, which gravity then eats.
    void bubbleLogic();

    float yOffset() const { return yOffset_; }

private:
    engine::Node* node_;
    float xOffset_ = 0;
    float yOffset_;
    float velocity_ = 0;
    float baseX_;
    float baseY_;
};

class TreviFountain final : public Screen {
public:
    static constexpr char kLayout[] = "zhuanpan/ui_xuyuanchi.gui.xml";
    /// The tag of the prize and tier canvases, whose user value is the item's detail id.
    static constexpr int kItemTag = 1001;
    /// The frame of the light at which the card of a single wish pops out.
    static constexpr int kCardFrame = 22;
    static constexpr float kCardGrows = 0.3f;
    static constexpr float kCardSettles = 0.01f;
    static constexpr float kCardStays = 3;

    /// Autoreleased. It asks for the well's data at once and shows nothing until they come.
    static TreviFountain* node();

    TreviFountain();
    ~TreviFountain() override;

    void update(float seconds) override;

    /// The filling of the column in percent: one equal segment up to each threshold and one from the last
    /// threshold to `maximum`, each filled in proportion to the count inside it.
    static float columnPercent(const std::vector<BlessItemInfo>& tiers, int current, int maximum);

    /// Draws the tiers' thresholds anew.
    void updateWishItemExt() { setShowAwardWishes(); }

    const std::vector<BlessItemInfo>& prizes() const { return prizes_; }
    const std::vector<BlessItemInfo>& tiers() const { return tiers_; }
    const std::vector<BlessItemInfo>& results() const { return results_; }
    engine::ProgressTimer* column() const { return column_; }
    engine::Sprite* cardFront() const { return cardFront_; }
    bool revealing() const { return pendingEffect_ || cardFront_; }
    size_t bubbleCount() const { return bubbles_.size(); }
    /// The well's own notice line; empty while it is away.
    std::string noticeText() const { return messageLine_ ? messageLine_->getWarningText() : std::string(); }
    /// The well's own message line; null until the well is built.
    const TopMessage* messageLine() const { return messageLine_; }
    const Layout& layout() const { return layout_; }

private:
    /// What the well's data and each wish's answer end with: the tiers, the well's line with its two
    /// figures, and the wishes made and allowed.
    struct Standing {
        std::vector<BlessItemInfo> tiers;
        std::string line;
        int32_t value1 = 0;
        int32_t value2 = 0;
        int32_t current = 0;
        int32_t maximum = 0;
    };
    static Standing readStanding(NetPackage& package);
    void keep(Standing standing);

    void onWellData(NetPackage& package);
    void onWellRefused(NetPackage& package);
    void onWish(NetPackage& package);
    void onNotice(NetPackage& package);
    virtual void overTimeResult();

    void touch(const std::string& name);
    void touchItem(Layout::Component& component);
    void wish(uint8_t kind);

    void createUI();
    void showCountColumn();
    void updateCountColumn();
    void updateCurrntNum();
    void showText();
    void setShowItems();
    void setShowAwardItems();
    void setShowAwardWishes();
    void setItem(Layout::Component* canvas, const BlessItemInfo& entry);
    void doBubMove();

    void showResult();
    void fadeInCard();
    void creatCardFrontUI();
    void cardActionAllDone();

    NetWait wellWait_;
    engine::Ref<engine::ProgressTimer> column_;
    engine::Ref<ui::SimpleAnimat> pendingEffect_;
    engine::Ref<engine::Sprite> cardFront_;
    /// A child of the well.
    TopMessage* messageLine_ = nullptr;

    int32_t maximumCount_ = 0;
    int32_t currentCount_ = 0;
    std::string text_;
    int32_t textValue1_ = 0;
    int32_t textValue2_ = 0;
    std::vector<BlessItemInfo> prizes_;
    std::vector<BlessItemInfo> tiers_;
    std::vector<BlessItemInfo> results_;
    std::vector<std::unique_ptr<BubbleShow>> bubbles_;
};

} // namespace quivane
