// The messages of mounts, titles and pets, the fashion bag, the event modes (quiz, seal battle, world boss,
// endless trial, tower of fate), caravans and the guild battle.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/instance/answer/AnswerUI.h"
#include "Classes/instance/quiz/ActivityAnswer.h"
#include "Classes/instance/trial/EndlessTrialScreens.h"
#include "Classes/item/PackUpdates.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/legion/battle/LegionBattleResult.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/bag.h"
#include "Classes/net/messages/character.h"
#include "Classes/net/messages/dungeon.h"
#include "Classes/net/messages/event.h"
#include "Classes/net/messages/guild.h"
#include "Classes/net/messages/mount.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/QualityToColor.h"
#include "Classes/shop/caravan/RunBusinessResult.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "engine/action/Actions.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/g2d/QVNode.h"

#include <algorithm>
#include <climits>

namespace quivane {

namespace {

namespace act = engine::act;

// Applies the messages of mounts, titles, pets, event modes, caravans and the guild battle to
// player records, user data and screens. Event modes are flags in the user data: joining or
// leaving sets or clears a flag, and a refusal to join or leave leaves it as it was. The quiz flag
// is cleared by a failed reply or by the result screen. Fashion bag and tower of fate handlers
// pass the whole package on, while others read the fields themselves and check for truncation.
constexpr TextId kQuizScore{TextFile::Warning, 150};
constexpr TextId kQuizOk{TextFile::TaskList, 59};
/// The longest quiz score line, in bytes.
constexpr size_t kQuizScoreBytes = 200;

constexpr intptr_t kMountNotice = 2;
constexpr uint8_t kYellowNotice = 1;
constexpr float kNoticeFontSize = 20;
constexpr char kNoticeFont[] = "song";
constexpr int kNoticeLayer = 1;
constexpr int kNoticeOutline = 8;

// Changes the mount on the figure and in the stored player record, so that the two agree. The
// offset is signed, unlike the mount id before it.
void onMountChanged(GameWorld& world, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    const uint16_t mountId = package.popU16();
    const int16_t offset = package.popI16();
    if (package.truncated())
        return;
    GameWorld::changePlayerHorse(world.getPlayerFromRoleId(roleId), mountId, offset);
    if (PlayerInfo* info = world.getPlayerModeByRoleId(roleId)) {
        info->mountId = mountId;
        info->mountOffset = offset;
    }
}

void onMountObtained(GameWorld& world, NetPackage& package) {
    // Tested before the body is read: when notices may not show, the message is dropped whole.
    if (!route::obtainedNoticesMayShow())
        return;
    const uint16_t iconId = package.popU16();
    const uint8_t value = package.popU8();
    const std::string name = package.popString();
    // The icon's file name is built from the id, so id 12 asks for `item/12.png`. The world and
    // `touchGetMount` go along as the notice's callback.
    if (!package.truncated())
        route::showObtained(ItemObtain::itemObtainWith(qv::stringFormat("item/{0%d}.png", iconId).c_str(), 1,
                                                       ItemObtain::kMountGain, name, value,
                                                       {&world, &GameWorld::touchGetMount}),
                            kMountNotice);
}

void onHaveXuehun(GameWorld&, NetPackage& package) {
    const uint8_t have = package.popU8();
    // Only the value 1 counts as having it; 0, 2 or any other byte stores false.
    if (!package.truncated())
        userData().setHaveXuehun(have == 1);
}

void onQuizResult(GameWorld&, NetPackage& package) {
    // The order matters: while an `ActivityAnswer` exists, the test stops there and not even a
    // refusal is shown.
    if (ActivityAnswer::getInstance(false) || route::showIfRefused(package))
        return;
    // The figures come from the static counters of `ActivityAnswer`, not from the package, so they
    // must still hold the finished quiz's values when this message arrives.
    std::string score =
        qv::printfNumbers(text(kQuizScore), {ActivityAnswer::m_gRightNum, ActivityAnswer::m_gAllExp});
    // A character that the limit falls inside goes whole, so that no half of one is shown.
    if (score.size() > kQuizScoreBytes) {
        // In UTF-8 the bytes after a character's first have the top bits 10. If a three-byte
        // character fills bytes 199 to 201, byte 200 is such a byte and `end` steps back to 199,
        // where the character begins. The resize then keeps bytes 0 to 198 and drops the character
        // whole.
        size_t end = kQuizScoreBytes;
        while (end > 0 && (uint8_t(score[end]) & 0xC0) == 0x80)
            --end;
        score.resize(end);
    }
    if (PopUpNode* holder = popUpHolder())
        holder->createPopUpUI(text(kQuizOk), "", score, nullptr);
}

void onPlayerTitle(GameWorld& world, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    const std::string title = package.popString();
    if (package.truncated())
        return;
    if (PlayerInfo* info = world.getPlayerModeByRoleId(roleId))
        info->title = title;
    Player* player = world.getPlayerFromRoleId(roleId);
    // The stored record takes the title for any player, but the figure takes it only when it is
    // not the local player's.
    if (player && !world.isUser(player))
        player->setPlayerTitle(title);
}

// The setter and its value are template arguments, so each use in the table is a plain function
// with the handler's signature. A refusal is shown and leaves the flag alone; otherwise the flag
// takes `value`, which is how the same template serves joining and leaving.
template <void (UserData::*set)(bool), bool value> void onModeJoined(GameWorld&, NetPackage& package) {
    if (!route::showIfRefused(package))
        (userData().*set)(value);
}

// Unlike the other modes' leaving messages, a refusal here shows no text; the flag simply stays.
void onSealBattleLeft(GameWorld&, NetPackage& package) {
    if (package.succeeded())
        userData().setSealBattleFlag(false);
}

/// A text that rises over the local player and fades.
void onFloatingNotice(GameWorld& world, NetPackage& package) {
    const uint8_t colorFlag = package.popU8();
    const std::string words = package.popString();
    if (package.truncated())
        return;
    const User& user = *world.getUser();
    // It starts over the figure's head.
    const engine::Point at = user.getPosition() - engine::Point{0, user.getRect().size.height};
    // The holder stands still at the starting point while the label moves inside it, so the moves
    // below are relative to that point and not to the map.
    qv::QVNode* holder = qv::QVNode::create();
    auto* label = engine::LabelTTF::labelWithStringCBG(words, kNoticeFont, kNoticeFontSize, kNoticeOutline,
                                                       colorFlag == kYellowNotice ? rgb::kYellow : rgb::kRed,
                                                       rgb::kBlack);
    label->setAnchorPoint({0.5f, 0.5f});
    holder->addChild(label, 1);
    // Rises for 0.4 seconds, rests for 0.5, then fades while rising for 0.6, so `finishShow` is
    // called after 1.5 seconds. It comes last in the sequence because the text must have faded by
    // then.
    label->runAction(act::sequence(act::moveTo(0.4f, {0, 15}), act::delay(0.5f),
                                   act::spawn(act::fadeOut(0.6f), act::moveTo(0.6f, {0, 50})),
                                   act::call(&world, &GameWorld::finishShow)));
    holder->setPosition(at);
    // The flip turns the label's upward moves into smaller y on the map, the same direction in
    // which the height was subtracted above. At a height of 15 in the holder, the label is at
    // `at.y - 15` on the map.
    holder->setScaleY(-1);
    world.getMap()->addSprite(holder, int(at.y), kNoticeLayer);
}

// Works like `onMountObtained`, but here the byte follows the name instead of preceding it, and it
// is turned into a colour before it reaches the notice.
void onPetObtained(GameWorld& world, NetPackage& package) {
    if (!route::obtainedNoticesMayShow())
        return;
    const uint16_t iconId = package.popU16();
    const std::string name = package.popString();
    const uint8_t quality = package.popU8();
    if (!package.truncated())
        route::showObtained(ItemObtain::itemObtainWith(qv::stringFormat("peticon/{0%d}.png", iconId).c_str(),
                                                       1, ItemObtain::kPetGain, name, QualityToColor(quality),
                                                       {&world, &GameWorld::touchGetPet}),
                            GainNotice::kOther);
}

// The two messages differ only in the number handed to the user data. As a template argument it
// gives the table two separate functions without a second body.
template <int32_t kind> void onTowerOfFateLine(GameWorld&, NetPackage& package) {
    userData().getTOFContentProcess(package, kind);
}

// This handler and the two after it name the same pack kind; the shared functions they call do the
// reading and the update.
void onFashionBag(GameWorld&, NetPackage& package) {
    receivePack(userData(), Pack::Kind::FashionBag, package);
}

void onFashionBagChanged(GameWorld&, NetPackage& package) {
    receivePackChanges(userData(), Pack::Kind::FashionBag, package);
}

void onFashionDetails(GameWorld&, NetPackage& package) {
    receiveDetailCache(userData(), Pack::Kind::FashionBag, package);
}

// Ends the wait, then shows either the refusal or the result of the caravan run.
void onCaravanSettled(GameWorld&, NetPackage& package) {
    closeNetWait();
    if (!route::showIfRefused(package)) {
        const uint8_t value = package.popU8();
        const std::string words = package.popString();
        if (!package.truncated())
            openScreen(RunBusinessResult::node(value, words));
    }
    // Runs for a refusal and a short body as well, so the time shown goes to 0 whatever the
    // message held.
    if (GameMenu* menu = GameMenu::current())
        menu->showRunLeftTime(0);
}

void onCaravanTime(GameWorld&, NetPackage& package) {
    const uint32_t seconds = package.popU32();
    // The cap keeps the conversion to a signed number from turning negative: 3000000000 seconds
    // are shown as 2147483647.
    if (GameMenu* menu = GameMenu::current(); menu && !package.truncated())
        menu->showRunLeftTime(int32_t(std::min<uint32_t>(seconds, INT32_MAX)));
}

void onGuildBattleResult(GameWorld&, NetPackage& package) {
    package.popString();
    // The string before the figures is read and dropped, since the numbers can be reached only by
    // passing over it.
    std::array<int32_t, 5> figures{};
    for (int32_t& figure : figures)
        figure = package.popI32();
    if (package.truncated())
        return;
    const auto [a, b, c, d, e] = figures;
    // Summed in 64 bits so that two large shares cannot overflow; one too large for the list is kept at
    // the largest.
    const int64_t sum = int64_t(a) + b;
    // A sum of zero or less adds no entry to the list, though the result screen may still open.
    // Shares of 2000000000 and 1000000000 add up to 3000000000 and are stored as 2147483647.
    if (sum > 0)
        userData().legionBattleResults.push_back({c, int32_t(std::min<int64_t>(sum, INT32_MAX))});
    // The screen takes the figures in another order than the wire's. The open screens close only
    // once the new one exists, so a failure to create it leaves them as they are.
    if (LegionBattleResult* result = LegionBattleResult::create(a, c, b, e, d)) {
        closeScreens();
        openScreen(result);
    }
}

// The stone count is stored before the flag is set, and a refusal or a short body changes neither.
void onEndlessTrialJoined(GameWorld&, NetPackage& package) {
    if (route::showIfRefused(package))
        return;
    const int32_t stones = package.popI32();
    if (package.truncated())
        return;
    userData().setEndLessStoneCount(stones);
    userData().setEndLessTrialFlag(true);
}

void onEndlessTrialEntry(GameWorld&, NetPackage& package) {
    // Ends the wait for a failure too, which then opens nothing and shows no text here.
    closeNetWait();
    if (!package.succeeded())
        return;
    const int32_t a = package.popI32();
    const int32_t b = package.popI32();
    const int32_t c = package.popI32();
    if (!package.truncated())
        openScreen(EndLessJoin::create(a, b, c));
}

// Serves both `QuizReply` and `AnswerJoinReply`. A failure clears the answer flag, while a success
// does not set it.
void onQuizReply(GameWorld&, NetPackage& package) {
    if (!package.succeeded())
        userData().setAnswerFlag(false);
    showRefusal(package);
    closeNetWait();
}

// Puts the invitation in a box that counts down. The question comes before the seconds on the
// wire, so it is read first although the countdown uses it last.
void onQuizInvitation(GameWorld& world, NetPackage& package) {
    if (route::showIfRefused(package))
        return;
    const std::string question = package.popString();
    const uint8_t seconds = package.popU8();
    if (!package.truncated())
        route::countDown(
            route::ask(world, {"answer_join_ok", "answer_join_no", 2, PopUpEvent::JoinInvitation}, question),
            seconds);
}

void onQuizResultScreen(GameWorld&, NetPackage& package) {
    if (route::showIfRefused(package))
        return;
    // Cleared only once the reply is known not to be a refusal; a refused message returns earlier
    // with the flag unchanged.
    userData().setAnswerFlag(false);
    openScreen(AnswerResult::node(package));
}

} // namespace

RouteTable eventRoutes() {
    // World boss messages use one template with true for joining and false for leaving, so the
    // value in the entry must match the message beside it. The array is static and stays valid
    // after the return.
    static constexpr Route kRoutes[] = {
        {msg::MountChanged, onMountChanged},
        {msg::MountObtained, onMountObtained},
        {msg::HaveXuehun, onHaveXuehun},
        {msg::QuizResult, onQuizResult},
        {msg::TitleObtained, route::showTitleObtained},
        {msg::PlayerTitle, onPlayerTitle},
        {msg::ReqJoinSealBattleReply, onModeJoined<&UserData::setSealBattleFlag, true>},
        {msg::FloatingNotice, onFloatingNotice},
        {msg::ReqQuitSealBattleReply, onSealBattleLeft},
        {msg::PetObtained, onPetObtained},
        {msg::TofContentFirstKind, onTowerOfFateLine<1>},
        {msg::TofContentSecondKind, onTowerOfFateLine<2>},
        {msg::GetFashionPacksackReply, onFashionBag},
        {msg::FashionBagChanged, onFashionBagChanged},
        {msg::ReqFashBagDetailCacheReply, onFashionDetails},
        {msg::ReqJoinWorldBossReply, onModeJoined<&UserData::setWorldBossFlag, true>},
        {msg::ReqQuitWorldBossReply, onModeJoined<&UserData::setWorldBossFlag, false>},
        {msg::CaravanSettled, onCaravanSettled},
        {msg::CaravanTime, onCaravanTime},
        {msg::GuildBattleResult, onGuildBattleResult},
        {msg::ReqJoinEndLessTrialReply, onEndlessTrialJoined},
        {msg::ReqQuitEndLessTrialReply, onModeJoined<&UserData::setEndLessTrialFlag, false>},
        {msg::EndlessTrialEntry, onEndlessTrialEntry},
        {msg::QuizReply, onQuizReply},
        {msg::QuizInvitation, onQuizInvitation},
        {msg::AnswerJoinReply, onQuizReply},
        {msg::QuizResultScreen, onQuizResultScreen},
    };
    return kRoutes;
}

} // namespace quivane
