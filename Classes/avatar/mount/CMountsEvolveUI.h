#pragma once

// The dialog that evolves the chosen mount: its name in the colour of its grade now and after, the
// materials with what the player has of each and needs, and the price in gold or diamonds beside what the
// player has. Its button asks the server to evolve, which judges whether the player can; the mount screen
// closes it once the mount has evolved.

#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/mount/MountsInfo.h"

namespace quivane {

class ItemShow;
class TextShow;

class CMountsEvolveUI final : public Screen {
public:
    static constexpr char kLayout[] = "zuoqi_ui/ui_zuoqi_jinsheng.gui.xml";

    /// Autoreleased; null without its layout.
    static CMountsEvolveUI* node();

    bool init() override;
    void setClosedEvent() override { setClosed(); }

    void setMountsEvolve(const _MOUNTS_EVOLVE& evolve) { evolve_ = evolve; }
    void drawEvolveInfo();
    void setCoinNotDiamond(bool gold);
    void drawMoney(const std::string& label, int value);
    void drawItemNumber(const std::string& label, int owned, int needed);
    /// Rich text in the colour of that quality, centred on `centre`.
    static TextShow* getTextShow(const std::string& text, int width, int quality, engine::Point centre);
    /// An item cell of that size, centred on the middle of a component of that size.
    static ItemShow* getItemShow(int icon, int quality, engine::Size size);

    const Layout& layout() const { return layout_; }

private:
    void evolve();
    void showMaterial(qv_uiedit::UEComponent& canvas);

    _MOUNTS_EVOLVE evolve_;
};

} // namespace quivane
