// Opening the chat window on a full store, 50 messages of two lines each, over opening it on the 8 that fill
// its list: the window draws only the newest lines that fill its list, and the older ones as the player
// scrolls up. Each time takes the window's first frame; the store is filled and the window closed outside it.

#include "Classes/app/GameScene.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "bench/Bench.h"
#include "bench/InWorld.h"

namespace {

constexpr size_t kFullStore = quivane::ChatData::kCapacity;
constexpr size_t kListFull = 8;
constexpr int kRounds = 15;
constexpr double kLimit = 1.5;
// Wider than the list, so that each message takes two lines.
constexpr char kWords[] =
    "The caravan leaves the north gate at dusk: bring water, rope and a lantern for the long road";
constexpr uint32_t kChannels[] = {quivane::CHAT_CHANNEL_NATION, quivane::CHAT_CHANNEL_GUILD,
                                  quivane::CHAT_CHANNEL_TEAM, quivane::CHAT_CHANNEL_BIT30};

void fillStore(size_t messages) {
    quivane::ChatData::release();
    quivane::ChatData& chat = *quivane::ChatData::getInstance();
    for (size_t index = 0; index < messages; ++index)
        chat.addMessage(kChannels[index % std::size(kChannels)], uint32_t(100 + index % 5), "Oren", kWords);
}

/// The seconds that opening the window takes on a store of that many messages, or a negative number.
double openOn(bench::InWorld& game, size_t messages) {
    fillStore(messages);
    const double taken = bench::seconds([&] {
        quivane::GameScene::getInstance()->showChatRoom(0);
        game.runFrames(1);
    });
    quivane::ChatRoomUI* window = quivane::ChatRoomUI::getInstance();
    if (!window)
        return -1;
    window->setClosedEvent();
    game.runFrames(2);
    return quivane::ChatRoomUI::getInstance() ? -1 : taken;
}

} // namespace

int main() {
    bench::keepOutputForResults();
    bench::InWorld game([](sample::Realm&) {});
    if (!game.isReady())
        return 1;
    openOn(game, kFullStore);
    openOn(game, kListFull);
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double full = openOn(game, kFullStore);
        const double few = openOn(game, kListFull);
        if (full < 0 || few < 0) {
            std::fprintf(stderr, "the chat window did not open and close\n");
            return 1;
        }
        ratios.push_back(full / few);
    }
    std::ranges::sort(ratios);
    return bench::report("chat-open", ratios[ratios.size() / 2], kLimit);
}
