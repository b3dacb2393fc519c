#include "Classes/shop/caravan/RunBusinessResult.h"

#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/shop/caravan/CaravanMessages.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "paoshang/ui_ps_jiesuan.gui.xml";
constexpr char kFirstPicture[] = "zhankuang";
constexpr char kSecondPicture[] = "zhankuang1";
constexpr char kTip[] = "jss";
constexpr char kDismiss[] = "b4";

} // namespace

// The leave has no reply of its own: the wait covers the player's way out of the run, and ends with whatever
// the server sends next that closes it, or with its time-out.
void RunBusinessResult::reqRunBusinessLeave() {
    showNetWait();
    SendHandler::sendMessage(RunBusinessLeaveRequset());
}

RunBusinessResult* RunBusinessResult::node(int winType, const std::string& tip) {
    return engine::create<RunBusinessResult>(winType, tip);
}

bool RunBusinessResult::init(int winType, const std::string& tip) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    winType_ = winType;
    tip_ = tip;
    layout_.setVisible(kFirstPicture, winType == kFirstOutcome);
    layout_.setVisible(kSecondPicture, winType == kSecondOutcome);
    if (Layout::Component* canvas = layout_.get(kTip); canvas && !tip.empty()) {
        auto* view = TextShow::node(canvas->getWidth());
        // The server's text is rich text of its own, in black where it gives no colour.
        view->addText(colored("<a>" + tip + "</a>", rgb::kBlack), qv::TextAnchor::Center);
        layout_.fillCentered(kTip, view);
    }
    layout_.onTap("close", {this, &RunBusinessResult::leave});
    layout_.onTap(kDismiss, {this, &RunBusinessResult::leave});
    return true;
}

void RunBusinessResult::leave() {
    reqRunBusinessLeave();
    setClosedEvent();
}

} // namespace quivane
