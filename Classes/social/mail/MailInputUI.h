#pragma once

// The compose page of the mail screen: the receiver's role name, typed or picked from the friend list, a
// body, and up to two attachments from the bag beside it, dragged onto the mail or attached through their
// detail pop-up. A mail goes out with the title "mail" and no money.

#include "Classes/app/screen/Layout.h"
#include "Classes/social/friend/FriendNameCallBack.h"
#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <array>
#include <memory>
#include <vector>

namespace quivane {

class ItemShow;
class Packsack;
class PropItemDisplay;
class TextInputAreaUI;

class MailInputUI : public qv::QVNode,
                    public ui::UECompTouchListener,
                    public qv::IMEListener,
                    public ui::ActionListener,
                    public FriendNameCallBack {
public:
    static constexpr size_t kMaxAttachments = 2;
    static constexpr int kMaxReceiverCharacters = 10;
    static constexpr int kMaxBodyCharacters = 100;

    static MailInputUI* node();
    MailInputUI();
    ~MailInputUI() override;

    bool init() override { return true; }
    virtual void setClosedEvent() {}

    /// The receiver field shows the name.
    void setName(const std::string& name);
    void setFriendName(std::string name) override { setName(name); }
    std::string receiverName() const;
    std::string bodyText() const;
    void setBodyText(const std::string& text);

    Packsack* getPacksack() const { return bag_.get(); }
    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }
    /// The pieces that the bag's cell of that slot still shows, those not yet attached.
    int getItemNum(int slot) const;

    /// Only through the mail screen, which also redraws the bag's cells.
    bool addItem(PropItemDisplay* item, int32_t amount);
    bool delItem(PropItemDisplay* item);
    const std::vector<engine::Ref<PropItemDisplay>>& attachments() const { return attachments_; }

    /// After a mail has gone: the body and attachments go, the receiver stays.
    void resetInput();
    void sendMail();

    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    void onStartDragDropFromUEComp(qv::UICompoment* dragged) override;
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    bool attachWithIME(qv::UICompoment* input) override;
    bool detachWithIME(qv::UICompoment* input) override;

private:
    void update(float seconds) override;
    void pickFriend();
    void openAttachment(size_t index);
    void dropAttachment(size_t index);
    void updateItemList();
    /// Refills the bag's cell of the attachment's slot from the bag.
    void refillBagCell(const PropItemDisplay& attachment) const;

    Layout layout_;
    std::unique_ptr<Packsack> bag_;
    TextInputAreaUI* body_ = nullptr; ///< A child of the body area.
    std::vector<engine::Ref<PropItemDisplay>> attachments_;
    std::array<ItemShow*, kMaxAttachments> cells_{}; ///< Children of their canvases.
};

} // namespace quivane
