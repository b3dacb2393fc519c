/*
 * Recognises debug lines typed into the chat, splits them into a command word and an argument, and
 * runs the command. `debugCommand` is the way in: it passes a matching line to `parseType`, which
 * looks the word up in `kCommandNames` and gives its index to `doCommand`. Answers go back to the
 * chat through `addChatRoom`.
 */
#include "Classes/app/debug/QVDebug.h"

#include "Classes/app/PublicConst.h"
#include "Classes/social/chat/ChatData.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/Strings.h"

#include <algorithm>
#include <memory>

namespace quivane {
namespace {

/// In the order of `Command`.
constexpr std::string_view kCommandNames[] = {"help", "fps", "version"};
constexpr std::string_view kWordsForOff[] = {"", "f", "false", "c", "close"};
constexpr int kNoSeparator = -1;

std::unique_ptr<QVDebug> instance;

} // namespace

QVDebug* QVDebug::getInstance() {
    if (!instance)
        instance = std::make_unique<QVDebug>();
    return instance.get();
}

// Pointers obtained from `getInstance` dangle after this; the next `getInstance` builds a new
// object.
void QVDebug::release() {
    instance.reset();
}

bool QVDebug::debugCommand(const std::string& line) {
    if (!isDebugCommand(line))
        return false;
    parseType(line);
    return true;
}

bool QVDebug::isDebugCommand(std::string_view line) {
    // Only this test ignores case. `parseType` compares the word as typed, so "/DEBUG help" runs
    // but "/debug HELP" is answered with an error.
    return qv::stringToLowerCase(line).starts_with("/debug");
}

int QVDebug::findSeparator(std::string_view line, int from) {
    // The kind of separator outranks its position. "/debug_fps 1" is cut at "_" and then at the
    // space, giving "fps" and "1"; in "/debug fps.1" the dot is found first, so "1" is taken as
    // the command word.
    for (const char separator : {'.', '_', ' '}) {
        if (const size_t at = line.find(separator, size_t(from)); at != line.npos)
            return int(at);
    }
    return kNoSeparator;
}

bool QVDebug::getBool(std::string_view text) {
    // An empty text is among the words for off, so "/debug fps" without an argument hides the
    // statistics; "1" shows them.
    return std::ranges::find(kWordsForOff, text) == std::end(kWordsForOff) && qv::stringToInt(text) != 0;
}

bool QVDebug::parseType(std::string_view line) {
    const auto error = [this] {
        addChatRoom("Command Error");
        return false;
    };
    const int first = findSeparator(line, 0);
    if (first == kNoSeparator)
        return error();
    // A line that ends in its separator gives an empty word here, which is not in the table and so
    // ends in the error answer.
    std::string_view word = line.substr(size_t(first) + 1);
    std::string_view argument;
    if (const int second = findSeparator(word, 0); second != kNoSeparator) {
        argument = word.substr(size_t(second) + 1);
        word = word.substr(0, size_t(second));
    }
    const auto* name = std::ranges::find(kCommandNames, word);
    if (name == std::end(kCommandNames))
        return error();
    doCommand(int(name - kCommandNames), argument);
    return true;
}

void QVDebug::doCommand(int index, std::string_view argument) {
    switch (index) {
    case Command::Help:
        addChatRoom("Command List:");
        for (const std::string_view name : kCommandNames)
            addChatRoom(name);
        break;
    case Command::Fps:
        engine::Director::instance().setDisplayStats(getBool(argument));
        break;
    case Command::Version:
        addChatRoom("version:" + std::to_string(PublicConst::getInstance()->getUpdateVer()));
        break;
    }
}

void QVDebug::addChatRoom(std::string_view text) {
    ChatData::getInstance()->addMessage(CHAT_CHANNEL_DEBUG, 0, "debug", text);
}

} // namespace quivane
