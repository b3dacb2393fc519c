#pragma once

// The numeric keypad that screens open on top of themselves for a count or an amount.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/core/Lifetime.h"

namespace quivane {

/// One that is destroyed while its keypad is open is not called.
class UINumInputListener {
public:
    /// The enter key. `kind` is what the keypad was opened with.
    virtual void getInputNum(int32_t /*number*/, uint8_t /*kind*/) {}
    /// The close key.
    virtual void inputUIClosed() {}

protected:
    ~UINumInputListener() = default;

private:
    friend class NumInput;

    qv::Lifetime<UINumInputListener> keypadListenerLifetime_{this};
};

class NumInput : public Screen {
public:
    static constexpr int32_t kNoMaximum = 999'999'999;

    /// What the enter and close keys do to the keypad.
    enum class CloseMode : uint8_t { ReleaseAtOnce = 0, MarkClosed = 1, LeaveToOpener = 2 };

    NumInput();

    /// A `max` of 0 or less is `kNoMaximum`.
    static NumInput* node(UINumInputListener* listener, uint8_t kind, int32_t max,
                          CloseMode closeMode = CloseMode::MarkClosed);

    /// The body of `node`: it stores the close mode and runs the `init` below.
    bool init(UINumInputListener* listener, uint8_t kind, int32_t max, CloseMode closeMode);
    /// Opens the keypad at 0; it closes as its close mode says.
    bool init(UINumInputListener* listener, uint8_t kind, int32_t max);
    void setClosedEvent() override;

    /// Shows the number. Unless a key has been pressed, the first digit replaces it.
    void initNum(uint32_t number);
    /// Here 0 is a maximum, and only a negative one is `kNoMaximum`.
    void resetMax(int32_t max) { max_ = max < 0 ? kNoMaximum : max; }

    uint32_t getNum() const { return numCurr_; }
    uint32_t getNumCurr() const { return numCurr_; }
    /// Without showing it.
    void setNumCurr(uint32_t number) { numCurr_ = number; }

private:
    void onDigit(int digit);
    void onDelete();
    void onEnterKey();
    void onCloseKey();
    void closeAsAsked();

    std::weak_ptr<UINumInputListener> listener_;
    uint32_t numCurr_ = 0;
    int32_t max_ = kNoMaximum;
    uint8_t kind_ = 0;
    CloseMode closeMode_ = CloseMode::MarkClosed;
    bool typed_ = false;
};

} // namespace quivane
