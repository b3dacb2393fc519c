#include "Classes/avatar/sheet/PeresonalDetail.h"

#include "Classes/avatar/sheet/AttributeDetailList.h"
#include "Classes/avatar/sheet/CharacterMessages.h"
#include "engine/base/Create.h"

namespace quivane {

PeresonalDetail* PeresonalDetail::node(const PersonalDetailResponse* reply) {
    auto* screen = engine::create<PeresonalDetail>();
    if (screen && reply)
        screen->showInfo(*reply);
    return screen;
}

bool PeresonalDetail::init() {
    return openLayout(kLayout, Presentation::Modal);
}

void PeresonalDetail::showInfo(const PersonalDetailResponse& reply) {
    showAttributeDetails(layout_, reply.values);
}

} // namespace quivane
