#pragma once

// The page of the player's ten soul stone places. An openable stone opens its detail, a locked one tells
// why it is locked; "b1" lists the effects that a stone can roll. It is a page of the soul menu's frame, and
// of the tower-of-fate box. The stone touched last is what the detail screens send with their requests.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quivane {

class SoulStoneListResponse;

class SoulStoneMenu final : public Screen, public ui::ActionListener {
public:
    static constexpr char kLayout[] = "hunji/ui_fenghun2.gui.xml";
    static constexpr int kPlaces = 10;

    /// Autoreleased; null without its layout. Asks for the list at once and shows nothing until it comes.
    static SoulStoneMenu* create();

    SoulStoneMenu();
    ~SoulStoneMenu() override;

    bool init() override;
    /// The replies are heard while the page is in the scene.
    void onEnter() override { Screen::onEnter(); }
    void onExit() override { Screen::onExit(); }
    /// The page takes no packet from the screen chain.
    bool processMess(NetPackage&) override { return false; }
    void setClosedEvent() override { setClosed(); }

    /// The stone touched last, 0 before any; it outlives the page.
    static uint16_t getCurSelectIndex() { return m_curSelIndex; }
    /// The place 1 to 10 of a stone id; -1 for an id without one.
    static int getSlotIndex(uint16_t stoneId);

    /// For the guide: the stone button in the canvas of that name, or null.
    engine::Node* getSoulStoneButton(const std::string& name) const;

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    const SoulStoneListResponse* list() const { return list_.get(); }

private:
    void onList(NetPackage& package);
    void onListRefused(NetPackage& package);
    void onFigure(NetPackage& package);
    void updateAllStones();
    void popMsgInUnsafeArea();
    void requestStoneDetail(uint16_t id);
    void showAllEffects();

    static uint16_t m_curSelIndex;

    std::unique_ptr<SoulStoneListResponse> list_;
};

} // namespace quivane
