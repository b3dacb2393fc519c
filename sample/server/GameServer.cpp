/*
 * Runs a TCP server on its own thread, which polls for a stop signal, client data and new
 * connections, cuts the input into packets and passes them to an override or to the realm.
 * Outgoing bytes go through `write`, which may hold them to the end of a frame, and then
 * `transmit`, which may hold them while stalled. Other threads share the state under the realm's
 * mutex, which has to be recursive because locked methods call each other. Only the serving thread
 * replaces or closes the client socket while it runs.
 */
#include "sample/server/GameServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace sample {
namespace {

// The hello is a 16-bit and a 32-bit value, 2 + 4 bytes. A packet header is three 16-bit values,
// one of 32 bits and two single bytes: 6 + 4 + 2 = 12.
constexpr size_t kHelloSize = 6;
constexpr size_t kHeaderSize = 12;
constexpr size_t kRequestsKept = 10'000;
constexpr auto kPatience = std::chrono::seconds(10);
constexpr size_t kSamplesKept = 3;

// Port 0 lets the system choose a free port, which getsockname then reports. The listener does not
// block, since a connection can vanish between poll and accept, and accept runs with the realm's
// mutex held.
int listenOnFreePort(uint16_t& port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (bind(listener, generic, length) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &length) != 0) {
        std::perror("game server: cannot listen");
        std::abort();
    }
    port = ntohs(address.sin_port);
    return listener;
}

} // namespace

GameServer::GameServer(Realm& realm)
    : realm_(realm), listener_(listenOnFreePort(realm.addresses.gamePort)),
      stopSignal_(eventfd(0, EFD_CLOEXEC)) {
    // What the modules send takes one of three ways: into the list of a running `answer`, among
    // the samples only during `rehearse`, or among the samples and on to the client.
    realm_.transmit_ = [this](const Packet& packet) {
        if (answered_)
            return answered_->push_back(packet);
        keepSample(packet);
        if (rehearsing_)
            return;
        lastSent_.insert_or_assign(packet.type, packet);
        write(packet.wire());
    };
    // Started last, when the realm already has its way to send.
    thread_ = std::thread(&GameServer::serve, this);
}

GameServer::~GameServer() {
    // Wakes the poll, which has no timeout. The sockets are closed only after the join, when no
    // other thread can still be polling them.
    eventfd_write(stopSignal_, 1);
    thread_.join();
    hangUp();
    close(listener_);
    close(stopSignal_);
}

void GameServer::with(const Task& task) {
    const std::lock_guard lock(realm_.mutex_);
    task(realm_);
}

void GameServer::advance(double seconds) {
    with([&](Realm& realm) { realm.advance(seconds); });
}

void GameServer::push(const Packet& packet) {
    // Goes straight to `write`, so pushed packets appear neither in the samples nor in
    // `lastSent_`.
    pushBytes(packet.wire());
}

void GameServer::pushBytes(const Bytes& bytes) {
    const std::lock_guard lock(realm_.mutex_);
    write(bytes);
}

void GameServer::replyTo(uint16_t type, std::vector<Packet> replies) {
    handle(type, [replies = std::move(replies)](Realm& realm, Request&) {
        for (const Packet& reply : replies)
            realm.send(reply);
    });
}

void GameServer::handle(uint16_t type, RequestHandler handler) {
    const std::lock_guard lock(realm_.mutex_);
    overrides_[type] = std::move(handler);
}

void GameServer::restore(uint16_t type) {
    const std::lock_guard lock(realm_.mutex_);
    overrides_.erase(type);
}

Request GameServer::next(uint16_t type) {
    std::unique_lock lock(realm_.mutex_);
    // `received` locks the mutex a second time, and the wait gives up only one level of it. Called
    // from inside a `with` task, this would keep the serving thread out until the patience runs
    // out.
    if (!arrival_.wait_for(lock, kPatience, [&] { return received(type); }))
        return {};
    const auto found = std::ranges::find(requests_, type, &Request::type);
    Request request = std::move(*found);
    requests_.erase(found);
    return request;
}

bool GameServer::received(uint16_t type) const {
    const std::lock_guard lock(realm_.mutex_);
    return std::ranges::find(requests_, type, &Request::type) != requests_.end();
}

void GameServer::forgetRequests() {
    const std::lock_guard lock(realm_.mutex_);
    requests_.clear();
}

std::vector<uint16_t> GameServer::requestTypes() const {
    const std::lock_guard lock(realm_.mutex_);
    std::vector<uint16_t> types;
    for (const Request& request : requests_) {
        if (std::ranges::find(types, request.type) == types.end())
            types.push_back(request.type);
    }
    return types;
}

