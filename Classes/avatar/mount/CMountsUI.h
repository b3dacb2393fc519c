#pragma once

// The mount screen: the player's mounts in a list, the chosen one's model, level, experience, name and
// attributes beside it, and the buttons that ride or dismount it, train and super-train it, foster it,
// pass its growth to another mount, and evolve it. It alone hears the replies of the mount family, and
// drives the foster screen and the evolve dialog with them while they are open. There is one at a time.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/mount/CMounts.h"
#include "Classes/avatar/mount/MountsInfo.h"
#include "Classes/avatar/mount/MountsList.h"

#include <span>
#include <vector>

namespace quivane {

class CMountsEvolveUI;
class CMountsMore;

class CMountsUI final : public Screen, public OpenInstance<CMountsUI> {
public:
    static constexpr char kLayout[] = "zuoqi_ui/ui_zuoqi1.gui.xml";
    /// How often the turning arrows sway, and how far.
    static constexpr float kPulseSeconds = 0.4f;
    static constexpr float kPulseStep = 2;

    /// The open screen. With `onlyExisting` false one is made when there is none; it asks for the mounts.
    static CMountsUI* getInstance(bool onlyExisting);
    /// Autoreleased; it becomes the one screen.
    static CMountsUI* node();

    ~CMountsUI() override;
    bool init() override;

    /// -1 until the list has come.
    int getMountsNum() const { return mountCount_; }
    /// In the order of the list.
    std::vector<MountsInfo> getMountsInfo() const { return mounts_; }
    /// The mount of the chosen row, or a record of no mount.
    MountsInfo getChooseMounts() const;
    /// The ridden mount, whose row then counts as chosen; else the first; else no mount.
    MountsInfo getUpMounts();
    ui::UESurfaceNode* GeteditDecode() const { return layout_.surface(); }

    /// Toggles the riding of the mount of that row, and moves the riding mark. Nothing for a row that is not.
    void setMounstState(int index);
    /// Offers to ride the chosen mount, or to dismount it.
    void setButtonState();
    /// Takes the values of a changed mount into its record, its row and the panel.
    void setMountsNewAtt(const MountsInfo& change);
    /// Orders `mounts` as the list shows them, and takes them as the screen's: the ridden mount first, then
    /// by quality, level and experience, each falling; ties keep their order. A single mount stays as it is.
    void setMountsSort(std::span<MountsInfo> mounts);
    /// Loads the layout and makes the list and the panel on it. False without its layout.
    bool createMountsUI();

    void update(float seconds) override;

    const Layout& layout() const { return layout_; }
    const MountsList& list() const { return *list_; }
    /// Once the layout has loaded.
    const CMounts& panel() const { return *panel_; }
    /// While open.
    CMountsMore* fosterScreen() const;
    CMountsEvolveUI* evolveDialog() const;

private:
    void onList(NetPackage& package);
    /// The answer to riding or dismounting the mount of that id, whichever row is chosen by then.
    void onRide(NetPackage& package, uint64_t id);
    /// The price question of training the mount of that id.
    void onTrainPrice(NetPackage& package, uint64_t id, bool super);
    /// The result of training the mount of that id.
    void onTrainResult(NetPackage& package, uint64_t id);
    void onChanged(NetPackage& package);
    /// The answers to these say nothing of the mount: each is of the mount of that id.
    void onNewMarkCleared(NetPackage& package, uint64_t id);
    void onFosterInfo(NetPackage& package, uint64_t id);
    void onFosterResult(NetPackage& package);
    void onFosterSaved(NetPackage& package);
    void onRecharged(NetPackage& package);
    void onEvolveInfo(NetPackage& package, uint64_t id);
    void onEvolveResult(NetPackage& package);

    /// `row` is the component that was tapped.
    void chooseRow(size_t index, Layout::Component& row);
    /// The chosen mount's id, or 0.
    uint64_t chosenId() const { return getChooseMounts().id; }
    void ride();
    void train(bool super);
    void askFoster();
    void inherit();
    void askEvolve();
    void showPetCards();
    /// In this screen's chain.
    void offerRecharge();

    std::vector<MountsInfo> mounts_;
    int mountCount_ = -1;
    uint8_t inheritByte_ = 0;
    bool pulseOut_ = true;
    engine::Ref<MountsList> list_;
    engine::Ref<CMounts> panel_;
    engine::Ref<CMountsMore> foster_;
    engine::Ref<CMountsEvolveUI> evolve_;
};

} // namespace quivane
