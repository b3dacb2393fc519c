#pragma once

// The mail screen: the inbox and the compose page, one shown at a time, and every reply of the mailbox for
// both. While it is open it is the only mail screen; the item detail pop-up reaches into it to attach bag
// items to the mail being written, and to take them out again.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"

#include <cstdint>
#include <string>

namespace quivane {

class MailInputUI;
class MailListUI;
class Packsack;
class PropItemDisplay;

class MailMenuUI : public Screen, public OpenInstance<MailMenuUI, Opens::OnCall> {
public:
    enum Page : int8_t { kNoPage = 0, kInbox = 1, kCompose = 2 };

    /// The open screen, or a new one (autoreleased), turned to that page.
    static MailMenuUI* node(int page);
    /// `instance`: the open screen, or null.
    static MailMenuUI* getInstance() { return openInstance(); }

    MailMenuUI();

    /// Null until the page has first been shown.
    MailListUI* getMailListUI() const { return inbox_; }
    MailInputUI* getMailInputUI() const { return compose_; }
    int8_t currentPage() const { return page_; }

    /// Shows the page. Each turn to the inbox asks for its first page of mail again.
    void initUI(int page);

    /// Attaches `amount` pieces of a bag item to the mail being written, and shows them gone from the bag's
    /// cell. False unless the compose page shows and takes them.
    bool addItem(PropItemDisplay* item, int32_t amount);
    /// Takes an attachment out again, and refills its bag cell from the bag.
    bool delItem(PropItemDisplay* item);
    void setClosedEvent() override { setClosed(); }
    void setName(const std::string&) {}

    /// The bag beside the mail opens its pop-ups in the stack that this screen is in.
    void onEnter() override;

private:
    void onSent(NetPackage& package);
    void onList(NetPackage& package);
    void onDetail(NetPackage& package);
    void onTaken(NetPackage& package);
    void onDeleted(NetPackage& package);
    void onTakeAllList(NetPackage& package);
    void onAllDeleted(NetPackage& package);
    /// Asks for the attachments of the next mail that taking all still has to empty.
    void takeNextPending();
    Packsack* bag() const;

    MailListUI* inbox_ = nullptr;    ///< A child node once made.
    MailInputUI* compose_ = nullptr; ///< A child node once made.
    int8_t page_ = kNoPage;
};

} // namespace quivane
