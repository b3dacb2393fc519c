#pragma once

// Answers chat lines that begin with "/debug" in the chat window, instead of their being sent:
// "/debug help", "/debug.fps.1", "/debug_version".

#include <string>
#include <string_view>

namespace quivane {

class QVDebug {
public:
    static QVDebug* getInstance();
    static void release();

    /// False for an ordinary chat line. True for a command, even a malformed one, which has been answered.
    bool debugCommand(const std::string& line);

    static bool isDebugCommand(std::string_view line);
    /// The first "." from there on, or else the first "_", or else the first space; -1 when there is none.
    static int findSeparator(std::string_view line, int from);
    static bool getBool(std::string_view text);

    /// Runs the command of the line, or answers "Command Error" and gives false.
    bool parseType(std::string_view line);
    /// Runs the command of that index in the table; another index does nothing.
    void doCommand(int index, std::string_view argument);
    /// Adds a line of the debugger to the chat.
    void addChatRoom(std::string_view text);

private:
    enum Command { Help, Fps, Version };
};

} // namespace quivane
