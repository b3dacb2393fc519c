#pragma once

// The magic array: the called card's model at its centre, four assist places around it, the magic skills the
// array brings and the lines the server sends about it. The server keeps the array; every change ends in the
// whole array being asked for again and drawn anew from the answer.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/pet/magic/SelectedListener.h"

#include <memory>

namespace quivane {

class PetCardInfo;
class PetMagicArrayInfoResponse;
class SpriteExt1;

class PetMagicArrayUI final : public Screen, public SelectedListener, public OpenInstance<PetMagicArrayUI> {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan10.gui.xml";
    /// The tag of the node that stands for a card: the cell in an assist place, the model at the centre.
    static constexpr int kCardTag = 123;
    static constexpr int kPlaces = 4;

    /// Autoreleased, and asking for the array; null without its layout.
    static PetMagicArrayUI* create();
    /// The open screen, or null.
    static PetMagicArrayUI* getInstance();

    PetMagicArrayUI();
    ~PetMagicArrayUI() override;

    bool init() override;
    void setClosedEvent() override;
    void setPetcardInfo(PetCardInfo* card) override { mainCard_ = card; }

    /// Asks for the whole array under the net wait.
    void reqMagicArrayInfo();
    void showMagicArray();
    void animUpdate(float seconds);

    const Layout& layout() const { return layout_; }
    const PetCardInfo* mainCard() const { return mainCard_; }
    const SpriteExt1* model() const { return model_; }
    const PetMagicArrayInfoResponse* array() const { return array_.get(); }

private:
    void onCalled(NetPackage& package);
    void onArray(NetPackage& package);
    void onAdded(NetPackage& package);
    void showLines();
    void showMain();
    void showNoMain();
    void showAssists();
    void showSkills();
    void touchPlace(Layout::Component& place, int number);
    void touchMain();
    void touchSkill(Layout::Component& icon);

    PetCardInfo* mainCard_ = nullptr;
    SpriteExt1* model_ = nullptr;
    std::unique_ptr<PetMagicArrayInfoResponse> array_;
};

} // namespace quivane
