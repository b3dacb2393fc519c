#pragma once

// One manor on the manor screen: the own, a friend's, or the insect game's playing field. A view holds the
// manor's field widgets, writes the own manor's figures into the screen's layout, decides which of its
// buttons and panels show, and runs the two countdowns: the next bottle's return and the add-friend
// cool-down.

#include "Classes/app/screen/LayoutView.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace ui {
class UESurfaceNode;
}

namespace quivane {

class ManorBaseData;
class ManorField;

class Manor : public ui::UIComponent {
public:
    using Fields = std::vector<engine::Ref<ManorField>>;

    ~Manor() override;

    virtual const Fields& getFields() const { return fields_; }
    virtual void setFields(Fields fields) { fields_ = std::move(fields); }
    void addField(ManorField* field);

    /// Seconds before the add-friend button may be used again.
    virtual float getAddFriendInterval() const { return addFriendInterval_; }
    virtual void setAddFriendInterval(float seconds) { addFriendInterval_ = seconds; }

    /// Takes the place of the fields' area and shows the figures. Neither is owned.
    virtual void initUiShow(ManorBaseData* baseData, ui::UESurfaceNode* surface);
    /// Writes every figure of the own manor.
    virtual void updateUiBaseData();
    /// Shows the buttons and panels of this kind of manor.
    virtual void resetUiElement() {}
    virtual void updateTime(float seconds);

    void updateManorName(const std::string& name);
    void updateLevel(uint16_t level);
    void updateExp(uint32_t exp, uint32_t expForUpgrade);
    void updateExtraYieldRate(uint16_t percent);
    void updateBottle(uint8_t maximum, uint8_t now);
    void updateRecoverTime(uint32_t seconds);

    /// The width of the exp bar for that much exp, given its full width.
    static uint16_t expBarWidth(float fullWidth, uint32_t exp, uint32_t expForUpgrade);

protected:
    LayoutView view() const;
    ManorBaseData* baseData() const { return baseData_; }
    ui::UESurfaceNode* surface() const { return surface_.get(); }
    /// Components that a layout may leave out.
    void setShown(std::string_view name, bool shown) const;
    void startClock();

private:
    engine::WeakRef<ui::UESurfaceNode> surface_; ///< The manor screen's, which may go first.
    ManorBaseData* baseData_ = nullptr;
    Fields fields_;
    float addFriendInterval_ = 0;
};

/// The player's own manor.
class ManorSelf : public Manor {
public:
    static ManorSelf* create();
    ~ManorSelf() override;

    void initUiShow(ManorBaseData* baseData, ui::UESurfaceNode* surface) override;
    void resetUiElement() override;
};

/// A friend's manor, visited. The own figures stay on screen beside the friend's name and level.
class ManorFriend : public Manor {
public:
    static ManorFriend* create();

    void initUiShow(ManorBaseData* baseData, ui::UESurfaceNode* surface) override;
    void resetUiElement() override;

    virtual const std::string& getName() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }
    virtual uint16_t getLevel() const { return level_; }
    virtual void setLevel(uint16_t level) { level_ = level; }
    virtual uint32_t getExp() const { return exp_; }
    virtual void setExp(uint32_t exp) { exp_ = exp; }
    virtual uint32_t getExpForUpgrade() const { return expForUpgrade_; }
    virtual void setExpForUpgrade(uint32_t exp) { expForUpgrade_ = exp; }
    virtual uint32_t getFriendRoleID() const { return friendRoleId_; }
    virtual void setFriendRoleID(uint32_t roleId) { friendRoleId_ = roleId; }

    /// Into the friend's labels. They hide those of `Manor`, which `updateUiBaseData` still calls with the
    /// own figures.
    void updateManorName(const std::string& name);
    void updateLevel(uint16_t level);

private:
    std::string name_;
    uint16_t level_ = 0;
    uint32_t exp_ = 0;
    uint32_t expForUpgrade_ = 0;
    uint32_t friendRoleId_ = 0;
};

} // namespace quivane
