#pragma once

// The stand-in game server: TCP on a free loopback port, one client at a time, answered by the modules.
// A test can step in anywhere. Any thread may call it.

#include "sample/server/Realm.h"

#include <condition_variable>
#include <deque>
#include <optional>
#include <set>
#include <thread>

namespace sample {

class GameServer {
public:
    /// What has passed over the latest connection, the hello included.
    struct Traffic {
        uint64_t bytesRead = 0;
        uint64_t packetsRead = 0;
        uint64_t bytesSent = 0;
        uint64_t packetsSent = 0;
    };

    explicit GameServer(Realm& realm);
    ~GameServer();

    uint16_t port() const { return realm_.addresses.gamePort; }
    /// Advances the realm's clock and runs what falls due.
    void advance(double seconds);
    /// Runs a task on the realm, to look at or change a module's state.
    void with(const Task& task);

    void push(const Packet& packet);
    /// Sends bytes that need not be a packet.
    void pushBytes(const Bytes& bytes);

    /// From now on answers that type of request with these packets instead of the modules'; with none, it
    /// is left unanswered.
    void replyTo(uint16_t type, std::vector<Packet> replies);
    void replyTo(uint16_t type, const Packet& reply) { replyTo(type, std::vector{reply}); }
    void handle(uint16_t type, RequestHandler handler);
    /// Leaves that type of request to the modules again.
    void restore(uint16_t type);

    /// Takes the oldest request of that type not taken yet, waiting a few seconds for one. When none comes
    /// the result has type 0.
    Request next(uint16_t type);
    /// Whether one is there to take, without waiting.
    bool received(uint16_t type) const;
    void forgetRequests();
    /// The types of the requests kept, in the order of their first arrival.
    std::vector<uint16_t> requestTypes() const;
    /// The value of each connection's hello.
    std::vector<uint32_t> hellos() const;
    /// The types of the requests that nothing has answered.
    std::set<uint16_t> unhandled() const;

    /// What the modules have sent since the server started, over every connection: the longest few
    /// distinct packets of each type.
    std::map<uint16_t, std::vector<Packet>> samples() const;
    /// The packet of that type that the server last sent over the connection; type 0 when none.
    Packet lastSent(uint16_t type) const;
    /// Has the modules answer an empty request of every type that they take, on a realm in its first
    /// state, and keeps what they would send among the samples without sending it. The realm's own state
    /// and timers are left as they were.
    void rehearse();
    /// What the modules make of one request.
    struct Answer {
        bool taken = false;       ///< Some module takes the type.
        std::vector<Packet> sent; ///< In order, over the seconds watched.
    };
    /// Has the modules answer that request on a realm in its first state, and gives what they send over the
    /// next `seconds` of the realm's clock without sending it. The realm's own state, timers and clock are
    /// left as they were.
    Answer answer(const Request& request, double seconds);
    /// Gives the realm's modules their first state again, as a server that has just started has it: each
    /// one's state is made anew on its next use.
    void startAfresh();

    bool connected() const;
    Traffic traffic() const;
    /// Closes the connection.
    void cut();
    /// While stalled, the server takes requests but neither answers them nor sends anything else.
    void stall(bool stalled);
    /// While refusing, it closes every new connection at once.
    void refuse(bool refusing);
    /// From now on sends these bytes first to each new connection, before it has read anything.
    void greetWith(Bytes bytes);
    /// While holding, what the server would send waits for `endFrame`, so that a client that runs in frames
    /// hears every answer between two frames, however its threads and the server's fall.
    void holdUntilFrameEnds(bool holding);
    /// Sends what was held; false when nothing was.
    bool endFrame();

private:
    void serve();
    void accept();
    void read();
    void takePackets();
    void dispatch(const Request& request);
    void write(const Bytes& bytes);
    void transmit(const Bytes& bytes);
    void hangUp();
    void keepSample(const Packet& packet);

    Realm& realm_;
    int listener_ = -1;
    int client_ = -1;
    int stopSignal_ = -1;

    // Guarded by the realm's mutex.
    Bytes input_;
    bool greeted_ = false;
    bool stalled_ = false;
    bool refusing_ = false;
    bool rehearsing_ = false;
    std::vector<Packet>* answered_ = nullptr;
    Traffic traffic_;
    Bytes greeting_;
    std::vector<Bytes> heldBack_;
    bool holdingToFrameEnd_ = false;
    std::vector<Bytes> heldToFrameEnd_;
    std::vector<uint32_t> hellos_;
    std::deque<Request> requests_;
    std::set<uint16_t> unhandled_;
    std::map<uint16_t, RequestHandler> overrides_;
    std::map<uint16_t, std::vector<Packet>> samples_;
    std::map<uint16_t, Packet> lastSent_;

    std::condition_variable_any arrival_;
    std::thread thread_;
};

} // namespace sample
