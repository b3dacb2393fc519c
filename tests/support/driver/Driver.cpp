/*
 * Advances a headless game by fixed frames, and turns requests to look, touch and type into scene
 * searches and input events. Frames that move the clock go through step or timePaintedFrame: both
 * give the servers their turn and let the network settle before the game is stepped, and settle it
 * again afterwards. Lookups read the scene afresh, so a widget's rectangle may be out of date once
 * another frame has run. Where an operation such as tap or shot cannot be carried out, failUnless
 * passes the reason to the virtual fail and the caller gets the result back. Pixels are discarded
 * in step, so shot and colorAt first paint a frame of zero length.
 */
#include "tests/support/driver/Driver.h"

#include "Classes/net/SocketController.h"
#include "engine/gl/GLState.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/ImeDispatcher.h"
#include "engine/texture/Image.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/GameLoop.h"
#include "quivanelab/net/NHttpClient.h"
#include "sample/server/Servers.h"

#include <GLES3/gl3.h>

#include <sstream>
#include <thread>

namespace test {
namespace {

using engine::Point;
using engine::TouchPhase;
using quivane::SocketController;
using namespace std::chrono_literals;

constexpr int kDragSteps = 8;
/// A little more than the game scene leaves between two turns of its packet pump.
constexpr double kPumpPeriod = 0.35;
// Caps waitForReplies at 12 rounds of kPumpPeriod, about 4.2 seconds of game time.
constexpr int kLongestConversation = 12;
/// Real time: for the network to come to rest, and in each frame once it has failed to.
constexpr auto kNetworkPatience = 3s;
constexpr auto kStuckNetworkPause = 2ms;

// Null while no scene runs: widgets, tree, lookAtTheScreen and forEachNode test for that before
// they dereference it.
engine::Scene* runningScene() {
    return engine::Director::instance().getRunningScene();
}

// Visits a parent before its children, which gives findAll its order and lets findNode take the
// last match as the topmost. The visitor must not add or remove children, because the child list
// is being iterated.
void walk(engine::Node& node, const std::function<void(engine::Node&)>& visit) {
    visit(node);
    for (engine::Node* child : node.getChildren())
        walk(*child, visit);
}

// Searches from the back, so the list must run from the bottom of the screen to the top.
template <typename Predicate>
std::optional<Widget> topmost(const std::vector<Widget>& widgets, Predicate matches) {
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), matches);
    return found == widgets.rend() ? std::nullopt : std::optional(*found);
}

} // namespace

// The servers must outlive the driver, whose destructor still calls them to lift the hold.
Driver::Driver(desktop::DesktopHost& host, desktop::GameLoop& loop, sample::Servers* servers)
    : host_(host), loop_(loop), servers_(servers) {
    if (servers_)
        servers_->holdUntilFrameEnds(true);
}

Driver::~Driver() {
    if (servers_)
        servers_->holdUntilFrameEnds(false);
}

void Driver::runFrames(int count) {
    for (int frame = 1; frame <= count; ++frame)
        step();
}

// Rounds to the nearest whole frame: 0.1 seconds gives 3 frames, and 0.01 gives none.
void Driver::runFor(double seconds) {
    runFrames(int(std::lround(seconds / kFrame)));
}

// The condition is tested before the deadline and before the first frame, so one that already
// holds costs no frame, and one that comes true in the last frame still counts. The limit is read
// on the host's clock, which the frames move. A timeout is not reported to fail; that is left to
// the caller.
bool Driver::runUntil(const std::function<bool()>& condition, double limit) {
    const double deadline = host_.now() + limit;
    while (!condition()) {
        if (host_.now() >= deadline)
            return false;
        step();
    }
    return true;
}

bool Driver::waitFor(const std::string& name) {
    return failUnless(runUntil([&] { return isShown(name); }), name + " did not appear");
}

bool Driver::waitForText(const std::string& text) {
    return failUnless(runUntil([&] { return showsText(text); }), "the text \"" + text + "\" did not appear");
}

// A round in which the client sent nothing new ends the wait. An answer that makes the client ask
// again raises the sent count and so earns another round. When the rounds run out it returns
// without reporting anything.
void Driver::waitForReplies() {
    for (int round = 0; round < kLongestConversation; ++round) {
        const uint32_t asked = SocketController::traffic().sent;
        runFor(kPumpPeriod);
        if (SocketController::traffic().sent == asked)
            return;
    }
}

bool Driver::waitForDelivery(double limit) {
    // The game scene takes its packages in turns, and the servers speak only between two frames: between
    // two frames with none waiting, the client has heard all there is.
    return runUntil([] { return SocketController::traffic().waiting == 0; }, limit);
}

