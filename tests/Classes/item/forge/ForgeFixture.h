#pragma once

// The forge as the player reaches it: from the detail pop-up of a worn or a carried piece of equipment.

#include "Classes/app/UserData.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/ItemMenuUI.h"
#include "Classes/net/SendHandler.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "sample/server/modules/Containers.h"
#include "tests/support/game/InGame.h"

namespace test {

class ForgeFixture : public InGame {
protected:
    /// Where the demo role keeps its weapons.
    static constexpr int16_t kWornWeapon = sample::worn_slot::kWeapon;
    static constexpr int16_t kIronSword = 1;

    void SetUp() override {
        InGame::SetUp();
        quivane::SendHandler::getEquipPack();
        quivane::SendHandler::getPacksack();
        waitForReplies();
    }

    quivane::PropItemDisplay* wornItem(int16_t slot) const {
        quivane::Pack* worn = userData().getEquipPack();
        return worn ? worn->getItem(slot) : nullptr;
    }
    quivane::PropItemDisplay* bagItem(int16_t slot) const {
        quivane::Pack* bag = userData().getPacksack();
        return bag ? bag->getItem(slot) : nullptr;
    }

    /// The item's detail pop-up, once it can be touched.
    quivane::ItemDetail& openDetail(quivane::PropItemDisplay* item, bool worn) {
        using quivane::ItemContext;
        detail_ = quivane::ItemDetail::roleBagAndEquipNode(item, worn ? ItemContext::Worn : ItemContext::Bag,
                                                           !worn, false);
        quivane::openScreen(detail_);
        EXPECT_TRUE(runUntil([&] { return detail_->getDetail() && detail_->isVisible(); }));
        runFor(0.6);
        return *detail_;
    }

    /// Presses the button of that function among the pop-up's two columns.
    void press(quivane::ItemDetail& popUp, quivane::ItemFunction function) {
        for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(function))
                return tap(*made);
        }
        ADD_FAILURE() << "no button for " << quivane::functionName(function);
    }

    /// Presses the pop-up's forge button, and waits for what the first tab asks.
    quivane::ItemMenuUI& openForge(quivane::PropItemDisplay* item, bool worn) {
        press(openDetail(item, worn), quivane::ItemFunction::Forge);
        EXPECT_TRUE(quivane::ItemMenuUI::itemMenu()) << "the pop-up has a forge button";
        waitForReplies();
        runFor(0.5);
        return *quivane::ItemMenuUI::itemMenu();
    }

    quivane::ItemMenuUI& openForgeOnWornWeapon() { return openForge(wornItem(kWornWeapon), true); }

    engine::Ref<quivane::ItemDetail> detail_;
};

} // namespace test
