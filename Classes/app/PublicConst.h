#pragma once

// What a build and its distribution channel fix, the device's memory budget, and a few tables of localized
// names. GL thread only.

#include <array>
#include <cstdint>
#include <string>

namespace quivane {

class PublicConst final {
public:
    /// How accounts log in.
    enum LoginType : int32_t { kLoginOverHttp = 0, kLoginOverSocket = 1 };

    /// The entries of `faceCodes` that, after a "/", stand for an item and for a pet in chat.
    static constexpr int kItemLinkFace = 20;
    static constexpr int kPetLinkFace = 21;

    static PublicConst* getInstance();
    static void release();

    // The build, as `UtilExt::readConfig` reads it.

    // What the build is before it is read.
    static constexpr int16_t kDefaultCocode = 0;
    static constexpr int32_t kDefaultPlatform = 6;
    static constexpr int32_t kDefaultUpdateVer = 250000;
    static constexpr char kDefaultShowVer[] = "1.0.0";
    static constexpr int32_t kDefaultAppid = 7;

    /// The code of the distribution channel.
    virtual int16_t getCocode() const { return build_.cocode; }
    virtual void setCocode(int16_t code) { build_.cocode = code; }
    virtual int32_t getPlatform() const { return build_.platform; }
    virtual void setPlatform(int32_t platform) { build_.platform = platform; }
    /// The version that the update service compares.
    virtual int32_t getUpdateVer() const { return build_.updateVer; }
    virtual void setUpdateVer(int32_t version) { build_.updateVer = version; }
    /// The version that the player sees.
    virtual std::string getShowVer() const { return build_.showVer; }
    virtual void setShowVer(std::string version) { build_.showVer = std::move(version); }
    virtual int32_t getAppid() const { return build_.appid; }
    virtual void setAppid(int32_t id) { build_.appid = id; }
    /// The build's revision.
    virtual int32_t getSVN() const { return build_.revision; }
    virtual void setSVN(int32_t revision) { build_.revision = revision; }
    virtual int32_t getLoginType() const { return build_.loginType; }
    virtual void setLoginType(int32_t type) { build_.loginType = type; }
    /// The recharge label.
    virtual std::string getRechargeFun() const { return build_.rechargeFun; }
    virtual void setRechargeFun(std::string label) { build_.rechargeFun = std::move(label); }

    /// The store page where the player rates the game; empty in most editions.
    std::string getCommentURL() const;

    // Memory. The getters answer in MiB, as of the last `freshTotalMemory`.

    /// Sets the budget by the device's memory. `readRange` needs the packages mounted.
    void caculateTotalMemory(bool readRange);
    /// Reads from "config.ini" how much memory a device needs for the large budget.
    void initMemoryRange();
    /// Measures the process.
    void freshTotalMemory();
    /// Has the platform's memory reader refresh its figures.
    void countMemeOnUsed();

    /// Negative while the process is over its budget.
    int32_t getFreeMemory() const;
    int32_t getOnusedMemory() const { return getTotalMemory() - getFreeMemory(); }
    int32_t getTotalMemory() const { return int32_t(totalMemory); }

    // The budgets, in MiB: the large one for a device with at least the memory that "config.ini" asks for.
    static constexpr int32_t kSmallBudget = 200;
    static constexpr int32_t kLargeBudget = 350;

    // The switches of the world's memory guard.

    bool equipLimited = false; ///< Players wear the default pieces of their gender.
    bool skillLimited = false; ///< The effects of other units' skills are not shown.
    bool petLimited = false;   ///< Other players' pets are one plain figure.

    // Localized names.

    /// Fills the tables from the text tables.
    void init();

    /// Empty for a number that is no profession.
    std::string getRecommendProfession(uint8_t profession) const;
    /// The first entry of `faceCodes` that begins with these two bytes, or -1. A code is found only by bytes
    /// below 0x80.
    int8_t getFaceIndex(int8_t first, int8_t second) const;
    std::string getCountry(uint8_t nation) const;

    /// By the tens digit of the profession, then by its units digit less one.
    std::array<std::array<std::string, 5>, 4> professionNames;
    std::array<std::string, 21> equipSlotNames;
    std::array<std::string, 21> equipPartNames;
    std::array<std::string, 6> chatChannelNames;
    std::array<std::string, 22> faceCodes;

private:
    static constexpr int32_t kDefaultMinMemory = 1024;

    struct Build {
        int16_t cocode = kDefaultCocode;
        int32_t platform = kDefaultPlatform;
        int32_t updateVer = kDefaultUpdateVer;
        std::string showVer = kDefaultShowVer;
        int32_t appid = kDefaultAppid;
        int32_t revision = 0;
        int32_t loginType = kLoginOverHttp;
        std::string rechargeFun;
    };

    Build build_;
    /// The budget less the process's own use, in bytes.
    int64_t freeMemory = 0;
    /// The process's own use at the last `freshTotalMemory`, in bytes.
    int64_t currentMemory = 0;
    /// The MiB of device memory from which the large budget applies.
    uint64_t minMemory = kDefaultMinMemory;
    /// The budget, in MiB.
    uint64_t totalMemory = kSmallBudget;
};

} // namespace quivane
