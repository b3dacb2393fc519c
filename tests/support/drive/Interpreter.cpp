#include "tests/support/drive/Interpreter.h"

#include "Classes/social/plaza/photo/AlbumManager.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "sample/server/Servers.h"
#include "sample/server/modules/DayClock.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace test {
namespace {

/// Whether the text is exactly these values.
template <typename... Values> bool parse(const std::string& text, Values&... values) {
    // Reads the values from left to right and then wants nothing but blanks. For one int, "10"
    // passes, while "10 20" and "ten" fail. A failed call may already have overwritten some of the
    // values, so callers must not rely on them.
    std::istringstream words(text);
    std::string extra;
    return (words >> ... >> values) && !(words >> extra);
}

/// "TYPE RESULT HEXBODY", as in 0x1101 0 2a000000; none when the words are not that.
std::optional<sample::Packet> readPacket(std::istringstream& words) {
    // Read in base 16, with or without the 0x. The result is read in base 10 into a wide type, as
    // a uint8_t would take a single character and could not show that 300 is out of range.
    uint16_t type = 0;
    unsigned result = 0;
    std::string body;
    words >> std::hex >> type >> std::dec >> result;
    // Noted before getline, which fails when nothing follows the result. An empty body is allowed,
    // so that failure must not count.
    const bool headerRead = bool(words) && result <= UINT8_MAX;
    std::getline(words, body);
    std::erase(body, ' ');
    const sample::Bytes bytes = sample::fromHex(body);
    // Each byte needs two digits, so a body such as "2a0" cannot match its bytes and is refused.
    if (!headerRead || bytes.size() * 2 != body.size())
        return std::nullopt;
    return sample::Packet(type, uint8_t(result)).bytes(bytes);
}

} // namespace

// The pointer goes to the base and is also kept here for the commands that steer the servers.
Interpreter::Interpreter(desktop::DesktopHost& host, desktop::GameLoop& loop, sample::Servers* servers,
                         std::FILE* output)
    : Driver(host, loop, servers), standIns_(servers), output_(output) {}

bool Interpreter::run(std::istream& input) {
    bool allSucceeded = true;
    std::string command;
    // The command is tested before the next line is read, so nothing after "quit" is consumed,
    // though "quit" itself is still answered.
    for (std::string line; command != "quit" && std::getline(input, line);) {
        // Without a blank, find returns npos and min cuts it to the line's length, making the
        // whole line the command. "tap 10 20" splits at 3 into "tap" and "10 20". An empty line,
        // or one that begins with a blank, is skipped without an answer.
        const size_t blank = std::min(line.find(' '), line.size());
        command = line.substr(0, blank);
        if (command.empty())
            continue;
        error_.clear();
        obey(command, line.substr(std::min(blank + 1, line.size())));
        std::fprintf(output_, "%s%s\n", error_.empty() ? "ok" : "error: ", error_.c_str());
        // Lets a program at the other end of a pipe see the answer before it sends its next
        // command.
        std::fflush(output_);
        // A failure is remembered, but the commands after it still run.
        allSucceeded &= error_.empty();
    }
    return allSucceeded;
}

// Commands that print, such as "tree" and "look", write their text ahead of the line that answers
// them. An unknown word is an error, while "quit" falls through with nothing to do.
void Interpreter::obey(const std::string& command, const std::string& arguments) {
    if (command == "wait")
        waitFor(arguments);
    else if (command == "frames")
        onFrames(arguments);
    else if (command == "tap")
        onTap(arguments);
    else if (command == "drag")
        onDrag(arguments);
    else if (command == "hold")
        onHold(arguments);
    else if (command == "voice-recorded")
        onVoiceRecorded(arguments);
    else if (command == "voice-played")
        onVoicePlayed(arguments);
    else if (command == "image-picked")
        onImagePicked(arguments);
    else if (command == "type")
        type(arguments);
    else if (command == "key")
        onKey(arguments);
    else if (command == "tree")
        std::fputs(tree().c_str(), output_);
    else if (command == "look")
        std::fputs(describe(lookAtTheScreen()).c_str(), output_);
    else if (command == "shot")
        shot(arguments);
    else if (command == "push")
        onPush(arguments);
    else if (command == "answer")
        onAnswer(arguments);
    else if (command == "cut")
        onCut();
    else if (command == "throttle")
        onThrottle(arguments);
    else if (command == "clock")
        onClock(arguments);
    else if (command != "quit")
        fail("no such command: " + command);
}

void Interpreter::onFrames(const std::string& arguments) {
    int count = 0;
    if (!parse(arguments, count) || count < 0)
        return fail("usage: frames N");
    runFrames(count);
}

void Interpreter::onTap(const std::string& arguments) {
    engine::Point point;
    // Two numbers are taken as a point before a name is considered. Other text is a name as a
    // whole, blanks included, so "10" alone is a name too.
    if (parse(arguments, point.x, point.y))
        tap(point);
    else if (arguments.empty())
        fail("usage: tap NAME, or tap X Y");
    else
        tap(arguments);
}

void Interpreter::onDrag(const std::string& arguments) {
    engine::Point from;
    engine::Point to;
    double holdSeconds = 0;
    // Four numbers satisfy the first attempt and leave the hold at 0. With five, that attempt
    // fails on the extra word and the second reads them all afresh.
    if (!parse(arguments, from.x, from.y, to.x, to.y) &&
        !parse(arguments, from.x, from.y, to.x, to.y, holdSeconds))
        return fail("usage: drag X1 Y1 X2 Y2 [SECONDS]");
    drag(from, to, holdSeconds);
}

