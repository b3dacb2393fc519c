#include "engine/base/WeakListener.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Hearer {
    virtual ~Hearer() = default;
    virtual void hear() = 0;
};

/// A listener that is an engine object, as a screen or a panel is.
struct Panel : Object, Hearer {
    void hear() override {}
};

/// One that is not: a member of its holder's owner, which outlives the holder.
struct Plain : Hearer {
    void hear() override {}
};

TEST(WeakListener, AnObjectListenerEmptiesAsItGoesAndAPlainOneIsHeldAsItIs) {
    auto* panel = new Panel;
    Plain plain;
    WeakListener<Hearer> toPanel = panel;
    WeakListener<Hearer> toPlain = &plain;
    const WeakListener<Hearer> none;
    EXPECT_TRUE(toPanel.is(panel));
    EXPECT_TRUE(toPlain.is(&plain));
    EXPECT_FALSE(none);
    panel->release();
    EXPECT_EQ(toPanel.get(), nullptr);
    EXPECT_EQ(toPlain.get(), &plain);
    toPlain.reset();
    EXPECT_FALSE(toPlain);
}

} // namespace
} // namespace engine
