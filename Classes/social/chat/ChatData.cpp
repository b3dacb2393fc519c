/*
 * Turns chat packages into records, tells the listeners of each and then keeps it in one bounded
 * queue, oldest first. Received messages and echoes of the player's own private ones are built by
 * the same steps but marked differently. The order matters: listeners and the private sound come
 * before storing, and storing may queue a voice file and push out an older message. The queue is
 * also the memory for the sound decision and for the counts by channel. Refusals become notices
 * and are not stored.
 */
#include "Classes/social/chat/ChatData.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/social/chat/ChatRoomUI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/chat.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "engine/base/Log.h"

namespace quivane {
namespace {

using Channel = ChatData::Channel;

constexpr int32_t kNameColor = 0xFFFFFF;

// The order in which channels are tried when one has to give up a message.
constexpr Channel kChannels[] = {Channel::Other, Channel::Nation,  Channel::Guild,
                                 Channel::Team,  Channel::Private, Channel::System};

// Why a message was refused, in `TextFile::Warning`, by result from 1.
constexpr int kChatRefusals[] = {72, 73, 8, 9, 10, 11, 12};
constexpr int kPrivateRefusals[] = {13, 14, 15, 16, 17, 18};
/// The result of a refusal that brings its own text.
constexpr uint8_t kRefusedWithText = 8;

std::unique_ptr<ChatData> instance;

Channel channelOf(const CHAT_MESSAGE& message) {
    return ChatData::getChannelIndex(message.channel);
}

// Expects a result of at least 1, as the index is one less: result 3 shows text 8 for chat and 15
// for a private message. A result past the table is shown as its number.
void showRefusalByResult(uint8_t result, std::span<const int> reasons) {
    if (result <= reasons.size())
        showError(TextId{TextFile::Warning, reasons[result - 1]});
    else
        showError(qv::stringFormat("chat error code:{0%d}", result));
}

void showChatRefusal(NetPackage& package) {
    // Tested first because the table has only seven reasons; result 8 would otherwise be shown as
    // a bare number instead of the text in the package.
    if (package.getResult() == kRefusedWithText)
        showRefusal(package);
    else if (!package.succeeded())
        showRefusalByResult(package.getResult(), kChatRefusals);
}

/// The channels that players write on; the others carry the server's and the client's own markup.
bool writtenByPlayers(uint32_t channel) {
    // This is the chat window's numbering, not the store's, since the limit it is compared with is
    // the window's too.
    return channel != CHAT_CHANNEL_LOCAL && ChatRoomUI::getChannelIndex(channel) < ChatRoomUI::kSendChannels;
}

// Decides whether a voice message plays without a tap. The private case goes by isSelf, not by the
// name: the echo of the player's own message carries the partner's name, so it would look like one
// from somebody else.
bool playsByItself(const CHAT_MESSAGE& message) {
    const bool fromOther = message.sendName != MainController::userData->name;
    switch (channelOf(message)) {
    case Channel::Private:
        return !message.isSelf && VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kPrivate];
    case Channel::Team:
        return fromOther && VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kTeam];
    case Channel::Guild:
        return fromOther && VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kGuild];
    default:
        return false;
    }
}

/// A player's text around a voice marker is shown as written; the marker stays an element, whatever its
/// parts hold.
std::string writtenAroundVoice(std::string_view written, const ChatMarkup::Voice& voice) {
    // The marker's begin and end are offsets into this very text, so the pieces are cut first and
    // escaped afterwards; escaping the whole text first could shift them.
    return escapeMarkup(written.substr(0, voice.begin)) +
           ChatMarkup::formatVoiceContent(escapeMarkup(voice.fileName), escapeMarkup(voice.seconds)) +
           escapeMarkup(written.substr(voice.end));
}

} // namespace

/// Tells whoever writes that the player is away, fighting automatically: once a run each, so that two
/// players who both fight automatically do not answer each other for ever.
void ChatData::answerAutomatically(uint32_t roleId, const std::string& name) {
    const UserData& user = *MainController::userData;
    const ProtectionAI* settings = user.getProtectionAI();
    if (!user.isOnHook() || !settings || !settings->getChatFunction() || settings->getChatInfo().empty())
        return;
    // A new run of automatic play forgets who was answered in the one before.
    if (answeredRun_ != user.getOnHookRun()) {
        answeredRun_ = user.getOnHookRun();
        answered_.clear();
    }
    // The insertion reports true only for a role not yet in the set, so a second message in the
    // same run gets no answer.
    if (answered_.insert(roleId).second)
        SendHandler::sendSecreteChatMessage(roleId, name, settings->getChatInfo(), {}, 0);
}

SecreteResponse::SecreteResponse() : Response(msg::SendSecreteChatMessageReply) {}

// The fields are popped in the order of the wire, so these lines must not be rearranged. The
// caller checks for truncation afterwards.
void SecreteResponse::read(NetPackage& package) {
    rid = package.popU32();
    nation = package.popU8();
    name = package.popString();
    content = package.popString();
    pro = package.popU8();
}

