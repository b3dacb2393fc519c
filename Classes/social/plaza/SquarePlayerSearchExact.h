#pragma once

// Finding a plaza player by name. The name of the last successful search is offered again; the cards found
// are shown by the all-players list.

#include "Classes/app/input/CommonInputComponent.h"

namespace quivane {

class SquarePlayerSearchExact : public CommonInputComponent {
public:
    static SquarePlayerSearchExact* create();

    bool init() override;
    std::string getTitle() override;
    std::string getDescription() override;
    std::string getButtonName() override;
    std::string getPlaceHolder() override;

    void loadSearchConfig();
    /// Keeps the name of a search that succeeded for the next dialog.
    void saveSearchConfig();
    void startSearch();

private:
    void validate();
    void onFound(NetPackage& package);

    std::string searchName;
};

} // namespace quivane
