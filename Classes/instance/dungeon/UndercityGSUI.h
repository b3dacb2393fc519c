#pragma once

// The notice that the player's GS is below the GS that the chosen dungeon asks for. The dungeon screen opens
// it in place of starting the dungeon.

#include "Classes/app/screen/Screen.h"

#include <string>

namespace quivane {

class UndercityGSUI : public Screen {
public:
    static constexpr const char* kLayout = "fuben/ui_shilibuzu.gui.xml";

    /// Autoreleased.
    static UndercityGSUI* node(int32_t requiredGs, int32_t playerGs, const std::string& dungeonName);

    UndercityGSUI(int32_t requiredGs, int32_t playerGs, std::string dungeonName);

    bool init() override { return initUI(requiredGs_, playerGs_, dungeonName_); }
    bool initUI(int32_t requiredGs, int32_t playerGs, const std::string& dungeonName);

private:
    int32_t requiredGs_;
    int32_t playerGs_;
    std::string dungeonName_;
};

} // namespace quivane
