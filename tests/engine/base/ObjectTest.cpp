/*
 * Checks the lifetime rules of reference-counted objects: autorelease pools, retaining during
 * destruction, and weak references. Mortal reports its own destruction through a callback, which
 * the tests use to count deaths or to look at other references at that moment.
 */
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace engine {
namespace {

struct Mortal : Object {
    explicit Mortal(std::function<void(Mortal&)> lastWords) : lastWords(std::move(lastWords)) {}
    ~Mortal() override { lastWords(*this); }

    std::function<void(Mortal&)> lastWords;
};

TEST(Object, ADestructorMayRetainItsObjectAndAutoreleaseOthers) {
    int deaths = 0;
    AutoreleasePool pool;
    auto* first = new Mortal([&](Mortal& self) {
        // The guard retains and releases an object that is already being destroyed; that release
        // must not destroy it a second time.
        const Ref<Mortal> guard(&self);
        (new Mortal([&](Mortal&) { ++deaths; }))->autorelease();
        ++deaths;
    });
    first->autorelease();
    pool.drain();
    EXPECT_EQ(deaths, 2);
}

TEST(Object, EachThreadHasItsOwnPool) {
    int deaths = 0;
    const auto count = [&](Mortal&) { ++deaths; };
    // Declared after `deaths` and `count`, because the object left in this pool dies with it and
    // still calls them.
    AutoreleasePool pool;
    (new Mortal(count))->autorelease();
    std::thread([&] { (new Mortal(count))->autorelease(); }).join();
    EXPECT_EQ(deaths, 1);
}

TEST(Object, AWeakRefEmptiesAsItsObjectsDestructionBegins) {
    WeakRef<Mortal> seen;
    WeakRef<Mortal> never;
    bool emptyInItsDestructor = false;
    auto* mortal = new Mortal([&](Mortal&) { emptyInItsDestructor = !seen; });
    seen = mortal;
    const WeakRef<Object> widened = seen;
    EXPECT_TRUE(seen.is(mortal));
    EXPECT_EQ(widened.get(), mortal);
    EXPECT_FALSE(never);
    // Mortal's destructor runs before that of its base Object, so the weak references must be
    // emptied before either begins.
    mortal->release();
    EXPECT_TRUE(emptyInItsDestructor);
    EXPECT_EQ(seen.get(), nullptr);
    EXPECT_EQ(widened.get(), nullptr);
}

} // namespace
} // namespace engine