std::vector<uint32_t> GameServer::hellos() const {
    const std::lock_guard lock(realm_.mutex_);
    return hellos_;
}

std::set<uint16_t> GameServer::unhandled() const {
    const std::lock_guard lock(realm_.mutex_);
    return unhandled_;
}

std::map<uint16_t, std::vector<Packet>> GameServer::samples() const {
    const std::lock_guard lock(realm_.mutex_);
    return samples_;
}

Packet GameServer::lastSent(uint16_t type) const {
    const std::lock_guard lock(realm_.mutex_);
    const auto found = lastSent_.find(type);
    return found != lastSent_.end() ? found->second : Packet(0);
}

void GameServer::rehearse() {
    const std::lock_guard lock(realm_.mutex_);
    // The modules work on empty states and timers while the real ones are set aside, and whatever
    // they leave behind is dropped when those return. The lock keeps requests from the client out
    // meanwhile.
    auto states = std::exchange(realm_.states_, {});
    auto timers = std::exchange(realm_.timers_, {});
    rehearsing_ = true;
    for (const uint16_t type : Realm::routedTypes())
        realm_.handle(Request{.type = type});
    rehearsing_ = false;
    realm_.states_ = std::move(states);
    realm_.timers_ = std::move(timers);
}

GameServer::Answer GameServer::answer(const Request& request, double seconds) {
    constexpr double kStep = 0.1;
    const std::lock_guard lock(realm_.mutex_);
    auto states = std::exchange(realm_.states_, {});
    auto timers = std::exchange(realm_.timers_, {});
    const double now = realm_.now_;
    Answer answer;
    // Points at a local, so it must be cleared before the return; until then packets go there and
    // reach neither the samples nor the client.
    answered_ = &answer.sent;
    answer.taken = realm_.handle(request);
    // The clock moves in whole steps: 0.25 seconds take three, so 0.3 are watched, and 0 takes
    // none. That is why `now_` is put back below, which `rehearse` has no need to do.
    for (double watched = 0; watched < seconds; watched += kStep)
        realm_.advance(kStep);
    answered_ = nullptr;
    realm_.states_ = std::move(states);
    realm_.timers_ = std::move(timers);
    realm_.now_ = now;
    return answer;
}

void GameServer::startAfresh() {
    const std::lock_guard lock(realm_.mutex_);
    realm_.states_ = {};
}

// Keeps up to three distinct packets of a type, favouring long bodies. With bodies of 4, 9 and 6
// bytes kept, one of 7 replaces the 4, while one of 4 or less is dropped.
void GameServer::keepSample(const Packet& packet) {
    std::vector<Packet>& kept = samples_[packet.type];
    const auto same = [&](const Packet& other) {
        return other.result == packet.result && other.body == packet.body;
    };
    if (std::ranges::any_of(kept, same))
        return;
    if (kept.size() < kSamplesKept)
        return kept.push_back(packet);
    const auto shortest =
        std::ranges::min_element(kept, {}, [](const Packet& each) { return each.body.size(); });
    if (shortest->body.size() < packet.body.size())
        *shortest = packet;
}

bool GameServer::connected() const {
    const std::lock_guard lock(realm_.mutex_);
    return client_ >= 0;
}

GameServer::Traffic GameServer::traffic() const {
    const std::lock_guard lock(realm_.mutex_);
    return traffic_;
}

void GameServer::cut() {
    const std::lock_guard lock(realm_.mutex_);
    // Only the serving thread closes the socket, once it has seen the end.
    if (client_ >= 0)
        shutdown(client_, SHUT_RDWR);
}

void GameServer::stall(bool stalled) {
    const std::lock_guard lock(realm_.mutex_);
    stalled_ = stalled;
    // The list is taken out first because `transmit` appends to it while stalled. Calling this
    // again with true thus puts the same bytes back in their order.
    for (const Bytes& bytes : std::exchange(heldBack_, {}))
        transmit(bytes);
}

void GameServer::refuse(bool refusing) {
    const std::lock_guard lock(realm_.mutex_);
    refusing_ = refusing;
}

void GameServer::greetWith(Bytes bytes) {
    const std::lock_guard lock(realm_.mutex_);
    greeting_ = std::move(bytes);
}

void GameServer::holdUntilFrameEnds(bool holding) {
    const std::lock_guard lock(realm_.mutex_);
    holdingToFrameEnd_ = holding;
    if (!holding)
        endFrame();
}

bool GameServer::endFrame() {
    const std::lock_guard lock(realm_.mutex_);
    const std::vector<Bytes> held = std::exchange(heldToFrameEnd_, {});
    for (const Bytes& bytes : held)
        transmit(bytes);
    // True also when the server is stalled and the bytes have only moved on to `heldBack_`.
    return !held.empty();
}

