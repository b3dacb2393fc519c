#pragma once

// What the gem transformation and the gem exchange share: the player chooses one of the server's offers and a
// count, typed in or set to the largest that the gems allow, and the screen shows both.

#include "Classes/app/Text.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Screen.h"

#include <cstddef>

namespace quivane {

class GemTrade : public Screen, public UINumInputListener {
public:
    /// Chooses the offer at `index` of the current reply; another index is ignored.
    void updateUI(int index, bool resetCount);
    void getInputNum(int32_t value, uint8_t kind) override;

    int getCount() const { return count_; }
    int getSelected() const { return selected_; }
    /// The largest count that the player's gems allow, at least 1.
    virtual int getMaxNum() const = 0;

protected:
    /// `chooseFirst` is the warning for a count asked before an offer is chosen.
    explicit GemTrade(TextId chooseFirst) : chooseFirst_(chooseFirst) {}

    /// The offers of the current reply; none without one.
    virtual size_t offerCount() const = 0;
    virtual void showUI() = 0;
    /// Shows what the chosen offer takes and gives.
    virtual void showMaterial() = 0;

    /// Opens the page `file` the first time, and has its largest-count and count buttons work; false when
    /// it was open already, or could not open, in which case the screen closes.
    bool openPage(const char* file);
    /// Plays the screen's effect `kind` and the gem sound after a trade.
    static void celebrate(int kind);

    void chooseLargest();
    void chooseCount();
    /// True once an offer is chosen; else the player is told to choose one first.
    bool offerChosen() const;

    int count_ = 1;
    int selected_ = -1;

private:
    TextId chooseFirst_;
};

} // namespace quivane
