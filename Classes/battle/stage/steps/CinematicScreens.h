#pragma once

// The steps that take the control away for a while to tell the story: letterbox bars, dialogs with portraits,
// lines typed on black, camera moves, waits and the fade to black at the end.

#include "Classes/battle/stage/steps/SingleCartoon.h"

#include <optional>

namespace engine {
class Sprite;
}

namespace ui {
class UIContainer;
}

namespace quivane {

class TextShow;

/// The bars slide in from above and below and stay until a later step takes them away; the HUD is hidden
/// while they are there.
class BlackScreen : public SingleCartoon {
public:
    static BlackScreen* node();

    BlackScreen();
    ~BlackScreen() override;

    bool init() override;
    void update(float seconds) override;
    void doRelease() override {}

private:
    ui::UIContainer* lower_ = nullptr;
    ui::UIContainer* upper_ = nullptr;
    float progress_ = 0;
};

/// A line of text shown a character at a time. Characters are whole UTF-8 sequences.
class TypedLine {
public:
    static constexpr float kCharacterInterval = 0.1f;

    void start(std::string text);
    /// Shows the next character when it is due; empty when none is.
    std::string type(float seconds);
    /// What is not shown yet, which now counts as shown.
    std::string rest();
    bool allShown() const { return shown_ >= text_.size(); }

    /// The bytes of the character that starts at `at`, never past the end.
    static size_t characterLength(std::string_view text, size_t at);

private:
    std::string text_;
    size_t shown_ = 0;
    float timer_ = 0;
};

/// The lines of a dialog, typed a character at a time onto a text view, each held once it is whole: what the
/// dialog and the lines on black both show.
class TypedLines {
public:
    /// A copy of the step's lines.
    void take(const SingleCartoonData* step);
    /// Starts typing line `index`; null when there is no such line.
    const SingleDialogLine* start(int16_t index);
    /// Types on while the line is not whole; true once all of it is shown.
    bool type(float seconds, TextShow& text);
    /// Shows the rest of the line at once; true when it was whole already.
    bool completeLine(TextShow& text);
    /// How long the whole line has been held, this frame's time added.
    float hold(float seconds) { return holdTimer_ += seconds; }

    int16_t index() const { return index_; }
    bool isComplete() const { return complete_; }
    bool isTyping() const { return typing_; }
    bool isLastLine() const { return size_t(index_) + 1 >= dialog_.lines.size(); }

private:
    SingleDialogData dialog_;
    int16_t index_ = 0;
    bool complete_ = false;
    float holdTimer_ = 0;
    bool typing_ = false;
    TypedLine typed_;
};

/// Dialog lines one after the other: a touch shows the rest of the line, the next one goes on.
class DialogScreen : public SingleCartoon {
public:
    static constexpr float kHoldTime = 5;

    static DialogScreen* node();

    void update(float seconds) override;
    bool init() override;
    void parseCartoonData(const SingleCartoonData* step) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

    void setDialogIndex(int16_t index);
    /// Shows the rest of the line, or goes on to the next one.
    void nextStep();
    int16_t getDialogIndex() const { return lines_.index(); }
    bool isLineComplete() const { return lines_.isComplete(); }

private:
    std::string portraitPath(const SingleDialogLine& line) const;
    void placeBox(const SingleDialogLine& line);

    TypedLines lines_;
    ui::UIContainer* box_ = nullptr;
    TextShow* text_ = nullptr;
    engine::Sprite* portrait_ = nullptr;
};

/// Lines typed on black, with no touch to hurry them; the last stays three seconds.
class BlackInfoScreen : public SingleCartoon {
public:
    static constexpr float kLastLineHold = 3;

    static BlackInfoScreen* node();

    BlackInfoScreen();

    void update(float seconds) override;
    bool init() override;
    void parseCartoonData(const SingleCartoonData* step) override;

    void setDialogIndex(int16_t index);
    /// Shows the rest of the line, or goes on to the next one.
    void nextStep();

private:
    TypedLines lines_;
    ui::UIContainer* cover_ = nullptr;
    TextShow* text_ = nullptr;
};

/// The camera glides to a unit or a point and stays with it until a later step gives it back.
class CameraScreen : public SingleCartoon {
public:
    static CameraScreen* node();

    ~CameraScreen() override;

    bool init() override;
    void visit() override;
    void setCartoonFinish() override;
    void parseCartoonData(const SingleCartoonData* step) override;
    void doRelease() override {}

    /// (-1, -1) while the unit is hidden.
    engine::Point getUnitPoint() const;

private:
    SingleCameraData camera_;
    /// Where the camera stood in the glide's last frame; none before its first, so that a camera standing
    /// at the map's corner is not taken for one that stopped.
    std::optional<engine::Point> lastCamera_;
};

class WaitScreen : public SingleCartoon {
public:
    static WaitScreen* node();
    /// Takes the step's time.
    void parseCartoonData(const SingleCartoonData* step) override;

    bool init() override;
    void update(float seconds) override;

private:
    float timeLeft_ = 0;
};

/// The screen fades to black, and stays so.
class OverScreen : public SingleCartoon {
public:
    static OverScreen* node();
    /// Takes the step's fade step.
    void parseCartoonData(const SingleCartoonData* step) override;

    bool init() override;
    void update(float seconds) override;
    void doRelease() override {}

private:
    uint8_t opacity_ = 0;
    uint8_t fadeStep_ = 0; ///< The low byte of the step's value.
    ui::UIContainer* cover_ = nullptr;
};

} // namespace quivane