std::vector<Widget> Driver::widgets() const {
    return runningScene() ? visibleWidgets(*runningScene()) : std::vector<Widget>();
}

std::optional<Widget> Driver::find(const std::string& name) const {
    return topmost(widgets(), [&](const Widget& widget) { return widget.name == name; });
}

// Name and ancestry are tested together, so a widget of the same name that lies higher but outside
// the node is passed over.
std::optional<Widget> Driver::findIn(engine::Node& within, const std::string& name) const {
    return topmost(widgets(), [&](const Widget& widget) {
        return widget.name == name && within.findChildRecursion(widget.node);
    });
}

// Two passes, so that an exact match wins even when it lies lower: "OK" finds a widget reading
// "OK" beneath one reading "OK, go". The second pass accepts a mere part of a text.
std::optional<Widget> Driver::findText(const std::string& text) const {
    const auto all = widgets();
    if (auto exact = topmost(all, [&](const Widget& widget) { return widget.text == text; }))
        return exact;
    return topmost(all, [&](const Widget& widget) { return widget.text.find(text) != std::string::npos; });
}

// An empty result may also be the widget's real text; only the call to fail tells a missing widget
// apart.
std::string Driver::textOf(const std::string& name) {
    const auto widget = find(name);
    return failUnless(widget.has_value(), name + " is not on the screen") ? widget->text : std::string();
}

Point Driver::centreOf(const std::string& name) {
    const auto widget = find(name);
    return failUnless(widget.has_value(), name + " is not on the screen") ? widget->rect.centre() : Point();
}

std::string Driver::tree() const {
    if (!runningScene())
        return "no scene\n";
    // Most scenes are a plain one around the layer that gives them their name.
    const engine::Node* scene = runningScene();
    // The exact type is compared, not the base class, so a scene of a derived class keeps its own
    // name.
    if (typeid(*scene) == typeid(engine::Scene) && scene->getChildrenCount() > 0)
        scene = *scene->getChildren().begin();

    std::ostringstream out;
    out << className(*scene) << "\n";
    for (const auto& [node, name, kind, rect, text] : widgets()) {
        out << (name.empty() ? "-" : name) << " " << kind << " " << std::lround(rect.minX()) << ","
            << std::lround(rect.minY()) << " " << std::lround(rect.size.width) << "x"
            << std::lround(rect.size.height);
        std::string line = text;
        // A line break inside a text would split the widget's entry, which has to stay on one
        // line.
        std::ranges::replace(line, '\n', ' ');
        out << (line.empty() ? "" : " \"" + line + "\"") << "\n";
    }
    return out.str();
}

std::vector<LookFinding> Driver::lookAtTheScreen(std::span<const PlannedOverlap> planned) const {
    return runningScene() ? lookAt(*runningScene(), planned) : std::vector<LookFinding>();
}

bool Driver::shot(const std::filesystem::path& file) {
    // Steps the loop directly, not through step(), which would discard the pixels about to be
    // read; zero seconds keep the clock still.
    loop_.step(0);
    return failUnless(engine::gl::readPixels().saveToPng(file), "cannot write " + file.string());
}

uint32_t Driver::colorAt(Point point) {
    loop_.step(0);
    const engine::Image image = engine::gl::readPixels();
    const Point pixel = engine::Director::instance().getViewport().toPixel(point);
    const int x = int(pixel.x);
    const int y = int(pixel.y);
    if (!failUnless(x >= 0 && y >= 0 && x < image.getWidth() && y < image.getHeight(), "off the screen"))
        return 0;
    // Four bytes a pixel, row after row: in an image 100 wide, pixel (3, 2) starts at byte (2 *
    // 100 + 3) * 4 = 812. The bounds check above keeps the subspan inside the data.
    const auto rgba = image.getData().subspan((size_t(y) * size_t(image.getWidth()) + size_t(x)) * 4, 4);
    return uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
}

// The press gets a frame of its own before the release, and two more frames let the game act on
// it.
void Driver::tap(Point point) {
    touch(TouchPhase::Began, point);
    step();
    touch(TouchPhase::Ended, point);
    runFrames(2);
}

bool Driver::tap(const std::string& name) {
    const auto widget = find(name);
    if (widget)
        tap(widget->rect.centre());
    return failUnless(widget.has_value(), name + " is not on the screen");
}

bool Driver::tapText(const std::string& text) {
    const auto widget = findText(text);
    if (widget)
        tap(widget->rect.centre());
    return failUnless(widget.has_value(), "nothing shows \"" + text + "\"");
}

