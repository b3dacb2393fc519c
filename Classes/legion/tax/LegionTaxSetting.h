#pragma once

// The leader chooses the guild's tax, one of four levels, and sends it. The screen closes when the server
// accepts.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class LegionTaxSetting : public Screen {
public:
    static constexpr const char* kLayout = "juntuan/ui_shuilv.gui.xml";
    static constexpr int kLevels = 4;
    /// Nothing chosen yet.
    static constexpr int kNoLevel = -1;

    /// With the level that is in force, or `kNoLevel`. Null when the layout is missing.
    static LegionTaxSetting* create(int level);

    explicit LegionTaxSetting(int level) : level_(level) {}
    bool init() override;

    int chosenLevel() const { return level_; }

private:
    void choose(int level);
    void send();

    int level_;
};

} // namespace quivane
