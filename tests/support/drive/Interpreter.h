#pragma once

#include "tests/support/driver/Driver.h"

#include <cstdio>
#include <sstream>

namespace test {

/// The commands of scripts/drive, which CONTRIBUTING.md lists.
class Interpreter : private Driver {
public:
    Interpreter(desktop::DesktopHost& host, desktop::GameLoop& loop, sample::Servers* servers,
                std::FILE* output);

    /// Obeys a line at a time, up to "quit" or the end, and answers each with its output and then "ok" or
    /// "error: why". False when any failed.
    bool run(std::istream& input);

private:
    void obey(const std::string& command, const std::string& arguments);
    void onFrames(const std::string& arguments);
    void onTap(const std::string& arguments);
    void onDrag(const std::string& arguments);
    void onHold(const std::string& arguments);
    void onVoiceRecorded(const std::string& arguments);
    void onVoicePlayed(const std::string& arguments);
    void onImagePicked(const std::string& arguments);
    void onKey(const std::string& arguments);
    void onPush(const std::string& arguments);
    void onAnswer(const std::string& arguments);
    void onCut();
    void onThrottle(const std::string& arguments);
    void onClock(const std::string& arguments);
    void fail(const std::string& why) override { error_ = why; }

    sample::Servers* standIns_;
    std::FILE* output_;
    std::string error_;
};

} // namespace test
