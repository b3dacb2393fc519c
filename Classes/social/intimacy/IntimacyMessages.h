#pragma once

// Intimacy items, which the player uses on a friend: what one gives, and its use.

#include "Classes/net/AbstractMessage.h"

#include <string>

namespace quivane {

class IntimacyRequest : public Request {
public:
    explicit IntimacyRequest(uint32_t itemKey);
    void write(NetPackage& package) const override;

    uint32_t itemKey;
};

class IntimacyResponse : public Response {
public:
    IntimacyResponse();
    /// Ask the package afterwards whether it was `truncated()`.
    void read(NetPackage& package) override;

    uint32_t itemKey = 0;
    std::string itemName;
    uint16_t iconId = 0;
    uint8_t quality = 0;
    uint16_t itemCount = 0; ///< How many the player holds.
    uint32_t intimacyPerItem = 0;
};

class IntimacyUsedRequest : public Request {
public:
    IntimacyUsedRequest(uint32_t itemKey, uint16_t count, uint32_t friendRoleId);
    void write(NetPackage& package) const override;

    uint32_t itemKey;
    uint16_t count;
    uint32_t friendRoleId;
};

class IntimacyUsedResponse : public Response {
public:
    IntimacyUsedResponse();
    void read(NetPackage& package) override;

    std::string message;
};

} // namespace quivane
