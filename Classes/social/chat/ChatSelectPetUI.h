#pragma once

// The pet tab of the chat's pick list: the player's pet cards, and the one called out beside them. A tap on a
// card asks for its detail, whose pop-up links the pet into the chat.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"

#include <optional>

namespace quivane {

class PetCardInfo;

class ChatSelectPetUI : public Screen {
public:
    /// Autoreleased; null without its layout, or while the chat window holds no cards.
    static ChatSelectPetUI* node();

    bool init() override;
    /// It lives and dies with its pick list.
    void setClosedEvent() override {}

    void createUI();
    void initList();
    void createPetItem(const PetCardInfo& card, LayoutView row);
    void createCurrentPetInfo(const PetCardInfo& card);

    size_t rowCount() const { return rows_.size(); }

private:
    const std::vector<std::unique_ptr<PetCardInfo>>& cards() const;
    void askDetail(size_t index);
    void onDetail(NetPackage& package);

    bool built_ = false;
    RowList rows_;
    std::optional<size_t> current_; ///< The card called out.
};

} // namespace quivane
