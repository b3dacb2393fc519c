// A fashion that lasts a time is renewed from its detail in the fashion bag: the server names the price, the
// player confirms, the diamonds go and the fashion lasts a month more.

#include "Classes/app/UserData.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/item/detail/ItemDetail.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// The velvet hat's slot, the same number in the bag's grid on the client and in the server's
// fashion bag.
constexpr int16_t kVelvetHatSlot = 3;

// Walks the renewal through the real bag, pop-up and confirm box, then compares the client with
// the server's records. The hat has to be in its slot with 3 days left when a test begins.
class FashionRenewal : public InGame {
protected:
    /// The velvet hat's detail, from the fashion tab of the role bag.
    ItemDetail& openHat() {
        // The steps depend on each other: the bag's contents come with the server's replies, and
        // only then can the tab be changed and the slot read.
        GameMenu::current()->openRoleBag(nullptr);
        waitForReplies();
        EXPECT_TRUE(tap("uitabview1"));
        runFrames(2);
        BagController& grid = *RoleBag::getInstance()->getPacksack()->getBagController();
        // Confirms what lies in the slot before the tap, so a changed stock shows up here and not
        // as a puzzling detail later.
        EXPECT_EQ(grid.getItemDisplay(kVelvetHatSlot)->name, "Velvet Hat");
        tap(*grid.getItemShow(kVelvetHatSlot));
        waitForReplies();
        runFor(0.6);
        ItemDetail* detail = findNode<ItemDetail>();
        EXPECT_TRUE(detail);
        return *detail;
    }
    void press(ItemDetail& popUp, ItemFunction function) {
        // Buttons are told apart by the function number in their user tag, not by place or text,
        // so a new order of buttons does no harm.
        for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(function))
                return tap(*popUp.getButtonWithIndex(index));
        }
        // Reached only when no button matched; the test then fails and nothing has been tapped.
        ADD_FAILURE() << "no button for function " << static_cast<int>(function);
    }
    uint16_t daysLeftOnServer() {
        uint16_t days = 0;
        server.with([&](sample::Realm& realm) {
            days =
                realm.state<sample::Containers>().find(sample::Place::FashionBag, kVelvetHatSlot)->daysLeft;
        });
        return days;
    }
    uint32_t diamondsOnServer() {
        uint32_t diamonds = 0;
        server.with([&](sample::Realm& realm) { diamonds = realm.state<sample::Role>().diamonds; });
        return diamonds;
    }
};

TEST_F(FashionRenewal, ATimedFashionLastsAMonthMoreForItsDiamonds) {
    const int64_t before = userData().getDiamond();
    ItemDetail& hat = openHat();
    EXPECT_TRUE(showsText("Lasts 3 more days."));
    press(hat, ItemFunction::RenewFashion);
    waitForReplies();
    // The press only asks for the price. The confirm box comes with the answer, and nothing is
    // paid before it is confirmed.
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Renew the Velvet Hat for 30 more days for 50 diamonds?");
    saveScreenshot("fashion-renewal");
    confirm();
    waitForReplies();

    // The 30 days are added to the 3 left, not set in their place: 3 + 30 = 33.
    EXPECT_EQ(daysLeftOnServer(), 33);
    EXPECT_EQ(userData().getDiamond(), before - 50);
    EXPECT_EQ(uint32_t(userData().getDiamond()), diamondsOnServer());
    closeScreens();
    // Opened again so that the days shown are read anew after the renewal.
    openHat();
    EXPECT_TRUE(showsText("Lasts 33 more days."));
}

class FashionRenewalUnpaid : public FashionRenewal {
protected:
    // 20 diamonds fall short of the price of 50, and the rest of the realm stays as it is.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().diamonds = 20; }
};

TEST_F(FashionRenewalUnpaid, WithTooFewDiamondsNothingChanges) {
    ItemDetail& hat = openHat();
    press(hat, ItemFunction::RenewFashion);
    waitForReplies();
    // The price is still offered to a role that cannot pay it; the refusal follows the
    // confirmation.
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have not enough diamonds.");
    // Neither half of the exchange may happen alone: the days stay at 3 and the diamonds at 20.
    EXPECT_EQ(daysLeftOnServer(), 3);
    EXPECT_EQ(userData().getDiamond(), 20);
}

} // namespace
} // namespace test
