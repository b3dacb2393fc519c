#pragma once

// The fixture of a road played from the login on, by taps alone, that holds the client to the stand-in's
// record after each stretch.

#include "tests/support/game/AtLogin.h"

#include <cstdint>
#include <set>

namespace test {

class PlayedRoad : public AtLogin {
protected:
    /// The client's view of the role equals the stand-in's record: figures, purses, bag, worn items and
    /// missions, once the client has read all that the server sent, a regeneration or a blow among it.
    void expectViewsAgree(const char* stretch);
    /// As `expectViewsAgree`; and every item sent so far was made from its template, and the stand-in has
    /// answered every request that has an answer.
    void expectAgreement(const char* stretch);
    /// Each request that the stand-in left unanswered, and may not, fails once, by its type.
    void expectEveryRequestAnswered(const char* stretch);

private:
    std::set<uint16_t> unansweredReported_;
};

} // namespace test
