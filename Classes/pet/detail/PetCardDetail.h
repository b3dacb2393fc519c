#pragma once

// One pet card in full: its cell, name, level, figures and texts, its four skills, and what the player may do
// with it. Opened on the player's own card it calls the card out or sends it back, takes it out of the magic
// array, locks and unlocks it, and leads on to its skills, upgrading, evolving and its magic skills; opened
// for a card picked in a picker it confirms the pick; opened from the chat it links the card into the input;
// opened for another player's card it only shows it. The card it shows follows the server's replies.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/core/Lifetime.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class ItemShow;
class PetCardDetailResponse;
class PetCardSkillDesc;

class PetCardDetail final : public Screen, public ui::ActionListener {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan1.gui.xml";

    /// From where the pop-up is opened.
    enum OpenMode : uint8_t {
        kOwnCard = 0,     ///< By the collection, the summons or the evolution: the reply's mode decides.
        kChatLink = 1,    ///< By the chat's pick list, to link the card.
        kOtherPlayer = 2, ///< Another player's card, only shown.
    };
    /// What opens when the pop-up goes.
    enum AfterClose : uint8_t { kNothing = 0, kUpgrade = 1, kEvolution = 2, kPicked = 3, kSkills = 4 };

    /// Keeps the reply, whose card is the one shown. Null when the layout is missing.
    static PetCardDetail* create(PetCardDetailResponse* reply, uint8_t openMode);

    PetCardDetail(PetCardDetailResponse* reply, uint8_t openMode);
    ~PetCardDetail() override;
    bool init() override;
    void onEnter() override { Screen::onEnter(); }
    void onExit() override;
    void setClosedEvent() override { setClosed(); }
    /// Given the reply, whenever the pop-up leaves the screen.
    void setCloseCB(engine::Object* target, Callback<engine::Object*> callback);
    /// The action "delete" discards the card.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// The markup of a skill's title line.
    static std::string getSkillTilteStr(const PetCardSkillDesc& skill);
    /// Adds a skill's rows to the view at (x, y); gives the y below them.
    float addSkillShow(engine::Node& view, const PetCardSkillDesc& skill, float width, float x, float y);

    const PetCardDetailResponse& reply() const { return *detailReply_; }
    uint8_t afterClose() const { return afterClose_; }
    /// For a screen that hid the pop-up and shows it again, if it is still there.
    std::weak_ptr<PetCardDetail> watch() const { return lifetime_.watch(); }

private:
    bool CreateUI();
    void showButtons();

    void close();
    void closeFor(AfterClose next);
    void openMagicSkills();
    void toggleLock();
    void toggleCalling();
    void linkIntoChat();
    void discard();

    void onDiscarded(NetPackage& package);
    void onCalled(NetPackage& package);
    void onLocked(NetPackage& package);
    void onTakenOut(NetPackage& package);
    void openNext();

    bool ownCardView_ = false;
    bool pickMode_ = false;
    uint8_t openMode_ = kOwnCard;
    engine::Ref<PetCardDetailResponse> detailReply_;
    engine::Ref<engine::Object> closeTarget_;
    Callback<engine::Object*> closeCallback_;
    uint8_t afterClose_ = kNothing;
    ItemShow* cell_ = nullptr; ///< In "jineng".
    qv::Lifetime<PetCardDetail> lifetime_{this};
};

} // namespace quivane
