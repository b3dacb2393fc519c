#pragma once

// The first page of the transformation's frame: its base and added attributes, its profession, HP, MP and
// power score, its equipment on a model, the time it has left in battle, and the buttons that send it into
// battle and call it back. While it fights, HP and MP follow the figure on the map. At most one is open.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/ProgressBars.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/look/EquipShow.h"
#include "Classes/unit/player/Equipment.h"

#include <memory>
#include <string>
#include <vector>

namespace quivane {

class AvatarAttributeResponse;
class MenuManage;
class Pack;
class Player;

class AvatarBag final : public Screen, public OpenInstance<AvatarBag> {
public:
    static constexpr char kLayout[] = "huashen/ui_hs_shuxing.gui.xml";
    static constexpr float kRefreshSeconds = 0.5f;
    /// The equipment view's context: the transformation's own items.
    static constexpr uint8_t kEquipContext = 2;
    static constexpr int16_t kEquipSlots = 20;

    /// An entry of the look that the server sends with the equipment of a form that does not fight.
    struct LookEntry {
        uint8_t part = 0;
        uint16_t weaponType = 0;
        /// Sent before the look id and kept with it; nothing shows it.
        uint16_t value = 0;
        uint16_t look = 0;
    };

    /// Autoreleased. Asks for the attributes and the equipment at once.
    static AvatarBag* node(MenuManage* manage);
    /// The open page, or null.
    static AvatarBag* getInstance() { return openInstance(); }

    /// The row of the profession in the picture table; -1 for one without a picture.
    static int getProIndex(uint8_t profession);
    /// The picture of the profession's row; empty for a row of -1.
    static std::string getProPricture(int index);

    explicit AvatarBag(MenuManage* manage);
    ~AvatarBag() override;
    bool init() override;
    /// The page goes with its frame.
    void setClosedEvent() override {}

    /// The remaining time, as the HUD counts it down.
    void setTime(const std::string& time);
    void setTimeOver();
    void reqAttribute();

    void showAttribute();
    void showAddAttribute();
    void showInfo();
    void showGS();
    /// HP and MP of the figure on the map, while the form fights.
    virtual void updateInfo(float seconds = 0);
    /// Shows `ratio`, clamped to 0..1, of the bar's full width.
    void setShowBarSize(const std::string& canvasName, float ratio);
    void delteEquip();

    const Layout& layout() const { return layout_; }
    /// Null before the first good reply.
    const AvatarAttributeResponse* attributes() const { return attributes_.get(); }
    const AvatarEquipShow* equipment() const { return equipment_.get(); }
    /// The model made from the look that the server sent; null while the form fights.
    const Player* model() const { return model_.get(); }
    const std::vector<LookEntry>& looks() const { return looks_; }

private:
    void goIntoBattle(bool waitForIt);
    void onAttributes(NetPackage& package);
    void onFightingEquipment(NetPackage& package);
    void onLookAndEquipment(NetPackage& package);
    /// Null when the list is cut short.
    engine::Ref<Pack> readPack(NetPackage& package) const;
    void showEquipment(Player* player, Pack* pack);
    void showHpAndMp(uint32_t hp, uint32_t maxHp, uint32_t mp, uint32_t maxMp);

    /// The frame's chain, which the worn items' details open on.
    std::weak_ptr<MenuManage> manage_;
    std::unique_ptr<AvatarEquipShow> equipment_;
    engine::Ref<Pack> pack_;
    std::vector<LookEntry> looks_;
    std::unique_ptr<AvatarAttributeResponse> attributes_;
    engine::Ref<Player> model_;
    ProgressBars bars_;
};

} // namespace quivane
