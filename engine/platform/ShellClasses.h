/*
 * Holds Java class paths in the slash-separated form that JavaMethod::className takes, so that
 * call sites share one spelling. The compiler cannot check them against the Java side: a wrong
 * path shows up only when a call is made.
 */
#pragma once

// The paths of the Java shell's own classes. docs/android-shell.md lists their methods.

#include <string_view>

namespace engine::shell {

constexpr std::string_view kHelper = "com/tolvar/shell/ShellHelper";
constexpr std::string_view kAudio = "com/tolvar/shell/ShellAudio";
constexpr std::string_view kText = "com/tolvar/shell/ShellText";
constexpr std::string_view kFont = "com/tolvar/shell/ShellFont";
constexpr std::string_view kTaskPool = "com/tolvar/shell/ShellTaskPool";

constexpr std::string_view kQVHelper = "com/tolvar/shell/QVHelper";
constexpr std::string_view kQVAssetsHelp = "com/tolvar/shell/QVAssetsHelp";
constexpr std::string_view kQVNotification = "com/tolvar/shell/QVNotification";
constexpr std::string_view kQVAlbumManager = "com/tolvar/shell/capture/QVAlbumManager";
constexpr std::string_view kQVMediaVoice = "com/tolvar/shell/voice/QVMediaVoice";

// Shares its simple name with kQVNotification but lies in another package. A default failure log
// drops the package, so it reads the same for both.
constexpr std::string_view kToolsNotification = "com/tolvar/tools/QVNotification";
constexpr std::string_view kDownLoadResources = "com/tolvar/tools/DownLoadResources";
constexpr std::string_view kQVUpdate = "com/tolvar/tools/QVUpdate";

} // namespace engine::shell
