#pragma once

// A badge: the small disc on a button that says how many things wait behind it, as a number, or as an
// exclamation mark for things that are not counted. Its kind names the counters of the player's back-log
// record that it shows. It keeps no count of its own: it listens for the replies of its kind and redraws
// from the record, which the world has written before the listeners run.

#include "Classes/net/NetListeners.h"
#include "quivanelab/ui/UICompoment.h"

#include <string>

namespace ui {
class UESurfaceNode;
}

namespace quivane {

/// Named after the counters or marks of `BackLogData` that a badge of the kind shows.
enum tEBackLogType : int32_t {
    kBackLogA = 0, ///< Mark A as a mark, else counter A.
    kBackLogB = 1,
    kBackLogC = 2,
    kBackLogD = 3,
    kBackLogE = 4,
    kBackLogF = 5,
    kBackLogG = 6,
    kBackLogI = 7,
    kBackLogJ = 8,
    kBackLogK = 9,
    kBackLogL = 10,
    kBackLogM = 11,
    kBackLogN = 12,
    kBackLogO = 13,
    kBackLogP = 14,
    kBackLogQ = 15,
    kBackLogR = 16,
    kBackLogS = 17,
    kBackLogT = 18,
    kBackLogU = 19,
    kBackLogMarkB = 20,
    kBackLogMarkC = 21,
    kBackLogV = 22,
    kBackLogCaravan = 23,
    kBackLogMysteryShop = 24,
    kBackLogMarkD = 25,
    kBackLogAB = 26,    ///< Mark A, else mark B, else counter A + counter B.
    kBackLogGuild = 27, ///< Counters L, M, K and J together.
    kBackLogHome = 28,  ///< Counters N, D, E, P and V together.
    kBackLogW = 29,
    kBackLogH = 30,
    kBackLogNone = 31, ///< Shows nothing.
    kBackLogKinds = 32,
};

class BackLog : public qv::UICompoment, private NetPackageListener {
public:
    static constexpr int kDiscTag = 10;
    static constexpr int kNumberTag = 1;

    /// Autoreleased; null for a kind out of range, or when a picture is missing.
    static BackLog* create(tEBackLogType kind);
    /// Hangs the guild badges on the toggle buttons of the guild's info frame.
    static void legionAdd(ui::UESurfaceNode* surface);

    BackLog() : qv::UICompoment(0, 0) {}
    ~BackLog() override;

    bool init(tEBackLogType kind);
    tEBackLogType getKind() const { return kind_; }
    /// What the number shows: empty when it shows none.
    std::string getMyNumString();

private:
    void onReceived(NetPackage& package) override;
    /// 0 registers for the replies of the kind, anything else stops.
    void protocolListenerControl(int remove);
    /// Shows the mark under `tag`, or takes it away.
    void showMark(int tag, bool shown);

    tEBackLogType kind_ = kBackLogNone;
};

} // namespace quivane