void GameServer::serve() {
    for (;;) {
        // A `client_` of -1 is ignored by poll. Reading it without the lock works because only
        // this thread changes it.
        pollfd watched[] = {{stopSignal_, POLLIN}, {client_, POLLIN}, {listener_, POLLIN}};
        poll(watched, std::size(watched), -1);
        if (watched[0].revents)
            return;
        const std::lock_guard lock(realm_.mutex_);
        // The client comes before a newcomer, so that input already there is read before `accept`
        // drops the connection. Poll reports the waiting newcomer again on the next round.
        if (watched[1].revents)
            read();
        else if (watched[2].revents)
            accept();
    }
}

void GameServer::accept() {
    const int newcomer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (newcomer < 0)
        return;
    // The newcomer takes the place of the present client, whose partial input and held bytes go
    // with it.
    hangUp();
    client_ = newcomer;
    traffic_ = {};
    const int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // The connection is accepted and then closed, so the client sees it open and end at once.
    if (refusing_)
        return hangUp();
    if (!greeting_.empty())
        write(greeting_);
}

void GameServer::read() {
    uint8_t buffer[4096];
    const ssize_t count = recv(client_, buffer, sizeof buffer, 0);
    // Zero is the client's orderly end, or the effect of `cut`; a negative count is an error.
    if (count <= 0)
        return hangUp();
    // A delayed acknowledgement would hold the client's next small packet back.
    const int on = 1;
    // Set after each read, because Linux does not keep this option on for good.
    setsockopt(client_, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    traffic_.bytesRead += count;
    input_.insert(input_.end(), buffer, buffer + count);
    takePackets();
    arrival_.notify_all();
}

// Takes as many whole packets as the input holds. Given a hello, a packet of 12 bytes and 15 bytes
// of one of 20, it takes the first two and leaves the 15 for the next read.
void GameServer::takePackets() {
    while (input_.size() >= (greeted_ ? kHeaderSize : kHelloSize)) {
        Request header{.body = input_};
        size_t length = header.u16();
        if (!std::exchange(greeted_, true)) {
            length = kHelloSize;
            hellos_.push_back(header.u32());
        } else if (length < kHeaderSize) {
            // A length below the header's size cannot be a packet, and a length of 0 would keep
            // the loop in place for ever.
            return hangUp();
        } else if (length > input_.size()) {
            return;
        } else {
            header.u16(); // Version and priority.
            // The braces matter: they guarantee that the fields are read from left to right, which
            // the arguments of a plain function call would not.
            dispatch({header.u16(), header.u32(), header.u8(), header.u8(),
                      Bytes(input_.begin() + kHeaderSize, input_.begin() + length)});
        }
        // Needs the input still to be there after the dispatch. A failed send in a handler
        // therefore calls `cut`, which leaves `input_` alone, and not `hangUp`, which clears it.
        input_.erase(input_.begin(), input_.begin() + length);
    }
}

void GameServer::dispatch(const Request& request) {
    ++traffic_.packetsRead;
    requests_.push_back(request);
    // Beyond 10,000 requests the oldest is forgotten, whether or not `next` has taken it.
    if (requests_.size() > kRequestsKept)
        requests_.pop_front();

    if (const auto found = overrides_.find(request.type); found != overrides_.end()) {
        Request unread = request;
        const RequestHandler handler = found->second; // It may replace itself.
        handler(realm_, unread);
    } else if (!realm_.handle(request) && unhandled_.insert(request.type).second) {
        std::fprintf(stderr, "game server: no handler for 0x%04x\n", request.type);
    }
}

void GameServer::write(const Bytes& bytes) {
    if (client_ < 0)
        return;
    if (holdingToFrameEnd_)
        return heldToFrameEnd_.push_back(bytes);
    transmit(bytes);
}

void GameServer::transmit(const Bytes& bytes) {
    if (client_ < 0)
        return;
    if (stalled_)
        return heldBack_.push_back(bytes);
    // The client socket blocks, so a short count means a broken connection. MSG_NOSIGNAL turns the
    // signal that would end the process into an error.
    if (send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != ssize_t(bytes.size()))
        return cut();
    traffic_.bytesSent += bytes.size();
    ++traffic_.packetsSent;
}

// For the serving thread, or the destructor after the join. Held bytes are dropped so that they
// cannot reach the next client; stalling, refusing and the greeting outlast the connection.
void GameServer::hangUp() {
    if (client_ >= 0)
        close(std::exchange(client_, -1));
    input_.clear();
    heldBack_.clear();
    heldToFrameEnd_.clear();
    greeted_ = false;
}

} // namespace sample
