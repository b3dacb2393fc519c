#pragma once

// The battle-score and the arena pages of the leader boards. Each has two boards on one layout: the main
// board, which the frame asks for and hands over, and a second one, which the page asks for itself the
// first time the player switches to it. The own-rank line shows the player's place on the board in view
// and brings the player's row of that board into view; "b1" opens the board's reward rules.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/instance/board/LeaderBoardMessages.h"
#include "Classes/instance/board/RankingRows.h"
#include "quivanelab/ui/UICompoment.h"

#include <array>

namespace quivane {

/// What the two pages share; `Kind` tells them apart. A page is a component of no size that takes no touch
/// itself and offers each to its layout.
class LBScorePage : public qv::UICompoment {
public:
    enum Board { kMain = 0, kSecond = 1 };

    struct Kind {
        MessageType secondRequest;
        MessageType secondReply;
        /// The name of the component over the own-rank line.
        const char* link;
        TextId valueText;
        /// Whether the second board's own figure replaces the main board's in the value line.
        bool secondFigureShown;
        /// Whether a board scrolls only while it has rows; otherwise it scrolls as the layout says.
        bool scrollsOnlyWithRows;
        /// Of the reward rules.
        int rewardKind;
    };

    bool init() override;

    /// Shows the main board again, and its own rank.
    void changeFuRank();

    Board shownBoard() const { return shown_; }
    const RankingRows& board(Board board) const { return boards_[board]; }
    const OwnRankLine& line() const { return line_; }
    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }

    /// The medal of a place's frame (20 to 22), or an empty 32 x 32 component for frame 0. Autoreleased.
    static ui::UIComponent* GetIcon(int frame) { return ranking::medal(frame); }

protected:
    explicit LBScorePage(const Kind& kind) : UICompoment(0, 0), kind_(kind) {}

    /// Builds a board from a reply's rows with the page's row builder, and shows the own-rank line of the
    /// board in view. The rows of a board that comes again replace the earlier ones.
    void buildBoard(Board board, const std::vector<LBB>& rows, int32_t ownFigure, int32_t ownRank);
    /// Appends one row to the board being built, a copy of the main template with tag `index` at (`x`, `y`):
    /// its place or medal, the name with its VIP badge, profession, second figure, country and first figure,
    /// all in the colours of an own row or of another.
    LayoutView addRow(int index, int x, int y, const LBB& entry, bool own, bool signedFigure);
    /// The own-rank line with that figure and rank, scrolling the board in view, but for the page's first
    /// refresh, which draws nothing.
    void refreshOwnRank(int32_t figure, int32_t rank);

private:
    void switchBoards();
    void openRewardRules();
    /// Reads the second board's reply and builds it; a short one changes nothing.
    virtual void readSecondBoard(NetPackage& package) = 0;
    /// The page's row builder.
    virtual LayoutView makeRow(int index, int x, int y, const LBB& entry, bool own) = 0;
    /// Shows the board in view alone, with its title.
    void showBoard(Board board);

    const Kind& kind_;
    Layout layout_;
    Replies replies_;
    std::array<RankingRows, 2> boards_;
    std::array<int32_t, 2> ownRanks_{};
    OwnRankLine line_;
    Board shown_ = kMain;
    Board building_ = kMain;
    int32_t ownFigure_ = 0;
    /// The first refresh, whatever asks for it, is skipped: normally the frame shows the page before its
    /// board comes.
    bool firstRefresh_ = true;
    bool secondPending_ = true;
};

/// The battle-score page.
class LBBattle : public LBScorePage {
public:
    /// Autoreleased; null without its layout.
    static LBBattle* create();
    LBBattle();

    /// The main board, from the frame's reply.
    void GetPageNode(const std::vector<LBB>& rows, int32_t ownFigure, int32_t ownRank);
    void getPageNode2(const LBBattleResponse& reply);
    void showMyRank(int32_t figure, int32_t rank) { refreshOwnRank(figure, rank); }
    /// Appends one row of the board being built; its first figure is signed.
    LayoutView createBattleItem(int index, int x, int y, const LBB& entry, bool own);

private:
    void readSecondBoard(NetPackage& package) override;
    LayoutView makeRow(int index, int x, int y, const LBB& entry, bool own) override {
        return createBattleItem(index, x, y, entry, own);
    }
};

/// The arena page.
class LBPvpMatch : public LBScorePage {
public:
    static LBPvpMatch* create();
    LBPvpMatch();

    /// The main board, from the frame's reply.
    void getPageNode(const PVPResponseToCharts& reply);
    void getPageNode2(const PVPResponseToCharts& reply);
    void ShowRank(int32_t figure, int32_t rank) { refreshOwnRank(figure, rank); }
    /// Appends one row of the board being built; its first figure is unsigned.
    LayoutView createItem(int index, int x, int y, const LBB& entry, bool own);

private:
    void readSecondBoard(NetPackage& package) override;
    LayoutView makeRow(int index, int x, int y, const LBB& entry, bool own) override {
        return createItem(index, x, y, entry, own);
    }
};

} // namespace quivane
