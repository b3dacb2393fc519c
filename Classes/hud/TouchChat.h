#pragma once

// The small panel at the bottom of the HUD: the latest chat lines, and the button that opens the chat room.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/social/chat/ChatData.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class TextShow;

class TouchChat : public ui::UIComponent,
                  public ui::ActionListener,
                  public ChatListener,
                  public OpenInstance<TouchChat, Opens::OnCall> {
public:
    static constexpr int kChatButtonTag = 2;
    /// Of the effect on that button.
    static constexpr int kPrivateTipTag = 1001;

    /// Makes an autoreleased one when there is none. Null when a picture is missing.
    static TouchChat* getInstance();

    bool init() override;

    void newMessage(const CHAT_MESSAGE* message) override;
    /// A line of the client's own, without a channel name.
    void addMessage(const std::string& markup, Rgb color);
    /// While the tip shows, the button opens the chat room on the private channel.
    void showPrivateTip(bool show);

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    /// The drawing's hide-channel argument of a received message, and of a notice of the ticker's own.
    static constexpr int kShowChannel = 0;
    static constexpr int kHideChannel = 5;
    void addLine(const CHAT_MESSAGE& message, int hideChannel);
    void checkArea();

    TextShow* lines_ = nullptr;
    engine::Node* chatButton_ = nullptr;
    bool privateWaiting_ = false;
};

} // namespace quivane
