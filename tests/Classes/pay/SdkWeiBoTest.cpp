// The microblog bridge: which service a post goes to.

#include "Classes/pay/SdkWeiBo.h"

#include "hosts/desktop/shell/NativeShell.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

namespace quivane {
namespace {

// Runs the bridge against a desktop shell whose Java methods are defined, removed or made to throw
// as each test goes on. What reaches SendWeibo is recorded as "text|type", so the number after the
// bar is the service in force at that moment. Authorize's last argument asks for a service, and
// shareType holds the one taken. The tests set that field first, so that no result hangs on what
// was there before.
constexpr std::string_view kClass = "com/tolvar/sdk/weibo/SDKWeibo";

TEST(SdkWeiBo, PostsToTheServiceOfTheLastAuthorisation) {
    test::TestHost host;
    SdkWeiBo* bridge = SdkWeiBo::getInstance();
    bridge->shareText.clear();
    bridge->shareType = 0;
    std::vector<std::string> posts;
    const auto definePost = [&] {
        host.shell().define(kClass, "SendWeibo", [&](std::string text, int type) {
            posts.push_back(text + "|" + std::to_string(type));
        });
    };
    const auto defineAuthorize = [&] {
        host.shell().define(kClass, "Authorize", [](std::string, std::string, std::string, int) {});
    };

    // The service is the one last asked for where the shell has the method; before any, none.
    definePost();
    // No Authorize method is defined yet, so service 1 is not taken and the empty text goes out as
    // "|0".
    bridge->Authorize("key", "secret", "page", 1);
    bridge->sendWeibo(bridge->shareText);

    defineAuthorize();
    bridge->Authorize("key", "secret", "page", 2);
    bridge->Authorize("key", "secret", "page", 1);
    bridge->shareText = "I won";
    bridge->sendWeibo(bridge->shareText);

    // This drops both methods, and only SendWeibo is defined again: the request for 2 leaves
    // service 1 in place.
    host.shell().removeClass(kClass);
    definePost();
    bridge->Authorize("key", "secret", "page", 2);
    bridge->sendWeibo(bridge->shareText);

    EXPECT_THAT(posts, testing::ElementsAre("|0", "I won|1", "I won|1"));
    EXPECT_EQ(bridge->postedText, "I won");
}

TEST(SdkWeiBo, AShellThatAnswersWithinTheCallPostsToTheNewService) {
    test::TestHost host;
    SdkWeiBo* bridge = SdkWeiBo::getInstance();
    // Starting from 1, a post of type 2 proves that the new service is stored before the Java
    // method runs.
    bridge->shareType = 1;
    std::vector<std::string> posts;
    host.shell().define(kClass, "SendWeibo", [&](std::string text, int type) {
        posts.push_back(text + "|" + std::to_string(type));
    });
    // An authorised shell posts at once, before the call returns.
    host.shell().define(kClass, "Authorize",
                        [&](std::string, std::string, std::string, int) { bridge->sendWeibo("At once"); });
    bridge->Authorize("key", "secret", "page", 2);
    EXPECT_THAT(posts, testing::ElementsAre("At once|2"));
    host.shell().removeClass(kClass);
}

/// A shell whose methods all throw.
struct ThrowingShell : test::TestHost, engine::JavaBridge {
    engine::JavaBridge& java() override { return *this; }
    Reply invoke(const engine::JavaMethod&, std::span<const engine::JavaValue>, engine::JavaType) override {
        return {Status::Threw};
    }
};

TEST(SdkWeiBo, KeepsTheServiceOfAnAuthorisationWhoseMethodThrew) {
    ThrowingShell shell;
    SdkWeiBo* bridge = SdkWeiBo::getInstance();
    bridge->shareType = 1;
    bridge->Authorize("key", "secret", "page", 2);
    // A method that throws still counts as present, so 2 replaces 1, unlike with a missing method.
    EXPECT_EQ(bridge->shareType, 2);
}

} // namespace
} // namespace quivane
