/*
 * Shows two modal dialogs of the trial and turns taps on their buttons into requests. The
 * constructors keep the figures, because init() takes no arguments and writes them into the layout
 * once that is open. Each request is followed by setClosedEvent(), so neither dialog stays to hear
 * the answer.
 */
#include "Classes/instance/trial/EndlessTrialScreens.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr TextId kSecondWayCaption{TextFile::UtilExt, 247};

} // namespace

EndLessJoin* EndLessJoin::create(int32_t a, int32_t b, int32_t c) {
    return engine::create<EndLessJoin>(a, b, c);
}

EndLessJoin::EndLessJoin(int32_t a, int32_t b, int32_t c) : valueA(a), valueB(b), valueC(c) {}

bool EndLessJoin::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.setNumber("1", valueA);
    layout_.setNumber("2", valueB);
    // The third figure has no label of its own; it is put into the caption of the second button.
    layout_.setText("b2", text(kSecondWayCaption, valueC));
    // The button decides the number sent: 0 for "b1", 1 for "b2".
    layout_.onTap("b1", [this] { choose(0); });
    layout_.onTap("b2", [this] { choose(1); });
    return true;
}

// The answer comes as the join reply; no wait is shown meanwhile.
void EndLessJoin::choose(uint8_t choice) {
    SendHandler::reqJoinEndLessTrial(choice);
    setClosedEvent();
}

EndlessTrialResult* EndlessTrialResult::create(int32_t a, int32_t b, int32_t c, int32_t d) {
    return engine::create<EndlessTrialResult>(a, b, c, d);
}

EndlessTrialResult::EndlessTrialResult(int32_t a, int32_t b, int32_t c, int32_t d)
    : valueA(a), valueB(b), valueC(c), valueD(d) {}

bool EndlessTrialResult::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.setNumber("2", valueA);
    layout_.setNumber("4", valueB);
    layout_.setNumber("6", valueC);
    layout_.setNumber("8", valueD);
    layout_.onTap("b1", {this, &EndlessTrialResult::leave});
    // Only its button leaves the trial: a result put away otherwise would leave the player on the trial's
    // map.
    layout_.onTap("close", [] {});
    return true;
}

void EndlessTrialResult::leave() {
    // The wait goes up before the request, as the dialog closes without waiting for the reply.
    showNetWait();
    SendHandler::reqQuitEndLessTrial(nullptr);
    setClosedEvent();
}

} // namespace quivane
