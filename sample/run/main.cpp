// The game in a window. scripts/run builds and starts this.

#include "Classes/app/AppDelegate.h"
#include "engine/scene/Timers.h"
#include "hosts/desktop/ConnectFramework.h"
#include "hosts/desktop/ConnectGamePad.h"
#include "hosts/desktop/GameLoop.h"
#include "sample/launch/Backend.h"

int main(int count, char** arguments) {
    const auto options = sample::Options::parse(count, arguments);
    if (!options)
        return EXIT_FAILURE;
    sample::Backend backend(*options);

    // Without a home among the options, a sibling of the sample content is used: content in
    // /a/content gives /a/home.
    const auto home = options->home.empty() ? test::sampleContent().parent_path() / "home" : options->home;
    desktop::DesktopHost host({.assets = backend.assets(),
                               .home = home,
                               .size = options->size,
                               .deviceMemory = options->deviceMemory});
    if (!host.openSurface())
        return EXIT_FAILURE;
    desktop::connectFramework(host);

    quivane::AppDelegate game;
    desktop::GameLoop loop(host);
    desktop::connectGamePad(loop);
    if (!loop.launch())
        return EXIT_FAILURE;

    // Declared last and so destroyed first: the callback below keeps a bare pointer obtained from
    // the backend, which was declared earlier and outlives the timers.
    engine::Timers timers;
    // The pointer is null when the backend has no servers to drive, and then no timer is set.
    // Otherwise the realm's clock moves by the seconds passed in.
    if (sample::Servers* servers = backend.servers())
        timers.schedule("realm", 0, [servers](float seconds) { servers->game.advance(seconds); });
    loop.run();
    return EXIT_SUCCESS;
}
