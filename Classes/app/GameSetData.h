#pragma once

// The player's settings, kept in "gameset.dat" under the writable root. A temporary change takes effect
// without being stored. GL thread only.

#include <array>
#include <cstdint>

namespace quivane {

class GameSetData {
public:
    /// Above high, the effects of other units' skills are left out; above middle, equipment and pets too.
    enum FrameQuality : int32_t { kHighQuality = 0, kMiddleQuality = 1, kLowQuality = 2 };

    /// The switches that the server keeps, by their kind on the wire.
    enum class Option : uint8_t {
        AutoDeleteEmail = 1,
        DeleteEmail,
        MysteryShop,
        DeleteGem,
        Refining,
        SealSoul,
        Heraldry,
        Legion,
    };

    /// The first call loads the file.
    static GameSetData* getInstance();
    static void deleteObject();

    virtual ~GameSetData() = default;

    /// A missing file gives the defaults, and what a short one lacks reads as 0. The volumes always start at
    /// their default.
    void loadGameSetData();
    void saveGameSetData() const;

    // Sound.

    void setBgSound(bool on, bool temporary);
    void setEffectSound(bool on, bool temporary);
    bool isBgSound() const { return stored_.bgSound; }
    bool isEffectSound() const { return stored_.effectSound; }
    /// From 0 to 100.
    void setBgVolumn(uint16_t volume);
    void setEffectVolum(uint16_t volume);
    uint16_t getBgVolumn() const { return stored_.bgVolumn; }
    uint16_t getEffectVolumn() const { return stored_.effectVolumn; }

    // The picture.

    /// Particles are shown at high quality only.
    void setFrameQuality(int32_t quality, bool temporary);
    /// The quality that power saving imposes while it does, else the stored one.
    int32_t getFrameQuality() const;

    /// Sets the screen's brightness to this share of what it was at the start.
    void setEnergyByValue(float factor);
    void setScreenBrightness(int32_t brightness);

    // Plain switches.

    void setPlayerInfo(bool on) { stored_.playerInfo = on; }
    bool isPlayerInfo() const { return stored_.playerInfo; }
    void setStateIcon(bool on) { stored_.stateIcon = on; }
    bool isStateIcon() const { return stored_.stateIcon; }
    void setAbleTeamInvite(bool on) { stored_.ableTeamInvite = on; }
    bool isAbleTeamInvite() const { return stored_.ableTeamInvite; }
    void setFriend(bool on) { stored_.friendSwitch = on; }
    bool getFriend() const { return stored_.friendSwitch; }
    /// Power saving.
    void setEnergy(bool on) { stored_.energy = on; }
    bool getEnergy() const { return stored_.energy; }
    // The two switches of the dungeon reward screen.
    void setunderCiytFeeFlag(bool on) { stored_.underCiytFeeFlag = on; }
    bool isUnderCiytFeeFlag() const { return stored_.underCiytFeeFlag; }
    void setunderCiytBotFlag(bool on) { stored_.underCiytBotFlag = on; }
    bool isUnderCiytBotFlag() const { return stored_.underCiytBotFlag; }
    /// The "do not ask again" mark that several confirm boxes share. It is not stored.
    void setCheck(bool on) { check_ = on; }
    bool getCheck() const { return check_; }

    // The server's switches. With `send`, the server is told.

    void setOption(Option option, bool on, bool send);
    bool getOption(Option option) const;
    /// All eight as the server reports them, in the order of their kinds: on when above 0.
    void setAllValue(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g, int32_t h);
    void sendSetType(uint8_t kind, uint8_t value);

    void setAutoDeleteEmail(bool on, bool send) { setOption(Option::AutoDeleteEmail, on, send); }
    void setDeleteEmai(bool on, bool send) { setOption(Option::DeleteEmail, on, send); }
    void setMysteryShop(bool on, bool send) { setOption(Option::MysteryShop, on, send); }
    void setDeleteGem(bool on, bool send) { setOption(Option::DeleteGem, on, send); }
    void setRefining(bool on, bool send) { setOption(Option::Refining, on, send); }
    void setSealSoul(bool on, bool send) { setOption(Option::SealSoul, on, send); }
    void setHeraldry(bool on, bool send) { setOption(Option::Heraldry, on, send); }
    void setLegion(bool on, bool send) { setOption(Option::Legion, on, send); }

    bool getAutoDeleteEmail() const { return getOption(Option::AutoDeleteEmail); }
    bool getDeleteEmail() const { return getOption(Option::DeleteEmail); }
    bool getMysteryShop() const { return getOption(Option::MysteryShop); }
    bool getDeleteGem() const { return getOption(Option::DeleteGem); }
    bool getRefining() const { return getOption(Option::Refining); }
    bool getSealSoul() const { return getOption(Option::SealSoul); }
    bool getHeraldry() const { return getOption(Option::Heraldry); }
    bool getLegion() const { return getOption(Option::Legion); }

private:
    static constexpr uint16_t kDefaultVolume = 50;

    /// What is read back from the file, at its defaults.
    struct Stored {
        bool bgSound = true;
        uint16_t bgVolumn = kDefaultVolume;
        bool effectSound = true;
        uint16_t effectVolumn = kDefaultVolume;
        bool playerInfo = true;
        bool ableTeamInvite = true;
        bool stateIcon = true;
        int32_t frameQuality = kMiddleQuality;
        bool underCiytFeeFlag = false;
        bool friendSwitch = false;
        bool energy = false;
        bool underCiytBotFlag = true;
    };

    static Stored defaults();
    static Stored readFile();

    Stored stored_;
    std::array<bool, 8> options_{};
    int32_t startBrightness_ = 0;
    bool check_ = false;
};

} // namespace quivane
