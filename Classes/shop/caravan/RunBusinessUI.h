#pragma once

// The caravan's start: the trade roads that the server offers as cards in a strip, the chosen road's texts
// and time, an escort chosen from the guild, and the start. It closes itself once the start is sent; the
// caravan screen beneath hears the answer.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/shop/caravan/CaravanMessages.h"

#include <string>
#include <vector>

namespace quivane {

class RunBusinessUI : public Screen, public OpenInstance<RunBusinessUI, Opens::OnCall> {
public:
    /// The open one from now on. Autoreleased; null without its layout.
    static RunBusinessUI* node();
    /// The screen opened last, while it lives.
    static RunBusinessUI* getInstance();

    bool init() override;

    /// The guild member of that name has agreed to escort the caravan.
    void closeInviteMenu(const std::string& name);

    /// Each shows the net wait and sends its request.
    static void reqStartRunBusinessInfo();
    static void reqStartRunBusiness(unsigned char roadType, const std::string& friendName);

    void showRunBusinessUIItem();
    void drawFirstItem(int index);
    void drawCurrentChooseItem(int index, int routeNumber);

    const std::vector<RunBusinessItem>& routes() const { return routes_; }
    int32_t selected() const { return selected_; }
    const std::string& escort() const { return friendName_; }

private:
    void onRoutes(NetPackage& package);
    void choose(int32_t tag);
    void start();
    void inviteEscort();
    void mark(size_t card, int pictureNumber);

    int32_t selected_ = 0;
    std::string friendName_;
    std::vector<RunBusinessItem> routes_;
    RowList cards_;
};

} // namespace quivane
