#pragma once

// The chat of the current login: it receives the messages, tells the views of each, and keeps the latest.

#include "Classes/app/ListenerList.h"
#include "Classes/net/AbstractMessage.h"
#include "Classes/net/NetListeners.h"
#include "Classes/social/chat/ChatMarkup.h"
#include "Classes/social/chat/ChatMessage.h"

#include <deque>
#include <memory>
#include <unordered_set>
#include <vector>

namespace quivane {

class ChatListener : public SlotListener {
public:
    virtual ~ChatListener() = default;

    /// Called before the store keeps the message. A listener copies what it needs: the store may delete the
    /// record later.
    virtual void newMessage(const CHAT_MESSAGE* message) = 0;
};

/// The server's echo of a private message that the player sent. It names the other party.
class SecreteResponse : public Response {
public:
    SecreteResponse();
    void read(NetPackage& package) override;

    virtual uint32_t getrid() const { return rid; }
    virtual void setrid(uint32_t value) { rid = value; }
    virtual const std::string& getname() const { return name; }
    virtual void setname(std::string value) { name = std::move(value); }
    virtual const std::string& getcontent() const { return content; }
    virtual void setcontent(std::string value) { content = std::move(value); }
    virtual uint8_t getpro() const { return pro; }
    virtual void setpro(uint8_t value) { pro = value; }
    virtual uint8_t getnation() const { return nation; }
    virtual void setnation(uint8_t value) { nation = value; }

    uint32_t rid = 0;
    uint8_t nation = 0;
    std::string name;
    std::string content;
    uint8_t pro = 0;
};

class ChatData : public NetPackageListener, public ChatMarkup {
public:
    /// The channels as the store counts them. The chat window numbers them differently.
    enum class Channel { Other = 0, Nation = 1, Guild = 2, Team = 3, Private = 4, System = 5 };

    static constexpr size_t kCapacity = 50;
    /// When the store is full, a channel with more messages than this gives one up.
    static constexpr size_t kChannelLimit = 10;

    /// Makes the store on first use, and again after `release`.
    static ChatData* getInstance();
    static void release();

    static Channel getChannelIndex(uint32_t flags);
    static CHAT_MESSAGE getBaseMessage() { return {}; }

    /// The byte that comes before the sender's name on the wire is not kept.
    void addMessage(uint32_t channel, uint32_t roleId, std::string_view name, std::string_view received,
                    uint8_t unkept = 0, uint8_t nation = 0, uint8_t serverId = 0, int32_t vipLevel = 0);
    /// Adds a private message that the player sent to that role. Its `pro` is not kept.
    void addSendSecreteMessage(uint32_t roleId, std::string_view name, std::string_view sent, uint8_t pro,
                               uint8_t nation, int32_t vipLevel);
    /// The kept messages, oldest first. The records stay the store's, and a later message may delete one.
    std::vector<const CHAT_MESSAGE*> getMessage() const;
    /// Writes the messages and the channels' counts to the log.
    void showMessage() const;

    /// Listeners are told in the order they were added, and one added twice is told twice.
    void setChatListener(ChatListener* listener) { listeners_.append(listener); }
    void delChatListener(ChatListener* listener) { listeners_.removeFirst(listener); }

    /// Whom private messages from the chat window go to.
    virtual const std::string& getSavePrivateName() const { return savePrivateName_; }
    virtual void setSavePrivateName(std::string name) { savePrivateName_ = std::move(name); }
    /// The channel that the chat window last sent on, by the window's own numbers.
    virtual int getSaveChannel() const { return saveChannel_; }
    virtual void setSaveChannel(int channel) { saveChannel_ = channel; }

    /// True when the text holds a marker with both its parts; the last voice file name and seconds then
    /// hold them, and are empty otherwise.
    bool parseVoiceChatContent(std::string_view received);

    void onReceived(NetPackage& package) override;

private:
    ChatData();

    void onChatMessage(NetPackage& package);
    void onPrivateEcho(NetPackage& package);
    CHAT_MESSAGE buildMessage(uint32_t channel, uint32_t roleId, std::string_view name,
                              std::string_view written);
    void answerAutomatically(uint32_t roleId, const std::string& name);
    void announce(const CHAT_MESSAGE& message);
    void checkPlaySound(const CHAT_MESSAGE& message) const;
    void addMessageData(CHAT_MESSAGE message);
    void makeRoom(Channel latest);
    bool removeMessage(Channel channel);
    size_t countOf(Channel channel) const;

    ListenerList<ChatListener> listeners_;
    std::deque<std::unique_ptr<CHAT_MESSAGE>> messages_;
    /// What the last `parseVoiceChatContent` found.
    std::string voiceFileName_;
    std::string voiceSeconds_;
    std::string savePrivateName_;
    int saveChannel_ = 1;
    /// The partners answered automatically in the run of automatic play that `answeredRun_` counts.
    uint32_t answeredRun_ = 0;
    std::unordered_set<uint32_t> answered_;
};

} // namespace quivane
