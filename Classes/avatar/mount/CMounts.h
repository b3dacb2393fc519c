#pragma once

// The information side of the mount screen, for one mount: the player riding it in a preview that turns,
// its level in picture digits, the experience bar and text, the name in its quality colour, the four
// attributes with their bonuses, the power, and whether evolving and inheriting are offered. It works on the
// components of the mount screen's layout, as a child of that screen.

#include "Classes/app/MenuController.h"
#include "Classes/app/screen/LayoutView.h"
#include "engine/base/Ref.h"

#include <array>
#include <string>

namespace quivane {

class CMountsUI;
class Player;
class RoleShow;
class TextShow;
struct MountsInfo;

class CMounts final : public MenuController {
public:
    static constexpr char kDigits[] = "fonts/vip.png";
    static constexpr int kDigitWidth = 15;
    static constexpr int kDigitHeight = 22;
    /// A mount evolves from the level after this one.
    static constexpr int kLeastEvolveLevel = 54;
    static constexpr int kFirstDirection = 1;
    static constexpr int kLastDirection = 3;
    /// The face and size of the mount's name.
    static constexpr char kNameFont[] = "song";
    static constexpr int kNameFontSize = 22;
    /// The rich texts of the panel, each in the component of its name.
    enum Text : size_t { kExp, kName, kAttribute1, kAttribute2, kAttribute3, kAttribute4, kPower, kTexts };
    static constexpr std::array<const char*, kTexts> kTextComponents{"exp", "name", "s1",    "s2",
                                                                     "s3",  "s4",   "shili1"};

    /// Autoreleased, for the open mount screen once it has loaded its layout.
    static CMounts* node();

    /// Builds the preview of the local player, the empty bar and the texts on the open mount screen's layout.
    bool init() override;
    /// The panel has no touches, replies or closing of its own: the mount screen does all of that.
    void setClosedEvent() override {}

    /// Draws the screen's ridden mount, whose row then counts as chosen, or else its chosen one; a record of
    /// no mount changes nothing.
    void RevampMountsInfo(bool ridden);
    /// Puts that horse under the preview; 0 takes it away. Without the rider only the horse shows.
    void setMountsChange(int horseId, int riderOffset, bool showRider);
    /// Turns the preview by quarter turns, from the last direction round to the first and back.
    void changeRoleDirection(int8_t delta);
    void setExpBar(int exp, int expMax);
    /// Floats the experience that training gave over the bar.
    void createExpAction(int gain);
    void setEvolveButton(int level, int mountCount, int quality, int maxQuality);
    void setInheritButton(const MountsInfo& mount);

    /// Makes `text` in the digits of `picture` the one child of `node`, at its left edge and half its height.
    static void createImageNumber(engine::Node* node, const std::string& picture, const std::string& text,
                                  engine::Point anchor);

    int direction() const { return direction_; }
    /// The rider of the preview; null without one.
    Player* previewPlayer() const;
    /// What one of the texts shows; empty where its component is missing.
    std::string textOf(Text which) const;

private:
    /// The screen whose child the panel is, so it outlives it.
    CMountsUI* screen_ = nullptr;
    LayoutView surface_;
    int barWidth_ = 0;
    void write(Text which, const std::string& words, Rgb color, qv::TextAnchor anchor) const;

    engine::Ref<RoleShow> preview_;
    /// Each in its component of the mount screen's layout, or null where the layout lacks it.
    std::array<engine::Ref<TextShow>, kTexts> texts_;
    int direction_ = kFirstDirection;
};

} // namespace quivane