// The constructor is private, so the store is made with new here; make_unique could not reach it.
ChatData* ChatData::getInstance() {
    if (!instance)
        instance.reset(new ChatData);
    return instance.get();
}

// The kept messages go with the store, so pointers from getInstance or getMessage must not be used
// after this.
void ChatData::release() {
    instance.reset();
}

ChatData::ChatData() {
    // These are the types that onReceived handles; a new one has to be added in both places.
    for (const MessageType type : {msg::ChatMessage, msg::SendSecreteChatMessageReply,
                                   msg::SendChatMessageReply, msg::ReqChannelChatLimitReply})
        SendHandler::addPackageListener(type, this);
}

CHAT_MESSAGE ChatData::buildMessage(uint32_t channel, uint32_t roleId, std::string_view name,
                                    std::string_view written) {
    CHAT_MESSAGE message = getBaseMessage();
    message.channel = channel;
    message.nameColor = kNameColor;
    message.roleId = roleId;
    message.sendName = name;
    // The parse fills the two voice members that are copied into the record below, and clears them
    // for a text without a marker, so that no message inherits the voice file of the one before.
    // The second search gives the marker's position, which the members do not hold.
    const std::optional<Voice> voice =
        parseVoiceChatContent(written) ? findVoiceMarker(written) : std::optional<Voice>();
    // Markup from the server or the client is parsed as such. A player's text must not be, so it
    // goes in as plain text, or with everything but the voice marker escaped.
    if (!writtenByPlayers(channel))
        message.content = parseContent(written);
    else if (voice)
        message.content = parseContent(writtenAroundVoice(written, *voice));
    else
        message.content = parseContent(written, Plain::Written);
    message.voiceFileName = voiceFileName_;
    message.voiceSeconds = voiceSeconds_;
    if (getChannelIndex(channel) == Channel::System)
        message.showName = 0;
    return message;
}

bool ChatData::parseVoiceChatContent(std::string_view received) {
    voiceFileName_.clear();
    voiceSeconds_.clear();
    const std::optional<Voice> voice = received.empty() ? std::nullopt : findVoiceMarker(received);
    if (!voice)
        return false;
    voiceFileName_ = voice->fileName;
    voiceSeconds_ = voice->seconds;
    engine::log("parseVoiceChatContent filename:%s,time:%s", voiceFileName_.c_str(), voiceSeconds_.c_str());
    return true;
}

std::vector<const CHAT_MESSAGE*> ChatData::getMessage() const {
    std::vector<const CHAT_MESSAGE*> kept;
    kept.reserve(messages_.size());
    for (const auto& message : messages_)
        kept.push_back(message.get());
    return kept;
}

// The first match in the table wins, so flags for both team and guild count as Team. Flags that
// match no entry count as Other.
Channel ChatData::getChannelIndex(uint32_t flags) {
    constexpr std::pair<uint32_t, Channel> kByPrecedence[] = {
        {CHAT_CHANNEL_NATION, Channel::Nation}, {CHAT_CHANNEL_PRIVATE, Channel::Private},
        {CHAT_CHANNEL_TEAM, Channel::Team},     {CHAT_CHANNEL_GUILD, Channel::Guild},
        {CHAT_CHANNEL_SYSTEM, Channel::System},
    };
    for (const auto& [flag, channel] : kByPrecedence) {
        if (flags & flag)
            return channel;
    }
    return Channel::Other;
}

void ChatData::addMessage(uint32_t channel, uint32_t roleId, std::string_view name, std::string_view received,
                          uint8_t /*unkept*/, uint8_t nation, uint8_t serverId, int32_t vipLevel) {
    CHAT_MESSAGE message = buildMessage(channel, roleId, name, received);
    message.nation = nation;
    message.serverId = serverId;
    message.vipLevel = vipLevel;
    announce(message);
    // This must come before the message is stored: it is compared with the newest private message
    // kept, which would otherwise be the message itself.
    if (channel == CHAT_CHANNEL_PRIVATE)
        checkPlaySound(message);
    addMessageData(std::move(message));
}

void ChatData::addSendSecreteMessage(uint32_t roleId, std::string_view name, std::string_view sent,
                                     uint8_t /*pro*/, uint8_t nation, int32_t vipLevel) {
    CHAT_MESSAGE message = buildMessage(CHAT_CHANNEL_PRIVATE, roleId, name, sent);
    // Set before the listeners are told and before storing, as the automatic playing of voice
    // depends on it.
    message.isSelf = 1;
    message.nation = nation;
    message.vipLevel = vipLevel;
    announce(message);
    addMessageData(std::move(message));
}

void ChatData::showMessage() const {
    engine::log("message size:%d   size:%d", int(messages_.size()), int(kCapacity));
    int position = 0;
    for (const auto& message : messages_) {
        engine::log("%d: Channel:%d  Index:%d sendName:%s TXT:%s", position++, int(message->channel),
                    int(channelOf(*message)), message->sendName.c_str(), message->content.c_str());
    }
    // The system channel has no limit of its own to show.
    for (const Channel channel : kChannels) {
        if (channel != Channel::System)
            engine::log("%d:%d/%d", int(channel), int(countOf(channel)), int(kChannelLimit));
    }
}

