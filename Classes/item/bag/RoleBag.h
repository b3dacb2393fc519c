#pragma once

// The role bag: the character's equipment view beside the bag, with tabs that switch both halves between
// equipment with the bag and fashion with the fashion bag. Items move between them by drag and drop. It opens
// as a tab of the character's frame, or inside the chat's item picker, and there is one at a time.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/look/EquipShow.h"
#include "Classes/item/bag/Packsack.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

#include <memory>

namespace quivane {

class Player;

class RoleBag : public Screen, public ui::UECompTouchListener, public OpenInstance<RoleBag> {
public:
    enum Mode : uint8_t {
        kInFrame = Packsack::kRoleBag,
        kInChatPicker = Packsack::kChatPicker,
    };

    /// The role bag that is open, or a new one. Autoreleased; null without its layout.
    static RoleBag* create(MenuManage* manage, uint8_t mode);
    /// Null while none is open.
    static RoleBag* getInstance() { return openInstance(); }

    RoleBag() = default;
    ~RoleBag() override;

    using Screen::init;
    bool init(MenuManage* manage, uint8_t mode);

    Packsack* getPacksack() const { return bag_.get(); }
    EquipShow* getEquipShow() const { return equipment_.get(); }
    uint8_t getMode() const { return mode_; }
    /// The remote shop has closed.
    void updatePacksack();
    /// The marks of the tabs, lit while their container holds something new.
    void updateEquipNewIcon();
    void updateFashionNewIcon();

    /// It goes with the frame or the picker that holds it.
    void setClosedEvent() override {}
    bool checkController(MenuController* screen) override;
    void update(float seconds) override;

    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    void onStartDragDropFromUEComp(qv::UICompoment* dragged) override;
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;

private:
    void showTab(uint8_t type);
    void buildEquipment(Player& player);
    void onTransformedLook(NetPackage& package);

    std::unique_ptr<EquipShow> equipment_;
    std::unique_ptr<Packsack> bag_;
    engine::Ref<Player> transformedLook_;
    std::weak_ptr<MenuManage> manage_; ///< The chain that the worn items' details open on; it may go first.
    uint8_t mode_ = kInFrame;
};

} // namespace quivane
