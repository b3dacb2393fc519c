#pragma once

// The notice board: a picture of the day's announcement, which the server asks the client to show. It
// scrolls up and down only.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class DailyNotic : public Screen {
public:
    /// Autoreleased; null when the layout is missing.
    static DailyNotic* create(int32_t billboard);

    explicit DailyNotic(int32_t billboard) : billboard_(billboard) {}

    /// A billboard without its picture leaves the board empty.
    bool init() override;

private:
    int32_t billboard_;
};

} // namespace quivane
