// Fetching, unpacking and mounting 100 MB of packages with the start-up manager, against curl and then unzip
// on the same archives.

#include "Classes/update/DownLoadResources.h"
#include "Classes/update/packages/DownloadFolder.h"
#include "bench/Bench.h"
#include "engine/base/Log.h"
#include "hosts/desktop/ConnectFramework.h"
#include "quivanelab/file/FileSystemReader.h"
#include "quivanelab/file/LoadData.h"
#include "sample/server/PackageServer.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace quivane;

// Ten packages of 100 entries at 100,000 bytes each make 10 * 100 * 100,000 = 100,000,000 bytes
// before compression.
constexpr int kPackages = 10;
constexpr int kEntriesInPackage = 100;
constexpr size_t kEntryBytes = 100'000;
constexpr int kRounds = 7;
constexpr double kLimit = 1.3;

/// Four random bits a byte, so that it deflates to about half, as textures do.
std::string makeEntry(std::mt19937& random) {
    std::string entry(kEntryBytes, '\0');
    std::ranges::generate(entry, [&] { return char(random() & 0xF); });
    return entry;
}

// The command runs in a shell of its own, so the cd leaves this process's working directory alone.
// A failed cd counts as failure too. The path stands in single quotes and must not contain one.
bool runIn(const fs::path& folder, const std::string& command) {
    return std::system(("cd '" + folder.string() + "' && " + command).c_str()) == 0;
}

/// Writes the archives and their list, and gives the archives' paths.
std::vector<std::string> publish(const fs::path& root) {
    const std::string group = download_folder::groupDir("all");
    fs::create_directories(root / group);
    std::ofstream list(root / download_folder::getTextureDir() / download_folder::kListName);
    std::mt19937 random;
    std::vector<std::string> archives;
    for (int number = 0; number < kPackages; ++number) {
        const std::string name = std::to_string(number) + ".mpq";
        test::PackageBuilder package;
        for (int entry = 0; entry < kEntriesInPackage; ++entry)
            package.add("/" + name + "/" + std::to_string(entry), makeEntry(random));
        // The temporary stream closes at the end of this statement, so the package is whole on
        // disk before zip and file_size read it.
        std::ofstream(root / group / name, std::ios::binary) << package.build();
        runIn(root / group, "zip -q -1 " + name + ".zip " + name);
        // Each package is listed twice, plain and zipped, so ten packages give 20 lines. file_size
        // throws if zip left no archive.
        for (const std::string& path : {group + name, group + name + ".zip"})
            list << "0:" << fs::file_size(root / path) << ":" << path << "\n";
        archives.push_back(group + name + ".zip");
    }
    return archives;
}

/// Takes the manager through its steps as the scenes do, but without waiting for frames.
bool download() {
    // The deadline is looked at between steps, so a manager that stops moving makes the result
    // false after a minute instead of looping forever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    DownLoadResources& manager = *DownLoadResources::getInstance(true);
    while (!manager.m_bLoaded && std::chrono::steady_clock::now() < deadline) {
        switch (manager.getDownLoadEvent()) {
        case kDownloadResListRequested:
            manager.getNextScene();
            break;
        case kDownloadResListReady:
            manager.startDownloadRes();
            break;
        case kDownloadResAllDownloaded:
            manager.setDownLoadEvent(kDownloadResCopying);
            break;
        case kDownloadResReadyToUnzip:
            manager.setDownLoadEvent(kDownloadResUnzip);
            break;
        case kDownloadResMount:
            manager.initFileSystem();
            break;
        // No other state needs a call from here, so the loop polls about once a millisecond
        // instead of spinning.
        default:
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The flag is read first because manager refers to the instance that the next line destroys.
    const bool loaded = manager.m_bLoaded;
    DownLoadResources::destroyInstance();
    return loaded;
}

} // namespace

int main() {
    // The package reader logs to standard output.
    bench::keepOutputForResults();
    engine::setLogSink([](std::string_view) {});

    const test::TempFolder served, assets, home;
    const std::vector<std::string> archives = publish(served.path());
    sample::PackageServer server(served.path());
    // The address comes from the server, so this follows its start. The stream closes here, before
    // the host is built over the folder.
    std::ofstream(assets.path() / "system.ini") << "[Http]\nurlB=" << server.url() << "\n";
    desktop::DesktopHost host({.assets = assets.path(), .home = home.path(), .headless = true});
    desktop::connectFramework(host);

    std::string tools = "curl --silent --fail --remote-name-all";
    for (const std::string& archive : archives)
        tools += " " + server.url() + archive;
    // The quotes leave the pattern to unzip. Expanded by the shell, the second and later archives
    // would be taken as names of members inside the first.
    tools += " && unzip -qq '*.zip' 2>/dev/null";

    bool complete = true;
    const auto withManager = [&] {
        complete &= download();
        qv::getFileSystem()->unloadAll();
        // Emptied after the unmounting, so that the next round has to fetch the packages again.
        fs::remove_all(home.path() / "res");
    };
    const auto withTools = [&] {
        // A new folder for each run keeps unzip from meeting an earlier run's files and asking
        // whether to overwrite them.
        const test::TempFolder target;
        complete &= runIn(target.path(), tools);
    };
    const double measured = bench::ratio(withManager, withTools, kRounds);

    // One failed run on either side leaves complete false for good, so no ratio is reported from
    // partial work.
    if (!complete) {
        std::fputs("download: the packages did not arrive\n", stderr);
        return 1;
    }
    return bench::report("download", measured, kLimit);
}
