#pragma once

// Small things that many screens share: colours, durations and large numbers as text, backgrounds, buttons,
// badges and highlights. Nodes come back autoreleased.

#include "Classes/item/ItemFlags.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "quivanelab/g2d/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace qv {
class AttributedString;
class UICompoment;
class UILayerRect;
class XMLNode;
enum class UILayerStyle : int32_t;
} // namespace qv

namespace ui {
class UIButtonControl;
class UIContainer;
} // namespace ui

namespace quivane {

struct BUTTON_LAYER;
struct DamagedData;
struct MENU_ITEM;
class SkillInfoReponse;
class SkillFast;
enum class FastKind : uint8_t;

/// The styles of a duration: the smallest unit that it is written in. What is left over is rounded up.
struct TimeUnit {
    static constexpr char Seconds = 0;
    static constexpr char Minutes = 1;
    static constexpr char Hours = 2;
    static constexpr char Days = 3;
};

class UtilExt : public ItemFlags {
public:
    UtilExt() = default;
    ~UtilExt() = default;

    // Colours, from 0xRRGGBB.

    static engine::Color3 getColor3B(int rgb);
    static qv::Color getColor(int rgb, int alpha = 255);

    // Strings and numbers.

    /// In characters.
    static int getStringNum(std::string_view utf8);
    /// The value of `key`, which includes its "=", in a text like "a=1|b=2|". Empty when there is none.
    static std::string keyGetString(std::string_view text, std::string_view key);
    /// From a million on, in ten-thousands.
    static std::string numToString(uint32_t number);
    /// "Lee[S3]" gives "Lee".
    static std::string nameRemoveServerFlag(std::string_view name);
    /// From days down to the `style` of `TimeUnit`, in the words of the text tables.
    static std::string secondToString(int seconds, char style);
    /// Like "2M5S". There is no unit above minutes.
    static std::string secondToStringInEngLish(int seconds, char style);

    /// The requirements, description, costs and effects of a skill, under a line with its name if `header`.
    /// Empty for a reply without a record.
    static qv::AttributedString createSkillDetailWithoutName(const SkillInfoReponse* reply, bool header);

    // Backgrounds and buttons. A picture that is missing leaves its look empty.

    static std::unique_ptr<qv::UILayerRect> getUILayerRect(qv::UILayerStyle style, const std::string& path,
                                                           uint16_t clip, bool load);
    /// The label is the text or, without one, the two frames. Either look may be null.
    static ui::UIButtonControl* getUIButtonControl(engine::Size size, std::unique_ptr<qv::UILayerRect> normal,
                                                   std::unique_ptr<qv::UILayerRect> down,
                                                   const std::string& labelFrame,
                                                   const std::string& selectLabelFrame,
                                                   const std::string& text, bool fromFrameCache);
    /// These give a button its normal and its pressed look.
    static void controlLayerOut(std::unique_ptr<qv::UILayerRect> look, ui::UIButtonControl* button,
                                bool fromFrameCache);
    static void controlLayerOutDown(std::unique_ptr<qv::UILayerRect> look, ui::UIButtonControl* button,
                                    bool fromFrameCache);
    /// Black, over the used screen area, with the low byte of `alpha` for its opacity.
    static ui::UIContainer* createMaskLayer(uint16_t alpha);
    /// A tile of the game atlas, centred at its own size; without a picture when the atlas has no such tile.
    static std::unique_ptr<qv::UILayerRect> getAtlasPicture(const std::string& imageSet, int tile);
    /// A map icon of the game atlas; null below 1.
    static qv::UICompoment* getIcon(int number);

    static std::unique_ptr<MENU_ITEM> getMENU_ITEM();
    static std::unique_ptr<BUTTON_LAYER> getMENU_ITEM_BUTTONLAYER();

    // Highlights and badges.

    /// Loops the prize highlight on the node. False when it has a child with that tag already.
    static bool drawPrizeAnim(engine::Node* node, int tag);
    /// The same, a little larger and off centre, for the online reward.
    static bool drawPrizeAnimOL(engine::Node* node, int tag);
    /// Puts the badge to the left of the node, or removes it for a level without one. Gives how far to move
    /// the node to the right for the two to look centred.
    static int addVipSp(engine::Node* node, int vipLevel, int tag);
    /// Centres the name with its badge on the node, in place of the last one.
    static void addVipSp(engine::Node* node, const std::string& name, int vipLevel, const qv::Color& color);

    // The build.

    /// Sets the build constants of `PublicConst` to their defaults and then to what "res://gs.xml" says.
    static void readConfig();

    // The offline prologue.

    /// A new shortcut of that kind (a `FastKind`) for the skill that the element describes, as the server
    /// would have sent it. Without an element every attribute reads as 0.
    static engine::Ref<SkillFast> xmlCreateFast(const qv::XMLNode* element, bool available,
                                                unsigned char type, unsigned int skillId);
    /// Rolls one hit. `critRate` and `rate` are in ten-thousandths, and `base` is added after the rate.
    static DamagedData createDmg(int minAttack, int maxAttack, int critRate, int defence, int rate, int base);
};

} // namespace quivane
