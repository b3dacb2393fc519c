#include "Classes/legion/positions/LegionPower.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/legion/positions/LegionDiy.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/guild.h"
#include "engine/base/Create.h"

namespace quivane {

LegionPower* LegionPower::create() {
    return engine::create<LegionPower>();
}

bool LegionPower::init() {
    // Modal: the rights page lies over the guild frame, whose tabs a tap beside it would switch.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    setVisible(false);
    layout_.onTap("close", {this, &LegionPower::close});
    layout_.onTap("diy", {this, &LegionPower::edit});
    replies_.onAnswer(msg::ReqLegionPowersReply, {this, &LegionPower::HandlePowers});
    replies_.on(msg::ReqChangeLegionPowersReply, {this, &LegionPower::HandleChanged});
    showNetWait();
    reqLegionPowers();
    return true;
}

void LegionPower::reqLegionPowers() {
    SendHandler::reqLegionPowers();
}

void LegionPower::close() {
    // Whether a page's child or a screen of a stack, the page leaves its parent; a stack takes the screen
    // below as its top when the page goes.
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

void LegionPower::edit() {
    openScreen(LegionDiy::create(titles_));
}

void LegionPower::HandlePowers(NetPackage& package) {
    if (package.getResult() != 0) {
        const std::string why = package.popString();
        if (!package.truncated())
            showError(why);
        return setClosedEvent();
    }
    auto titles = readList<uint32_t>(package, &NetPackage::popString);
    if (package.truncated())
        return;
    titles_ = std::move(titles);
    for (size_t index = 0; index < titles_.size(); ++index) {
        const std::string name = std::to_string(index + 1);
        if (layout_.find(name))
            layout_.setText(name, titles_[index]);
    }
    setVisible(true);
}

void LegionPower::HandleChanged(NetPackage& package) {
    if (package.getResult() == 0)
        reqLegionPowers();
}

} // namespace quivane
