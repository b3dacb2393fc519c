#pragma once

// The forge's gem tab: the item's sockets with their gems beside a bag panel of the player's gems. A gem
// dragged from the panel onto the item is set, a touch on an unpunched socket punches up to it, and a touch
// on a set gem opens its socket's detail, where the gem is taken out or replaced. The detail pop-up reads
// what it needs of the touched socket from the open tab.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/forge/ItemFactory.h"
#include "Classes/item/forge/socket/SocketMessages.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

#include <memory>

namespace quivane {

class ItemSet final : public ItemMenu, public ui::UECompTouchListener, public OpenInstance<ItemSet> {
public:
    static constexpr char kLayout[] = "qianghua/ui_xiangqian1.gui.xml";
    /// The bag panel's record has this many slots.
    static constexpr int16_t kBagSlots = 80;

    /// Autoreleased.
    static ItemSet* node();
    /// `sm_pInstance`: null while none is open.
    static ItemSet* getInstance() { return openInstance(); }

    /// A bag record of a gem, in that slot.
    static engine::Ref<PropItemDisplay> copyPackDisplay(const ContainerItemData& gem, int index);

    ItemSet();

    bool init() override;
    /// Once, a moment after a punching: takes the result pictures away.
    void update(float seconds) override;
    /// The gem tab asks for nothing more than its setting block.
    void getMaterials() {}

    /// The socket of the set gem last touched, from 1; 0 before any.
    uint32_t getHoleIndex() const { return holeIndex_; }
    /// The record of that gem.
    PropItemDisplay* GetItemSetPropItemDisplay() const { return gemDisplay_.get(); }
    const MountMaterialResponse* setReply() const { return setReply_.get(); }
    /// Null before the first setting block.
    Packsack* getPacksack() const { return bag_.get(); }

    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    void onStartDragDropFromUEComp(qv::UICompoment* dragged) override;
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;
    using ui::UECompTouchListener::onTouchFromUEComp;

private:
    bool openSocketDetail(const std::string& name);
    void punchUpTo(const std::string& name);
    void askForSetting();

    void onSetting(NetPackage& package);
    void onGemSet(NetPackage& package);
    void onPunched(NetPackage& package);

    void newPack(const MountMaterialResponse& reply);
    void showSetUI();
    /// The forge item's slot and title.
    void showIntensifiedItem();
    void showMountGem();
    /// The bag panel draws the gems itself, from the record that `newPack` fills.
    void showPackageGem() {}
    void showResult();

    UnitId itemId_; ///< The bag panel keeps a pointer to it.
    uint8_t packOrEqu_ = 0;
    uint32_t holeIndex_ = 0;
    uint32_t punchCount_ = 0;
    /// The count of each punching that waits for its answer: an answer names none, and one that comes once
    /// its wait has run out answers an older punching than the last.
    AskedInTurn<uint32_t> punchesAsked_;
    std::unique_ptr<MountMaterialResponse> setReply_;
    std::unique_ptr<Packsack> bag_;
    engine::Ref<PacksackResponse> bagRecord_;
    engine::Ref<PropItemDisplay> gemDisplay_;
};

} // namespace quivane
