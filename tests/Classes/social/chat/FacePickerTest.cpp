#include "Classes/social/chat/SquareChatExpression.h"

#include "Classes/app/screen/LayoutView.h"
#include "Classes/social/chat/ChannelSetting.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;

class FacePicker : public OnBareStage, protected ExpressionSelectListener {
protected:
    void onExpressionSelected(int tag) override { chosen.push_back(tag); }
    std::vector<int> chosen;
};

TEST_F(FacePicker, EachCellHandsOnItsFaceAndThePickerStaysOpen) {
    auto* picker = open(SquareChatExpression::create(this));
    const engine::Ref<SquareChatExpression> kept(picker);
    saveScreenshot("face-picker");
    const auto last = find("usertag"); // the topmost, drawn last
    ASSERT_TRUE(last);
    tap(last->rect.centre());
    tap(last->rect.centre() - engine::Point{50, 0});    // the one before it in the row
    tap(last->rect.centre() - engine::Point{100, 100}); // two rows up, two back
    // A cell hands on the face of its tag, wherever it stands: the last one, tagged for the fourth face.
    auto* lastCell = dynamic_cast<qv_uiedit::UEComponent*>(last->node);
    ASSERT_NE(lastCell, nullptr);
    lastCell->setUEUserTag(4);
    tap(last->rect.centre());
    EXPECT_THAT(chosen, ElementsAre(19, 18, 7, 4));
    EXPECT_FALSE(picker->getClosed());
    tap("close");
    EXPECT_TRUE(picker->getClosed());
}

TEST_F(FacePicker, TheChatsPickerPutsTheFaceIntoTheInput) {
    auto* window = open(ChatRoomUI::node(0));
    const engine::Ref<ChatRoomUI> keptWindow(window);
    auto* picker = open(SelectFace::node());
    const engine::Ref<SelectFace> kept(picker);
    tap("usertag");
    EXPECT_THAT(window->rawInput(), testing::StartsWith("/"));
    tap(engine::Point{10, 10});
    EXPECT_TRUE(picker->getClosed());

    // The box's own close, which both pickers share with their layout, closes the chat's too.
    auto* again = open(SelectFace::node());
    const engine::Ref<SelectFace> keptAgain(again);
    tap("close");
    EXPECT_TRUE(again->getClosed());
}

TEST_F(FacePicker, ATapBesideTheFacesNeverReachesTheChatWindowBeneath) {
    auto* window = open(ChatRoomUI::node(0));
    const engine::Ref<ChatRoomUI> keptWindow(window);
    const auto setup = find("setup");
    ASSERT_TRUE(setup);
    auto* picker = open(SelectFace::node());
    const engine::Ref<SelectFace> kept(picker);
    // A layout whose root and cover take no touch, unlike the sample's.
    LayoutView(picker->getSurface()).setEnabled("totalcontainers", false);
    picker->getSurface()->getMainRoot()->setEnable(false);
    tap(setup->rect.centre());
    runFrames(2);
    EXPECT_EQ(findNode<ChannelSetting>(), nullptr);
    EXPECT_FALSE(picker->getClosed());
}

} // namespace
} // namespace test
