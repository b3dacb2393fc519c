#pragma once

// A field of the player's own manor: locked with the condition for opening it, open and empty, growing with
// its time counting down, or ripe. A touch asks to open it, opens the seed selection, asks the fee of an
// instant harvest or harvests, as its state calls for.

#include "Classes/manor/field/ManorField.h"
#include "engine/base/Ref.h"

namespace quivane {

class ManorSeed;
class NetPackage;

/// A field record of the own manor: a crop, or the condition that keeps it locked (empty when it is open).
struct OwnFieldRecord {
    uint8_t fieldId = 0;
    engine::Ref<ManorSeed> seed;
    std::string openCondition;

    static OwnFieldRecord read(NetPackage& package);
};

class ManorFieldSelf : public ManorField {
public:
    static ManorFieldSelf* create();
    ~ManorFieldSelf() override;

    void initDate(ui::UESurfaceNode* surface, const OwnFieldRecord& record);
    /// Reads its record whole first; a short one changes nothing.
    virtual void initDate(ui::UESurfaceNode* surface, NetPackage& package);
    void updateFieldShow() override;
    void touchEvent() override;

    bool isOpened() const { return openCondition_.empty(); }
    const std::string& openCondition() const { return openCondition_; }
    bool hasCroped() const { return hasCrop_; }
    void setHasCrop(bool hasCrop) { hasCrop_ = hasCrop; }
    virtual ManorSeed* getSeed() const { return seed_; }
    virtual void setSeed(ManorSeed* seed);

    // What the manor screen calls with the server's replies.

    void openFieldFinished();
    void setNewSeed(ManorSeed* seed);
    /// Type 1: the crop has grown a stage; 2: it is ripe.
    void updateCropStatus(int type, uint32_t pictureId, uint32_t animeId);
    /// Takes the seconds off when their floating text ends.
    void showReduceTime(int32_t seconds);

    bool halfGrownReported() const { return halfGrownReported_; }
    bool matureReported() const { return matureReported_; }

private:
    using ManorField::initDate;

    void startCountDown();
    void updateCountDown(float seconds);
    void checkSeedState();
    void showSeedCountDownInSelfManor();
    void showHarvestIndicator();
    void showSeedNameLabelInSelfManor();
    void openSeedPicker();
    float remaining() const;
    /// The end of a time reduction's text: it takes off the seconds that this text told of.
    void showLabelDynamicFinishCB(engine::Node* label, int32_t seconds);

    std::string openCondition_;
    bool hasCrop_ = false;
    engine::Ref<ManorSeed> seed_;
    bool halfGrownReported_ = false;
    bool matureReported_ = false;
    bool countingDown_ = false;
    uint32_t reduceSeconds_ = 0;
};

} // namespace quivane
