// The game, headless, obeying commands on standard input. scripts/drive builds and starts this.

#include "Classes/app/AppDelegate.h"
#include "Classes/app/PublicConst.h"
#include "engine/base/Log.h"
#include "hosts/desktop/ConnectFramework.h"
#include "hosts/desktop/GameLoop.h"
#include "sample/launch/Backend.h"
#include "tests/support/drive/Interpreter.h"

#include <iostream>

namespace {

/// Keeps standard output for the answers: whatever else prints there goes to standard error.
std::FILE* takeStandardOutput() {
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

void reportGaps(std::string_view line) {
    if (line.starts_with("missing: "))
        std::cerr << line << "\n";
}

} // namespace

int main(int count, char** arguments) {
    const auto options = sample::Options::parse(count, arguments);
    if (!options)
        return EXIT_FAILURE;
    std::FILE* answers = takeStandardOutput();
    engine::setLogSink(reportGaps);
    sample::Backend backend(*options);

    const test::TempFolder freshHome;
    const auto home = options->home.empty() ? freshHome.path() : options->home;
    desktop::DesktopHost host({.assets = backend.assets(),
                               .home = home,
                               .size = options->size,
                               .headless = true,
                               .deviceMemory = options->deviceMemory});
    if (!host.openSurface())
        return EXIT_FAILURE;
    desktop::connectFramework(host);
    // The controller fixed the memory budget at the library's load, before this host gave the device's
    // memory.
    quivane::PublicConst::getInstance()->caculateTotalMemory(false);

    quivane::AppDelegate game;
    desktop::GameLoop loop(host);
    if (!loop.launch())
        return EXIT_FAILURE;
    test::Interpreter interpreter(host, loop, backend.servers(), answers);
    return interpreter.run(std::cin) ? EXIT_SUCCESS : EXIT_FAILURE;
}
