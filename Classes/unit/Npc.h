#pragma once

// A figure that does not fight. It idles with a gesture now and then, carries the icons of its services
// over its head, and shows its name while selected; a special NPC always shows name, title and VIP badge.

#include "Classes/unit/Unit.h"

#include <string>

namespace quivane {

class Npc : public Unit {
public:
    /// Among the icon codes, the animated teleport sign.
    static constexpr uint8_t kTeleportIcon = 100;
    /// How far above its feet every NPC takes touches, in pixels; a name shown reaches further.
    static constexpr int touchHeight = 140;

    /// Autoreleased.
    static Npc* initNpc();
    /// Adds the teleport sign to `node`, with its corner at `point`, and gives its width.
    static float showTran(engine::Node* node, engine::Point point);

    bool init() override;
    void onEnter() override;
    /// Its timers stop with the unit's.
    void onExit() override;
    void update(float seconds) override;

    uint32_t templateId = 0;
    uint16_t scale = 10; ///< In tenths.

    void setNpcName(std::string name) { name_ = std::move(name); }
    const std::string& getNpcName() const { return name_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& getTitle() const { return title_; }
    virtual void setVipLevel(int level) { vipLevel_ = level; }
    virtual int getVipLevel() const { return vipLevel_; }
    /// Any but 0 makes the NPC special and builds its plate, so name, title and VIP level come first.
    void setType(uint8_t type);
    uint8_t getType() const { return type_; }

    /// The kind is the server's and changes nothing here; figures load at once, even if `async`.
    void setShow(uint16_t showKind, uint16_t actorId, bool async);
    uint32_t getActorId() const { return actorId_; }
    virtual void setAction(int action);
    void setShowName(bool show) override;
    void setShowSpecialName(bool show);
    void setSelectedEffect(bool on) override;
    void doInGameAnimation() override;

    /// One bit for each service; the top four are a quest state.
    virtual void setUse(uint32_t use) { use_ = use; }
    virtual uint32_t getUse() const { return use_; }
    /// Brings the icon row up to date with the services. False does nothing.
    void showIcon(bool show);
    /// Derives the icon codes from the services.
    void addIconArr();
    const std::vector<uint8_t>& getIconCodes() const { return iconCodes_; }

private:
    static float getNextTime();
    void changeAct();
    void stepAnimation();
    void buildIconRow();
    void placeIconRow();
    void addVipBadge(engine::Node& nameLabel);

    std::string name_;
    std::string title_;
    std::vector<uint8_t> iconCodes_;
    uint32_t use_ = 0;
    uint32_t actorId_ = 0;
    int vipLevel_ = 0;
    int16_t action_ = 0;
    uint8_t type_ = 0;
};

} // namespace quivane
