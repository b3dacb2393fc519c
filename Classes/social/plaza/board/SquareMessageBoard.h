#pragma once

// The message boards of plaza profiles. Other players write on a board; the owner's own board also has the
// messages the server writes, and lets the owner delete one or clear a tab. Touching an author's name offers
// to follow the author or send flowers.

#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/social/chat/SquareChatExpression.h"
#include "Classes/social/plaza/SquareRecords.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class TextInputUI;

class SquareMessageBoard : public Screen, public TextLinkListener, public ui::ActionListener {
public:
    enum Tab : uint8_t { kPlayerMessages = 1, kSystemMessages = 2, kNoTab = 255 };

    void textLink(const std::string& link, engine::Point worldPoint) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    uint8_t currentTab() const { return curLabel; }
    const std::vector<SquareChatData>& playerMessages() const { return playerMsgs; }

protected:
    bool openBoard();
    void askForMessages();
    virtual void switchLabel(int tab) = 0;
    virtual void resetPlayerMsgList();
    void showMessages(const std::vector<SquareChatData>& messages);
    /// Removes the message of that tag, or all of them for 0.
    static void removeMessage(std::vector<SquareChatData>& messages, uint32_t tag);
    bool isOwnBoard() const;

    std::vector<SquareChatData> playerMsgs;
    uint8_t curLabel = kNoTab;
    uint32_t ownerId = 0;

private:
    void onPlayerMessages(NetPackage& package);
    void onPlayerMessageDeleted(NetPackage& package);
    void onConcern(NetPackage& package);
};

class SquareMessageBoardUser : public SquareMessageBoard {
public:
    static SquareMessageBoardUser* create();

    bool init() override;

    const std::vector<SquareChatData>& systemMessages() const { return systemMsgs; }

protected:
    void switchLabel(int tab) override;

private:
    void resetSystemMsgList();

    std::vector<SquareChatData> systemMsgs;
};

class SquareMessageBoardPlayer : public SquareMessageBoard,
                                 public ExpressionSelectListener,
                                 private qv::IMEListener {
public:
    static SquareMessageBoardPlayer* create(uint32_t ownerId);

    virtual bool init(uint32_t owner);

    /// An expression of the picker: its "/" code goes at the end of the draft.
    void onExpressionSelected(int index) override;
    const std::string& getDraft() const { return draft; }

protected:
    void switchLabel(int tab) override;

private:
    bool attachWithIME(qv::UICompoment* field) override;
    bool detachWithIME(qv::UICompoment* field) override;
    virtual void parseChatString();
    void post();

    TextShow* preview_ = nullptr;
    engine::Ref<TextInputUI> input_;
    std::string draft;
};

} // namespace quivane
