#include "Classes/shop/caravan/RunBusinessResult.h"

#include "Classes/app/screen/Markup.h"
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

// No reply to the leave is expected, so a net wait shown for it could only run out: it would hold the
// player's touches for its whole time and then tell them that the server did not answer, after every run
// that ended well. The leave is sent without one.
void RunBusinessResult::reqRunBusinessLeave() {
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
