// The arena's leader board drawing its reply, from the reply's arrival to the end of the frame that shows
// it, per row: a board of 2,000 rows over one of 100.

#include "Classes/app/screen/Screen.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/net/SendHandler.h"
#include "bench/Bench.h"
#include "bench/InWorld.h"
#include "bench/LeaderBoardRows.h"

namespace {

constexpr uint16_t kArenaBoard = 0xD05A;
constexpr int kLongBoard = 2000;
constexpr int kShortBoard = 100;
constexpr double kLimit = 1.3;

/// Hands the reply to the frame as the pump would, and paints the frame after it.
class Drawing {
public:
    Drawing(bench::InWorld& game, int rows) : game_(game), reply_(bench::scoreBoard(kArenaBoard, rows)) {}

    void operator()() const {
        const auto package = test::received(reply_);
        quivane::SendHandler::checkPackages(*package);
        game_.timePaintedFrame();
    }

private:
    bench::InWorld& game_;
    sample::Packet reply_;
};

} // namespace

int main() {
    bench::keepOutputForResults();
    bench::InWorld game([](sample::Realm&) {});
    if (!game.isReady())
        return 1;
    auto* boards = quivane::LeaderBoardContainer::create();
    if (!boards)
        return 1;
    quivane::openScreen(boards);
    boards->InitPage(quivane::_LBTYPE::kLBPvpMatch);
    boards->ShowPage(quivane::_LBTYPE::kLBPvpMatch);
    game.waitForReplies();
    game.runFor(1);

    const Drawing longBoard(game, kLongBoard);
    const Drawing shortBoard(game, kShortBoard);
    const double perRow = bench::ratio(longBoard, shortBoard) * kShortBoard / kLongBoard;
    return bench::report("leader-board-open", perRow, kLimit);
}
