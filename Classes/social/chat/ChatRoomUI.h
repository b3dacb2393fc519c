#pragma once

// The chat window: the messages of the store filtered by a tab, an input line with its rendered preview, the
// six channels that the player sends on, item, pet and face insertion, links in the messages, and the
// hold-to-talk button. The HUD's chat ticker draws a message the same way as the window.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/social/chat/ChatData.h"
#include "engine/base/Ref.h"
#include "quivanelab/g2d/Shapes.h"
#include "quivanelab/ui/TouchEvent.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quivane {

struct CHAT_MESSAGE;
class ChatRecordingUI;
class PetCardListResponse;
class TextInputUI;
class VoiceRoomShow;

class ChatRoomUI : public Screen,
                   public ChatListener,
                   public TextLinkListener,
                   public ui::UECompTouchListener,
                   public qv::IMEListener,
                   public qv::ITouchListener,
                   public ui::ActionListener,
                   public OpenInstance<ChatRoomUI, Opens::OnCall> {
public:
    /// The first six are those that the player can send on.
    enum Channel : int { kLocalArea, kNation, kPrivate, kGuild, kTeam, kHorn, kSystem, kOther };
    static constexpr int kSendChannels = 6;
    static constexpr int kTabs = 5;
    static constexpr int kNoTab = -1;

    /// A link waiting in the input for its placeholder to be sent.
    struct PendingLink {
        uint32_t color = 0; ///< 0xRRGGBB
        std::string name;
        std::string text; ///< As the preview shows it.
        std::string id;   ///< Decimal.
        uint8_t itemFlag = 0;
    };

    static Channel getChannelIndex(uint32_t flags);
    /// Appends the message as a paragraph: channel, sender and content. Its runs link to the sender.
    /// A non-zero `hideChannel` leaves the channel's name out.
    static void createMessageNode(const CHAT_MESSAGE& message, TextShow& view, int hideChannel, int fontSize);
    /// The window's own look: a separate channel label (unless `hideChannel`) and the VIP badge. The label's
    /// width comes back through `labelWidth`.
    static engine::Node* createVipMessageNode(const CHAT_MESSAGE& message, TextShow& view, int hideChannel,
                                              int fontSize, float& labelWidth);

    /// The open window, or a new one that starts on the private tab when `privateTab` is non-zero.
    static ChatRoomUI* node(int privateTab);
    /// `instance`: the open window, or null.
    static ChatRoomUI* getInstance();

    ~ChatRoomUI() override;
    bool init(int privateTab);

    void toPrivateChannel(const std::string& name);
    void updateChannelButton(int channel, bool force);
    void setChannel(int tab);
    /// The name is markup, as the item's or the pet's detail shows it; the colour is 0xRRGGBB.
    void addItem(UnitIdRef itemId, const std::string& name, uint32_t color, uint8_t itemFlag);
    void addPet(uint64_t petId, const std::string& name, uint32_t color);
    void addFace(int index);

    void checkVoiceRecording(bool allowed);
    void doSendVoiceChat(const std::string& fileName, const std::string& seconds);
    void addAutoVoice(VoiceRoomShow* bubble);
    void removeAutoVoice(const std::string& fileName);
    void clearAutoVoice();
    std::vector<VoiceRoomShow*> getRoomAutoVoiceList() const { return autoVoices_; }
    /// The pet cards that the item picker asked for, once a window. Null until then.
    PetCardListResponse* getPetCardList() const { return petCards_.get(); }
    void setPetCardList(std::unique_ptr<PetCardListResponse> list);

    int filterTab() const { return tab_; }
    int sendChannel() const { return sendChannel_; }
    const std::string& rawInput() const { return input_; }
    const std::optional<PendingLink>& pendingItem() const { return item_; }
    const std::optional<PendingLink>& pendingPet() const { return pet_; }
    size_t copyCount() const { return copies_.size(); }
    size_t undrawnCount() const { return undrawn_; }
    bool isRecording() const { return startTime_ != 0; }
    const TextShow* preview() const { return preview_; }

    void update(float seconds) override;
    /// Draws the next older line before the frame, while the player has scrolled up to the top.
    void visit() override;
    void setClosedEvent() override;
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    void textLink(const std::string& link, engine::Point worldPoint) override;
    void newMessage(const CHAT_MESSAGE* message) override;
    bool attachWithIME(qv::UICompoment* field) override;
    bool detachWithIME(qv::UICompoment* field) override;
    void onTouchBegan(qv::UICompoment* component, const qv::TouchEvent* event) override;
    void onTouchMoved(qv::UICompoment* component, const qv::TouchEvent* event) override;
    void onTouchEnded(qv::UICompoment* component, const qv::TouchEvent* event) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    /// The window's own copy of a stored message, which the store may trim at any time.
    static std::unique_ptr<CHAT_MESSAGE> getMessageCopy(const CHAT_MESSAGE& message);
    bool shows(const CHAT_MESSAGE& message) const;
    void buildInput();
    void mayShowNationTips();
    void parseChatString();
    void doSendChat();
    void showMessage();
    /// One line of the list at `y`; gives its height.
    float drawLine(const CHAT_MESSAGE& message, float y, bool autoPlay);
    void addMessToScrollView();
    /// Moves the first `count` lines of the list.
    void moveLinesDown(float by, size_t count);
    void roomToBottom();
    void showRecordingBtn(bool show, bool expanded);
    void stopVoiceRecording(int code);
    void openSelectItem();
    /// The channel word of the channel that the player sends in.
    uint32_t sendFlag() const;

    int8_t tab_ = kNoTab;
    int sendChannel_ = kLocalArea;
    std::vector<std::unique_ptr<CHAT_MESSAGE>> copies_;
    size_t undrawn_ = 0;
    float contentHeight_ = 0;
    float lastContentHeight_ = 0;
    std::string input_;
    std::optional<PendingLink> item_;
    std::optional<PendingLink> pet_;
    engine::Ref<TextInputUI> field_;
    TextShow* preview_ = nullptr;
    engine::Node* levelTip_ = nullptr;
    qv_uiedit::UEComponent* talkButton_ = nullptr;
    static qv::Rectangle2D recordBtnInitRect;
    engine::Ref<ChatRecordingUI> overlay_;
    int64_t startTime_ = 0;
    float startY_ = 0;
    int lastStopDistance_ = 0;
    std::vector<VoiceRoomShow*> autoVoices_;
    std::unique_ptr<PetCardListResponse> petCards_;
};

} // namespace quivane
