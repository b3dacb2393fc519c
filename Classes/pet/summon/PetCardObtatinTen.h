#pragma once

// The result of ten summons: the cards are dealt face down in two rows of five and turn over one by one. A
// rare card stops the turning and is shown large until the next touch. When all are turned, a card's detail
// can be opened, ten more summoned with diamonds, or the screen closed. There is at most one.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <deque>

namespace engine {
class Sprite;
}

namespace quivane {

class PetCardObtainTenResponse;
class PetCardSimpleInfo;

/// One card of the deal, able to turn itself from its back to its face.
class PetCardObtainOne : public ui::UIContainer {
public:
    /// Autoreleased, showing its back.
    static PetCardObtainOne* create(int width, int height);
    /// Autoreleased, without a back: the large card, whose face shows at once.
    static PetCardObtainOne* createFaceOnly(int width, int height);

    /// Puts the back face on the card.
    bool init() override;

    /// Turns the card over to show `card`, which must outlive it.
    void setData(const PetCardSimpleInfo* card);
    /// Shows the face of `card` at once.
    void setFlip(const PetCardSimpleInfo& card);
    void cardActionDone();

    const PetCardSimpleInfo* data() const { return data_; }
    engine::Sprite* frontCard() const { return frontCard_; }

    /// A card stops the turning when its colour class is 3 or more, but for qualities 15 to 17.
    static bool isRare(const PetCardSimpleInfo& card);
    /// The glow of the top grade: colour class exactly 3, but for qualities 15 to 17.
    static bool hasTopGlow(const PetCardSimpleInfo& card);

private:
    void updateUI();
    void buildFace(const PetCardSimpleInfo& card);

    const PetCardSimpleInfo* data_ = nullptr;
    engine::Sprite* backCard_ = nullptr;
    engine::Sprite* frontCard_ = nullptr;
};

class PetCardObtatinTen final : public Screen,
                                public ui::ActionListener,
                                public OpenInstance<PetCardObtatinTen> {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan9.gui.xml";
    static constexpr float kTurnEvery = 0.5f;
    // Tags on the screen while a large card is shown.
    static constexpr int kLargeCardTag = 100;
    static constexpr int kGlowTag = 101;
    static constexpr int kVeilTag = 102;

    /// Autoreleased; null without a reply or its layout.
    static PetCardObtatinTen* create(PetCardObtainTenResponse* reply, int payKind);
    /// The open screen, or null.
    static PetCardObtatinTen* getIntance();

    PetCardObtatinTen(PetCardObtainTenResponse* reply, int payKind);

    bool init() override;
    void setClosedEvent() override { setClosed(); }

    /// Deals the cards of the next ten summons.
    void setFlipTenAgain(PetCardObtainTenResponse* reply);
    virtual void updateFlip(float seconds);
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    bool flipping() const { return flipping_; }
    int revealed() const { return revealed_; }
    size_t stillFaceDown() const { return flipQueue_.size(); }
    const Layout& layout() const { return layout_; }

private:
    void deal();
    void touch(const std::string& name);
    void createCententCard(const PetCardSimpleInfo& card);
    void removeCententCard();
    bool allTurned() const;
    size_t cardCount() const;
    void askInfo();

    int payKind_;
    bool flipping_ = false;
    std::deque<engine::Ref<PetCardObtainOne>> flipQueue_;
    engine::Ref<PetCardObtainTenResponse> reply_;
    int revealed_ = 0;
    engine::Size cardSize_;
};

} // namespace quivane
