// A countdown whose pattern the server writes: the pattern gets the time as text and nothing else, whatever
// placeholders it holds.

#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/net/messages/dungeon.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

using test::Packet;
using testing::ElementsAre;

class ServerCountdown : public test::InGame {
protected:
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        if (GameMessCountdown* countdown = findNode<GameMessCountdown>()) {
            for (const test::Widget& widget : test::visibleWidgets(*countdown))
                texts.push_back(widget.text);
        }
        return texts;
    }
};

TEST_F(ServerCountdown, ThePatternGetsOnlyTheTimeAsText) {
    const struct {
        const char* pattern;
        const char* shows;
    } cases[] = {
        {"Gates open in {0%s}", "Gates open in 2s"},
        // A number, a second argument, a write and a bare conversion: the time stays text, the rest stands.
        {"{0%d} {1%s} {0%n} %x {2%p}", "2s {1%s} {0%n} %x {2%p}"},
        {"[{0%-5s}]", "[2s   ]"},
    };
    for (const auto& [pattern, shows] : cases) {
        push(Packet(msg::MessageCountdown).u16(2).string(std::string(pattern) + "<br/>Arena"));
        EXPECT_THAT(shown(), ElementsAre("Arena", shows)) << pattern;
        runFor(3);
        EXPECT_THAT(shown(), ElementsAre()) << pattern;
    }
}

TEST_F(ServerCountdown, TheFirstHalfIsThePatternAndOneWithoutTimeStandsForItsSeconds) {
    push(Packet(msg::MessageCountdown).u16(2).string("The gates are open<br/>Arena"));
    EXPECT_THAT(shown(), ElementsAre("Arena", "The gates are open"));
    runFor(1.2);
    EXPECT_THAT(shown(), ElementsAre("Arena", "The gates are open"));
    runFor(1);
    EXPECT_THAT(shown(), ElementsAre());
}

} // namespace
} // namespace quivane
