#include "Classes/instance/dungeon/result/UnderCityResult.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/instance/dungeon/UnderCityScoreResponse.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"

#include <algorithm>
#include <array>

namespace quivane {

namespace {

struct BonusLabels {
    size_t bonus;
    const char* first;
    const char* second; ///< Null for a bonus shown once.
};

// Which labels show each bonus. The tower's record has no third bonus, and its labels stay as laid out.
constexpr std::array<BonusLabels, UnderCityScoreResponse::kBonusCount> kBonusLabels{{
    {0, "tx2", "tx3"},
    {1, "tx4", "tx5"},
    {2, "tx6", "tx7"},
    {3, "tx14", "tx15"},
    {4, "tx12", nullptr},
    {5, "tx13", nullptr},
    {6, "tx10", "tx11"},
    {7, "tx8", "tx9"},
}};

std::string percent(uint16_t value) {
    return qv::stringFormat("+{0%d}%", int(value));
}

std::string whole(uint32_t value) {
    return qv::stringFormat("{0%d}", int32_t(value));
}

} // namespace

UnderCityResult* UnderCityResult::node(engine::Ref<UnderCityScoreResponse> record, int kind) {
    return engine::create<UnderCityResult>(std::move(record), kind);
}

bool UnderCityResult::init(engine::Ref<UnderCityScoreResponse> record, int kind) {
    kind_ = kind == kDungeon ? kDungeon : kTower;
    // The score stands over the world for its countdown: where its layout's root takes no touches, a tap
    // beside it would walk the hero or press the HUD's portrait beneath.
    if (!record || !openLayout(kind_ == kDungeon ? kDungeonLayout : kTowerLayout, Presentation::Modal))
        return false;
    record_ = std::move(record);
    scheduleUpdate();
    return true;
}

std::string UnderCityResult::getLvString(uint8_t grade) {
    return qv::stringFormat("ui_edit/res/big_picture/{0%s}", UnderCityScoreResponse::gradePicture(grade));
}

void UnderCityResult::update(float seconds) {
    if (!started_) {
        updateUI();
        started_ = true;
        elapsed_ = 0;
    } else if (elapsed_ < record_->displaySeconds) {
        elapsed_ += seconds;
        updateTime();
    } else {
        setClosed();
    }
}

void UnderCityResult::updateUI() {
    const UnderCityScoreResponse::Score& score = record_->score;
    layout_.setText("tx", whole(score.firstFigure));
    layout_.setText("tx1", whole(score.secondFigure));
    layout_.setText("tx16", whole(score.thirdFigure));
    layout_.setText("tx17", whole(score.fourthFigure));
    for (const BonusLabels& labels : kBonusLabels) {
        if (record_->isTower() && labels.bonus == UnderCityScoreResponse::kDungeonOnlyBonus)
            continue;
        const std::string text = percent(score.bonusPercent[labels.bonus]);
        layout_.setText(labels.first, text);
        if (labels.second)
            layout_.setText(labels.second, text);
    }
    const std::pair<const char*, uint8_t> grades[] = {{"jb", score.firstGrade}, {"jb1", score.secondGrade}};
    for (const auto& [canvas, grade] : grades) {
        // A grade without a picture name would ask for the folder.
        engine::Sprite* picture = *UnderCityScoreResponse::gradePicture(grade)
                                      ? ui::UIResourcesManage::create(getLvString(grade), false)
                                      : nullptr;
        if (!picture)
            continue;
        place(layout_.get(canvas), upright(picture), align::kTopLeft);
    }
    updateTime();
}

void UnderCityResult::updateTime() {
    const float shown = record_->displaySeconds;
    const int left = int(std::clamp(shown - elapsed_, 0.0f, shown));
    layout_.setText("miaoshu", qv::stringFormat("{0%d}", left + 1));
}

} // namespace quivane
