#pragma once

// Passing growth from the chosen mount to another: the source's attributes, a list of the player's other
// mounts, and for the one touched the server's quote of what each attribute would gain or lose, in the
// normal mode for money or the perfect one for money and diamonds, which asks for VIP level 5.

#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/mount/MountsInfo.h"
#include "Classes/avatar/mount/MountsList.h"

#include <array>
#include <vector>

namespace quivane {

class TextShow;

class MountsInherit final : public Screen {
public:
    static constexpr char kLayout[] = "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml";
    static constexpr int kPerfectVipLevel = 5;
    /// The layout's tag among the screen's children.
    static constexpr int kLayoutTag = 65280;
    enum Mode : uint8_t { kNormal = 0, kPerfect = 1 };

    /// Autoreleased; null without its layout.
    static MountsInherit* node(const MountsInfo& source);

    explicit MountsInherit(const MountsInfo& source);
    bool init() override;
    void setClosedEvent() override { setClosed(); }

    /// The mount screen's mounts but the source, in its order; with `refreshSource` the source is taken
    /// anew from there.
    void getMountsListWithoutSelf(MountsInfo source, bool refreshSource);
    void resetSRCInheritInfo();
    void resetDSTInheritInfo();

    const Layout& layout() const { return layout_; }
    const MountsList& list() const { return *list_; }
    const MountsInfo& source() const { return source_; }
    const std::vector<MountsInfo>& candidates() const { return candidates_; }
    Mode mode() const { return mode_; }

private:
    /// The quote for the target of that id.
    void onQuote(NetPackage& package, uint64_t askedId);
    void onInherited(NetPackage& package);
    void onChanged(NetPackage& package);

    /// `row` is the component that was tapped.
    void chooseTarget(size_t index, Layout::Component& row);
    void choosePerfect();
    void chooseNormal();
    void setMode(Mode mode);
    /// The quote of the chosen mode, if one came with it.
    const INHERIT_INFO* entry() const;
    const MountsInfo* target() const;
    void checkInherit();
    bool checkProperty() const;
    void confirmNormal();
    void confirmPerfect();
    void doInherit();
    void offerRecharge();
    /// A box of one button that only closes, reporting `command`.
    void tell(TextId words, const char* command);
    /// The answer of a box about the quote and the target as they stand: it takes that step only while they
    /// do, and not once a later quote has replaced or cleared the quote.
    Callback<> whileQuoted(void (MountsInherit::*step)());

    MountsInfo source_;
    std::vector<MountsInfo> candidates_;
    std::vector<INHERIT_INFO> quote_;
    /// The mount that `quote_` is for.
    uint64_t quotedId_ = 0;
    /// Counts the quotes that have come or gone.
    uint32_t quoteNumber_ = 0;
    Mode mode_ = kNormal;
    /// The rich texts of the target's attributes, one in each of its labels.
    std::array<engine::Ref<TextShow>, 4> targetTexts_;
    engine::Ref<MountsList> list_;
};

} // namespace quivane
