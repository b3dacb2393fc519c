#include "engine/base/Create.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

/// Has the plain `init` beside the one with arguments, as a class does that brings its base's into view.
struct Built : Object {
    Built() = default;
    explicit Built(std::string name) : name(std::move(name)) {}

    bool init() {
        ++plainInits;
        return true;
    }
    bool init(int value, bool succeed) {
        ++inits;
        this->value = value;
        return succeed;
    }

    std::string name;
    int value = 0;
    int plainInits = 0;
    int inits = 0;
};

TEST(Create, RunsExactlyOneInitAndGivesNullWhenItFails) {
    AutoreleasePool pool;
    const Built* given = create<Built>(7, true);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->value, 7);
    EXPECT_EQ(given->inits, 1);
    EXPECT_EQ(given->plainInits, 0) << "the factory's arguments choose the one init";

    const Built* constructed = create<Built>(std::string("ledger"));
    ASSERT_NE(constructed, nullptr);
    EXPECT_EQ(constructed->name, "ledger");
    EXPECT_EQ(constructed->plainInits, 1);
    EXPECT_EQ(constructed->inits, 0);

    EXPECT_EQ(create<Built>(7, false), nullptr);
}

} // namespace
} // namespace engine
