/*
 * Keeps the typed text apart from what the label shows: the input lives in input_, and show()
 * derives the label's string and colour from it. Changes to the input go through setString(), and
 * those to the placeholder, colour or mask call show() as well. IME input first passes the
 * delegate, which may refuse it, and then the length limit.
 */
#include "engine/text/TextField.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color3 kPlaceholderColor = Color3::fromRgb(0x8C8C8C);

// Without a newline, find gives npos and substr returns the whole text.
std::string_view firstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

bool TextField::initWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                    float fontSize) {
    return initWithPlaceHolder(placeholder, {}, TextAlignment::Center, fontName, fontSize);
}

bool TextField::initWithPlaceHolder(const std::string& placeholder, Size dimensions, TextAlignment alignment,
                                    const std::string& fontName, float fontSize) {
    initWithString({}, dimensions, alignment, fontName, fontSize);
    setPlaceHolder(placeholder);
    return true;
}

// Composes the input and the marked text, masks them and hands them to the label. The marked text
// is never stored, so the next call without it drops it. The base class setters are named in full
// because this class's own overrides call show() and would recurse without end.
void TextField::show(std::string_view marked) {
    std::string text = input_ + std::string(marked);
    if (password_)
        text.assign(utf8::length(text), '*');
    LabelTTF::setColor(text.empty() ? kPlaceholderColor : inputColor_);
    LabelTTF::setString(text.empty() ? placeholder_ : text);
}

void TextField::setString(const std::string& text) {
    input_ = text;
    show();
}

int TextField::getCharCount() const {
    return int(utf8::length(input_));
}

void TextField::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    show();
}

void TextField::setColor(Color3 color) {
    inputColor_ = color;
    show();
}

// Cuts nothing that is already there; the limit is applied when text is next inserted or reset.
void TextField::setMaxLength(int length) {
    log("setMaxLength: %d", length);
    maxLength_ = length;
}

void TextField::setPassword(bool password) {
    password_ = password;
    show();
}

bool TextField::canAttachWithIME() {
    return !delegate_ || !delegate_->onTextFieldAttachWithIME(this);
}

bool TextField::canDetachWithIME() {
    return !delegate_ || !delegate_->onTextFieldDetachWithIME(this);
}

// Cuts text to the room that is left, in characters rather than bytes. With a limit of 5 and 3
// characters before, 2 are kept; with 7 before, as setString() allows, the difference of -2 is
// raised to 0 and nothing fits. A negative limit means none.
std::string_view TextField::fitted(std::string_view text, int charactersBefore) const {
    if (maxLength_ < 0)
        return text;
    return utf8::firstCharacters(text, size_t(std::max(0, maxLength_ - charactersBefore)));
}

// For "ab\ncd" the delegate is asked about "ab", then about the newline, and "cd" is dropped. It
// sees the line before the limit shortens it. Refusing the line does not stop the newline from
// ending the input.
void TextField::insertText(std::string_view text) {
    const auto accepted = [this](std::string_view part) {
        return !delegate_ || !delegate_->onTextFieldInsertText(this, part);
    };
    const std::string_view line = firstLine(text);
    if (!line.empty() && accepted(line)) {
        const std::string kept(fitted(line, getCharCount()));
        // A password never reaches the log.
        if (!password_)
            log("%s", kept.c_str());
        setString(input_ + kept);
    }
    if (line.size() < text.size() && accepted("\n"))
        detachWithIME();
}

void TextField::markText(std::string_view text) {
    show(text);
}

void TextField::deleteBackward() {
    if (input_.empty())
        return;
    // The start of the last character, so that one of several bytes goes as a whole.
    const size_t last = utf8::previous(input_, input_.size());
    if (!delegate_ || !delegate_->onTextFieldDeleteBackward(this, std::string_view(input_).substr(last)))
        setString(input_.substr(0, last));
}

// Replaces the whole input, so the limit counts from 0 characters before. Unlike in insertText(),
// a newline only cuts the text and does not end the input.
void TextField::resetText(std::string_view text) {
    const std::string_view line = firstLine(text);
    if (delegate_ && delegate_->onTextFieldResetText(this, line))
        return;
    // A password does not reach the log, not even its length, which tells how much of it is left to guess.
    if (!password_)
        log("resetText: %d %d", int(utf8::length(line)), maxLength_);
    setString(std::string(fitted(line, 0)));
}

void TextField::draw() {
    if (!delegate_ || !delegate_->onDraw(this))
        LabelTTF::draw();
}

} // namespace engine
