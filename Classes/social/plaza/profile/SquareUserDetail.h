#pragma once

// The player's own plaza profile, the fourth tab of the plaza: the card with its signature edited in place,
// the album and the messages, and the ways to the album, the card editor and the own message board.

#include "Classes/social/plaza/profile/SquareRoleDetail.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace quivane {

class TextInputAreaUI;

class SquareUserDetail : public SquareRoleDetail, public PhotoUpdateListener, private qv::IMEListener {
public:
    static SquareUserDetail* create();

    bool init() override;

    void onPhotoUpdate(uint8_t change, std::vector<SquarePhotoData>& photos) override;

protected:
    void updateBaseInfo() override;

private:
    bool attachWithIME(qv::UICompoment* field) override;
    bool detachWithIME(qv::UICompoment* field) override;

    TextInputAreaUI* editor_ = nullptr;
};

} // namespace quivane
