#include "hosts/desktop/shell/DeviceServices.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/ProcessMemory.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "hosts/desktop/shell/Rsa.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::shell::kHelper;
using engine::shell::kQVAssetsHelp;
using engine::shell::kQVHelper;

constexpr int32_t kNetworkWifi = 1;
/// What Android itself reports in place of an address.
constexpr const char* kUnknownMacAddress = "02:00:00:00:00:00";

/// The lowest address of a physical interface, which stays the same as virtual ones come and go.
std::string macAddress() {
    std::set<std::string> addresses;
    std::error_code error;
    for (const auto& interface : fs::directory_iterator("/sys/class/net", error)) {
        std::string address;
        if (fs::exists(interface.path() / "device", error) &&
            std::ifstream(interface.path() / "address") >> address)
            addresses.insert(address);
    }
    return addresses.empty() ? kUnknownMacAddress : *addresses.begin();
}

int64_t availableMemory() {
    return int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

/// Addresses come from the server, and the desktop's opener would run a local file as readily as show a page.
void openWebPage(DesktopHost& host, const std::string& url) {
    const auto hasScheme = [&url](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    if (hasScheme("http://") || hasScheme("https://"))
        host.openUrl(url);
    else
        engine::log("Refused to open an address that is not a web page");
}

bool hasClass(const NativeShell& shell, std::string dottedName) {
    std::ranges::replace(dottedName, '.', '/');
    return shell.hasClass(dottedName);
}

} // namespace

int32_t freeKilobytes() {
    std::error_code error;
    const fs::space_info space = fs::space(engine::FileUtils::getWritablePath(), error);
    return error ? 0 : static_cast<int32_t>(std::min<uintmax_t>(space.available / 1024, INT32_MAX));
}

void defineDeviceServices(DesktopHost& host) {
    NativeShell& shell = host.shell();
    shell.define(kHelper, "getDeviceModel", [] { return std::string("Desktop"); });
    shell.define(kQVHelper, "getLocalMacAddress", macAddress);
    shell.define(kQVHelper, "getSystemAvaialbeMemorySize", availableMemory);
    shell.define(kQVHelper, "getProcessMemoryUsed",
                 [&host] { return residentBytes() - host.memoryOverhead(); });
    shell.define(kQVHelper, "getNetworkConnectedType", [] { return kNetworkWifi; });
    shell.define(kQVHelper, "openURL", [&host](const std::string& url) { openWebPage(host, url); });
    shell.define(kQVHelper, "RSAEnCrypto", rsaEncryptToHex);
    shell.define(kQVHelper, "checkClass",
                 [&shell](const std::string& name) { return hasClass(shell, name); });
    shell.define(kQVAssetsHelp, "getCurrentDirFreeMemKB", freeKilobytes);
    shell.define("java/lang/Thread", "sleep",
                 [](int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
}

} // namespace desktop
