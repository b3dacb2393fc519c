// Screens that show every row they copy from a template: with the template hidden in the file, which a copy
// takes after, their rows still show.

#include "Classes/app/screen/LayoutView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/game/ScreenRoads.h"

#include <algorithm>

namespace test {
namespace {

struct ShownRows {
    /// A screen of `kScreenTable`.
    std::string_view screen;
    /// The layout that holds the template, and the template.
    std::string_view layout;
    std::string_view templateName;
};

constexpr ShownRows kScreens[] = {
    {"FriendListUI", "shejiao/ui_haoyou.gui.xml", "1"},
    {"FoeListUI", "shejiao/ui_chouren.gui.xml", "1"},
    {"MailMenuUI", "shejiao/ui_youjian_shou.gui.xml", "xinjian0"},
    {"MarryHallUI", "jiehun/ui_jiehun2.gui.xml", "1111"},
    {"UndercityUI", "fuben/ui_fb_kuang.gui.xml", "1"},
};

/// The components under `node` that carry the name, `except` left out.
void collect(engine::Node& node, std::string_view name, const engine::Node* except,
             std::vector<qv_uiedit::UEComponent*>& found) {
    for (engine::Node* child : node.getChildren()) {
        auto* component = dynamic_cast<qv_uiedit::UEComponent*>(child);
        if (component && component != except && component->getName() == name)
            found.push_back(component);
        collect(*child, name, except, found);
    }
}

class RowsShown : public OnTheRoads, public testing::WithParamInterface<ShownRows> {};

TEST_P(RowsShown, TheRowsShowUnderAHiddenTemplate) {
    const ShownRows& shown = GetParam();
    const auto row = std::ranges::find(kScreenTable, shown.screen, &ScreenRow::screen);
    ASSERT_NE(row, std::end(kScreenTable));
    setVisibleInFile(std::string(shown.layout), std::string(shown.templateName), false);
    follow(kScreenTable, *row);
    ASSERT_TRUE(runUntil([&] { return isOpen(shown.screen); }));
    waitForReplies();
    runFrames(2);

    auto* surface = ui::UEEditDecode::getInstance()->getSurfaceWithName(std::string(shown.layout));
    ASSERT_NE(surface, nullptr);
    const quivane::LayoutView layout(surface);
    const engine::Node* own = layout.find(std::string(shown.templateName));
    ASSERT_NE(own, nullptr);
    std::vector<qv_uiedit::UEComponent*> copies;
    collect(*surface, shown.templateName, own, copies);
    ASSERT_FALSE(copies.empty()) << "no rows";
    for (const qv_uiedit::UEComponent* copy : copies)
        EXPECT_TRUE(copy->isVisible()) << "a row of tag " << copy->getTag() << " is hidden";
}

INSTANTIATE_TEST_SUITE_P(Screens, RowsShown, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.screen); });

} // namespace
} // namespace test
