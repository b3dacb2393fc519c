// A scrolling frame of the arena's leader board of 2,000 rows, over one of the battle scores' board of
// 100 rows, which has the same layout. Each board is shown in the leader board frame and scrolled from its
// top.

#include "Classes/app/screen/Screen.h"
#include "Classes/instance/board/LBScorePages.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "bench/Bench.h"
#include "bench/InWorld.h"
#include "bench/LeaderBoardRows.h"
#include "quivanelab/ui/UIScrollView.h"

namespace {

constexpr int kLongBoard = 2000;
constexpr int kShortBoard = 100;
constexpr int kFramesPerRound = 60;
// The last of the 60 frames looks at 59 * 8 = 472 on either board, so both scroll the same
// distance.
constexpr float kScrollPerFrame = 8;
constexpr double kLimit = 1.3;

// Scrolls one page of the container from its top on each call. Both instances share the one
// container and hold only references, so the container and the game must outlive them.
class Scrolling {
public:
    Scrolling(bench::InWorld& game, quivane::LeaderBoardContainer& boards, quivane::_LBTYPE page)
        : game_(game), boards_(boards), page_(page) {}

    void operator()() const {
        // The other instance may have left its own page on show, so each call brings its page back
        // first.
        boards_.ShowPage(page_);
        qv::UIScrollView* view = board().scrollView();
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            view->lookAt(0, float(frame) * kScrollPerFrame);
            game_.timePaintedFrame();
        }
    }

    size_t rows() const { return board().size(); }

private:
    const quivane::RankingRows& board() const {
        // Any page but kLBPvpMatch falls to the battle page. The cast gives both arms of the
        // conditional one pointer type.
        const quivane::LBScorePage* page = page_ == quivane::_LBTYPE::kLBPvpMatch
                                               ? static_cast<quivane::LBScorePage*>(boards_.pvpMatchPage())
                                               : boards_.battlePage();
        return page->board(quivane::LBScorePage::kMain);
    }

    bench::InWorld& game_;
    quivane::LeaderBoardContainer& boards_;
    quivane::_LBTYPE page_;
};

} // namespace

int main() {
    bench::keepOutputForResults();
    bench::InWorld game([](sample::Realm&) {});
    if (!game.isReady())
        return 1;
    // The stand-in server answers each board's request with its rows.
    game.server().replyTo(0x5C29, bench::scoreBoard(0xD05A, kLongBoard));
    game.server().replyTo(0x5C2E, bench::scoreBoard(0xD05D, kShortBoard));
    auto* boards = quivane::LeaderBoardContainer::create();
    if (!boards)
        return 1;
    quivane::openScreen(boards);
    game.waitForReplies();
    // Each page's rows have to be in before the timing starts, so the loop waits for the replies
    // page by page.
    for (const quivane::_LBTYPE page : {quivane::_LBTYPE::kLBPvpMatch, quivane::_LBTYPE::kLBBattle}) {
        boards->InitPage(page);
        boards->ShowPage(page);
        game.waitForReplies();
    }
    game.runFor(1);
    const Scrolling longBoard(game, *boards, quivane::_LBTYPE::kLBPvpMatch);
    const Scrolling shortBoard(game, *boards, quivane::_LBTYPE::kLBBattle);
    // With rows missing, the ratio would compare boards of the wrong sizes, so both counts are
    // checked before anything is timed.
    if (longBoard.rows() != kLongBoard || shortBoard.rows() != kShortBoard) {
        std::fprintf(stderr, "the boards have %zu and %zu rows\n", longBoard.rows(), shortBoard.rows());
        return 1;
    }
    return bench::report("leader-board-scroll", bench::ratio(longBoard, shortBoard), kLimit);
}