void Interpreter::onHold(const std::string& arguments) {
    engine::Point from;
    engine::Point to;
    double seconds = 0;
    std::istringstream words(arguments);
    words >> from.x >> from.y >> seconds;
    // Only notes whether a second point follows; the check below decides whether the form is
    // right. "100 200 1.5" holds in place, and a fourth number without a fifth fits neither form.
    const bool slides = bool(words >> to.x >> to.y);
    if (!parse(arguments, from.x, from.y, seconds) && !parse(arguments, from.x, from.y, seconds, to.x, to.y))
        return fail("usage: hold X Y SECONDS, or hold X Y SECONDS X2 Y2 to slide there before letting go");
    touch(engine::TouchPhase::Began, from);
    runFor(seconds);
    if (slides)
        touch(engine::TouchPhase::Moved, to);
    // Gives the slide a frame of its own before the finger lifts.
    runFrames(1);
    touch(engine::TouchPhase::Ended, slides ? to : from);
    runFrames(1);
}

void Interpreter::onVoiceRecorded(const std::string& arguments) {
    int seconds = 0;
    if (!parse(arguments, seconds) || seconds < 0)
        return fail("usage: voice-recorded SECONDS");
    // What the device reports of a kept recording: its length, then its bytes.
    static constexpr std::string_view kSampleClip = "sample voice clip";
    quivane::VoiceCallBackManager::getInstance()->setClipSeconds(std::to_string(seconds));
    quivane::VoiceCallBackManager::uploadRecording(reinterpret_cast<const uint8_t*>(kSampleClip.data()),
                                                   kSampleClip.size());
    // Plays a second of frames, so that what the upload set off can go on before the command is
    // answered.
    runFor(1);
}

void Interpreter::onVoicePlayed(const std::string& arguments) {
    if (arguments.empty())
        return fail("usage: voice-played NAME");
    quivane::VoiceCallBackManager::getInstance()->playVoiceFinish(arguments);
    runFrames(1);
}

void Interpreter::onImagePicked(const std::string& arguments) {
    std::ifstream file(arguments, std::ios::binary);
    // A file that cannot be opened reads as empty, so the one check below covers a wrong path and
    // an empty file.
    std::vector<uint8_t> picture{std::istreambuf_iterator<char>(file), {}};
    if (arguments.empty() || picture.empty())
        return fail("usage: image-picked FILE, a picture that the device hands back");
    quivane::AlbumManager* album = quivane::AlbumManager::getInstance();
    if (!album)
        return fail("no album waits for a picture");
    album->initImageData(std::move(picture));
    runFrames(1);
}

void Interpreter::onKey(const std::string& arguments) {
    if (arguments != "back")
        return fail("usage: key back");
    pressBack();
}

void Interpreter::onPush(const std::string& arguments) {
    std::istringstream words(arguments);
    // Parsed before the connection is checked, so a malformed command gets the usage text even
    // when no client is connected.
    const std::optional<sample::Packet> packet = readPacket(words);
    if (!packet)
        return fail("usage: push TYPE RESULT HEXBODY, as in: push 0x1101 0 2a000000");
    if (!standIns_ || !standIns_->game.connected())
        return fail("the client is not connected to the stand-in server");
    standIns_->game.push(*packet);
    waitForReplies();
}

void Interpreter::onAnswer(const std::string& arguments) {
    std::istringstream words(arguments);
    uint16_t request = 0;
    words >> std::hex >> request;
    const bool restores = bool(words) && (words >> std::ws).eof();
    const std::optional<sample::Packet> reply = restores ? std::nullopt : readPacket(words);
    if (!restores && !reply)
        return fail(
            "usage: answer REQUEST TYPE RESULT HEXBODY, or answer REQUEST to leave it to the stand-in");
    if (!standIns_)
        return fail("there are no stand-in servers");
    if (reply)
        standIns_->game.replyTo(request, *reply);
    else
        standIns_->game.restore(request);
}

void Interpreter::onCut() {
    if (!standIns_ || !standIns_->game.connected())
        return fail("the client is not connected to the stand-in server");
    standIns_->game.cut();
}

void Interpreter::onThrottle(const std::string& arguments) {
    constexpr size_t kKilobyte = 1024;
    int kilobytesPerSecond = 0;
    if (!parse(arguments, kilobytesPerSecond) || kilobytesPerSecond < 0)
        return fail("usage: throttle KBPS, where 0 lifts the limit");
    if (!standIns_)
        return fail("there are no stand-in servers");
    // Converts to bytes, so 64 becomes 65,536. The cast comes first so that the product is worked
    // out in size_t and not in int.
    standIns_->packages.throttle(size_t(kilobytesPerSecond) * kKilobyte);
}

void Interpreter::onClock(const std::string& arguments) {
    unsigned hour = 0;
    unsigned minute = 0;
    char colon = 0;
    std::istringstream words(arguments);
    std::string extra;
    // Leading zeros are optional, so "7:05" will do. "24:00" fails the range, and "12:5x" fails
    // because the x is left over.
    if (!(words >> hour >> colon >> minute) || (words >> extra) || colon != ':' || hour > 23 || minute > 59)
        return fail("usage: clock HH:MM");
    if (!standIns_)
        return fail("there are no stand-in servers");
    // The clock is set in seconds since midnight: 7:30 is (7 * 60 + 30) * 60 = 27,000.
    standIns_->game.with(
        [&](sample::Realm& realm) { sample::moveClockTo(realm, (hour * 60 + minute) * 60); });
}

} // namespace test
