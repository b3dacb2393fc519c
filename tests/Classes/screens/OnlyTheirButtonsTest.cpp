// Screens that only their own buttons put away: a component of their layout named "close", which every
// other screen takes as its way out, leaves each of them open.

#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/transform/sync/AvatarSync.h"
#include "Classes/hud/pad/FastShow.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/notice/ItemListUI.h"
#include "Classes/manor/ManorSeedSelect.h"
#include "Classes/soul/stone/SoulStoneRecords.h"
#include "Classes/soul/stone/SoulStoneSaveMenu.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;

class OnlyTheirButtons : public InGame {};

TEST_F(OnlyTheirButtons, AComponentNamedCloseLeavesTheScreenOpen) {
    const SoulStoneDetailResponse stone;
    const struct {
        const char* screen;
        std::function<Screen*()> open;
        /// A button that shows, which becomes the "close", and the nested layout that holds it, if any.
        const char* button;
        const char* within = nullptr;
    } screens[] = {
        {"the shortcut setting", [] { return FastShow::node(FastShow::kItemDetail); }, "queding"},
        {"the gift pack", [] { return ItemListUI::node(nullptr); }, "but1"},
        {"the sync page", [] { return AvatarSync::create(); }, AvatarSync::kRaise, "1"},
        {"the soul stone's save question", [&] { return SoulStoneSaveMenu::node(&stone); }, "b2"},
        {"the seed strip", [] { return ManorSeedSelect::node(); }, "total"},
    };
    for (const auto& [name, open, buttonName, within] : screens) {
        const engine::Ref<Screen> screen(open());
        ASSERT_NE(screen, nullptr) << name;
        openScreen(screen.get());
        waitForReplies();
        runFrames(2);
        const LayoutView layout(screen->getSurface());
        auto* button = (within ? layout.inside(within) : layout).get(buttonName);
        ASSERT_NE(button, nullptr) << name;
        button->changeName("close");
        EXPECT_TRUE(tap("close")) << name;
        runFor(1);
        EXPECT_FALSE(screen->getClosed()) << name;
        EXPECT_NE(screen->getParent(), nullptr) << name;
        button->changeName(buttonName);
        closeScreens();
        runFrames(2);
    }
}

} // namespace
} // namespace test
