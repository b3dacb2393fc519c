#pragma once

// The mailbox's messages: pages of the list, one mail's content, taking every attachment, and sending.

#include "Classes/net/AbstractMessage.h"
#include "Classes/unit/UnitId.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class PropItemDisplay;

/// One row of the list.
struct MAIL_ITEM {
    UnitId id;
    uint8_t unknown = 0;
    bool read = false; ///< Set by the client once the row is opened.
    uint32_t unknownValue = 0;
    std::string title;
    uint32_t remainingTime = 0;
    uint8_t sendType = 0; ///< 1 shows the read or unread envelope; any other value the third one.
    std::string caption;
};

/// The content of one mail.
struct MAIL_INFO {
    UnitId id;
    uint8_t unknown = 0;
    bool unknownFlag = false;
    std::string unknownText;
    uint32_t unknownValue = 0;
    std::string senderName;
    std::string text; ///< Rich text; may hold links.
    std::vector<engine::Ref<PropItemDisplay>> items;
    std::array<uint32_t, 3> amounts{}; ///< Money sent with the mail.
    bool canReply = false;
    bool taken = false; ///< The attachments have been taken.

    /// Whether an amount is set, as the question before deleting asks.
    bool hasMoney() const;
    /// Whether the attachment panel has something to show: items, or an amount of at least 1.
    bool hasAttachments() const;
    /// What remains once the attachments have been taken.
    void clearAttachments();
};

class MailListReponse : public Response {
public:
    MailListReponse();
    /// Reads the body whatever the header's result. Ask the package afterwards whether it was `truncated()`.
    void read(NetPackage& package) override;

    uint16_t pageCount = 0;
    uint16_t firstPage = 0; ///< 0-based page of the first row.
    std::vector<MAIL_ITEM> rows;
    std::string emptyText; ///< The server's line for an empty mailbox; only without rows.
};

class MailInfoReponse : public RefusableResponse {
public:
    explicit MailInfoReponse(bool success);
    void read(NetPackage& package) override;

    MAIL_INFO info;
};

class MailOneKeyGetReponse : public RefusableResponse {
public:
    explicit MailOneKeyGetReponse(bool success);
    void read(NetPackage& package) override;

    std::vector<UnitId> mailIds; ///< The mails whose attachments are to be taken one by one.
};

class SendMailRequest : public Request {
public:
    static constexpr int kMaxAttachments = 2;

    SendMailRequest();
    void write(NetPackage& package) const override;

    int32_t leading = 0;
    std::string receiverName;
    std::string title;
    std::string text;
    int16_t attachmentCount = 0; ///< 0 to `kMaxAttachments`.
    std::array<UnitId, kMaxAttachments> itemIds{};
    std::array<uint16_t, kMaxAttachments> amounts{};
    int32_t money = 0;
};

} // namespace quivane
