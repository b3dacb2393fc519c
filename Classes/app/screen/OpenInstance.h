#pragma once

// The one open instance of a screen or panel that others reach through a static accessor of its class: the
// instance that became open last, until it is destroyed. A newer one takes the place of an older one, and the
// older one's end leaves the newer one open.
//
//     class RankMainUI : public Screen, public OpenInstance<RankMainUI> {
//     public:
//         static RankMainUI* getInstance() { return openInstance(); }
//     };
//
// An instance is open from its construction on; with `Opens::OnCall`, only once it calls `becomeOpen`, as a
// screen does whose layout must load first, or once `openOrMake` has made it. The base comes last, so that
// the instance is open once every other base is built, and no longer open before any of them is taken down.

namespace quivane {

enum class Opens : bool { OnConstruction, OnCall };

template <class T, Opens opens = Opens::OnConstruction> class OpenInstance {
public:
    OpenInstance(const OpenInstance&) = delete;
    OpenInstance& operator=(const OpenInstance&) = delete;

protected:
    OpenInstance() {
        if constexpr (opens == Opens::OnConstruction)
            becomeOpen();
    }
    ~OpenInstance() { stopBeingOpen(); }

    /// The instance that became open last and is still alive and open, or null.
    static T* openInstance() { return static_cast<T*>(open_); }
    /// The open instance, or else the one that `make` returns, which becomes the open one; null when `make`
    /// fails.
    template <class Make> static T* openOrMake(Make make) {
        if (open_)
            return openInstance();
        T* made = make();
        if constexpr (opens == Opens::OnCall)
            if (made)
                made->becomeOpen();
        return openInstance();
    }

    /// From now on this instance is the open one, in place of any other.
    void becomeOpen() { open_ = this; }
    /// Before its end, as when it closes: from now on this instance is no longer the open one.
    void stopBeingOpen() {
        if (open_ == this)
            open_ = nullptr;
    }

private:
    // The base, not `T`: a cast to `T` is only sound once `T` is built.
    static inline OpenInstance* open_ = nullptr;
};

} // namespace quivane
