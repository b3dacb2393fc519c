#include "tests/support/game/PlayedRoad.h"

#include "sample/server/modules/ItemTemplates.h"
#include "tests/support/game/RoleViews.h"
#include "tests/support/game/ScreenRoads.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {

void PlayedRoad::expectViewsAgree(const char* stretch) {
    waitForReplies();
    runFor(0.5);
    // The server goes on of its own between two turns of the client's packet pump: a regeneration or a blow
    // may have come and wait to be read.
    EXPECT_TRUE(waitForDelivery()) << "the client leaves what came unread, after " << stretch;
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty())
        << "after " << stretch;
}

void PlayedRoad::expectAgreement(const char* stretch) {
    expectViewsAgree(stretch);
    EXPECT_THAT(sample::placeholdersSent(), testing::IsEmpty()) << "items without a template, by " << stretch;
    expectEveryRequestAnswered(stretch);
}

void PlayedRoad::expectEveryRequestAnswered(const char* stretch) {
    for (const uint16_t type : server.unhandled()) {
        const bool mayGoUnanswered = std::ranges::any_of(
            kUnansweredRequests, [type](const UnansweredRequest& request) { return request.type == type; });
        if (!mayGoUnanswered && unansweredReported_.insert(type).second)
            ADD_FAILURE() << "the stand-in answers no request " << std::hex << type << " by " << stretch;
    }
}

} // namespace test
