/*
 * Checks that a post copes with observers that leave or join while it runs: one that is gone is
 * skipped, and one that joins is first called by the next post.
 */
#include "engine/base/NotificationCenter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NotificationCenterTest, ObserversMayComeAndGoDuringAPost) {
    NotificationCenter& center = NotificationCenter::instance();
    std::string calls;
    Subscription second;
    Subscription first = center.observe("closed", [&] {
        first.reset();
        // Assigning drops the older subscription before the post has reached it, so "second" is
        // never heard.
        second = center.observe("closed", [&] { calls += "new "; });
        calls += "first ";
    });
    second = center.observe("closed", [&] { calls += "second "; });
    const Subscription other = center.observe("opened", [&] { calls += "other "; });

    center.post("closed");
    EXPECT_EQ(calls, "first ");
    center.post("closed");
    EXPECT_EQ(calls, "first new ");
}

} // namespace
} // namespace engine
