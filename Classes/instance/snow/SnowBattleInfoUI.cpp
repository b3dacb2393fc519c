/*
 * Turns the snow battle's messages into what the panel shows or opens. init() draws the stored
 * scores, starts a half-second clock and then binds each message to its handler. Scores live in
 * static members that showInfo() reads, while the time left belongs to the panel and is counted
 * down by updateSBTimeLeft(). A handler pops its whole body and tests it for truncation before it
 * changes or opens anything, so a short message has no effect.
 */
#include "Classes/instance/snow/SnowBattleInfoUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/battle/CDCartoon.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/instance/battlefield/EventPanel.h"
#include "Classes/instance/snow/SBResultResponse.h"
#include "Classes/instance/snow/SBSKillsChangUI.h"
#include "Classes/instance/snow/SnowBattleResultUI.h"
#include "Classes/net/messages/event.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/kinds/UELabel.h"

#include <array>
#include <cstdio>

namespace quivane {
namespace {

constexpr TextId kOwnScore{TextFile::Menu, 1101};
constexpr TextId kEnemyScore{TextFile::Menu, 1102};

constexpr char kOwnLabel[] = "text0";
constexpr char kEnemyLabel[] = "text1";
constexpr char kTimeLabel[] = "text2";
constexpr char kCountdownCanvas[] = "daojishi";
constexpr float kTimeRefreshSeconds = 0.5f;

/// What is left of the server's seconds, counted from when the map began loading.
int64_t secondsSinceLoading(uint32_t seconds) {
    // With 300 seconds sent, loading begun at 1000 and the clock now at 1012, 288 are left. The
    // sum is signed because a slow load can use up more than was sent, which gives a negative
    // result.
    return int64_t(seconds) + int64_t(userData().loadStartTime) - UserData::getCurrentTime();
}

} // namespace

SnowBattleInfoUI* SnowBattleInfoUI::create() {
    return engine::create<SnowBattleInfoUI>();
}

// Called when the result screen is destroyed, so the scores stay up behind that screen until then.
void SnowBattleInfoUI::resetInfo() {
    m_selfInfo = 0;
    m_enemyInfo = 0;
}

bool SnowBattleInfoUI::init() {
    if (!UIComponent::init() || !openEventPanel(layout_, *this, kLayout))
        return false;
    layout_.setColor(kOwnLabel, rgb::kGreen);
    layout_.setColor(kEnemyLabel, rgb::kRed);
    for (const char* name : {kOwnLabel, kEnemyLabel}) {
        if (auto* label = layout_.get<qv_uiedit::UELabel>(name))
            label->setTextAnchor(qv::ImageAnchor::CenterLeft);
    }
    showInfo();
    layout_.setColor(kTimeLabel, rgb::kYellow);
    // Writes the label at once, with no time taken off; otherwise it would wait for the first
    // scheduled tick.
    updateSBTimeLeft(0);
    schedule(&SnowBattleInfoUI::updateSBTimeLeft, kTimeRefreshSeconds);

    replies_.on(msg::SnowBattleResult, {this, &SnowBattleInfoUI::onResult});
    replies_.on(msg::SnowBattleNotice, {this, &SnowBattleInfoUI::onNotice});
    replies_.on(msg::SnowBattleSkillChoice, {this, &SnowBattleInfoUI::onSkillChoice});
    replies_.on(msg::SnowBattleScores, {this, &SnowBattleInfoUI::onScores});
    replies_.on(msg::SnowBattleTimeLeft, {this, &SnowBattleInfoUI::onTimeLeft});
    replies_.on(msg::SnowBattleStartCountdown, {this, &SnowBattleInfoUI::onStartCountdown});
    replies_.on(msg::SnowBattleBroadcast, {this, &SnowBattleInfoUI::onBroadcast});
    return true;
}

void SnowBattleInfoUI::showInfo() {
    layout_.setText(kOwnLabel, text(kOwnScore, int64_t(m_selfInfo)));
    layout_.setText(kEnemyLabel, text(kEnemyScore, int64_t(m_enemyInfo)));
}

void SnowBattleInfoUI::updateSBTimeLeft(float seconds) {
    timeLeft_ -= seconds;
    if (timeLeft_ <= 0)
        return layout_.setText(kTimeLabel, "00:00");
    // 125.7 seconds less a tick of 0.5 leaves 125.2, which is cut to 125 and shown as 02:05. Both
    // parts stay below 60, so the text is five characters and fits the buffer with its terminator.
    const int whole = int(timeLeft_);
    std::array<char, 8> clock{};
    std::snprintf(clock.data(), clock.size(), "%02d:%02d", (whole / 60) % 60, whole % 60);
    layout_.setText(kTimeLabel, clock.data());
}

void SnowBattleInfoUI::onScores(NetPackage& package) {
    const uint32_t own = package.popU32();
    const uint32_t enemy = package.popU32();
    if (package.truncated())
        return;
    // Stored first, since showInfo() takes no arguments and draws what these members hold.
    m_selfInfo = own;
    m_enemyInfo = enemy;
    showInfo();
}

void SnowBattleInfoUI::onTimeLeft(NetPackage& package) {
    const uint32_t seconds = package.popU32();
    if (package.truncated())
        return;
    // The label follows at the clock's next half second.
    timeLeft_ = float(secondsSinceLoading(seconds));
}

void SnowBattleInfoUI::onStartCountdown(NetPackage& package) {
    const uint32_t seconds = package.popU32();
    engine::Node* canvas = layout_.get(kCountdownCanvas);
    if (package.truncated() || !canvas)
        return;
    // The time spent loading is taken off, so a player who loaded slowly gets a shorter countdown.
    CDCartoon* countdown = CDCartoon::node(int(secondsSinceLoading(seconds)));
    countdown->setAnchorPoint({0.5f, 0.5f});
    const engine::Size room = canvas->getContentSize();
    countdown->setPosition(room.width / 2, room.height / 2);
    canvas->addChild(countdown);
    countdown->start();
}

// Body: u32 seconds, the pattern.
void SnowBattleInfoUI::onNotice(NetPackage& package) {
    const uint32_t seconds = package.popU32();
    const std::string pattern = package.popString();
    if (!package.truncated())
        showTimedNotice(pattern, float(seconds));
}

void SnowBattleInfoUI::onSkillChoice(NetPackage& package) {
    const uint32_t seconds = package.popU32();
    if (package.truncated())
        return;
    // The seconds are passed on as they came, without the loading time taken off as in
    // onStartCountdown().
    if (SBSKillsChangUI* choice = SBSKillsChangUI::create(int(seconds)))
        openScreen(choice);
}

void SnowBattleInfoUI::onBroadcast(NetPackage& package) {
    const std::string line = package.popString();
    GameMenu* menu = GameMenu::current();
    // A line is dropped when it is empty or when there is no game menu to post it to.
    if (!package.truncated() && !line.empty() && menu)
        menu->postMessage(line);
}

void SnowBattleInfoUI::onResult(NetPackage& package) {
    SBResultResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    // The reply is a local of this handler, so the screen has to finish with it inside create().
    if (SnowBattleResultUI* result = SnowBattleResultUI::create(reply))
        openScreen(result);
    // The clock shows 00:00 from its next tick, whether or not the result screen could be made.
    timeLeft_ = 0;
}

} // namespace quivane
