#pragma once

// The guild frame's own pages as a member of the sample guild reaches them: from the frame, which the
// guild button of the main menu opens.

#include "Classes/legion/LegionManager.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include <string>

namespace test {

class GuildPages : public InGame {
protected:
    void prepare(sample::Realm& realm) override {
        auto& guilds = realm.state<sample::Guilds>();
        sample::joinListedGuild(realm, position);
        prepareGuild(guilds);
    }
    virtual void prepareGuild(sample::Guilds&) {}

    quivane::LegionGetInfo* openFrame() {
        waitForReplies();
        quivane::LegionManager::Intance()->LM_LegionInfo();
        waitForReplies();
        runFrames(2);
        return findNode<quivane::LegionGetInfo>();
    }

    /// Opens the frame and the page of that tab, and waits for its list.
    void openTab(const std::string& tab) {
        ASSERT_NE(openFrame(), nullptr);
        tap(tab);
        waitForReplies();
        runFrames(2);
    }

    /// Gives a page's layout a close button of its own, over its top right corner.
    void giveOwnCloseButton(const std::string& layout) {
        changeFile(layout, [](std::string document) {
            const std::string button =
                "<com.g2d.studio.ui.edit.gui.UEButton name=\"close\" x=\"660\" y=\"0\" width=\"36\" "
                "height=\"36\" lock=\"false\" enable_childs=\"true\" visible=\"true\" "
                "enable=\"true\"><childs />"
                "</com.g2d.studio.ui.edit.gui.UEButton>";
            const size_t last = document.rfind("</childs>");
            EXPECT_NE(last, std::string::npos);
            return last == std::string::npos ? document : document.insert(last, button);
        });
    }

    /// The colour of a visible label that shows exactly this text, as 0xRRGGBB; -1 when none does.
    int64_t colourOf(const std::string& text) const {
        for (const auto* component : findAll<qv_uiedit::UELabel>()) {
            if (component->isVisible() && component->getLabel() && component->getLabel()->getString() == text)
                return component->getLabel()->getColor().rgb();
        }
        for (const auto* label : findAll<engine::LabelTTF>()) {
            if (label->isVisible() && label->getString() == text)
                return label->getColor().rgb();
        }
        return -1;
    }

    uint8_t position = sample::Guilds::kLeader;
};

} // namespace test
