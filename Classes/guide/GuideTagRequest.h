#pragma once

// The player's guide progress, stored on the server: the whole tag mask, with the newly reached bit added.
// The server answers with `msg::GuideTag`, which carries the stored mask.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/shortcut.h"

#include <cstdint>

namespace quivane {

class GuideTagRequest : public Request {
public:
    explicit GuideTagRequest(uint32_t mask) : Request(msg::SetGuideTag), mask(mask) {}

    void write(NetPackage& package) const override { package.pushDataToBody(mask); }

    uint32_t mask;
};

} // namespace quivane
