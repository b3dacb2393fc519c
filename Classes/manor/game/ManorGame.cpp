/*
 * Drives the insect game from its start animation to the result box. The rules, insects,
 * formations and texts must be set before initUiShow, which sorts the insects, loads their
 * pictures and swaps the manor's fields for game fields. readyToGame then plays the start
 * animation, whose end schedules updateGame; that runs the stages and formations until gameOver
 * plays the end animation, and showResult reports the score. Catches come back from the fields
 * through spriteTouch, which adds to the score and may set off a formation.
 */
#include "Classes/manor/game/ManorGame.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/manor/view/ManorNote.h"
#include "Classes/res/MyResourceManager.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <cmath>

namespace quivane {
namespace {

constexpr TextId kResult{TextFile::Manor, 23};
constexpr TextId kNoCatch{TextFile::Manor, 24};

constexpr char kFieldsArea[] = "zhuangyuan ";
constexpr char kStage[] = "dh11";
constexpr char kRules[] = "gzztsk";
constexpr char kScore[] = "xxxs";
constexpr char kInsectPicture[] = "ui_edit/res/big_picture/chongzi_{0%d}.png";
constexpr char kStartFile[] = "uieffect/manor/game/kaishi.xml";
constexpr char kEndFile[] = "uieffect/manor/game/youxijieshu.xml";
constexpr char kBedbugFile[] = "uieffect/manor/game/effect.xml";
constexpr float kBedbugScale = 4.0f;
constexpr char kCatchSound[] = "killInsect";

/// A catch that reaches a formation's score brings it after this, unless another catch comes first.
constexpr float kFormationDelay = 0.5f;
// Added to a formation's time, so the stages resume a little after its insects have gone.
constexpr float kFormationGrace = 0.3f;
// How many bits of a formation's value are read, one for each field from index 0.
constexpr int kFormationFields = 16;
constexpr float kClockStep = 0.5f;

} // namespace

std::map<uint32_t, std::unique_ptr<qv::IImage>> ManorGame::images_;

ManorGame* ManorGame::create() {
    return engine::create<ManorGame>();
}

// Multi-touch is switched off here as well as in gameOver, because the game may be destroyed while
// it is still running. The animations go too, since their callbacks hold this object.
ManorGame::~ManorGame() {
    setMultiTouch(false);
    removeAnimation(readyAnimat_);
    removeAnimation(overAnimat_);
    removeAnimation(bedbugAnimat_);
    // The boxes let go of the pictures before the cache does.
    for (auto& field : gameFields_)
        field->dropPicture();
    images_.clear();
}

// The pointer stays valid until a game is destroyed, as the destructor empties the shared cache. A
// failed load is kept as a null entry, so callers must check for null.
qv::IImage* ManorGame::getSpriteImage(uint32_t resId) {
    const auto found = images_.find(resId);
    if (found != images_.end())
        return found->second.get();
    // A picture that fails stays failed until the cache is emptied.
    auto loaded = qv::IImage::createFromFile(qv::stringFormat(kInsectPicture, int(resId)));
    return images_.emplace(resId, std::move(loaded)).first->second.get();
}

// With a score of 100 and a rate of 0.5 the power is 10; a limit of 8 cuts it to 8, and a limit of
// 20 leaves it at 10.
float ManorGame::rewardOf(uint32_t score, float scoreRate, float harvestLimit) {
    const auto reward = float(std::pow(double(score), double(scoreRate)));
    return harvestLimit < reward ? harvestLimit : reward;
}

// createSprite depends on this order: it takes the first insect whose threshold lies above the
// draw, so the less likely ones must be tested first.
void ManorGame::sortByProbability(std::vector<ManorGameSprite>& sprites) {
    std::stable_sort(sprites.begin(), sprites.end(), [](const ManorGameSprite& a, const ManorGameSprite& b) {
        return a.probability < b.probability;
    });
}

void ManorGame::initUiShow(ManorBaseData* baseData, ui::UESurfaceNode* surface, int fieldCount, int tagBase) {
    // Held by a counted reference, so that setMultiTouch can still reach the surface in the
    // destructor.
    heldSurface_ = surface;
    Manor::initUiShow(baseData, surface);
    initGameData();
    initField(fieldCount, tagBase);
    updateRuleDesc(ruleDesc_);
    updateScore(score_);
    resetUiElement();
    startClock();
}

// Loading the pictures now spares the running game the file access at an insect's first showing.
// Insects set after this point would be unsorted.
void ManorGame::initGameData() {
    for (const ManorGameSprite& sprite : spriteData_)
        getSpriteImage(sprite.resId);
    sortByProbability(spriteData_);
}

// Replaces the manor's fields in place: the new field takes over the old one's number and tag. A
// tag without a field is skipped, so the indexes in gameFields_ close up and may differ from the
// tag offsets.
void ManorGame::initField(int fieldCount, int tagBase) {
    auto* area = view().find(kFieldsArea);
    if (!area)
        return;
    for (int index = 0; index < fieldCount; ++index) {
        auto* old = area->getChildByTag<ManorField>(tagBase + index);
        if (!old)
            continue;
        auto* field = ManorFieldGame::create(old->getFieldId());
        // Must come before updateFieldShow, which shows the crop animation by this id.
        field->setAnimeId(fieldAnimeId_);
        field->initDate(surface());
        field->updateFieldShow();
        field->setTouchFieldListener(this);
        gameFields_.emplace_back(field);
        addField(field);
        // The old field goes before the new one is added, so two children do not share the tag.
        area->removeChild(old, true);
        area->addChild(field, 0, tagBase + index);
    }
}

void ManorGame::updateRuleDesc(const std::string& words) {
    if (view().has(kRules))
        showManorNote(view(), kRules, words);
}

void ManorGame::updateScore(uint32_t score) {
    if (view().has(kScore))
        view().setText(kScore, qv::stringFormat("{0%d}", int64_t(score)));
}

// Called when a catch's flying text arrives, so the label follows score_ with a delay.
void ManorGame::updateScore() {
    updateScore(score_);
}

// The list of hidden parts includes the stage, dh11, which playOnStage makes visible again when an
// animation needs it.
void ManorGame::resetUiElement() {
    for (const char* name : {"button1", "button2", "button3", "back", "zcz", "hyname", "hylevel", "jtsj",
                             "csxs1", "hfsj1", "yj1", "dh11", "hykb"})
        setShown(name, false);
    for (const char* name : {"zck", "zckb", "xxxs", "xxxsts"})
        setShown(name, true);
}

// Null when the stage or the animation is missing; the callers then set no end callback. The stage
// stays visible until an end callback hides it.
ui::SimpleAnimat* ManorGame::playOnStage(const char* file, const char* sprite, float scale) {
    auto* stage = view().find(kStage);
    if (!stage)
        return nullptr;
    auto* animation =
        ui::SimpleAnimat::createFromPathAndSrcId(MyResourceManager::getInstance(true), file, sprite);
    if (!animation)
        return nullptr;
    animation->setScale(scale);
    animation->setPosition(stage->getContentSize().width / 2, stage->getContentSize().height / 2);
    stage->addChild(animation);
    stage->setVisible(true);
    animation->play(true);
    return animation;
}

// The pointer is taken by reference and cleared, since the game reads null as "not playing", in
// readyToGame and bedbugShown for example.
void ManorGame::removeAnimation(ui::SimpleAnimat*& animation) {
    if (!animation)
        return;
    animation->stop();
    animation->removeFromParent();
    animation = nullptr;
}

// Does nothing once the stage is hidden or when the animation is already in the wanted state, so
// repeated calls do no harm.
void ManorGame::setReadyAnimatPlay(bool play) {
    if (!readyAnimat_ || !view().has(kStage) || !view().isVisible(kStage))
        return;
    if (play && !readyAnimat_->isPlayed())
        readyAnimat_->play(false);
    else if (!play && readyAnimat_->isPlayed())
        readyAnimat_->stop();
}

// A second call while the start animation is up is ignored, which keeps the game from being
// started twice by it.
void ManorGame::readyToGame() {
    if (readyAnimat_)
        return;
    readyAnimat_ = playOnStage(kStartFile, "gif", 1);
    // The game begins at the start animation's end: without the animation it never begins.
    if (!readyAnimat_)
        return;
    readyAnimat_->setEndFrameCallback([this](ui::SimpleAnimat*) { readyAnimeEndCallBack(); });
}

void ManorGame::readyAnimeEndCallBack() {
    removeAnimation(readyAnimat_);
    setShown(kStage, false);
    startGame();
}

void ManorGame::overAnimeEndCallBack() {
    removeAnimation(overAnimat_);
    setShown(kStage, false);
    showResult();
}

void ManorGame::bedbugAnimeEndCallBack() {
    removeAnimation(bedbugAnimat_);
    setShown(kStage, false);
}

void ManorGame::setMultiTouch(bool enabled) {
    if (heldSurface_)
        heldSurface_->setEnableChildrenMutiTouch(enabled);
}

// Without rules there is no stage to play, so nothing is scheduled and no end or result follows.
void ManorGame::startGame() {
    if (rule_.empty())
        return;
    ruleIndex_ = 0;
    spawnTimer_ = 0;
    shownCount_ = 0;
    running_ = true;
    setMultiTouch(true);
    schedule(&ManorGame::updateGame);
}

// Runs one step of the schedule, and only one branch of it: a formation about to come goes first,
// then one on screen, then the stages, then the wait for the end. Stage timers therefore stand
// still during a formation, and the end waits for it too.
void ManorGame::updateGame(float seconds) {
    if (formationDelay_ > 0) {
        formationDelay_ -= seconds;
        if (formationDelay_ <= 0)
            createFormation();
        return;
    }
    if (formationTime_ > 0) {
        formationTime_ -= seconds;
        return;
    }
    if (ruleIndex_ < rule_.size()) {
        const ManorGameRule& rule = rule_[ruleIndex_];
        spawnTimer_ += seconds;
        // Despite its name, frequency is the number of seconds between insects: 2 means one every
        // two seconds, not two a second.
        if (spawnTimer_ >= rule.frequency) {
            spawnTimer_ = 0;
            // The result is not looked at: a turn in which no field was free still counts towards
            // the stage's showCount.
            showSprite(rule.remainTime);
            if (++shownCount_ >= rule.showCount) {
                shownCount_ = 0;
                // Gives the last insect its full time before the game ends. Each stage overwrites
                // the value, so the one set by the last stage counts.
                endCountdown_ = rule.remainTime;
                ++ruleIndex_;
            }
        }
        return;
    }
    endCountdown_ -= seconds;
    if (endCountdown_ <= 0)
        gameOver();
}

// Draws a free field at random, then the insect for it. The field comes first because createSprite
// moves the bedbug counter, which should not happen when there is no place for an insect.
bool ManorGame::showSprite(float seconds) {
    std::vector<size_t> candidates(gameFields_.size());
    for (size_t index = 0; index < candidates.size(); ++index)
        candidates[index] = index;
    ManorFieldGame* taken = nullptr;
    for (size_t left = candidates.size(); left >= 1 && !taken;) {
        const auto drawn = size_t(qv::getRandomI(0, int(left)));
        ManorFieldGame* field = gameFields_[candidates[drawn]];
        if (field->isSpriteVisible()) {
            // A busy field is replaced by the last candidate and the range shrinks, so it is not
            // drawn again. Of 0, 1, 2, 3 with 1 busy, 0, 3, 2 remain. When none is left, the loop
            // ends without a field.
            candidates[drawn] = candidates[left - 1];
            --left;
        } else {
            taken = field;
        }
    }
    if (!taken)
        return false;
    const int kind = createSprite();
    if (kind < 0 || size_t(kind) >= spriteData_.size())
        return false;
    taken->showSprite(spriteData_[size_t(kind)], seconds);
    return true;
}

int ManorGame::createSprite() {
    const auto firstOfType = [this](uint8_t type, int none) {
        for (size_t index = 1; index < spriteData_.size(); ++index)
            if (spriteData_[index].type == type)
                return int(index);
        return none;
    };
    // Forces a bedbug after enough other insects in a row: with a limit of 3, three others make
    // the fourth call land here. With a limit of 0 every call does. The search starts at index 1
    // and gives -1 when it finds no bedbug.
    if (bedbugCounter_ >= bedbugLimit_) {
        bedbugCounter_ = 0;
        return firstOfType(ManorGameSprite::kBedbug, -1);
    }
    if (spriteData_.empty())
        return -1;
    const int draw = qv::getRandomI(0, 100);
    // Within a stage the others' chances rise from 0 to their probability; a stage of no spawns has none.
    float ratio = 0;
    if (ruleIndex_ < rule_.size() && rule_[ruleIndex_].showCount != 0)
        ratio = float(shownCount_) / float(rule_[ruleIndex_].showCount);
    // Index 0 is the insect for draws that hit no threshold; its own probability is not used.
    int kind = 0;
    for (size_t index = 1; index < spriteData_.size(); ++index) {
        // A probability of 0.5 halfway through a stage gives 0.5 * 0.5 * 100 = 25. All thresholds
        // face the same draw and do not add up: with 10 and 25, draws 0 to 9 take the first insect
        // and 10 to 24 the second.
        const auto threshold = int(spriteData_[index].probability * ratio * 100.0f);
        if (draw < threshold) {
            kind = int(index);
            break;
        }
    }
    if (spriteData_[size_t(kind)].type == ManorGameSprite::kBedbug) {
        // A drawn bedbug is dropped while the animation of a caught one plays, so this turn brings
        // no insect. The counter starts again all the same.
        if (bedbugAnimat_)
            kind = -1;
        bedbugCounter_ = 0;
    } else {
        ++bedbugCounter_;
    }
    return kind;
}

// Clears the fields and shows the formation's insect on the chosen ones. The insect is the first
// of its type from index 1 on, or the one at index 0 when there is none.
void ManorGame::createFormation() {
    if (formationIndex_ >= formation_.size())
        return;
    const ManorGameFormation& formation = formation_[formationIndex_];
    int kind = 0;
    for (size_t index = 1; index < spriteData_.size(); ++index) {
        if (spriteData_[index].type == ManorGameSprite::kFormationInsect) {
            kind = int(index);
            break;
        }
    }
    for (size_t index = 0; index < gameFields_.size(); ++index) {
        gameFields_[index]->hideSprite();
        // Bit n stands for field n: a value of 5, binary 101, fills fields 0 and 2. Fields beyond
        // the sixteenth are only cleared.
        const bool inFormation = index < kFormationFields && (formation.value >> index & 1) != 0;
        if (inFormation && !spriteData_.empty())
            gameFields_[index]->showSprite(spriteData_[size_t(kind)], formation.remainTime);
    }
    formationTime_ = formation.remainTime + kFormationGrace;
    // Moving on here makes a formation come once; the next one waits for its own killNum.
    ++formationIndex_;
}

void ManorGame::spriteTouch(ManorGameSprite sprite) {
    score_ += sprite.score;
    if (auto* sound = SoundController::getInstance(true))
        sound->playOggEffect(kCatchSound, false);
    // killNum is compared with the score, not with the number of catches: at 10, insects worth 2
    // points reach it with the fifth. Another catch before the delay has run out sets it back to
    // the full time.
    if (formationIndex_ < formation_.size() && score_ >= formation_[formationIndex_].killNum)
        formationDelay_ = kFormationDelay;
    if (sprite.type != ManorGameSprite::kBedbug)
        return;
    // An animation still playing from an earlier bedbug is removed first, because bedbugAnimat_
    // can follow only one.
    removeAnimation(bedbugAnimat_);
    bedbugAnimat_ = playOnStage(kBedbugFile, "000257", kBedbugScale);
    if (!bedbugAnimat_)
        return;
    bedbugAnimat_->setEndFrameCallback([this](ui::SimpleAnimat*) { bedbugAnimeEndCallBack(); });
}

void ManorGame::gameOver() {
    running_ = false;
    unschedule(&ManorGame::updateGame);
    setMultiTouch(false);
    overAnimat_ = playOnStage(kEndFile, "gif", 1);
    // The result comes at the end animation's end: without the animation no score is reported.
    if (!overAnimat_)
        return;
    overAnimat_->setEndFrameCallback([this](ui::SimpleAnimat*) { overAnimeEndCallBack(); });
}

// The box shows the reward worked out from the score, but the listener gets the score itself, and
// only once the player confirms. A score of 0 has its own text and is reported as well.
void ManorGame::showResult() {
    const std::string words =
        score_ != 0 ? text(kResult, int64_t(score_), double(rewardOf(score_, scoreRate_, harvestLimit_)))
                    : text(kNoCatch);
    boxes_.open({.text = words,
                 .onOk =
                     [this] {
                         if (gameOverListener_)
                             gameOverListener_->gameOverCallBack(int(score_));
                     },
                 .withCancel = false,
                 .okCommand = "gameResult"});
}

} // namespace quivane
