#pragma once

// The guild's position titles: the names the guild gave the positions 0, 1, 2, 3 and 6, or their own names
// where it gave none. It stays hidden until the titles arrive, and opens the title editor.

#include "Classes/app/screen/Screen.h"

#include <vector>

namespace quivane {

class LegionPower : public Screen {
public:
    static constexpr const char* kLayout = "juntuan/ui_jquanxian.gui.xml";

    static LegionPower* create();

    bool init() override;
    void reqLegionPowers();

    const std::vector<std::string>& titles() const { return titles_; }

private:
    void HandlePowers(NetPackage& package);
    void HandleChanged(NetPackage& package);
    void close();
    void edit();

    std::vector<std::string> titles_;
};

} // namespace quivane
