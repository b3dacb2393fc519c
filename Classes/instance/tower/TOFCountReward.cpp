#include "Classes/instance/tower/TOFCountReward.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/instance/tower/TOFMainGui.h"
#include "Classes/instance/tower/TowerMessages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

namespace quivane {

TOFCountReward* TOFCountReward::create() {
    return engine::create<TOFCountReward>();
}

TOFCountReward::TOFCountReward() {
    replies_.onSuccess(msg::TOFOtherRewardReply, {this, &TOFCountReward::onReward});
    layout_.onTap("b1", [this] { setClosedEvent(); });
}

bool TOFCountReward::init() {
    SendHandler::sendMessage(Request(msg::TOFOtherReward));
    showNetWait();
    return true;
}

void TOFCountReward::onReward(NetPackage& package) {
    TOFResponseToOtherReward reward;
    reward.read(package);
    if (!package.truncated())
        fillData(&reward);
}

void TOFCountReward::fillData(const TOFResponseToOtherReward* reward) {
    // The screen waits for the reply before it shows anything, and each reply gets a layout of its own:
    // without its layout it leaves again rather than stand unseen on the stack.
    if (!openLayout(kLayout, Presentation::Modal))
        return setClosedEvent();
    if (!reward)
        return;
    const std::pair<const char*, const std::string*> lines[] = {
        {"1", &reward->text1}, {"2", &reward->text2}, {"3", &reward->text3}};
    for (const auto& [name, line] : lines)
        if (layout_.has(name))
            layout_.setText(name, *line);
    if (auto* tower = dynamic_cast<TOFMainGui*>(getFather()))
        tower->setVisibleRewardBtn(false);
}

} // namespace quivane