void Driver::drag(Point from, Point to, double holdSeconds) {
    touch(TouchPhase::Began, from);
    // The comparison includes zero, so even a drag without a hold rests for one frame after the
    // press.
    for (double held = 0; held <= holdSeconds; held += kFrame)
        step();
    for (int done = 1; done <= kDragSteps; ++done) {
        // Each position is computed from the start, so no error adds up and the last move lands on
        // the target: from x 100 to 180 the steps are 110, 120 and so on to 180.
        touch(TouchPhase::Moved, from + (to - from) * (float(done) / kDragSteps));
        step();
    }
    touch(TouchPhase::Ended, to);
    runFrames(2);
}

void Driver::type(std::string_view text) {
    auto& keyboard = engine::ImeDispatcher::instance();
    while (!text.empty()) {
        // Takes the run of plain characters up to the next control character, or that character
        // alone. "ab\n" goes out as "ab" and then "\n". The minimum of 1 matters when a control
        // character comes first: a length of 0 would remove nothing and the loop would not end.
        const size_t length = std::max<size_t>(std::min(text.find_first_of("\b\n"), text.size()), 1);
        if (text.front() == '\b')
            keyboard.dispatchDeleteBackward();
        else
            keyboard.dispatchInsertText(text.substr(0, length));
        text.remove_prefix(length);
    }
    runFrames(1);
}

void Driver::pressBack() {
    engine::KeypadDispatcher::instance().dispatch(engine::Key::Back);
    runFrames(2);
}

void Driver::touch(TouchPhase phase, Point point, int finger) {
    const Point pixel = engine::Director::instance().getViewport().toPixel(point);
    engine::TouchDispatcher::instance().handle(phase, {finger, pixel});
}

// Waiting for servers, network and tasks stays outside the measured span. glFinish blocks until
// the drawing is complete; without it the time would cover little more than issuing the commands.
double Driver::timePaintedFrame() {
    prepareFrame();
    const auto start = std::chrono::steady_clock::now();
    loop_.step(kFrame);
    glFinish();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    settleNetwork();
    return seconds.count();
}

void Driver::step() {
    prepareFrame();
    // Much of the game advances as it is drawn, so every frame is; only the filling of pixels is spared.
    glEnable(GL_RASTERIZER_DISCARD);
    loop_.step(kFrame);
    glDisable(GL_RASTERIZER_DISCARD);
    settleNetwork();
}

void Driver::prepareFrame() {
    // The server's clock moves by the same amount as the game's, so the two keep pace.
    if (servers_)
        servers_->game.advance(kFrame);
    settleNetwork();
    host_.waitForTasks();
}

void Driver::settleNetwork() {
    using Clock = std::chrono::steady_clock;
    // After one timeout the flag cuts later waits to 2 ms, so a network held up for long does not
    // cost 3 seconds twice a frame. The loop's condition sets the flag anew, which restores the
    // full patience once the network comes to rest.
    const auto deadline = Clock::now() + (networkStuck_ ? kStuckNetworkPause : kNetworkPatience);
    // What the servers held through the frame goes now, and so does each answer to a question that arrives
    // while the network settles.
    while ((networkStuck_ = (servers_ && servers_->endFrame()) || !isNetworkQuiet()) &&
           Clock::now() < deadline)
        std::this_thread::sleep_for(100us);
}

// Compares packet counts at both ends: equal counts mean that nothing is on its way in either
// direction. Pending HTTP requests are ruled out first.
bool Driver::isNetworkQuiet() const {
    if (!qv::NHttpClient::isIdle())
        return false;
    // With no connection, or a failed one, there is nothing to wait for.
    if (!SocketController::conn || SocketController::isConnectFail)
        return true;
    // A connection still being made is not quiet. One that stands but has no servers to compare
    // counts with is taken as quiet.
    if (!SocketController::isConnected || !servers_)
        return SocketController::isConnected;
    const SocketController::Traffic client = SocketController::traffic();
    const sample::GameServer::Traffic server = servers_->game.traffic();
    return servers_->game.connected() && server.packetsRead == client.sent &&
           server.packetsSent == client.received;
}

void Driver::forEachNode(const std::function<void(engine::Node&)>& visit) const {
    if (runningScene())
        walk(*runningScene(), visit);
}

// Hands the result through, so callers can report and return or branch in one expression.
bool Driver::failUnless(bool succeeded, const std::string& why) {
    if (!succeeded)
        fail(why);
    return succeeded;
}

} // namespace test
