// The messages of the snow battle, marriage, the transformation form, the first recharge, the guild dungeon
// and the activity shop.

#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/transform/AvatarChange.h"
#include "Classes/avatar/transform/AvatarMenuUI.h"
#include "Classes/avatar/transform/AvatarProfMessages.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/quiz/UnderCitySacrificeUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/activity.h"
#include "Classes/net/messages/avatar.h"
#include "Classes/net/messages/event.h"
#include "Classes/net/messages/guild.h"
#include "Classes/net/messages/marriage.h"
#include "Classes/net/messages/payment.h"
#include "Classes/net/messages/shop.h"
#include "Classes/shop/ActivityShopItem.h"
#include "Classes/shop/activity/ActivityShop.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/routes/RouteHelpers.h"

namespace quivane {

namespace {

constexpr TextId kSnowBattleInvitation{TextFile::Warning, 321};
constexpr TextId kProposal{TextFile::Warning, 332};
constexpr TextId kWeddingCountdown{TextFile::Warning, 349};
/// The names of the kinds of wedding, from the first.
constexpr int kFirstWeddingKindText = 6;
// Kinds 0, 1 and 2 have names, at texts 6, 7 and 8 of the Social file. Raising this needs a
// further text in that file right after the last one.
constexpr uint8_t kWeddingKinds = 3;
/// A proposal's box carries its kind plus this.
constexpr intptr_t kProposalDataOffset = 3;
constexpr uint8_t kShown = 1;

// The seconds are read from the message and the question is a fixed text, unlike the team
// invitation below, whose question comes from the server. The PopUpEvent marks the box as the snow
// battle's.
void onSnowBattleInvitation(GameWorld& world, NetPackage& package) {
    const uint32_t seconds = package.popU32();
    if (!package.truncated())
        route::countDown(
            route::ask(world, {"snowbattle_join_ok", "snowbattle_join_cancel", 2, PopUpEvent::SnowBattle},
                       text(kSnowBattleInvitation)),
            float(seconds), &world);
}

void onSnowBattleTeamInvitation(GameWorld& world, NetPackage& package) {
    const uint32_t seconds = package.popU32();
    const std::string question = package.popString();
    if (!package.truncated())
        route::countDown(route::ask(world, {"sb_team_join_ok", "sb_team_join_cancel", 2}, question),
                         float(seconds));
}

void onSnowBattleLeaderQuestion(GameWorld& world, NetPackage& package) {
    const std::string question = package.popString();
    if (package.truncated())
        return;
    if (PopUpUI* box =
            route::ask(world, {"sb_team_leader_join_ok", "sb_team_leader_join_cancel", 2}, question))
        box->setTouchUnable();
}

// Here it is the successful reply whose text is shown, through showRefusal; a failed one is passed
// over without a word.
void onBodyTextWhenDone(GameWorld&, NetPackage& package) {
    if (package.succeeded())
        showRefusal(package);
}

void onProposal(GameWorld& world, NetPackage& package) {
    const uint32_t seconds = package.popU32();
    const std::string name = package.popString();
    const uint8_t kind = package.popU8();
    if (package.truncated())
        return;
    // The kind is kept as it came, without the offset that the box's data gets below.
    world.notes().proposalKind = kind;
    // A kind of 3 or more has no text to look up, so the proposal is still shown, with an empty
    // name for its kind.
    const std::string kindName =
        kind < kWeddingKinds ? text({TextFile::Social, kFirstWeddingKindText + kind}) : "";
    // Kind 0 travels as 3 and kind 2 as 5. Whoever reads the box's data must take the same offset
    // off again to get the kind back.
    const intptr_t data = kind + kProposalDataOffset;
    // The suitor's name is another player's own text: it is shown as written, never read as markup.
    route::countDown(route::ask(world, {"marry_ok", "marry_no", 2, PopUpEvent::Proposal, data, data},
                                text(kProposal, escapeMarkup(name), kindName)),
                     float(seconds), &world);
}

void onWeddingCountdown(GameWorld&, NetPackage& package) {
    const uint32_t seconds = package.popU32();
    // Without a scene the countdown is dropped; nothing is stored that could start it later.
    if (GameScene* scene = GameScene::getInstance(); scene && !package.truncated())
        scene->createGameMessCountdown()->showCountdown(text(kWeddingCountdown), float(seconds), "");
}

void onDivorceRequest(GameWorld& world, NetPackage& package) {
    const std::string question = package.popString();
    // One byte here, against four in the other countdowns, so this box runs for 255 seconds at the
    // most.
    const uint8_t seconds = package.popU8();
    if (!package.truncated())
        route::countDown(route::ask(world, {"devor_ok", "devor_no", 2, PopUpEvent::Divorce}, question),
                         seconds, &world);
}

void onSpouseName(GameWorld& world, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    const std::string name = package.popString();
    // The local player's own role is passed over, so this message changes the names of other
    // players alone.
    if (package.truncated() || roleId == world.getUser()->getRoleId())
        return;
    // The record and the player on the map are looked up separately, and either may be missing.
    // Both need the name, since a change to one does not reach the other here.
    if (PlayerInfo* info = world.getPlayerModeByRoleId(roleId))
        info->spouseName = name;
    if (Player* player = world.getPlayerFromRoleId(roleId)) {
        player->setCouplesName(name);
        // Follows the new name, so that whether it is shown is decided by the player's own setting
        // with the name already in place.
        player->setShowName(GameSetData::getInstance()->isPlayerInfo());
    }
}

void onCouple(GameWorld& world, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    const uint32_t spouseId = package.popU32();
    if (!package.truncated())
        world.updatePlyaerCouple(roleId, spouseId);
}

void onAvatarProfessions(GameWorld&, NetPackage& package) {
    // Lives on this stack frame, so createSelected must have taken what it needs from the pointer
    // by the time it returns.
    AvatarProfResponse professions;
    professions.read(package);
    if (!package.truncated())
        openScreen(AvatarChange::createSelected(&professions));
}

void onAvatarChosen(GameWorld&, NetPackage& package) {
    if (!package.succeeded())
        return;
    const uint8_t form = package.popU8();
    if (package.truncated())
        return;
    userData().setAvator(form);
    // The form byte has been popped by now, so showRefusal gets the package with the text after
    // that byte still to read. The reply is a successful one all the same.
    showRefusal(package);
    openScreen(AvatarMenuUI::create());
}

void onAvatarSwitched(GameWorld& world, NetPackage& package) {
    // The form is changed in the hero and in the user data together, and just for a complete,
    // successful reply. On a refusal or a short body both keep the old form, and the wait is
    // closed in every case.
    if (package.succeeded()) {
        const uint8_t form = package.popU8();
        if (!package.truncated()) {
            world.getUser()->setAvatar(form);
            userData().setAvator(form);
        }
    }
    closeNetWait();
}

void onAvatarRefusal(GameWorld&, NetPackage& package) {
    showRefusal(package);
    closeNetWait();
}

void onAvatarTime(GameWorld&, NetPackage& package) {
    const uint32_t seconds = package.popU32();
    if (!package.truncated())
        if (MailRepair* column = MailRepair::getInstance())
            column->setAvatarTime(seconds);
}

void onAvatarButton(GameWorld&, NetPackage& package) {
    const uint8_t flag = package.popU8();
    if (!package.succeeded() || package.truncated())
        return;
    // A flag of 1 shows the button and every other value hides it. The state is stored before the
    // column is looked for, so it is not lost while there is none.
    userData().setShowAvatarButton(flag == kShown);
    if (MailRepair* column = MailRepair::getInstance())
        column->setAvatarButtonVisible(flag == kShown);
}

// Updates a role's form and profession in up to three places: its record, its player on the map
// and, for the local player, the hero icon of the HUD. The record comes first because a role
// without a player on the map ends the method early.
void onPlayerAvatar(GameWorld& world, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    const uint8_t form = package.popU8();
    const uint8_t profession = package.popU8();
    if (package.truncated())
        return;
    if (PlayerInfo* info = world.getPlayerModeByRoleId(roleId)) {
        info->avatar = form;
        info->profession = profession;
    }
    Player* player = world.getPlayerFromRoleId(roleId);
    if (!player)
        return;
    player->setAvatar(form);
    player->changeAvatar(profession);
    // Other players have their name redrawn and shown or hidden by the setting. The local player
    // skips that and has the name in the HUD's hero icon updated instead.
    if (roleId != world.getUser()->getRoleId()) {
        player->resetDrawNameType();
        return player->setShowName(GameSetData::getInstance()->isPlayerInfo());
    }
    MainUI* hud = MainUI::getInstance();
    if (hud && hud->getTouchHeroIcon())
        hud->getTouchHeroIcon()->updateName();
}

void onFirstRechargeOffer(GameWorld&, NetPackage& package) {
    const uint64_t endTime = package.popU64();
    if (package.truncated())
        return;
    // Stored before the column is looked for, so an offer that arrives without one is still known.
    // onFirstRechargeClosed puts 0 back here.
    userData().firstRechargeSeconds = endTime;
    if (MailRepair* column = MailRepair::getInstance())
        column->showFirstRechargeIcon(true, userData().getShouChongIconAnim());
}

void onFirstRechargeClosed(GameWorld&, NetPackage&) {
    // The offer is over whether or not the column is up: a column made later must not bring it back.
    userData().firstRechargeSeconds = 0;
    if (MailRepair* column = MailRepair::getInstance())
        column->closeFirstRecahrgeIcon();
}

void onGuildDungeonEntered(GameWorld&, NetPackage& package) {
    // Closed before the refusal is tested; otherwise a refused entry would leave the player
    // waiting.
    closeNetWait();
    if (route::showIfRefused(package))
        return;
    const int32_t ticks = package.popI32();
    if (!package.truncated())
        userData().setCurUndercityTickCount(ticks, false);
}

void onSacrificeQuestion(GameWorld&, NetPackage& package) {
    closeNetWait();
    if (route::showIfRefused(package))
        return;
    // Shared, because the screen is handed the question and goes on using it after this method has
    // returned.
    auto question = std::make_shared<LegoinUnderCitySacrificeRespose>();
    question->read(package);
    if (package.truncated())
        return;
    // A quiz screen that exists already is given the new question rather than joined by a second
    // one. Either way the data goes in before openScreen.
    UnderCitySacrificeUI* quiz = UnderCitySacrificeUI::getInstance();
    if (!quiz)
        quiz = UnderCitySacrificeUI::node();
    if (!quiz)
        return;
    quiz->updateUiData(std::move(question));
    openScreen(quiz);
}

void onGuildDungeonCountdown(GameWorld&, NetPackage& package) {
    const uint32_t seconds = package.popU32();
    const std::string line = package.popString();
    if (package.truncated())
        return;
    // One string carries both texts: the part before the break becomes the countdown's format and
    // the part after it the title.
    const auto [format, title] = route::splitAtBreak(line);
    if (GameScene* scene = GameScene::getInstance())
        scene->createGameMessCountdown()->showCountdown(format, float(seconds), title);
}

void onSacrificeCheck(GameWorld& world, NetPackage& package) {
    closeNetWait();
    if (route::showIfRefused(package))
        return;
    const UnitId id = package.popUnitId();
    const uint32_t value = package.popU32();
    const std::string question = package.popString();
    if (package.truncated())
        return;
    // A value of 0 needs no consent, so the sacrifice is requested at once. With any other value
    // the player is asked, unless the question is empty, in which case nothing happens. The
    // address passed is that of a local, good for the length of this call.
    if (value == 0)
        return SendHandler::reqLegionUndercitySacrifice(&id);
    if (question.empty())
        return;
    // The box carries the address of this kept copy, as the local id is gone by the time the
    // player answers. The container must therefore leave earlier entries in place when one is
    // added, and an entry must not be removed while its box can still be answered.
    const UnitId& kept = world.notes().sacrifices.emplace_back(id);
    route::ask(world, {"sacrifice", "back", 0, PopUpEvent::None, reinterpret_cast<intptr_t>(&kept)},
               question);
}

void onActivityShop(GameWorld& world, NetPackage& package) {
    if (!package.succeeded())
        return;
    closeNetWait();
    const uint32_t a = package.popU32();
    const uint32_t b = package.popU32();
    // The count is one byte, so a list holds 255 entries at the most. Each entry reads its own
    // fields, and a short body shows up in the truncation test after the loop.
    auto entries = readList<uint8_t>(package, [](NetPackage& body) {
        auto entry = engine::makeRef<ActivityShopItem>(false);
        entry->read(body);
        return entry;
    });
    if (package.truncated())
        return;
    // A copy, made before the list is moved into a new shop below. In the opposite order the notes
    // would be left with the emptied list.
    world.notes().activityShopItems = entries;
    // An open shop hears the list itself, and redraws. A second shop opened over it would bury the keypad
    // or the box of a purchase under way, so that the player's purchase never reaches the server.
    if (!ActivityShop::getInstance())
        openScreen(ActivityShop::create(std::move(entries), a, b));
}

void onActivityOpenState(GameWorld&, NetPackage& package) {
    const uint8_t state = package.popU8();
    if (!package.truncated())
        userData().setActivityOpenState(state);
}

} // namespace

// Three of the messages go straight to route::onBodyText, which needs no handler here. The array
// is static, so a table that refers to it stays valid after the return.
RouteTable marriageRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::SnowBattleInvitation, onSnowBattleInvitation},
        {msg::SnowBattleTeamInvitation, onSnowBattleTeamInvitation},
        {msg::ReqAnswerSnowBattleTeamTipReply, route::onBodyText},
        {msg::SnowBattleLeaderQuestion, onSnowBattleLeaderQuestion},
        {msg::ReqAcceptDevorceReply, onBodyTextWhenDone},
        {msg::MarriageProposal, onProposal},
        {msg::ReqAcceptedReply, route::onBodyText},
        {msg::WeddingCountdown, onWeddingCountdown},
        {msg::ReqMoveOutHallReply, onDivorceRequest},
        {msg::SpouseName, onSpouseName},
        {msg::Couple, onCouple},
        {msg::ReqAvatarPropListReply, onAvatarProfessions},
        {msg::ReqCreateAvatarReply, onAvatarChosen},
        {msg::ReqAvatarOrUserGoBattleReply, onAvatarSwitched},
        {msg::AvatarRefusal, onAvatarRefusal},
        {msg::AvatarTime, onAvatarTime},
        {msg::AvatarButton, onAvatarButton},
        {msg::PlayerAvatar, onPlayerAvatar},
        {msg::FirstRechargeOffer, onFirstRechargeOffer},
        {msg::FirstRechargeClosed, onFirstRechargeClosed},
        {msg::ReqEnterLegionUnderCityReply, onGuildDungeonEntered},
        {msg::ReqLegionUndercitySacrificeReply, onSacrificeQuestion},
        {msg::GuildDungeonCountdown, onGuildDungeonCountdown},
        {msg::ReqLegionUndercitySacrificeCheckReply, onSacrificeCheck},
        {msg::SacrificeRefusal, route::onBodyText},
        {msg::ActivityShopReply, onActivityShop},
        {msg::ActivityOpenState, onActivityOpenState},
    };
    return kRoutes;
}

} // namespace quivane
