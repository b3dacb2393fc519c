#pragma once

// The steps that take the control away for a while to tell the story: letterbox bars, dialogs with portraits,
// lines typed on black, camera moves, waits and the fade to black at the end.

#include "Classes/battle/stage/steps/SingleCartoon.h"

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

/// What the dialog and the lines on black share: lines typed a character at a time, each held a while once it
/// is whole, then the next.
class TypedLinesScreen : public SingleCartoon {
public:
    void update(float seconds) override;
    /// Shows the rest of the line, or goes on to the next one.
    void nextStep();
    virtual void setDialogIndex(size_t index) = 0;

protected:
    /// Starts typing line `index` of the step's dialog, or finishes the step when there is none.
    const SingleDialogLine* startLine(size_t index);
    /// Whether a whole line has been held long enough to go on.
    virtual bool lineHeldLongEnough() const = 0;
    /// Keeps the step and a copy of its dialog.
    void takeDialog(const SingleCartoonData* step);

    SingleDialogData dialog_;
    size_t index_ = 0;
    TypedLine typed_;
    TextShow* text_ = nullptr;
    float holdTimer_ = 0;
    bool complete_ = false;
    bool typing_ = false;
};

/// Dialog lines one after the other: a touch shows the rest of the line, the next one goes on.
class DialogScreen : public TypedLinesScreen {
public:
    static constexpr float kHoldTime = 5;

    static DialogScreen* node();

    void parseCartoonData(const SingleCartoonData* step) override { takeDialog(step); }
    bool init() override;
    void onTouchEnded(const qv::TouchEvent* event) override;

    void setDialogIndex(size_t index) override;
    size_t getDialogIndex() const { return index_; }
    bool isLineComplete() const { return complete_; }

private:
    bool lineHeldLongEnough() const override { return holdTimer_ >= kHoldTime; }
    std::string portraitPath(const SingleDialogLine& line) const;
    void placeBox(const SingleDialogLine& line);

    ui::UIContainer* box_ = nullptr;
    engine::Sprite* portrait_ = nullptr;
};

/// Lines typed on black, with no touch to hurry them; the last stays three seconds.
class BlackInfoScreen : public TypedLinesScreen {
public:
    static constexpr float kLastLineHold = 3;

    static BlackInfoScreen* node();
    void parseCartoonData(const SingleCartoonData* step) override { takeDialog(step); }

    BlackInfoScreen();

    bool init() override;
    void setDialogIndex(size_t index) override;

private:
    bool lineHeldLongEnough() const override;

    ui::UIContainer* cover_ = nullptr;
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
    engine::Point lastCamera_;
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
    ui::UIContainer* cover_ = nullptr;
    int opacity_ = 0;
    int fadeStep_ = 0; ///< The low byte of the step's value.
};

} // namespace quivane
