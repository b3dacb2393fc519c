#pragma once

// The information side of the mount screen, for one mount: the player riding it in a preview that turns,
// its level in picture digits, the experience bar and text, the name in its quality colour, the four
// attributes with their bonuses, the power, and whether evolving and inheriting are offered. It works on the
// components of the mount screen's layout.

#include "Classes/app/screen/LayoutView.h"
#include "engine/base/Ref.h"

#include <array>
#include <string>

namespace quivane {

class Player;
class RoleShow;
class TextShow;
struct MountsInfo;

class CMounts {
public:
    static constexpr char kDigits[] = "fonts/vip.png";
    static constexpr int kDigitWidth = 15;
    static constexpr int kDigitHeight = 22;
    /// A mount evolves from the level after this one.
    static constexpr int kLeastEvolveLevel = 54;
    static constexpr int kFirstDirection = 1;
    static constexpr int kLastDirection = 3;

    /// Builds the preview of the local player and the empty bar on the mount screen's layout.
    void init(LayoutView surface, Player* player);

    /// Draws that mount; a record of no mount changes nothing. `mountCount` is the screen's.
    void show(const MountsInfo& mount, int mountCount);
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

private:
    LayoutView surface_;
    int barWidth_ = 0;
    engine::Ref<RoleShow> preview_;
    /// Makes the rich text of one figure in that component, at its left edge and half its height.
    void addFigureText(engine::Ref<TextShow>& text, const char* component);

    /// The rich texts in the layout's components of the same names: the experience, the name, the four
    /// attributes and the power.
    engine::Ref<TextShow> exp_;
    engine::Ref<TextShow> name_;
    std::array<engine::Ref<TextShow>, 4> attributes_;
    engine::Ref<TextShow> power_;
    int direction_ = kFirstDirection;
};

} // namespace quivane
