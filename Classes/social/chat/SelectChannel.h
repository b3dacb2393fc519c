#pragma once

// The chat window's choice of the channel it sends on. The private channel first asks whom to.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class SelectChannel : public Screen {
public:
    /// Autoreleased; null when the layout is missing.
    static SelectChannel* node();

    bool init() override;
    void setClosedEvent() override;
    void goBack(int backType, int backFlag) override;

private:
    void choose(int channel);
    void enterName();
};

} // namespace quivane
