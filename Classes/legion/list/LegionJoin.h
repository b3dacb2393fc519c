#pragma once

// One guild of the list as a player who may join it sees it: its names, level, members and public text, and
// the button that asks to join. It is a child of the list, which it tells of a successful join.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/legion/LegionRecords.h"
#include "Classes/unit/UnitId.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <optional>

namespace quivane {

class ComboxTextInputArea;
class LegionTable;

class LegionJoin : public ui::UIComponent, public qv::IMEListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan3.gui.xml";

    static LegionJoin* node(const UnitId* npc, const UnitId& guild);

    LegionJoin(const UnitId* npc, const UnitId& guild);

    bool init() override;
    void setChangStateListener(LegionTable* list);
    /// The public text is only read, so the keyboard changes nothing here.
    bool attachWithIME(qv::UICompoment*) override { return true; }
    bool detachWithIME(qv::UICompoment*) override { return true; }

    const UnitId& guildId() const { return guildId_; }

private:
    void Details();
    void HandleDetails(NetPackage& package);
    void ShowInfo(const TE& record);
    void Join();
    void HandleJoin(NetPackage& package);
    void close();

    Layout layout_;
    Replies replies_;
    ComboxTextInputArea* textArea_ = nullptr;
    std::optional<UnitId> npc_;
    UnitId guildId_;
    engine::WeakRef<LegionTable> list_; ///< The list beneath, which may go first.
    /// From this dialog's request to join until its answer, or until the time a reply takes has run out: a
    /// join reply that it did not ask for answers the dialog of another guild, closed since.
    PendingRequest joinAsked_;
};

} // namespace quivane
