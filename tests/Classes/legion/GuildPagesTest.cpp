// The frame's own pages and screens: how the tab pages open over the frame, and, when their layouts are
// missing, that none opens, none asks the server, and the frame stays for the next choice.

#include "tests/Classes/legion/GuildPages.h"
#include "Classes/legion/log/LegionLog.h"
#include "Classes/legion/manor/LegionManor.h"
#include "Classes/legion/mission/LegionMission.h"
#include "Classes/legion/skill/LegionSkills.h"
#include "Classes/legion/tax/LegionQQSetting.h"
#include "Classes/legion/tax/LegionTaxSetting.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;

using GuildPagesWithoutLayouts = GuildPages;

// All five layouts go before the frame is opened, and every entry is then tapped on that one open
// frame. A row that closed the frame would fail its own last check and leave the later rows
// nothing to tap.
TEST_F(GuildPagesWithoutLayouts, NoneOpensOrAsksAndTheFrameStays) {
    for (const char* layout : {LegionSkills::kLayout, LegionMission::kLayout, LegionLog::kLayout,
                               LegionTaxSetting::kLayout, LegionQQSetting::kLayout})
        loseFile(layout);
    ASSERT_NE(openFrame(), nullptr);
    // Clears what opening the frame had the server record, so a request seen below can come only
    // from the taps.
    server.forgetRequests();

    struct Case {
        const char* entry;
        std::function<bool()> opened;
        // Zero means the row makes no claim about requests, and the check for one is skipped.
        MessageType request;
    };
    // The row "xx" has a constant false for its page and no request, so what it tests is that the
    // frame outlives the tap.
    const Case cases[] = {
        {"jn", [this] { return findNode<LegionSkills>() != nullptr; }, 0x3852},
        {"ld", [this] { return findNode<LegionManor>() != nullptr; }, 0x382c},
        {"rw", [] { return LegionMission::getInstance() != nullptr; }, 0x2733},
        {"xx", [] { return false; }, 0},
        {"rz", [this] { return findNode<LegionLog>() != nullptr; }, 0x3876},
        {"sl", [this] { return findNode<LegionTaxSetting>() != nullptr; }, 0},
        {"qq", [this] { return findNode<LegionQQSetting>() != nullptr; }, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.entry);
        tap(row.entry);
        // The checks below expect absence, so replies and two frames are given time first;
        // otherwise a page that opens late would pass as one that stayed shut.
        waitForReplies();
        runFrames(2);
        EXPECT_FALSE(row.opened());
        if (row.request != 0) {
            EXPECT_FALSE(server.received(row.request));
        }
        EXPECT_NE(findNode<LegionGetInfo>(), nullptr);
    }
}

using GuildTabPages = GuildPages;

TEST_F(GuildTabPages, EachHidesTheWorldAndLetsTouchesBesideItsPartsThrough) {
    // Layouts whose roots and canvases of all the parts take touches show each page switching them off.
    for (const char* layout : {LegionSkills::kLayout, LegionMission::kLayout}) {
        changeFile(layout, [](std::string document) {
            const std::string off = " enable=\"false\"";
            for (const char* name : {"root", "totalcontainers"}) {
                const size_t at = document.find(std::string(" name=\"") + name + "\"");
                // The search starts at the name, and the flag counts only if it comes before the
                // next '>', which keeps it inside the same tag. A missing flag gives npos, which
                // is less than no position, so it fails the test too.
                const size_t flag = document.find(off, at);
                const bool found = at != std::string::npos && flag < document.find('>', at);
                EXPECT_TRUE(found) << name;
                // The new text is one character shorter, which shifts everything after it; the
                // next name is therefore searched for afresh in the changed document.
                if (found)
                    document.replace(flag, off.size(), " enable=\"true\"");
            }
            return document;
        });
    }
    ASSERT_NE(openFrame(), nullptr);
    struct Case {
        const char* tab;
        // A function, since the page does not exist until its tab is tapped; it gives null while
        // there is none.
        std::function<ui::UESurfaceNode*()> surface;
    };
    const Case cases[] = {
        {"rw",
         [] { return LegionMission::getInstance() ? LegionMission::getInstance()->getSurface() : nullptr; }},
        {"ld", [this] { return findNode<LegionManor>() ? findNode<LegionManor>()->getSurface() : nullptr; }},
        {"jn",
         [this] { return findNode<LegionSkills>() ? findNode<LegionSkills>()->getSurface() : nullptr; }},
    };
    for (const Case& page : cases) {
        SCOPED_TRACE(page.tab);
        // The page before has hidden the world. Without showing it again, the check below would
        // pass for a page that hides nothing.
        world().setVisible(true);
        tap(page.tab);
        waitForReplies();
        runFrames(2);
        ui::UESurfaceNode* surface = page.surface();
        ASSERT_NE(surface, nullptr);
        EXPECT_FALSE(world().isVisible());
        EXPECT_FALSE(surface->isTouchEnable());
        ASSERT_NE(surface->getMainRoot(), nullptr);
        EXPECT_FALSE(surface->getMainRoot()->isEnable());
        const Layout::Component* all = LayoutView(surface).get("totalcontainers");
        ASSERT_NE(all, nullptr);
        EXPECT_FALSE(all->isEnable());
    }
}

using GuildPagesWithTheirOwnClose = GuildPages;

TEST_F(GuildPagesWithTheirOwnClose, ThePagesOwnCloseButtonClosesTheWholeFrame) {
    struct Case {
        const char* entry;
        const char* layout;
        std::function<ui::UESurfaceNode*()> surface;
    };
    const Case cases[] = {
        {"rw", LegionMission::kLayout,
         [] { return LegionMission::getInstance() ? LegionMission::getInstance()->getSurface() : nullptr; }},
        {"ld", LegionManor::kLayout,
         [this] { return findNode<LegionManor>() ? findNode<LegionManor>()->getSurface() : nullptr; }},
    };
    for (const Case& page : cases) {
        SCOPED_TRACE(page.entry);
        // The button has to be in the layout before the page is built from it, so the file is
        // changed ahead of the tap.
        giveOwnCloseButton(page.layout);
        // Opens the frame anew for each row, because the row before ended by closing it.
        openTab(page.entry);
        ui::UESurfaceNode* surface = page.surface();
        ASSERT_NE(surface, nullptr);
        const Layout::Component* own = LayoutView(surface).get("close");
        ASSERT_NE(own, nullptr);
        tap(*own);
        runFrames(2);
        // Asks for the surface again instead of using the pointer held from before the tap, whose
        // page should be gone by now.
        EXPECT_EQ(page.surface(), nullptr);
        EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
    }
}

} // namespace
} // namespace test
