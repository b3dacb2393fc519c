/*
 * Checks the platform layer against a desktop host that stands in for the device: tasks on worker
 * threads, questions answered through shell classes, and memory and CPU figures read from text
 * files. The shell tests define or remove a class on the host first and then look at what the
 * platform call returns, so both the answer and the fallback are covered. The memory and CPU
 * readers take their folder from the constructor, which lets a test write the text and then
 * compare the computed figure with it.
 */
#include <thread>

#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/core/AndroidCpuUsage.h"
#include "quivanelab/core/AndroidMemInfo.h"
#include "quivanelab/core/codec/Base64.h"
#include "tests/support/FrameworkTest.h"

namespace qv {
namespace {

namespace shell = engine::shell;
using testing::ElementsAre;
using Platform = test::FrameworkFileTest;

// The vector belongs to the test and has to outlive the task, because the destructor writes to it
// as well. It has no lock, so a test reads it once no task is running any more.
class NotingTask : public Runnable {
public:
    explicit NotingTask(std::vector<std::string>& notes) : notes_(notes) {}
    ~NotingTask() override { notes_.push_back("deleted"); }

    void run(const std::string& name) override {
        EXPECT_NE(std::this_thread::get_id(), owner_);
        notes_.push_back(name);
    }

private:
    std::vector<std::string>& notes_;
    // Taken on the thread that constructs the task, so that run can tell it is on another one.
    const std::thread::id owner_ = std::this_thread::get_id();
};

TEST_F(Platform, ATaskRunsOnAWorkerAndIsDeletedOnlyWhenHandedOver) {
    std::vector<std::string> notes;
    auto* task = new NotingTask(notes);
    // With false the task stays the caller's, which is why the same pointer can be queued again
    // below. With true the second call hands it over, so "deleted" appears once and last.
    const TaskFuture first = TaskManager::getInstance()->executeTask(task, "unzip", false, 0);
    host.waitForTasks();
    EXPECT_NE(first.taskId, 0);
    EXPECT_FALSE(first.manager->cancelTask(&first));

    TaskManager::getInstance()->executeTask(task, "copying", true, 0);
    // The second task may still be waiting here. The notes show that it still runs and is deleted.
    TaskManager::destory();
    host.waitForTasks();
    EXPECT_THAT(notes, ElementsAre("unzip", "copying", "deleted"));
}

TEST_F(Platform, ATaskThatCannotBeQueuedIsNotLeaked) {
    host.shell().removeClass(shell::kTaskPool);
    std::vector<std::string> notes;
    // The task was handed over, so it is deleted before the call returns even though it never ran.
    // An id of 0 tells the caller that nothing was queued.
    EXPECT_EQ(TaskManager::getInstance()->executeTask(new NotingTask(notes), "load", true, 0).taskId, 0);
    EXPECT_THAT(notes, ElementsAre("deleted"));
}

TEST_F(Platform, ATaskSleepsThroughTheShellOnlyForSomeTime) {
    std::vector<int64_t> sleeps;
    host.shell().define("java/lang/Thread", "sleep", [&](int64_t ms) { sleeps.push_back(ms); });
    TaskManager::getInstance()->sleep(0);
    // Above INT32_MAX on purpose: passed on as a signed 32-bit number it would arrive as
    // -294967296. The sleep of 0 does not reach the shell at all.
    TaskManager::getInstance()->sleep(4000000000U);
    EXPECT_THAT(sleeps, ElementsAre(4000000000));
}

TEST_F(Platform, TheDeviceIdentityNeedsTheAddressButNotTheModel) {
    host.shell().define(shell::kQVHelper, "getLocalMacAddress", [] { return std::string("0a:1b"); });
    host.shell().removeClass(shell::kHelper);
    EXPECT_EQ(PlatformHelper::getDeviceUUID(), "android-" + base64Encode(R"({"mac":"0a:1b","model":""})"));
    host.shell().removeClass(shell::kQVHelper);
    EXPECT_EQ(PlatformHelper::getDeviceUUID(), "");
}

TEST_F(Platform, TheFreeSpaceIsRememberedWhenItCannotBeAsked) {
    host.shell().define(shell::kQVAssetsHelp, "getCurrentDirFreeMemKB", [] { return 77; });
    EXPECT_EQ(PlatformHelper::getDirFreeMemory(), 77);
    host.shell().removeClass(shell::kQVAssetsHelp);
    // A failed question gives 0 but does not overwrite the remembered 77.
    EXPECT_EQ(PlatformHelper::getDirFreeMemory(), 0);
    EXPECT_EQ(PlatformHelper::lastDirFreeMemory(), 77);
}

TEST(MemInfo, ReadsFiguresBeyond32BitsFromTheStartOfTheFiles) {
    const test::TempFolder proc;
    AndroidMemInfo memory(proc.path());
    EXPECT_EQ(memory.GetTotalPhys(), 0);
    // Without a status file the process figure falls back to 100 * 1024 * 1024 bytes, while the
    // system total falls back to 0.
    EXPECT_EQ(memory.getCurrentMem(), 104857600);

    const std::string start = "MemTotal:  8388608 kB\nMemFree:\t2 kB\n";
    test::writeFile(proc.path() / "meminfo", start + "Inactive: 3 kB\n");
    EXPECT_EQ(memory.GetTotalPhys(), int64_t{8} << 30);
    EXPECT_EQ(memory.GetAvailPhys(), 2048);
    EXPECT_EQ(memory.GetInActivePhys(), 3072);
    // The digits start after 22 + 14 + 205 + 10 = 251 characters, and the read ends among them.
    // Taking the digits that were read would give a wrong, smaller figure.
    test::writeFile(proc.path() / "meminfo", start + std::string(205, '\n') + "Inactive: 123456789 kB\n");
    EXPECT_EQ(memory.GetInActivePhys(), 0) << "a number that is cut short is not a figure";
    // The key is also found inside "SwapMemFree", so 2 kB + 3 kB = 5120 bytes.
    test::writeFile(proc.path() / "meminfo", "MemFree: 2 kB\nSwapMemFree:  3 kB\n");
    EXPECT_EQ(memory.GetAvailPhys(), 5120) << "every occurrence of the key adds its figure";

    memory.setPID(7);
    // The name holds the key as well, but the figure comes from the line that begins with it: 2048
    // * 1024 = 2097152. The active figure stays in kB.
    test::writeFile(proc.path() / "7/status", "Name:\tVmRSS: 1\nVmSize:\t  900 kB\nVmRSS:\t 2048 kB\n");
    EXPECT_EQ(memory.getCurrentMem(), 2097152);
    memory.getProcessMem();
    EXPECT_EQ(memory.active(), 900);
    test::writeFile(proc.path() / "7/status", "VmSize: 900 kB\nVmSize: 12 KB\nVmRSS:\n");
    memory.getProcessMem();
    EXPECT_EQ(memory.active(), 12) << "the last line of the key";
    EXPECT_EQ(memory.getCurrentMem(), 104857600) << "an empty figure";
    test::writeFile(proc.path() / "7/status", "Name:\t" + std::string(1006, 'x') + "\nVmRSS:\t 20480 kB\n");
    EXPECT_EQ(memory.getCurrentMem(), 104857600) << "a line that the read cut short";
}

TEST(MemInfo, AHostThatNamesTheDevicesMemoryOverridesTheSystemsFigure) {
    const test::TempFolder folder;
    test::writeFile(folder.path() / "meminfo", "MemTotal:  8388608 kB\n");
    AndroidMemInfo memory(folder.path());
    {
        // Lives until the end of the block. The same reader gives 512 MB during it and the file's
        // 8 GB afterwards, so the total must not be remembered between calls.
        const desktop::DesktopHost phone({.assets = folder.path(),
                                          .home = folder.path() / "home",
                                          .headless = true,
                                          .deviceMemory = int64_t{512} << 20});
        EXPECT_EQ(memory.GetTotalPhys(), int64_t{512} << 20);
    }
    const desktop::DesktopHost desktop(
        {.assets = folder.path(), .home = folder.path() / "home", .headless = true});
    EXPECT_EQ(memory.GetTotalPhys(), int64_t{8} << 30);
}

TEST_F(Platform, CpuUsageIsTicksPerWholeSecond) {
    AndroidCpuUsage cpu(host.home());
    const auto usageAfter = [&](double seconds, int userTicks) {
        host.advanceClock(seconds);
        // The command itself holds blanks and brackets, so the fields after it can be counted only
        // from the last closing bracket.
        host.writeHome(std::to_string(getpid()) + "/stat", "9 (a (b) c) R 1 2 3 4 -1 6 7 8 9 10 " +
                                                               std::to_string(userTicks) +
                                                               " 5 1 2 20 0 1 0 99 4096 3 0\n");
        return cpu.GetUsedCpu();
    };
    EXPECT_EQ(usageAfter(0, 100), 0);
    EXPECT_EQ(usageAfter(0.5, 120), 0);
    // The call after half a second left the first sample in place: (160 - 100) ticks over 2.5
    // seconds, cut to 2 whole ones, is 30.
    EXPECT_EQ(usageAfter(2, 160), 30);

    systemCPUdata sample;
    ASSERT_TRUE(cpu.getProcCPUStat(&sample, getpid()));
    EXPECT_EQ(sample.command, "(a (b) c)");
    EXPECT_EQ(sample.virtualSize, 4096u);
    EXPECT_EQ(sample.residentSize, 3);
}

} // namespace
} // namespace qv
