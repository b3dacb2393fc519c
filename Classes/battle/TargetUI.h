#pragma once

// The HUD's frame for what the local player aims at: name, level, portrait, bars and buffs. A panel keeps its
// target for life, and is made for a space whose y grows downward. TargetPanels.h has the four kinds.

#include "Classes/app/screen/Layout.h"
#include "Classes/unit/UnitListeners.h"
#include "Classes/unit/UnitRef.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace quivane {

class TargetUI : public engine::Node, public BufferListner {
public:
    /// The panel for that unit, autoreleased. Null for a kind that has none, and when the layout is missing.
    static TargetUI* setTarget(Unit* unit);

    ~TargetUI() override;
    /// Each kind fills its frame; a panel of no kind has nothing to show.
    bool init() override { return true; }
    /// Only the panels of those who fight follow their figures.
    void update(float) override {}
    void onExit() override;

    /// The middle of the frame's lower edge, where the player menu opens.
    engine::Point getTargetUIPosition() const;

    void initBuffer(const std::vector<State*>& buffs) override;
    void addBuffer(State* buff) override;
    void removeBuffer(UnitId* id) override;

protected:
    /// Opens the layout with the frame of the target's kind showing.
    bool loadXMLFile();
    /// Name, level and portrait of what does not fight.
    void showBystander(const std::string& name, const std::string& portrait);
    /// In the frame that is not the players'. It is mirrored, to look towards the player's own.
    void setPortrait(engine::Sprite* portrait, float scale = 1);

    /// Not owned: the HUD makes a new panel for each aim.
    UnitRef<Unit> target_;
    Layout layout_;

private:
    void addBuffStrip();
    void stopListening();

    engine::Ref<engine::Node> buffStrip_;
};

} // namespace quivane
