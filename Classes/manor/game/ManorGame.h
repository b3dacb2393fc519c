#pragma once

// The insect-catching game, played on the own manor's fields: insects come to the fields stage by stage, the
// player touches them to catch them, formations fill many fields at once, and at the end the result box tells
// the score and its reward. The manor screen hears of the end and reports the score.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/manor/game/ManorFieldGame.h"
#include "Classes/manor/game/ManorGameRecords.h"
#include "Classes/manor/view/Manor.h"
#include "engine/base/WeakListener.h"

#include <map>

namespace qv {
class IImage;
}

namespace ui {
class SimpleAnimat;
}

namespace quivane {

class ManorGameOverListener {
public:
    virtual void gameOverCallBack(int score) = 0;

protected:
    ~ManorGameOverListener() = default;
};

class ManorGame : public Manor, public TouchFieldListener {
public:
    static ManorGame* create();
    ~ManorGame() override;

    virtual uint32_t getScore() const { return score_; }
    virtual void setScore(uint32_t score) { score_ = score; }
    virtual uint32_t getFieldAnimeId() const { return fieldAnimeId_; }
    virtual void setFieldAnimeId(uint32_t id) { fieldAnimeId_ = id; }
    virtual const std::string& getRuleDesc() const { return ruleDesc_; }
    virtual void setRuleDesc(std::string text) { ruleDesc_ = std::move(text); }
    virtual uint8_t getBedbugLimit() const { return bedbugLimit_; }
    virtual void setBedbugLimit(uint8_t limit) { bedbugLimit_ = limit; }
    virtual float getScoreRate() const { return scoreRate_; }
    virtual void setScoreRate(float rate) { scoreRate_ = rate; }
    virtual float getHarvestLimit() const { return harvestLimit_; }
    virtual void setHarvestLimit(float limit) { harvestLimit_ = limit; }
    virtual std::vector<ManorGameRule> getRule() const { return rule_; }
    virtual void setRule(std::vector<ManorGameRule> rules) { rule_ = std::move(rules); }
    virtual std::vector<ManorGameSprite> getSpriteData() const { return spriteData_; }
    virtual void setSpriteData(std::vector<ManorGameSprite> sprites) { spriteData_ = std::move(sprites); }
    virtual std::vector<ManorGameFormation> getFormation() const { return formation_; }
    virtual void setFormation(std::vector<ManorGameFormation> formations) {
        formation_ = std::move(formations);
    }
    virtual ManorGameOverListener* getGameOverListerer() const { return gameOverListener_.get(); }
    /// Not owned.
    virtual void setGameOverListerer(ManorGameOverListener* listener) { gameOverListener_ = listener; }

    /// Takes over the own manor's fields, from the canvas children tagged `tagBase` on.
    virtual void initUiShow(ManorBaseData* baseData, ui::UESurfaceNode* surface, int fieldCount, int tagBase);
    void resetUiElement() override;

    /// Plays the start animation, at whose end the game begins.
    void readyToGame();
    /// Pauses the start animation, or plays on from where it stopped.
    void setReadyAnimatPlay(bool play);

    void spriteTouch(ManorGameSprite sprite) override;
    void updateScore() override;

    /// The picture of an insect, loaded once for every game; null when it cannot be. The cache keeps it.
    static qv::IImage* getSpriteImage(uint32_t resId);

    // The schedule, for whoever drives it.
    void updateGame(float seconds);
    /// The index of the insect to show next, or -1 for none.
    int createSprite();
    /// False when no insect came.
    bool showSprite(float seconds);
    bool isRunning() const { return running_; }
    uint32_t ruleIndex() const { return ruleIndex_; }
    uint8_t formationIndex() const { return formationIndex_; }
    /// Whether a bedbug's animation is on screen.
    bool bedbugShown() const { return bedbugAnimat_ != nullptr; }

    /// The reward of a score: the score raised to the rate, within the harvest limit.
    static float rewardOf(uint32_t score, float scoreRate, float harvestLimit);
    /// Sorts by probability, rising; equal ones keep their order.
    static void sortByProbability(std::vector<ManorGameSprite>& sprites);

private:
    using Manor::initUiShow;

    void initGameData();
    void initField(int fieldCount, int tagBase);
    void updateRuleDesc(const std::string& text);
    void updateScore(uint32_t score);
    void startGame();
    void readyAnimeEndCallBack();
    void overAnimeEndCallBack();
    void bedbugAnimeEndCallBack();
    void createFormation();
    void gameOver();
    void showResult();
    ui::SimpleAnimat* playOnStage(const char* file, const char* sprite, float scale);
    void removeAnimation(ui::SimpleAnimat*& animation);
    void setMultiTouch(bool enabled);

    /// The insects' pictures by number (`m_pImages`), shared by every game and emptied as each one goes.
    static std::map<uint32_t, std::unique_ptr<qv::IImage>> images_;

    uint32_t score_ = 0;
    uint32_t fieldAnimeId_ = 0;
    std::string ruleDesc_;
    uint8_t bedbugLimit_ = 0;
    float scoreRate_ = 0;
    float harvestLimit_ = 0;
    std::vector<ManorGameRule> rule_;
    std::vector<ManorGameSprite> spriteData_;
    std::vector<ManorGameFormation> formation_;
    engine::WeakListener<ManorGameOverListener> gameOverListener_;

    engine::Ref<ui::UESurfaceNode> heldSurface_;
    std::vector<engine::Ref<ManorFieldGame>> gameFields_;
    ui::SimpleAnimat* readyAnimat_ = nullptr;
    ui::SimpleAnimat* overAnimat_ = nullptr;
    ui::SimpleAnimat* bedbugAnimat_ = nullptr;
    uint32_t ruleIndex_ = 0;
    uint32_t shownCount_ = 0;
    float spawnTimer_ = 0;
    float endCountdown_ = 0;
    uint8_t bedbugCounter_ = 0;
    uint8_t formationIndex_ = 0;
    float formationDelay_ = 0;
    float formationTime_ = 0;
    bool running_ = false;
    ConfirmBoxes boxes_;
};

} // namespace quivane
