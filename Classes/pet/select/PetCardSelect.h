#pragma once

// The card picker: the player's cards fetched for one purpose, one card or several to pick, and the choice
// handed back to the screen that opened it. In its sale mode it sells the picked cards itself.
//
// The layout and its rows outlive every picker: a full list has as many rows as the player may hold cards,
// so they are built once, a few a frame, and each later picker only fills them again. The collection screen
// lets them go with `releaseStore` when it goes.

#include "Classes/app/screen/Screen.h"
#include "Classes/net/AbstractMessage.h"
#include "engine/base/WeakListener.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <memory>
#include <vector>

namespace quivane {

class PetCardInfoBase;
class PetCardSelectListener;
class PetCardUI;

class PetCardSelect final : public Screen {
public:
    enum Mode : uint8_t {
        kUpgradeMain = 0,
        kUpgradeFeed = 1,
        kSkillMain = 2,
        kNone = 3,
        kEvolveMain = 4,
        kEvolveMaterial = 5,
        kSale = 6,
    };
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan3.gui.xml";
    /// The rows' components carry this plus the row's index.
    static constexpr int kRowTag = 200;

    /// Autoreleased; null without its layout. It records itself as the collection screen's open picker, which
    /// is made when there is none. `listener` must outlive it; mode 6 has none.
    static PetCardSelect* create(PetCardSelectListener* listener, uint8_t mode, int selectLimit);

    PetCardSelect(PetCardSelectListener* listener, uint8_t mode, int selectLimit);
    ~PetCardSelect() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    /// Closes the opener too when it says so.
    void setClosedEvent() override;

    /// The pick toggle of row `index`, for the tutorial guide; null without such a row in the list.
    engine::Node* getPetCardWithIndex(int index) const;
    void setCanSelect(bool canSelect);
    /// Whether `list` holds a card of `card`'s id; with `erase` the first such is taken out.
    static bool findAndDeletList(std::vector<PetCardInfoBase*>& list, const PetCardInfoBase* card,
                                 bool erase);
    /// Drops the kept layout and rows.
    static void releaseStore();

    uint8_t mode() const { return mode_; }
    const std::vector<PetCardInfoBase*>& cards() const { return cardList_; }
    const std::vector<PetCardInfoBase*>& selected() const { return selected_; }
    const Layout& layout() const { return layout_; }
    /// The rows built so far, for this picker and the next.
    static size_t builtRows();
    static LayoutView row(size_t index);

private:
    struct Totals {
        uint32_t cost = 0;
        uint32_t exp = 0;
        uint32_t bonus = 0;
    };

    bool attachSurface();
    void sendListRequest();
    bool buildNextRow();
    void finishRows();
    size_t capacity() const;
    bool picksOne() const;

    void onReply(NetPackage& package);
    void onRefused(NetPackage& package);
    void closeOnceBuilt();
    void onUnreadableList();
    void onMainCards(NetPackage& package);
    void onFeedCards(NetPackage& package);
    void onEvolveMaterials(NetPackage& package);
    void onSaleList(NetPackage& package);
    void onSold(NetPackage& package);
    void takeCards(std::unique_ptr<Response> reply, std::vector<PetCardInfoBase*> cards);
    void dropMasterAndMaterials();
    void listReady();

    void updatePetCardUI();
    void fillRow(size_t index, PetCardInfoBase& card);
    void clearRows();
    void showUpgradeTotals();
    Totals upgradeTotals() const;
    void showMaterialCount();
    void showSaleTotal();

    PetCardInfoBase* cardOfRow(const Layout::Component& component) const;
    void touchIcon(Layout::Component& component);
    void touchPick(Layout::Component& component);
    void touchLimitArea();
    void sellPicked();
    void sell();

    // Kept for the process, so that the next picker only refills them.
    static inline engine::Ref<ui::UESurfaceNode> p_editDecode;
    static inline std::vector<engine::Ref<Layout::Component>> storeListUI;

    /// The screen beneath, which may go first.
    engine::WeakListener<PetCardSelectListener> listener_;
    /// Kept while the picker is in the scene.
    engine::Ref<PetCardUI> collection_;
    uint8_t mode_;
    int selectLimit_;
    std::unique_ptr<Response> currentReply_;
    std::vector<PetCardInfoBase*> cardList_;
    std::vector<PetCardInfoBase*> selected_;
    /// The card of each built row, null past the list.
    std::vector<PetCardInfoBase*> rowCards_;
    bool soldAll_ = false;
    bool dataReady_ = false;
    bool closePending_ = false;
    bool building_ = false;
};

} // namespace quivane
