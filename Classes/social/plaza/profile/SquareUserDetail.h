#pragma once

// The player's own plaza profile, the fourth tab of the plaza: the card with its signature edited in place,
// the album and the messages, and the ways to the album, the card editor and the own message board.

#include "Classes/social/plaza/profile/SquareRoleDetail.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace quivane {

class TextInputAreaUI;

class SquareUserDetail : public SquareRoleDetail, public qv::IMEListener, public PhotoUpdateListener {
public:
    static SquareUserDetail* create();
    ~SquareUserDetail() override;

    bool init() override;

    /// The signature's hint goes while it is edited; a changed signature is sent when the editor lets go.
    bool attachWithIME(qv::UICompoment* field) override;
    bool detachWithIME(qv::UICompoment* field) override;
    void onPhotoUpdate(uint8_t change, std::vector<SquarePhotoData>& photos) override;
    void updateBaseInfo() override;

private:
    TextInputAreaUI* editor_ = nullptr;
};

} // namespace quivane
