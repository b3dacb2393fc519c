// The auction market's search page drawing a search reply, from the reply's arrival to the end of the frame
// that shows it:
//   market-page          a reply of 50 listings, over 1/30 s
//   market-page-growth   a reply of 250 listings, over one of 50
// The two replies take turns, so that the machine's load falls on both.

#include "Classes/app/screen/Screen.h"
#include "Classes/net/SendHandler.h"
#include "Classes/shop/auction/NpcMarket.h"
#include "bench/Bench.h"
#include "bench/InWorld.h"
#include "sample/server/modules/Items.h"

namespace {

constexpr uint16_t kSearchReply = 0x4005;
constexpr int kSmallPage = 50;
constexpr int kLargePage = 250;
constexpr int kRounds = 15;
constexpr double kPageLimit = 1.0;
constexpr double kGrowthLimit = 5.5;

/// A search reply of that many listings, of items of every quality, some refined and some in need of repair.
sample::Packet searchReply(int listings) {
    sample::Packet reply = sample::Packet(kSearchReply).u32(4).u32(1).u8(listings);
    for (int number = 0; number < listings; ++number) {
        const sample::Item item{.templateId = uint32_t(100 + number % 20),
                                .id = sample::makeId(0x41, uint32_t(number)),
                                .count = uint16_t(1 + number % 9),
                                .name = "Listed item " + std::to_string(number),
                                .kind =
                                    uint8_t(number % 3 == 0 ? sample::Item::kEquipment : sample::Item::kGem),
                                .quality = uint8_t(number % 6),
                                .icon = uint16_t(1 + number % 30)};
        sample::writeItem(reply.id(sample::makeId(0x40, uint32_t(number))), item);
        reply.u32(30 + 60 * uint32_t(number)).string(number % 2 ? "Brenna" : "Corwin").u32(100 + 7 * number);
        reply.u8(number % 40).u8(number % 13 == 0).u8(number % 5).u8(number % 11 == 0);
    }
    return reply;
}

/// Hands the reply to the market as the pump would, and paints the frame after it.
double seconds(bench::InWorld& game, const sample::Packet& reply) {
    const auto package = test::received(reply);
    const auto start = std::chrono::steady_clock::now();
    quivane::SendHandler::checkPackages(*package);
    const std::chrono::duration<double> handled = std::chrono::steady_clock::now() - start;
    return handled.count() + game.timePaintedFrame();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main() {
    // The package reader logs to standard output.
    bench::keepOutputForResults();
    bench::InWorld game([](sample::Realm&) {});
    if (!game.isReady())
        return 1;
    const quivane::UnitId nobody;
    auto* market = quivane::NpcMarket::node(&nobody, quivane::mainScreenStack());
    if (!market)
        return 1;
    quivane::openScreen(market);
    game.waitForReplies();
    game.runFor(1);

    const sample::Packet small = searchReply(kSmallPage);
    const sample::Packet large = searchReply(kLargePage);
    seconds(game, small);
    seconds(game, large);
    std::vector<double> pages;
    std::vector<double> growths;
    for (int round = 0; round < kRounds; ++round) {
        const double smallSeconds = seconds(game, small);
        const double largeSeconds = seconds(game, large);
        pages.push_back(smallSeconds);
        growths.push_back(largeSeconds / smallSeconds);
    }
    const int status = bench::report("market-page", median(pages) / test::Driver::kFrame, kPageLimit);
    return status | bench::report("market-page-growth", median(growths), kGrowthLimit);
}
