#pragma once

// The picker of the magic array: the cards that may take a place, one entry each. A touched card is sent to
// the server for that place, as a call for the centre and as an assist for the four places around it, and the
// picker closes at once; the magic array takes the server's answer.

#include "Classes/app/screen/Screen.h"
#include "Classes/pet/PetCardInfo.h"
#include "Classes/pet/magic/SelectedListener.h"
#include "engine/base/WeakListener.h"

#include <cstdint>
#include <vector>

namespace ui {
class UEPFileNode;
}

namespace quivane {

class PetAssistSelect final : public Screen {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan12.gui.xml";

    /// Autoreleased; asks for the cards at once and stays hidden until they come. `place` 0 is the centre.
    static PetAssistSelect* create(int place);
    /// Autoreleased; the layout only: nothing is asked and nothing listed. The ids are not used.
    static PetAssistSelect* create(std::vector<unsigned long long>& cardIds, int place);

    explicit PetAssistSelect(int place = 0);

    bool init() override;
    virtual bool init(std::vector<unsigned long long>& cardIds);
    void setClosedEvent() override;

    void setSelectedListener(SelectedListener* listener) { listener_ = listener; }
    /// Sends the card for this picker's place.
    void reqSelected(unsigned long long cardId);
    void showPetList();
    /// Always false; nothing for a null card.
    bool fillAPetCard(PetCardInfo* card, ui::UEPFileNode* node);

    int place() const { return place_; }
    const std::vector<PetCardInfo>& cards() const { return cardList_; }
    const Layout& layout() const { return layout_; }
    const std::vector<engine::Node*>& entries() const { return entries_; }

private:
    bool openPicker();
    void onList(NetPackage& package);
    void choose(Layout::Component& component, const std::string& name);

    int place_ = 0;
    std::vector<PetCardInfo> cardList_;
    PetCardInfo* chosen_ = nullptr;
    engine::WeakListener<SelectedListener> listener_;
    std::vector<engine::Node*> entries_;
};

} // namespace quivane
