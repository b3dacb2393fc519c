// The notices that the server asks the client to show.

#include "Classes/app/screen/Screen.h"
#include "Classes/hud/menu/DailyNotic.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/activity.h"
#include "Classes/world/routes/Route.h"

namespace quivane {
namespace {

void onDailyNotice(GameWorld&, NetPackage& package) {
    if (!package.succeeded())
        return;
    const uint32_t billboard = package.popU32();
    if (!package.truncated())
        openScreen(DailyNotic::create(int32_t(billboard)));
}

} // namespace

RouteTable noticeRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::DailyNotice, onDailyNotice},
    };
    return kRoutes;
}

} // namespace quivane
