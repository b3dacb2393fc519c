/*
 * Opens the skill dialog with its countdown and sends the choice from the destructor. A tap
 * therefore only records the pick and closes, and the countdown's end only closes.
 */
#include "Classes/instance/snow/SBSKillsChangUI.h"

#include "Classes/battle/CDCartoon.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

namespace quivane {

SBSKillsChangUI* SBSKillsChangUI::create(int seconds) {
    return engine::create<SBSKillsChangUI>(seconds);
}

SBSKillsChangUI::~SBSKillsChangUI() {
    SendHandler::reqSBSkillChange(choice_);
}

bool SBSKillsChangUI::init() {
    if (!openLayout("huodong/ui_xueqiu1.gui.xml", Presentation::FullScreen))
        return false;
    layout_.onTapOneOf({"b1", "b2", "b3"}, {this, &SBSKillsChangUI::choose});
    // Without this canvas no countdown is made, and running out of time does not close the dialog.
    if (engine::Node* canvas = layout_.get("djs")) {
        CDCartoon* countdown = CDCartoon::node(seconds_);
        countdown->seTimeOVerCallback({this, &SBSKillsChangUI::timeOverCB});
        countdown->setAnchorPoint({0.5f, 0.5f});
        const engine::Size room = canvas->getContentSize();
        // With the anchor in its middle, half the canvas size centres the countdown: 80 by 40
        // gives 40, 20.
        countdown->setPosition(room.width / 2, room.height / 2);
        canvas->addChild(countdown);
        countdown->start();
    }
    return true;
}

void SBSKillsChangUI::timeOverCB(engine::Node*) {
    setClosedEvent();
}

void SBSKillsChangUI::choose(int skill) {
    choice_ = uint8_t(skill);
    setClosedEvent();
}

} // namespace quivane
