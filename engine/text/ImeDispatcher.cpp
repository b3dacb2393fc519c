#include "engine/text/ImeDispatcher.h"

#include "engine/base/Ref.h"
#include "engine/platform/Host.h"
#include "engine/text/ImeDelegate.h"

namespace engine {
namespace {

// What a delegate does with an event may well close its screen.
Ref<Object> keepAlive(ImeDelegate* delegate) {
    return dynamic_cast<Object*>(delegate);
}

} // namespace

ImeDispatcher& ImeDispatcher::instance() {
    static ImeDispatcher dispatcher;
    return dispatcher;
}

void ImeDispatcher::dispatchInsertText(std::string_view text) {
    const auto alive = keepAlive(holder_);
    if (holder_ && !text.empty())
        holder_->insertText(text);
}

void ImeDispatcher::dispatchMarkText(std::string_view text) {
    const auto alive = keepAlive(holder_);
    if (holder_)
        holder_->markText(text);
}

void ImeDispatcher::dispatchDeleteBackward() {
    const auto alive = keepAlive(holder_);
    if (holder_)
        holder_->deleteBackward();
}

void ImeDispatcher::dispatchResetText(std::string_view text) {
    const auto alive = keepAlive(holder_);
    if (holder_)
        holder_->resetText(text);
}

std::string ImeDispatcher::contentText() const {
    return holder_ ? holder_->getContentText() : std::string();
}

bool ImeDispatcher::attach(ImeDelegate& delegate) {
    const auto alive = keepAlive(&delegate);
    const bool wasInUse = holder_ != nullptr;
    if (wasInUse && holder_ != &delegate && !releaseHolder())
        return false;
    if (!holder_) {
        // It is the holder while it is asked, so that what it calls can already take the keyboard from it.
        holder_ = &delegate;
        const bool agrees = delegate.canAttachWithIME();
        if (holder_ == &delegate && agrees)
            delegate.didAttachWithIME();
        else if (holder_ == &delegate)
            holder_ = nullptr;
    }
    if (holder_ != &delegate) {
        if (wasInUse)
            closeKeyboardIfUnused();
        return false;
    }
    if (Host* host = Host::find())
        host->openKeyboard();
    return true;
}

bool ImeDispatcher::detach(ImeDelegate& delegate) {
    if (holder_ != &delegate || !releaseHolder())
        return false;
    closeKeyboardIfUnused();
    return true;
}

void ImeDispatcher::forget(ImeDelegate& delegate) {
    if (holder_ != &delegate)
        return;
    holder_ = nullptr;
    closeKeyboardIfUnused();
}

// Nobody holds the keyboard while the holder is asked: it is asked once, and may pass the keyboard on.
bool ImeDispatcher::releaseHolder() {
    const auto alive = keepAlive(holder_);
    ImeDelegate* leaving = std::exchange(holder_, nullptr);
    if (!leaving->canDetachWithIME()) {
        if (!holder_)
            holder_ = leaving;
        return false;
    }
    leaving->didDetachWithIME();
    return true;
}

void ImeDispatcher::closeKeyboardIfUnused() {
    Host* host = Host::find();
    if (host && !holder_)
        host->closeKeyboard();
}

} // namespace engine
