#pragma once

// The soul skill slots, a page of the soul menu: a row of slots, each holding a soul skill, open and empty,
// or locked, and beside them the current soul skill, the one on the soul button, in full. A filled slot opens
// its skill's detail, from which the player sets or removes the current soul skill; a locked slot asks the
// server for the price of opening one and, once the player agrees, opens it.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/skill/SkillInfoReponse.h"
#include "Classes/soul/skill/SoulSkillRecords.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class UEPFileNode;
}

namespace quivane {

class Fast;

/// One slot's content, inside the slot's nested layout.
class SoulSkillItem final : public ui::UIComponent {
public:
    /// With a copy of the record, or none for an empty slot.
    static SoulSkillItem* node(const SoulSkillData* data, ui::UEPFileNode* fileNode);

    /// Hides the selection and the lock.
    bool init() override;

    void setItem(const SoulSkillData* data);
    /// Open and empty.
    void setItemEmpty();
    void setLock();
    bool getIsLock() const { return locked_; }
    void updateSelectEffect(bool selected);
    bool isSelect() const;
    const std::optional<SoulSkillData>& getData() const { return data_; }

private:
    ui::UEPFileNode* fileNode_ = nullptr;
    std::optional<SoulSkillData> data_;
    bool locked_ = false;
};

class SoulPack final : public ui::UIComponent {
public:
    /// The ui type and flag with which the skill detail closes after it set the current soul skill.
    static constexpr int kSoulSkillSetType = 5;
    static constexpr int kSoulSkillSetFlag = 1;

    /// Loads the page; asks nothing yet. Null when its layout is missing.
    static SoulPack* node();

    /// Asks for the slots.
    bool init() override;
    /// A pop-up over the frame has closed: after the current soul skill was set, the mark follows it.
    virtual void goBack(int uiType, int flag);

    /// Asks for the price of opening a slot.
    void unlock();
    /// Opens the skill's detail over the frame.
    void detail(int32_t skillId);
    /// Opens that many locked slots here, the lowest first.
    void unlockPack(int8_t count);

    /// The last slots, or null.
    const SoulSkillListResponse* slots() const { return reply_.get(); }
    /// The item of a slot number, or null when the layout has no such slot.
    SoulSkillItem* itemAt(int slot) const;
    /// The detail of the current soul skill, or null.
    const SkillInfoReponse* currentSkill() const { return current_.get(); }

private:
    bool load();
    void onSlots(NetPackage& package);
    void onPrice(NetPackage& package);
    void onOpened(NetPackage& package);
    void onCurrentSkill(NetPackage& package);
    void onSlotTapped(Layout::Component& touched);
    void addSlot();

    /// The slot numbers that the layout has a nested layout for, in order.
    std::vector<int> layoutSlots() const;
    void initUI();
    void updateSelectEffect();
    void updateCurrentSkill();
    void showInfo();
    void showLevel(int level);

    Layout layout_;
    Replies replies_;
    ConfirmBoxes boxes_;
    std::unique_ptr<SoulSkillListResponse> reply_;
    /// By slot number; each is a child of its slot's nested layout.
    std::map<int, SoulSkillItem*> items_;
    std::unique_ptr<SkillInfoReponse> current_;
    /// The copy of `current_` that the last detail pop-up shows.
    std::unique_ptr<SkillInfoReponse> handed_;
};

} // namespace quivane
