/*
 * Draws three figures on an event panel and keeps them current from the server's score message.
 * onScores() stores the figures in static members and passes them to ShowScore(), which writes the
 * labels. A newly made panel starts in init() from the same static members, before any message has
 * reached it.
 */
#include "Classes/instance/seal/SealBattleInfoUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/instance/battlefield/EventPanel.h"
#include "Classes/net/messages/event.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr TextId kRank{TextFile::UtilExt, 211};
constexpr TextId kCampAhead{TextFile::UtilExt, 212};
constexpr TextId kCampBehind{TextFile::UtilExt, 213};
constexpr TextId kCampEven{TextFile::UtilExt, 216};

constexpr char kScoreLabel[] = "text1";
constexpr char kRankLabel[] = "text2";
constexpr char kCampLabel[] = "text4";
constexpr Rgb kCyan = 0x00FFFF;

} // namespace

SealBattleInfoUI* SealBattleInfoUI::getInstance() {
    return openOrMake([] { return node(); });
}

SealBattleInfoUI* SealBattleInfoUI::node() {
    return engine::create<SealBattleInfoUI>();
}

bool SealBattleInfoUI::init() {
    if (!UIComponent::init() || !openEventPanel(layout_, *this, kLayout))
        return false;
    layout_.setColor(kScoreLabel, rgb::kWhite);
    // ShowScore() names a colour for the score and the camp label but none for the rank, so the
    // rank's colour is set only here.
    layout_.setColor(kRankLabel, rgb::kYellow);
    layout_.setColor(kCampLabel, rgb::kRed);
    ShowScore(player_score, rank, camp_score);
    replies_.onAnswer(msg::SealBattleScore, {this, &SealBattleInfoUI::onScores});
    replies_.onAnswer(msg::SealBattleNotice, showTitledNotice);
    replies_.onAnswer(msg::SealBattleNoticeToo, showTitledNotice);
    return true;
}

void SealBattleInfoUI::update(float) {}

void SealBattleInfoUI::onEnter() {
    UIComponent::onEnter();
    scheduleUpdate();
}

// Body: u32 score, u32 rank, i32 camp score.
void SealBattleInfoUI::onScores(NetPackage& package) {
    const int32_t score = package.popI32();
    const int32_t place = package.popI32();
    const int32_t camp = package.popI32();
    if (package.truncated())
        return;
    // ShowScore() draws its arguments and stores nothing, so the figures have to be kept here for
    // the next panel.
    player_score = score;
    rank = place;
    camp_score = camp;
    ShowScore(score, place, camp);
}

void SealBattleInfoUI::ShowScore(int32_t score, int32_t place, int32_t campScore) {
    layout_.setText(kScoreLabel, std::to_string(score), kCyan);
    layout_.setText(kRankLabel, text(kRank, place));
    // The sign picks the wording and the colour, and the text gets the size alone: -5 shows the
    // behind text with 5 in red. The negation is done in 64 bits because the lowest 32-bit value
    // has no positive counterpart.
    if (campScore == 0)
        layout_.setText(kCampLabel, text(kCampEven), rgb::kWhite);
    else if (campScore > 0)
        layout_.setText(kCampLabel, text(kCampAhead, campScore), rgb::kGreen);
    else
        layout_.setText(kCampLabel, text(kCampBehind, -int64_t(campScore)), rgb::kRed);
}

} // namespace quivane
