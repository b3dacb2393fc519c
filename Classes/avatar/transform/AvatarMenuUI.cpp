#include "Classes/avatar/transform/AvatarMenuUI.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/avatar/transform/AvatarBag.h"
#include "Classes/avatar/transform/AvatarChange.h"
#include "Classes/avatar/transform/AvatarProfMessages.h"
#include "Classes/avatar/transform/sync/AvatarSync.h"
#include "Classes/hud/Badge.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/avatar.h"
#include "Classes/skill/tree/SkillTree.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kSkillTab[] = "num2";
/// The tab buttons in the order of `AvatarMenuUI::Tab`.
constexpr const char* kTabNames[] = {"num1", kSkillTab, "num3", "num4"};
constexpr int kSkillBadges[] = {2, 21};
constexpr float kTabBadgeTop = -8;

} // namespace

AvatarMenuUI* AvatarMenuUI::create() {
    return engine::create<AvatarMenuUI>();
}

AvatarMenuUI::AvatarMenuUI() {
    replies_.on(msg::ReqAvatarChangeListReply, {this, &AvatarMenuUI::onProfessions});
    scheduleUpdate();
}

bool AvatarMenuUI::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    for (const int badge : kSkillBadges)
        hangBadge(layout_.get(kSkillTab), badge, kTabBadgeTop);
    tabs_.attach(layout_, std::vector<std::string>(std::begin(kTabNames), std::end(kTabNames)),
                 [this](int tab) {
                     if (tab != tabs_.previous())
                         doFunction(kTabNames[tab]);
                 });
    tabs_.ignoreTouchesOnTheChosen();
    tabs_.select(kBag);
    return true;
}

void AvatarMenuUI::update(float seconds) {
    pages_.update(seconds);
}

void AvatarMenuUI::doFunction(const std::string& name) {
    pages_.closeMenu();
    if (name == kTabNames[kBag])
        return pages_.setMenuController(AvatarBag::node(&pages_));
    if (name == kTabNames[kSkills])
        return pages_.setMenuController(AvatarSkill::create());
    if (name == kTabNames[kSync])
        return pages_.setMenuController(AvatarSync::create());
    if (name == kTabNames[kProfessions]) {
        showNetWait();
        SendHandler::reqAvatarChangeList();
    }
}

void AvatarMenuUI::onProfessions(NetPackage& package) {
    closeNetWait();
    // Without the list the frame has nothing to show on that tab.
    if (!package.succeeded())
        return setClosedEvent();
    AvatarProfChangeResponse professions;
    professions.read(package);
    if (package.truncated())
        return;
    // The reply may come after the player has gone to another tab; and when the player came back to this one
    // before the first reply, the later reply replaces the page rather than stacking a second one.
    if (tabs_.selected() != kProfessions)
        return;
    pages_.closeMenu();
    pages_.setMenuController(AvatarChange::createChange(&professions));
}

} // namespace quivane
