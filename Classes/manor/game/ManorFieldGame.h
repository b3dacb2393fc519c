#pragma once

// A field of the insect game. It shows the game's crop, and an insect for a few seconds at a time; a touch on
// a shown insect catches it, sends its score flying to the score label and tells the game.

#include "Classes/manor/field/ManorField.h"
#include "Classes/manor/game/ManorGameRecords.h"
#include "engine/base/WeakListener.h"

namespace quivane {

/// Who hears of the catches.
class TouchFieldListener {
public:
    virtual void spriteTouch(ManorGameSprite sprite) = 0;
    /// The score's flying text has arrived.
    virtual void updateScore() = 0;

protected:
    ~TouchFieldListener() = default;
};

class ManorFieldGame : public ManorField {
public:
    static ManorFieldGame* create(uint8_t fieldNumber);
    explicit ManorFieldGame(uint8_t fieldNumber);

    virtual uint32_t getAnimeId() const { return animeId_; }
    virtual void setAnimeId(uint32_t id) { animeId_ = id; }
    virtual TouchFieldListener* getTouchFieldListener() const { return listener_.get(); }
    /// Not owned.
    virtual void setTouchFieldListener(TouchFieldListener* listener) { listener_ = listener; }

    /// Gives the insect's box a background that shows a picture of the game's cache at its own size.
    void initDate(ui::UESurfaceNode* surface) override;
    void updateFieldShow() override;
    void touchEvent() override;

    void showSprite(const ManorGameSprite& sprite, float seconds);
    void hideSprite();
    bool isSpriteVisible() const;
    /// Takes the insect's picture off its box.
    void dropPicture();

private:
    void updateSprite(float seconds);
    void scoreAnimeFinishCB(engine::Node* label);

    uint32_t animeId_ = 0;
    engine::WeakListener<TouchFieldListener> listener_; ///< The game, which may go first.
    ManorGameSprite sprite_;
    float shownTime_ = 0;
    float showDuration_ = 0;
};

} // namespace quivane
