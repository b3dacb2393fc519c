#pragma once

// The messages of the twelve constellations: a sign's stars, levels and bonus lines, and one star's detail.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/character.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class StarItem {
public:
    enum Kind : uint8_t {
        kNotOpen = 0,
        kOpen = 1,
        /// Any other kind is unavailable; the sample's server sends 2.
        kBlocked = 2,
    };

    virtual ~StarItem() = default;

    /// Id and kind, then by kind the open text, the level or the message.
    static StarItem read(NetPackage& package);

    uint32_t id = 0;
    uint8_t kind = kNotOpen;
    std::string openText;
    uint32_t level = 0;
    std::string message;
};

/// Read only when the packet's result is 0.
class StarInfoResponse : public Response {
public:
    StarInfoResponse() : Response(msg::StarMainInfoReply) {}
    void read(NetPackage& package) override;

    uint32_t sign = 0;
    uint32_t state = 0;
    /// Sent only while the state is 0.
    std::string notice;
    std::vector<StarItem> stars;
    uint32_t maxLevel = 0;
    /// Markup.
    std::vector<std::string> bonusLines;
    std::string setBonusText;
    /// 1 while the set bonus is active.
    uint8_t setBonusActive = 0;
};

/// Read only when the packet's result is 0.
class StarDetailResponse : public Response {
public:
    StarDetailResponse() : Response(msg::StarOneDetailReply) {}
    void read(NetPackage& package) override;

    std::string name;
    uint32_t level = 0;
    uint32_t maxLevel = 0;
    std::string currentText;
    std::string nextText;
    uint32_t firstFigure = 0;
    uint32_t secondFigure = 0;
};

} // namespace quivane