void ChatData::onReceived(NetPackage& package) {
    switch (package.getType()) {
    case msg::ChatMessage:
        return onChatMessage(package);
    case msg::SendSecreteChatMessageReply:
        return onPrivateEcho(package);
    case msg::SendChatMessageReply:
        return showChatRefusal(package);
    case msg::ReqChannelChatLimitReply:
        showChatRefusal(package);
        // An open chat window hears of success and refusal alike, after any notice has been shown.
        if (ChatRoomUI* window = ChatRoomUI::getInstance())
            window->checkVoiceRecording(package.succeeded());
        return;
    default:
        break;
    }
}

void ChatData::onChatMessage(NetPackage& package) {
    engine::log("chat  %d", package.getResult());
    const uint32_t channel = package.popU32();
    const uint32_t roleId = package.popU32();
    const uint8_t unkept = package.popU8();
    const std::string name = package.popString();
    const std::string received = package.popString();
    const uint8_t nation = package.popU8();
    const uint8_t serverId = package.popU8();
    const uint8_t vipLevel = package.popU8();
    // Checked once after all fields are read, so a message cut short is neither shown nor stored.
    if (package.truncated())
        return;
    engine::log("%s:%s   roleId=%d", name.c_str(), received.c_str(), int(roleId));

    addMessage(channel, roleId, name, received, unkept, nation, serverId, vipLevel);
    // Only private messages can get the automatic answer; those of the system channel also go to
    // the game menu while there is one.
    if (getChannelIndex(channel) == Channel::Private)
        answerAutomatically(roleId, name);
    else if (GameMenu* menu = GameMenu::current(); menu && getChannelIndex(channel) == Channel::System)
        menu->postMessage(removeTextFlag(received));
}

void ChatData::onPrivateEcho(NetPackage& package) {
    if (!package.succeeded())
        return showRefusalByResult(package.getResult(), kPrivateRefusals);
    SecreteResponse echo;
    echo.read(package);
    // The echo brings no VIP level, so 0 is passed.
    if (!package.truncated())
        addSendSecreteMessage(echo.getrid(), echo.getname(), echo.getcontent(), echo.getpro(),
                              echo.getnation(), 0);
}

// The listeners get the address of the caller's local record, not of the one kept later, so it is
// good only during the call.
void ChatData::announce(const CHAT_MESSAGE& message) {
    listeners_.forEach([&](ChatListener& listener) { listener.newMessage(&message); });
}

/// A private message sounds when it comes from someone else than the one before it.
void ChatData::checkPlaySound(const CHAT_MESSAGE& message) const {
    // Searches from the newest message back. The player's own echoes count too, under the
    // partner's role: after writing to role 7, an answer from 7 is silent and a message from 9
    // sounds.
    const auto previous = std::ranges::find_if(messages_.rbegin(), messages_.rend(), [](const auto& kept) {
        return kept->channel == CHAT_CHANNEL_PRIVATE;
    });
    if (previous != messages_.rend() && (*previous)->roleId != message.roleId)
        playSound(UiSound::PrivateChat);
}

void ChatData::addMessageData(CHAT_MESSAGE message) {
    // An open chat window decides for itself what it plays.
    if (message.isVoice() && !ChatRoomUI::getInstance() && playsByItself(message))
        VoiceCallBackManager::getInstance()->addAutoPlayFile(message.voiceFileName);

    // Read before the record is moved into the queue, as the parameter must not be relied on
    // afterwards.
    const Channel channel = channelOf(message);
    messages_.push_back(std::make_unique<CHAT_MESSAGE>(std::move(message)));
    // The 51st message triggers this, and one message leaves, so the store stays at 50.
    if (messages_.size() > kCapacity)
        makeRoom(channel);
}

/// A channel that is over its limit loses its oldest message, the latest message's before any other.
void ChatData::makeRoom(Channel latest) {
    // True only when the channel was over its limit and did lose a message.
    const auto trim = [this](Channel channel) {
        return countOf(channel) > kChannelLimit && removeMessage(channel);
    };
    // The search stops at the first channel that gives one up, so no more than one goes. With 51
    // messages split as 10, 10, 10, 10, 10 and 1, no channel is over its limit and the oldest of
    // all goes.
    if (!trim(latest) && std::ranges::none_of(kChannels, trim))
        messages_.pop_front();
}

bool ChatData::removeMessage(Channel channel) {
    // New messages are added at the back, so the first match from the front is the channel's
    // oldest.
    const auto oldest =
        std::ranges::find_if(messages_, [channel](const auto& kept) { return channelOf(*kept) == channel; });
    if (oldest == messages_.end())
        return false;
    messages_.erase(oldest);
    return true;
}

// Counts afresh on each call, so there is no tally to keep in step when messages come and go.
size_t ChatData::countOf(Channel channel) const {
    return static_cast<size_t>(std::ranges::count_if(
        messages_, [channel](const auto& kept) { return channelOf(*kept) == channel; }));
}

} // namespace quivane
