// A scrolling frame of a friend list of 300 rows, over one of a list of 30 rows. Each list stands in the
// social frame, as the player opens it, and is scrolled from its top.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/social/friend/FriendListUI.h"
#include "bench/Bench.h"
#include "bench/InWorld.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/Packet.h"

namespace {

constexpr int kLongList = 300;
constexpr int kShortList = 30;
constexpr int kFramesPerRound = 60;
constexpr float kScrollPerFrame = 8;
constexpr double kLimit = 1.3;

/// A friend list reply of that many rows, half of them online and all with intimacy bars.
sample::Packet friends(int rows) {
    sample::Packet reply(0xD005);
    reply.u8(0).u16(uint16_t(rows));
    for (int row = 0; row < rows; ++row) {
        const bool online = row % 2 == 0;
        reply.u32(uint32_t(6000 + row)).u8(1).string("Friend " + std::to_string(row)).u8(online).u8(11);
        reply.u16(uint16_t(1 + row % 40))
            .string("")
            .u8(0)
            .string("Friend")
            .u32(online ? 0 : uint32_t(row * 7));
        reply.u8(uint8_t(row % 7))
            .u8(1)
            .u16(uint16_t(1 + row % 5))
            .u32(uint32_t(row * 13 % 500))
            .u32(500)
            .u8(0);
    }
    return reply;
}

/// One social frame at the friends tab, with its list of `rows` friends.
class ScrollingList {
public:
    ScrollingList(bench::InWorld& game, int rows) : game_(game) {
        game.server().replyTo(0xD004, friends(rows));
        frame_ = engine::Ref<quivane::ChildMenuUI>(
            quivane::ChildMenuUI::node(quivane::ChildMenuUI::kSocialFrame, quivane::ChildMenuUI::kFriends));
        quivane::openScreen(frame_.get());
        game.waitForReplies();
        game.runFrames(2);
        list_ = dynamic_cast<quivane::FriendListUI*>(frame_->getMenuManage()->getController());
        frame_->setVisible(false);
    }

    bool isReady() const { return list_ && list_->records().size() > 0; }

    void operator()() const {
        frame_->setVisible(true);
        qv::UIScrollView* view = quivane::LayoutView(list_->getSurface()).scrollView("nrk");
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            view->lookAt(0, float(frame) * kScrollPerFrame);
            game_.timePaintedFrame();
        }
        frame_->setVisible(false);
    }

private:
    bench::InWorld& game_;
    engine::Ref<quivane::ChildMenuUI> frame_;
    quivane::FriendListUI* list_ = nullptr;
};

} // namespace

int main() {
    bench::keepOutputForResults();
    bench::InWorld game([](sample::Realm&) {});
    if (!game.isReady())
        return 1;
    const ScrollingList longList(game, kLongList);
    const ScrollingList shortList(game, kShortList);
    if (!longList.isReady() || !shortList.isReady())
        return 1;
    return bench::report("friend-list-scroll", bench::ratio(longList, shortList), kLimit);
}
