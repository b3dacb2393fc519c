#pragma once

// Hands the keyboard to one ImeDelegate at a time and routes the host's typing to it. Rendering thread only.

#include <string>
#include <string_view>

namespace engine {

class ImeDelegate;

class ImeDispatcher {
public:
    static ImeDispatcher& instance();

    /// What hosts deliver, in UTF-8. Enter is an inserted "\n". Without a holder nothing happens.
    void dispatchInsertText(std::string_view text);
    void dispatchMarkText(std::string_view text);
    void dispatchDeleteBackward();
    void dispatchResetText(std::string_view text);
    std::string contentText() const;

    /// The delegate that holds the keyboard, or null.
    ImeDelegate* holder() const { return holder_; }

private:
    friend class ImeDelegate;

    bool attach(ImeDelegate& delegate);
    bool detach(ImeDelegate& delegate);
    void forget(ImeDelegate& delegate);
    bool releaseHolder();
    void closeKeyboardIfUnused();

    ImeDelegate* holder_ = nullptr;
};

} // namespace engine
