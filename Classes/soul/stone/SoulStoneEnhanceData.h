#pragma once

// The enhancement of one soul stone: its attributes with their progress towards the next step, what an
// enhancement costs, and the result of the last one. The enhancement screen owns it; its pop-up borrows it.

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;
struct SSoulStoneEnhanceResult;

struct SSoulStoneEnhanceAttr {
    enum State : uint8_t {
        kFixed = 0,         ///< Cannot be enhanced.
        kDiamondsOnly = 1,  ///< With diamonds alone.
        kExpOrDiamonds = 2, ///< With soul experience or diamonds.
    };
    static constexpr uint32_t kFullProgress = 10000;

    static SSoulStoneEnhanceAttr read(NetPackage& package);
    void updateFromEnhanceResult(const SSoulStoneEnhanceResult& result);

    uint16_t slot = 0; ///< 1 to 3: the row of the layouts.
    std::string name;
    uint32_t nameColor = 0; ///< 0xAARRGGBB.
    std::string valueText;
    uint32_t valueQuality = 0;
    uint32_t progress = 0;    ///< In ten-thousandths of the step.
    std::string ratioText;    ///< Markup over the enhancement screen's bar.
    std::string progressText; ///< Markup over the pop-up's bar.
    uint8_t state = kFixed;
};

struct SSoulStoneEnhanceResult {
    static SSoulStoneEnhanceResult read(NetPackage& package);

    uint16_t slot = 0;
    uint32_t progress = 0;
    std::string progressText;
    std::string gainText; ///< Markup: what the enhancement added.
    uint8_t state = 0;
};

struct FunctorFindStoneAttr {
    uint16_t slot;
    bool operator()(const SSoulStoneEnhanceAttr& attr) const { return attr.slot == slot; }
};
struct FunctorCanEnhance {
    bool operator()(const SSoulStoneEnhanceAttr& attr) const {
        return attr.state != SSoulStoneEnhanceAttr::kFixed;
    }
};
struct FunctorCanNormalEnhance {
    bool operator()(const SSoulStoneEnhanceAttr& attr) const {
        return attr.state == SSoulStoneEnhanceAttr::kExpOrDiamonds;
    }
};

class SoulStoneEnhanceDataWrap {
public:
    explicit SoulStoneEnhanceDataWrap(uint16_t stoneId) : stoneId_(stoneId) {}
    virtual ~SoulStoneEnhanceDataWrap() = default;

    /// Takes the detail and the enhancement replies; any other passes. Reads the body only on success and
    /// from a copy, so the caller may still read the refusal's text.
    void onReceived(const NetPackage& package);

    void clearDetail();
    void clearEnhanceResult() { enhanceResult_.clear(); }
    void updateEnhanceResultToAttrs();

    /// By attribute position. Soul experience pays only for what allows it, diamonds for all that is chosen.
    uint32_t getNeedSoulExp(const std::vector<bool>& flags) const;
    uint32_t getNeedDiamond(const std::vector<bool>& flags) const;

    virtual uint16_t getStoneId() const { return stoneId_; }
    virtual uint32_t getSoulExp() const { return soulExp_; }
    virtual uint32_t getEnhanceExpCost() const { return enhanceExpCost_; }
    virtual uint32_t getEnhanceDmdCost() const { return enhanceDmdCost_; }
    /// A copy; the model keeps its own.
    virtual std::vector<SSoulStoneEnhanceAttr> getAttrs() const { return attrs_; }
    virtual bool getCanEnhance() const { return canEnhance_; }
    virtual const std::string& getCannotEnhanceMsg() const { return cannotEnhanceMsg_; }
    virtual std::vector<SSoulStoneEnhanceResult> getEnhanceResult() const { return enhanceResult_; }

private:
    void readDetail(NetPackage& package);
    void readResult(NetPackage& package);

    uint16_t stoneId_;
    uint32_t soulExp_ = 0;
    uint32_t enhanceExpCost_ = 0;
    uint32_t enhanceDmdCost_ = 0;
    std::vector<SSoulStoneEnhanceAttr> attrs_;
    bool canEnhance_ = false;
    std::string cannotEnhanceMsg_;
    std::vector<SSoulStoneEnhanceResult> enhanceResult_;
};

} // namespace quivane
