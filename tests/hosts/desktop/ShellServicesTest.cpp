/*
 * Checks the desktop's answers to the calls that the game makes through PlatformHelper, and then
 * the task pool by itself. Results are compared with the test host's records or, for RSA, with the
 * `openssl` and `python3` commands, which have to be installed.
 */
#include <latch>

#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "hosts/desktop/shell/TaskPool.h"
#include "quivanelab/core/AndroidMemInfo.h"
#include "tests/support/FrameworkTest.h"

namespace desktop {
namespace {

using qv::PlatformHelper;
using testing::ElementsAre;
using DesktopShell = test::FrameworkFileTest;

TEST_F(DesktopShell, ReportsADeviceWithANetworkAndNoBrightness) {
    EXPECT_THAT(PlatformHelper::getDeviceUUID(), testing::StartsWith("android-"));
    EXPECT_EQ(PlatformHelper::getNetworkConnectedType(), PlatformHelper::kNetworkWifi);
    EXPECT_GT(PlatformHelper::getDirFreeMemory(), 0);
    EXPECT_GT(PlatformHelper::getFreeMemory(), 0);
    EXPECT_EQ(PlatformHelper::getCurrenBrigthness(), 0);
    EXPECT_EQ(qv::FileControl::getSdCardPath(), host.home());
}

TEST_F(DesktopShell, MemoryInUseCountsTheGameButNotTheDriver) {
    // The block is four times the slack, so a block left uncounted fails the check while small
    // allocations elsewhere do not.
    constexpr int64_t kBlock = 64 << 20;
    constexpr int64_t kSlack = 16 << 20;
    const qv::AndroidMemInfo* memory = qv::AndroidMemInfo::getAndroidMemInfo();
    const int64_t before = memory->getCurrentMem();
    ASSERT_TRUE(host.openSurface());
    EXPECT_NEAR(memory->getCurrentMem(), before, kSlack);

    // Filling the string writes to its pages, which makes them resident and not merely reserved.
    std::string block(kBlock, 'x');
    EXPECT_NEAR(memory->getCurrentMem(), before + kBlock, kSlack);
    EXPECT_NEAR(PlatformHelper::getSelfMemory(), before + block.size(), kSlack);
}

TEST_F(DesktopShell, OpensOnlyWebPages) {
    // The scheme counts in either case and the address is passed on unchanged, while local paths
    // and an option open nothing.
    for (const char* url : {"HTTPS://example.org/?a=1;b", "file:///bin/sh", "/bin/sh", "--help", ""})
        PlatformHelper::openURL(url);
    EXPECT_THAT(host.openedUrls(), ElementsAre("HTTPS://example.org/?a=1;b"));
}

TEST_F(DesktopShell, RsaResultDecryptsWithThePrivateKey) {
    // Runs a command in the home folder and returns what it printed. The parentheses send the
    // output of the whole chain to the file, not just that of its last command.
    const auto shell = [this](const std::string& command) {
        EXPECT_EQ(std::system(("cd " + host.home().string() + " && (" + command + ") >out").c_str()), 0)
            << command;
        return test::readFile(host.home() / "out");
    };
    // openssl prints `Modulus=` and hexadecimal digits; python turns them into the decimal number
    // that RSAEnCrypto takes.
    const std::string modulus = shell("openssl genrsa -out key 512 && openssl rsa -in key -noout -modulus | "
                                      "python3 -c 'print(int(input().split(\"=\")[1], 16), end=\"\")'");
    std::string cipher;
    ASSERT_TRUE(PlatformHelper::RSAEnCrypto("pass 密码", cipher, modulus.c_str(), "65537"));
    EXPECT_EQ(shell("python3 -c 'import sys; sys.stdout.buffer.write(bytes.fromhex(\"" + cipher +
                    "\"))' | openssl pkeyutl -decrypt -inkey key"),
              "pass 密码");

    for (const char* malformed : {"", "0", "12x"}) {
        std::string answer = "old";
        EXPECT_FALSE(PlatformHelper::RSAEnCrypto("x", answer, malformed, "65537")) << malformed;
        EXPECT_EQ(answer, "") << malformed;
    }
    // A 512-bit key has blocks of 64 bytes, and PKCS #1 v1.5 padding takes at least 11 of them: 53
    // bytes fit, 54 do not.
    std::string answer = "old";
    EXPECT_FALSE(PlatformHelper::RSAEnCrypto(std::string(54, 'x'), answer, modulus.c_str(), "65537"));
    EXPECT_EQ(answer, "");

    // Without the class the answer keeps its old text, whereas refused input clears it.
    host.shell().removeClass(engine::shell::kQVHelper);
    std::string untouched = "old";
    EXPECT_FALSE(PlatformHelper::RSAEnCrypto("x", untouched, modulus.c_str(), "65537"));
    EXPECT_EQ(untouched, "old");
}

TEST(TaskPool, RunsByPriorityAndReportsEachJobOnce) {
    std::vector<std::string> ran;
    const auto job = [&ran](std::string name) {
        return [&ran, name](bool canceled) { ran.push_back(canceled ? name + " canceled" : name); };
    };
    // `started` tells that the first job holds the only worker, and `released` keeps it there
    // while the others queue up. Without them the order of the jobs would be left to chance.
    std::latch started(1);
    std::latch released(1);
    TaskPool pool(1);
    const int32_t running = pool.add(
        [&](bool) {
            started.count_down();
            released.wait();
        },
        0);
    started.wait();

    pool.add(job("first"), 0);
    const int32_t second = pool.add(job("second"), 0);
    pool.add(job("urgent"), 5);
    EXPECT_FALSE(pool.cancel(running));
    EXPECT_TRUE(pool.cancel(second));
    EXPECT_FALSE(pool.cancel(second));
    released.count_down();
    // The jobs write to `ran` on the worker, so it is read only once the pool is idle.
    pool.waitUntilIdle();
    // A canceled job is still called once, with true, and in its turn.
    EXPECT_THAT(ran, ElementsAre("urgent", "first", "second canceled"));
}

} // namespace
} // namespace desktop
