/*
 * Calls a Java method through the bridge and lets a C++ lambda, defined in the host's shell,
 * answer it. The lambda joins its arguments into the returned string and counts its runs, which
 * shows their order and conversion in one test and, in the other, that a mismatched call never
 * arrives.
 */
#include "engine/platform/JavaBridge.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "tests/support/TestHost.h"

namespace engine {
namespace {

class JavaCalls : public testing::Test {
protected:
    JavaCalls() {
        host.shell().define("a/b/Shop", "pay",
                            [this](const std::string& order, int32_t sum, bool now, int64_t id) {
                                ++payments;
                                return order + std::to_string(sum) + (now ? "!" : "") + std::to_string(id);
                            });
    }
    ~JavaCalls() override { setLogSink(previousSink); }

    test::TestHost host;
    int payments = 0;
    std::vector<std::string> logged;
    // Initialised after logged, which the sink fills; the destructor restores the former sink
    // before logged is destroyed.
    LogSink previousSink = setLogSink([this](std::string_view line) { logged.emplace_back(line); });
};

TEST_F(JavaCalls, CarryTypedArgumentsInOrder) {
    constexpr JavaMethod kPay{"a/b/Shop", "pay", "(Ljava/lang/String;IZJ)Ljava/lang/String;"};
    // The uint8_t arrives as the number 200, not as a character, and 1 << 40 needs more than 32
    // bits.
    EXPECT_EQ(callJava<std::string>(kPay, "gem", uint8_t{200}, true, int64_t{1} << 40),
              "gem200!1099511627776");
    const char* noText = nullptr;
    // Null text arrives as an empty string, so "" + "-1" + "" + "2" gives "-12".
    EXPECT_EQ(callJava<std::string>({"a/b/Shop", "pay"}, noText, -1, false, uint64_t{2}), "-12");
}

TEST_F(JavaCalls, ThatMatchNoMethodFailWithoutLoggingTheirArguments) {
    EXPECT_FALSE(callJava({"a/b/Bank", "pay"}, "secret"));
    EXPECT_FALSE(callJava({"a/b/Shop", "pay"}, "secret", 1, true, int64_t{2}));
    EXPECT_FALSE(callJava<std::string>({"a/b/Shop", "pay", "(I)V"}, "secret", 1, true, int64_t{2}));

    EXPECT_EQ(payments, 0);
    // In turn: an unknown class, too few arguments, and a signature that differs from the call.
    EXPECT_THAT(logged, testing::ElementsAre("error to get methodInfo : Bank.pay()",
                                             "error to get methodInfo : Shop.pay()",
                                             testing::StartsWith("Shop.pay() is declared (I)V")));
}

} // namespace
} // namespace engine
