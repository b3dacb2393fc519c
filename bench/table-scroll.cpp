// A scrolling frame of a table of 10,000 rows, over one of a table of 100 rows.

#include "bench/Bench.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/desktop/DesktopHost.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/ui/UIStage.h"
#include "quivanelab/uiedit/UIEdit.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPTableControl.h"
#include "tests/support/TempFolder.h"

#include <GLES2/gl2.h>

namespace {

constexpr engine::PixelSize kScreen{800, 480};
constexpr engine::Size kCell{400, 40};
constexpr char kPane[] = R"(<pane width="400" height="480" visible="true" EnableScrollV="true"/>)";
constexpr int kFramesPerRound = 100;
constexpr float kScrollPerFrame = 15;
constexpr double kLimit = 1.3;

/// Scrolls a table down from its middle row, reusing its cells.
class ScrollingTable {
public:
    ScrollingTable(engine::Node& stage, uint32_t rows) {
        table_->onRead(reader_, *qv::XMLNode::parseFromText(kPane));
        // Both handlers hold this, so the table must stay where it was built. They are added
        // before the first refresh, so that cells it asks for come from the pool.
        table_->onGetCell.add(unlink_, [this](auto*, int, ui::UEPTableCellPtr* cell) { *cell = takeCell(); });
        table_->onCellRecycled.add(unlink_, [this](auto*, auto* cell) { pool_.emplace_back(cell); });
        table_->initialise();
        table_->setTotalNum(rows);
        table_->setCellSize(kCell);
        table_->refresh(true);
        // Both tables stand on one stage. Each is shown only during its own rounds, so a frame
        // never pays for the other.
        table_->setVisible(false);
        stage.addChild(table_);
    }

    ~ScrollingTable() { table_->removeFromParent(); }

    void operator()() const {
        table_->setVisible(true);
        // The top of row 5,000 in the long table and of row 50 in the short one.
        const float start = table_->getCellRect(table_->getTotalNum() / 2).minY();
        qv::UIScrollView* view = table_->getUIScrollView();
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            // The last frame looks 99 * 15 = 1,485 past the start. With the pane's 480 that
            // reaches 1,965, while the short table has 50 * 40 = 2,000 below its middle. More
            // frames or longer steps would run off its end.
            view->lookAt(0, start + float(frame) * kScrollPerFrame);
            table_->notifyScroll(view);
            engine::Director::instance().runFrame(1.0f / 30);
            glFinish();
        }
        table_->setVisible(false);
    }

private:
    // Builds a cell only when the pool is empty; otherwise it hands out the one that came back
    // last.
    ui::UEPTableCellPtr takeCell() {
        if (pool_.empty()) {
            auto* node = engine::create<ui::UEPFileNode>();
            node->setContentSize(kCell);
            node->setLayerRect(qv::UILayerRect::createWithColor(qv::COLOR_BLUE, qv::COLOR_WHITE));
            pool_.push_back(engine::makeRef<ui::UEPTableCell>(node));
            pool_.back()->setTable(table_);
        }
        // The reference is copied first, because pop_back destroys the one in the pool.
        const ui::UEPTableCellPtr cell = pool_.back();
        pool_.pop_back();
        return cell;
    }

    qv_uiedit::UIEdit reader_;
    engine::Ref<ui::UEPTableControl> table_ = engine::makeRef<ui::UEPTableControl>();
    std::vector<ui::UEPTableCellPtr> pool_;
    // Declared last and so destroyed first, while the pool and the table that the handlers use
    // still exist.
    quivane::delegates::DelegateUnlink unlink_;
};

double measure() {
    engine::Scene* scene = engine::Scene::create();
    auto* stage = engine::create<qv::UIStage>();
    // With the shift below, this turns the y axis over: a child's y of 0 lands at 480, and 40 at
    // 440.
    stage->setScaleY(-1);
    stage->setPositionY(kScreen.height);
    scene->addChild(stage);
    engine::Director::instance().replaceScene(scene);
    const ScrollingTable longTable(*stage, 10'000);
    const ScrollingTable shortTable(*stage, 100);
    return bench::ratio(longTable, shortTable);
}

} // namespace

int main() {
    // Each layout loaded prints its loading time.
    bench::keepOutputForResults();
    const test::TempFolder folder;
    desktop::DesktopHost host(
        {.assets = folder.path(), .home = folder.path(), .size = kScreen, .headless = true});
    if (!host.openSurface())
        return 1;
    engine::Director::instance().setGLDefaults();
    const double ratio = measure();
    // Both tables have gone with measure by now, and the host that opened the surface is still
    // there.
    engine::Director::instance().reset();
    return bench::report("table-scroll", ratio, kLimit);
}
