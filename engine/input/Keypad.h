#pragma once

// The device's back and menu keys. GL thread only.

#include <vector>

namespace engine {

enum class Key { Back, Menu };

/// Hears the keys once it is added to the `KeypadDispatcher`, which it leaves when it is destroyed.
class KeypadDelegate {
public:
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

protected:
    virtual ~KeypadDelegate();
};

class KeypadDispatcher {
public:
    static KeypadDispatcher& instance();

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);

    /// For the host: tells every delegate, oldest first.
    void dispatch(Key key);

private:
    bool hasDelegate(const KeypadDelegate* delegate) const;

    std::vector<KeypadDelegate*> delegates_;
};

} // namespace engine
