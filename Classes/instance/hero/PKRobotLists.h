#pragma once

// The hall of heroes' ranking and defence record tabs. Both list robots under the player's own standing and
// open a robot's info: the ranking from a row's "qd", the defence record from a touch anywhere on a row, so
// that the player can answer a lost defence.

#include "Classes/app/screen/RowList.h"
#include "Classes/instance/board/RankingRows.h"
#include "Classes/instance/hero/PKRobotRecords.h"
#include "Classes/instance/hero/PKRobotTab.h"

#include <memory>

namespace quivane {

/// What the two tabs share; each says how its reply is read and its rows drawn.
class PKRobotListTab : public PKRobotTab {
public:
    bool init() override;

    /// Null until the first reply has come.
    const PKRobotListResponse* reply() const { return reply_.get(); }
    virtual size_t rowCount() const = 0;
    virtual LayoutView row(size_t index) const = 0;

protected:
    struct Kind {
        const char* layoutFile;
        MessageType reply;
        uint8_t source;
    };

    explicit PKRobotListTab(const Kind& kind) : kind_(kind) {}

    virtual std::unique_ptr<PKRobotListResponse> read(NetPackage& package) const = 0;
    /// Once, after the layout has loaded.
    virtual void attachRows() = 0;
    virtual void showRows(const PKRobotListResponse& reply) = 0;
    void openInfo(size_t index);
    /// Opens the robot of the row that holds the touched component; nothing outside the rows.
    void openInfoFrom(LayoutView::Component& touched);

private:
    void onList(NetPackage& package);
    /// Loads the layout the first time, then draws the held reply.
    void createUI();
    /// The rows, from the template.
    void setRobotData();
    /// The player's own standing.
    void setOtherData();

    const Kind kind_;
    std::unique_ptr<PKRobotListResponse> reply_;
};

class PKRobotRankingList : public PKRobotListTab {
public:
    static PKRobotRankingList* node();
    PKRobotRankingList();
    void initUI() override;
    size_t rowCount() const override { return rows_.size(); }
    LayoutView row(size_t index) const override { return rows_.row(index); }

private:
    std::unique_ptr<PKRobotListResponse> read(NetPackage& package) const override;
    void attachRows() override;
    void showRows(const PKRobotListResponse& reply) override;

    RankingRows rows_;
};

class PKRobotDefend : public PKRobotListTab {
public:
    static PKRobotDefend* node();
    PKRobotDefend();
    void initUI() override;
    size_t rowCount() const override { return rows_.size(); }
    LayoutView row(size_t index) const override { return rows_.row(index); }

    /// The markup of a record's outcome and its value.
    static std::string outcomeMarkup(int8_t defenceResult);

private:
    std::unique_ptr<PKRobotListResponse> read(NetPackage& package) const override;
    void attachRows() override;
    void showRows(const PKRobotListResponse& reply) override;
    static void fillRow(LayoutView row, const PKRbotData& robot);

    RowList rows_;
};

} // namespace quivane
