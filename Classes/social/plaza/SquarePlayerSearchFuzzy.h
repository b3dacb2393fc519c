#pragma once

// Finding plaza players by sex, age group, region and whether they have a photo. The criteria of the last
// successful search are offered again; the cards found are shown by the all-players list.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class SquarePlayerSearchFuzzy : public Screen, public ui::ActionListener {
public:
    static SquarePlayerSearchFuzzy* create();

    bool init() override;
    void setFocus(int backFlag) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    void loadSearchConfig();
    /// Keeps the criteria of a search that succeeded for the next dialog.
    void saveSearchConfig();
    void startSearch();

private:
    void createMenuList(uint8_t criterion);
    void onFound(NetPackage& package);

    uint8_t selSex = 0;
    uint8_t selAge = 0;
    uint8_t selRegion = 0;
    uint8_t selPhoto = 1;
};

} // namespace quivane
