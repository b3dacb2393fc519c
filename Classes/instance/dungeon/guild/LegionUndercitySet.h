#pragma once

// The guild dungeon's settings: which of up to three difficulties the guild runs, and its daily opening hour
// and minute. Saving sends them and closes the screen; the dungeon screen shows the server's answer.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace quivane {

class LegionUndercitySetInfoRespose;

class LegionUndercitySet : public Screen, public qv::IMEListener {
public:
    static constexpr const char* kLayout = "fuben/ui_juntuanfubensheding.gui.xml";
    static constexpr int kChoices = 3;

    /// Null when the layout is missing. Without a reply the layout shows unfilled.
    static LegionUndercitySet* node(engine::Ref<LegionUndercitySetInfoRespose> reply, int mode);
    bool init(engine::Ref<LegionUndercitySetInfoRespose> reply, int mode);

    /// -1 for none.
    int selected() const { return selected_; }

    /// The inputs may always take the keyboard and give it back.
    bool attachWithIME(qv::UICompoment* input) override;
    bool detachWithIME(qv::UICompoment* input) override;

private:
    void choose(int index);
    void save();

    engine::Ref<LegionUndercitySetInfoRespose> reply_;
    int selected_ = -1;
    /// What the opener passed; nothing here depends on it.
    int mode_ = 0;
};

} // namespace quivane
