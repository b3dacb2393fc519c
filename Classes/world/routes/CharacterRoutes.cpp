// The messages of the shortcut bar, of soul skills and of the character: level, experience, money and
// profession.

#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/battle/Fast.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/character.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/net/messages/skill.h"
#include "Classes/net/messages/world.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <array>
#include <cmath>
#include <limits>

namespace quivane {

namespace {

constexpr TextId kExperienceGained{TextFile::Warning, 57};
constexpr TextId kSoulAmount{TextFile::UtilExt, 207};

constexpr uint32_t kGrey = 0xE7E7E7;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr int kProfessionChangeEffect = 10;
constexpr uint8_t kDamageOfSoul = 99;
constexpr float kFullSoulSeconds = 5;
constexpr uint8_t kSoulPowerReset = 1;
constexpr uint8_t kLevelTracked = 15;
constexpr int kLevelTrackingEvent = 12213;
constexpr uint8_t kWithNumberEffect = 1;
constexpr intptr_t kSoulSkillNotice = 3;
// Half the 32-bit range, so that the difference of two coordinates within this bound still fits
// into 32 bits.
constexpr double kFarthestSoulPixel = std::numeric_limits<int32_t>::max() / 2;

// Null while there is no HUD, so callers have to test it.
SoulButton* soulButton() {
    MainUI* hud = MainUI::getInstance();
    return hud ? hud->getSoulButton() : nullptr;
}

/// A number among words: the words' colour, the number's colour, then the number, in the regional order.
std::string numberLine(const std::string& format, int64_t number, bool numberFirst) {
    const std::string grey = route::colorAttribute(kGrey);
    const std::string yellow = route::colorAttribute(kYellow);
    // The order of the arguments changes with the order of the words, so the format's numbered
    // places have to match: colour, number, colour when the number leads, and both colours before
    // the number otherwise.
    return numberFirst ? qv::stringFormat(format, yellow, number, grey)
                       : qv::stringFormat(format, grey, yellow, number);
}

void onBodyText(GameWorld&, NetPackage& package) {
    showRefusal(package);
}

// The body is handed on unread and only on success; UserData takes it apart itself.
void onSoulInfo(GameWorld&, NetPackage& package) {
    if (package.succeeded())
        userData().procUserSoulInfo(package);
}

void onGuideTag(GameWorld&, NetPackage& package) {
    const uint32_t bits = package.popU32();
    if (package.succeeded() && !package.truncated())
        userData().setGuideTag(bits);
}

void onGameSettingPrompts(GameWorld&, NetPackage& package) {
    // Each entry is two bytes, of which the first is skipped and the second is the value.
    const auto values = readList<uint32_t>(package, [](NetPackage& body) {
        body.skip(1);
        return body.popU8();
    });
    if (package.truncated())
        return;
    // Starts at zero, so a short list leaves the remaining switches at 0, while entries past the
    // eighth are ignored.
    std::array<int32_t, 8> switches{};
    for (size_t i = 0; i < switches.size() && i < values.size(); ++i)
        switches[i] = values[i];
    // The number of names has to equal the array's size, or this does not compile.
    const auto& [a, b, c, d, e, f, g, h] = switches;
    GameSetData::getInstance()->setAllValue(a, b, c, d, e, f, g, h);
}

// The body is the level in one byte, then six 32-bit figures: health, its maximum, mana, its
// maximum, experience, its maximum. The figures are told apart by their order alone.
void onLevelUp(GameWorld& world, NetPackage& package) {
    const uint8_t level = package.popU8();
    std::array<uint32_t, 6> figures{};
    for (uint32_t& figure : figures)
        figure = package.popU32();
    // All is read before anything is set, so a message cut short cannot leave the player with a
    // mixture of old and new figures.
    if (package.truncated())
        return;
    User& user = *world.getUser();
    user.setLevel(level);
    user.setHP(figures[0]);
    user.setMaxHP(figures[1]);
    user.setMP(figures[2]);
    user.setMaxMP(figures[3]);
    user.setExp(figures[4]);
    user.setMaxExp(figures[5]);
    userData().levelUpNotice = true;
    // The guide's level check runs only while this column exists, after the column has been told
    // to show the level-up.
    if (MailRepair* column = MailRepair::getInstance()) {
        column->setLvUpShow(true);
        NewPlayerHelper::checkLvUp(level);
    }
    if (ThirdSdkMgr::isJapanVersion() && MainUI::getInstance())
        MainUI::getInstance()->hideMenuUI(true);
    // Reported at exactly this level; higher levels send nothing.
    if (ThirdSdkMgr::isSdkThai() && level == kLevelTracked)
        Sdk_tw::InitPartytrackEvent(kLevelTrackingEvent);
    engine::log("DT_NT_LEVELUP:%d", level);
}

// The message holds both the gain, which only the chat line uses, and the new experience, which is
// stored as it comes instead of being added up. A gain of zero prints nothing and leaves the
// stored value alone.
void onExperienceGained(GameWorld& world, NetPackage& package) {
    const uint32_t gained = package.popU32();
    const uint32_t experience = package.popU32();
    if (package.truncated() || gained == 0)
        return;
    route::chatLine(
        route::putsNumberFirst()
            ? qv::stringFormat("<f color=\"ffffff00\">{0%d}</f><f>{1%s}</f>", gained, text(kExperienceGained))
            : qv::stringFormat("{0%s}<f color=\"ffffff00\">{1%d}</f>", text(kExperienceGained), gained));
    world.getUser()->setExp(experience);
}

// What differs between the kinds of money: where the new total goes, and the texts for a gain and
// a loss. The setter is a plain function pointer, so its lambda cannot capture anything.
struct Currency {
    void (*set)(int32_t total);
    TextId gained;
    TextId lost;
    bool alwaysWordsFirst = false;
};

// Null for a kind not listed here. The entries are static, so the returned pointer stays valid
// after the call.
const Currency* currencyOf(uint8_t kind) {
    static const Currency kMoney{
        [](int32_t total) { userData().setMoney(total); }, {TextFile::Warning, 91}, {TextFile::Warning, 92}};
    static const Currency kDiamonds{[](int32_t total) { userData().setDiamond(total); },
                                    {TextFile::Warning, 107},
                                    {TextFile::Warning, 108}};
    // The last value keeps the words ahead of the number for coupons, even where the region puts
    // numbers first.
    static const Currency kCoupons{[](int32_t total) { userData().setCoupon(total); },
                                   {TextFile::Warning, 272},
                                   {TextFile::Warning, 273},
                                   true};
    switch (kind) {
    case msg::MoneyKind:
        return &kMoney;
    case msg::DiamondsKind:
        return &kDiamonds;
    case msg::CouponsKind:
        return &kCoupons;
    default:
        return nullptr;
    }
}

// Sets the new total, tells the change in the chat and may play a number effect. The layout
// depends on the kind: an unlisted one has neither total nor line, and its effect byte follows the
// change directly.
void onMoneyChanged(GameWorld&, NetPackage& package) {
    const uint8_t kind = package.popU8();
    const int32_t change = package.popI32();
    const Currency* currency = currencyOf(kind);
    // Read only for a listed kind; otherwise these bytes would be taken from the effect flag that
    // follows.
    const int32_t total = currency ? package.popI32() : 0;
    const std::string line = currency ? package.popString() : std::string();
    const bool withEffect = package.popU8() == kWithNumberEffect;
    if (package.truncated())
        return;
    if (currency) {
        currency->set(total);
        const bool numberFirst = route::putsNumberFirst() && !currency->alwaysWordsFirst;
        // A line from the server goes before the built one. Without it, a change of -50 prints the
        // loss text with 50, and a change of zero prints nothing. The sign is turned in 64 bits
        // because the lowest 32-bit value has no positive counterpart there.
        if (!line.empty())
            route::chatLine(line);
        else if (change > 0)
            route::chatLine(numberLine(text(currency->gained), change, numberFirst));
        else if (change < 0)
            route::chatLine(numberLine(text(currency->lost), -int64_t(change), numberFirst));
    }
    // Outside the test for the currency, so an unlisted kind can still play its effect; the change
    // keeps its sign here.
    if (withEffect && EffectCartoon::current())
        EffectCartoon::current()->doNumEffect(change, kind);
}

void onProfessionChanged(GameWorld& world, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    const uint8_t profession = package.popU8();
    package.popString();
    // The string before this is read and dropped, so that a message cut short within it is refused
    // as well.
    if (package.truncated())
        return;
    // The role may have no player in this world; then only the call at the end, which goes by role
    // id, takes the change.
    if (Player* player = world.getPlayerFromRoleId(roleId)) {
        player->changePro(profession);
        player->setRankUpEffect();
        if (world.isUser(player) && EffectCartoon::current())
            EffectCartoon::current()->addEffect(kProfessionChangeEffect);
    }
    world.setPlayerModePro(roleId, profession);
}

void onSoulPower(GameWorld& world, NetPackage& package) {
    const uint32_t power = package.popU32();
    const uint32_t maximum = package.popU32();
    if (package.truncated())
        return;
    User& user = *world.getUser();
    // Both values are stored before the button is handled, because the proportion shown on it is
    // asked from the user.
    user.setPower(power);
    user.setMaxPower(maximum);
    SoulButton* button = soulButton();
    if (!button)
        return;
    // The reset result is tested first and shows the present proportion. After it, an empty and a
    // full store each have their own display, and a success with 40 of 100 leaves the button
    // alone. With both values at zero the empty case wins, as it is tested before the full one.
    if (package.getResult() == kSoulPowerReset) {
        button->setFinallyTime(0);
        button->setIconShowProportion(user.getPowerProportion(), false);
    } else if (package.succeeded() && power == 0) {
        button->setIconShowProportion(0, true);
    } else if (package.succeeded() && power == maximum) {
        button->setFinallyTime(kFullSoulSeconds);
    }
}

// Sends a soul flying from a map tile to the soul button. Without the button or a current map
// layer there is no start or no goal, and the message is dropped.
void onSoulAbsorbed(GameWorld& world, NetPackage& package) {
    const uint32_t value = package.popU32();
    const int32_t tileX = package.popI32();
    const int32_t tileY = package.popI32();
    SoulButton* button = soulButton();
    const CCellWorld* scene = world.getMap()->getMap();
    if (package.truncated() || !button || !scene || !scene->getCurrentLayer())
        return;
    // From where the tile lies on the window, whose y runs upwards.
    const engine::Point camera = scene->getCurrentLayer()->getMapCamera();
    // Worked out in double, which holds any 32-bit tile number exactly where float would round
    // large ones. In a window 640 high, a tile 300 pixels below the camera's top edge gets y 340.
    const double height = engine::Director::instance().getWinSize().height;
    const double x = std::trunc(double(tileX) * kTileSize - camera.x);
    const double y = std::trunc(height - (double(tileY) * kTileSize - camera.y));
    // The flight steers by differences of whole pixels, which a start this far away would overflow.
    if (std::abs(x) > kFarthestSoulPixel || std::abs(y) > kFarthestSoulPixel)
        return;
    world.createSoulParabola({float(x), float(y)}, button->getPosition(), GameWorld::kSoulFlight,
                             GameWorld::kSoulFlight, 0, int32_t(value), button);
}

void onSoulSkillObtained(GameWorld& world, NetPackage& package) {
    const uint16_t iconId = package.popU16();
    const std::string words = package.popString();
    // Sent before the tests, so the soul data is asked for even when the message is cut short or
    // no notice may show.
    SendHandler::reqSouleInfo();
    if (package.truncated() || !route::obtainedNoticesMayShow())
        return;
    world.getUser()->soulEffect();
    // The notice gets the world and its touch handler as the callback for a touch on it.
    route::showObtained(ItemObtain::itemObtainWith(qv::stringFormat("skillicon/{0%d}.png", iconId).c_str(), 1,
                                                   ItemObtain::kSoulSkillGain, words, 0,
                                                   {&world, &GameWorld::touchGetSoulSkill}),
                        kSoulSkillNotice);
}

void onSoulCatchingOpened(GameWorld&, NetPackage&) {
    // The HUD of the next map reads it when it builds its soul button.
    userData().soulTip = true;
    // A HUD that is already up does not read the flag again here, so its button is shown directly.
    if (SoulButton* button = soulButton())
        button->setVisible(true);
}

void onSecondGuide(GameWorld&, NetPackage& package) {
    const uint32_t value = package.popU32();
    // Both tests are needed: one for the result the server gave, the other for a body that ended
    // too early.
    if (package.succeeded() && !package.truncated())
        NewPlayerHelper::checkSecondGuide(static_cast<int32_t>(value));
}

// The record is filled while reading, but handed to the local player only if the value came in
// whole.
void onSoulDamage(GameWorld& world, NetPackage& package) {
    DamagedData damage;
    damage.kind = kDamageOfSoul;
    damage.value = package.popU32();
    damage.onLocalPlayer = true;
    if (!package.truncated())
        world.getUser()->addDamageData(damage);
}

void onSoulAmount(GameWorld&, NetPackage& package) {
    const uint32_t amount = package.popU32();
    // The amount is widened to 64 bits on the way into numberLine, so values above the signed
    // 32-bit range do not turn negative.
    if (!package.truncated())
        route::chatLine(numberLine(text(kSoulAmount), amount, route::putsNumberFirst()));
}

void onNumberEffect(GameWorld&, NetPackage& package) {
    const int32_t value = package.popI32();
    // The same number effect as for a change of money, but with a fixed kind, since this message
    // has only the value.
    if (!package.truncated() && EffectCartoon::current())
        EffectCartoon::current()->doNumEffect(value, EffectCartoon::kFigures);
}

} // namespace

// Pairs each message with its handler; a handler that is not listed here is not reached through
// this table. The array is static, so it outlives the call that returns it.
RouteTable characterRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::SoulSkillRefused, onBodyText},
        {msg::UserSoulInfo, onSoulInfo},
        {msg::GuideTag, onGuideTag},
        {msg::PopUpOptions, onGameSettingPrompts},
        {msg::LevelUp, onLevelUp},
        {msg::ExperienceGained, onExperienceGained},
        {msg::MoneyChanged, onMoneyChanged},
        {msg::ProfessionChanged, onProfessionChanged},
        {msg::SoulPower, onSoulPower},
        {msg::SoulAbsorbed, onSoulAbsorbed},
        {msg::SoulSkillObtained, onSoulSkillObtained},
        {msg::SoulCatchingOpened, onSoulCatchingOpened},
        {msg::SecondGuide, onSecondGuide},
        {msg::SoulDamage, onSoulDamage},
        {msg::SoulAmount, onSoulAmount},
        {msg::NumberEffect, onNumberEffect},
    };
    return kRoutes;
}

} // namespace quivane
