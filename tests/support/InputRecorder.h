/*
 * Signs up with the engine's dispatchers as it is constructed, then turns each touch and back key
 * into one line of text for the callback. Typed text is not reported: it gathers in a string that
 * getContentText hands back.
 */
#pragma once

// Takes the touches, the back key and the keyboard, and reports what a host delivers.

#include <functional>
#include <string>

#include "engine/base/Utf8.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/ImeDelegate.h"

namespace test {

class InputRecorder final : public engine::TouchDelegate,
                            public engine::KeypadDelegate,
                            public engine::ImeDelegate {
public:
    /// Is told "down X Y", "move X Y", "up X Y" and "back".
    using Report = std::function<void(const std::string& event)>;

    // Stores the callback before signing up, so it is in place for the first event.
    explicit InputRecorder(Report report) : report_(std::move(report)) {
        engine::TouchDispatcher::instance().addTargetedDelegate(this, 0, true);
        engine::KeypadDispatcher::instance().addDelegate(this);
        attachWithIME();
    }

    bool targetedTouchBegan(const engine::Touch& touch, engine::Event*) override {
        reportTouch("down", touch);
        // Accepts a touch wherever it lands, with no look at its position.
        return true;
    }
    void targetedTouchMoved(const engine::Touch& touch, engine::Event*) override {
        reportTouch("move", touch);
    }
    void targetedTouchEnded(const engine::Touch& touch, engine::Event*) override { reportTouch("up", touch); }
    void keyBackClicked() override { report_("back"); }

    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(std::string_view text) override { typed_ += text; }
    void resetText(std::string_view text) override { typed_ = text; }
    // Cuts at the start of the last UTF-8 character, not one byte back: "aé" is three bytes long
    // and shrinks to one.
    void deleteBackward() override { typed_.resize(engine::utf8::previous(typed_, typed_.size())); }
    std::string getContentText() const override { return typed_; }

private:
    void reportTouch(const std::string& phase, const engine::Touch& touch) {
        const engine::Point point = touch.getLocationInView();
        // The casts drop the fraction, so a touch at 12.9, 40.2 is told as "12 40".
        report_(phase + " " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y)));
    }

    Report report_;
    std::string typed_;
};

} // namespace test
