#include "engine/base/Ref.h"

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
    AutoreleasePool pool;
    (new Mortal(count))->autorelease();
    std::thread([&] { (new Mortal(count))->autorelease(); }).join();
    EXPECT_EQ(deaths, 1);
}

} // namespace
} // namespace engine
