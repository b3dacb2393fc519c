#pragma once

// The outcome of a duel between two players, with the way off the duel map.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class NetPackage;

class PvpLearnResult : public Screen {
public:
    static constexpr const char* kLayout = "jingjichang/ui_qiecuo1.gui.xml";

    /// Autoreleased; null without the layout. The body is the outcome, 0 to 2.
    static PvpLearnResult* node(NetPackage& package);

    bool init(NetPackage& package);

private:
    void leave();
};

/// The tip after worshipping a statue, with one number in it.
class SpecilaTip : public Screen {
public:
    static constexpr const char* kLayout = "jingjichang/ui_mobai.gui.xml";

    /// Autoreleased; null without the layout.
    static SpecilaTip* node(int number);

    explicit SpecilaTip(int number) : tipNumber(number) {}
    bool init() override;

    const int tipNumber;
};

} // namespace quivane
