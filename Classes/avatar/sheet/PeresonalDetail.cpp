#include "Classes/avatar/sheet/PeresonalDetail.h"

#include "Classes/avatar/sheet/AttributeDetailList.h"
#include "Classes/avatar/sheet/CharacterMessages.h"
#include "engine/base/Create.h"

namespace quivane {

PeresonalDetail* PeresonalDetail::node(const PersonalDetailResponse* reply) {
    auto* screen = engine::create<PeresonalDetail>();
    if (!screen)
        return nullptr;
    screen->reply_ = reply;
    screen->showInfo();
    // The sheet may replace its reply at any time: it is not read again.
    screen->reply_ = nullptr;
    return screen;
}

bool PeresonalDetail::init() {
    return openLayout(kLayout, Presentation::Modal);
}

void PeresonalDetail::showInfo() {
    if (reply_)
        showAttributeDetails(layout_, reply_->values);
}

} // namespace quivane
