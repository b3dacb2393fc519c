#pragma once

// The HUD's frame for what the local player aims at: name, level, portrait, bars and buffs. A panel keeps its
// target for life, and is made for a space whose y grows downward. TargetPanels.h has the four kinds.

#include "Classes/app/screen/Layout.h"
#include "Classes/unit/UnitListeners.h"
#include "Classes/unit/UnitRef.h"
#include "engine/scene/Node.h"

namespace quivane {

class UnitSprite;

class TargetUI : public engine::Node, public BufferListner {
public:
    /// The panel for that unit, autoreleased. Null for a kind that has none, and when the layout is missing.
    static TargetUI* setTarget(Unit* unit);

    ~TargetUI() override;
    void onExit() override;

    /// The middle of the frame's lower edge, where the player menu opens.
    engine::Point getTargetUIPosition() const;

    void initBuffer(const std::vector<State*>& buffs) override;
    void addBuffer(State* buff) override;
    void removeBuffer(const UnitId& id) override;

protected:
    enum class Frame { Player, Other };

    /// Opens the layout with that frame showing.
    bool loadXMLFile(Frame frame);
    /// Name, level and portrait of what does not fight.
    bool showBystander(const std::string& name, const std::string& portrait);
    /// In the frame that is not the players'. It is mirrored, to look towards the player's own.
    void setPortrait(const std::string& path, float scale = 1);

    Layout layout_;

private:
    void addBuffStrip();
    void stopListening();

    UnitRef<UnitSprite> buffOwner_;
    engine::Ref<engine::Node> buffStrip_;
};

} // namespace quivane
