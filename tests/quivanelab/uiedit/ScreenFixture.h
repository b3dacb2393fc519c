/*
 * Gives a test a scene in which it can write a screen as markup, mount it in a package, show it
 * and press its controls. The open helper builds the markup and packs it, then openFile has the
 * decoder create the surface and ties it to the recorder, and press turns a control's centre into
 * a tap. Log lines about missing files are collected on the side. TearDown takes down the scene
 * and the shared decoder and message box, so that no test sees another's screens.
 */
#pragma once

// Screens from layouts that a test writes, in a running scene whose coordinates are the view's.

#include "engine/base/Log.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/controls/Controls.h"
#include "quivanelab/uiedit/screen/SimpleMessageBox.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "tests/quivanelab/res/EditorTest.h"
#include "tests/support/PackageBuilder.h"

namespace test {

/// Notes what a screen's listener is told.
struct ScreenRecorder : ui::UECompTouchListener {
    // Null becomes "nothing", as for a drop that lands on no component. The cast is unchecked, so
    // whatever is passed in must really be a UEComponent.
    static std::string nameOf(qv::UICompoment* component) {
        return component ? static_cast<qv_uiedit::UEComponent*>(component)->getName() : "nothing";
    }

    void onTouchBeganFromUEComp(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) override {
        calls.push_back("began " + component->getName());
    }
    void onTouchFromUEComp(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) override {
        calls.push_back("surface " + component->getName());
    }
    // One touch can arrive through both overloads. This one alone fills names, so a press counts
    // once there even if calls holds several entries for it.
    void onTouchFromUEComp(const std::string& name, qv::UICompoment*) override {
        calls.push_back("name " + name);
        names.push_back(name);
    }
    void onStartDragDropFromUEComp(qv::UICompoment* dragged) override {
        calls.push_back("drag " + nameOf(dragged));
    }
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override {
        calls.push_back(nameOf(dragged) + " onto " + nameOf(target));
    }

    std::vector<std::string> calls;
    /// Only the ends of touches.
    std::vector<std::string> names;
};

class ScreenFixture : public EditorTest {
protected:
    using EditorTest::EditorTest;

    void SetUp() override {
        // The sink captures this fixture, so it must not stay installed after the fixture is gone.
        previousSink_ = engine::setLogSink([this](std::string_view line) {
            if (line.starts_with("missing: "))
                missing.emplace_back(line);
        });
        holder = show(engine::Node::create());
        // Turns the upward y axis of the scene into the downward one of the view: y becomes height
        // - y. With a height of 480, a point at 50 in the holder lies at 430 in the scene, 50
        // below the top.
        holder->setScaleY(-1);
        holder->setPositionY(director().getWinSize().height);
    }

    void TearDown() override {
        // The order matters: the scene and the nodes waiting in the pool go first, then the
        // singletons, and the old log sink returns last so that messages from the cleanup are
        // still caught.
        director().reset();
        engine::AutoreleasePool::current().drain();
        ui::SimpleMessageBox::destroy();
        ui::UEEditDecode::destoryInstance();
        engine::setLogSink(previousSink_);
    }

    static ui::UEEditDecode& decoder() { return *ui::UEEditDecode::getInstance(); }

    /// A visible component that takes touches, 50 x 50 at (x, 0).
    static std::string component(const std::string& kind, const std::string& name, int x = 0,
                                 const std::string& attributes = {}, const std::string& inner = {}) {
        // The values are put between single quotes as they are, so a name or attribute must not
        // contain a quote or other markup characters.
        const std::string tag = "com.g2d.studio.ui.edit.gui.UE" + kind;
        return "<" + tag + " name='" + name + "' x='" + std::to_string(x) + "' width='50' height='50' " +
               "visible='true' lock='' enable='true' enable_childs='true' " + attributes + ">" + inner +
               "</" + tag + ">";
    }

    static std::string root(const std::string& children, const std::string& anchor = "TOP_LEFT") {
        return component("Root", "root", 0, "uiAnchor='" + anchor + "'", "<childs>" + children + "</childs>");
    }

    static std::string background(const std::string& picture) {
        return "<layout style='IMAGE_STYLE_BACK_4' " + picture + "/>";
    }

    /// Mounts a package that holds one file under "ui_edit".
    void pack(const std::string& name, const auto& content) {
        // The counter gives each package a file name of its own, so a later one does not overwrite
        // one already mounted.
        const std::string package = "package" + std::to_string(++packages_) + ".mpq";
        const std::string bytes(content.begin(), content.end());
        host.writeAsset(package, PackageBuilder().add("/ui_edit/" + name, bytes).build());
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(qv::loadFileSystem(package));
    }

    /// Shows a screen that reports to `heard`.
    ui::UESurfaceNode* openFile(const std::string& path) {
        ui::UESurfaceNode* surface = decoder().createFromFile(path);
        holder->addChild(surface);
        decoder().setTouchListener(&heard);
        runFrame();
        return surface;
    }

    ui::UESurfaceNode* open(const std::string& children, const std::string& anchor = "TOP_LEFT") {
        // Named before pack raises the counter: the first screen is "screen0" inside "package1".
        // The next call gets a new name, so it cannot find an earlier screen's layout.
        const std::string name = "screen" + std::to_string(packages_) + ".gui.xml";
        pack(name, root(children, anchor));
        return openFile(name);
    }

    void close(ui::UESurfaceNode* surface) {
        decoder().closeSurface(surface);
        runFrame();
    }

    void press(const qv::UICompoment* control) {
        // Halving the size aims at the middle, away from the edges: a control of 50 x 50 is tapped
        // at 25, 25 in its own coordinates.
        tap(toView(*control, {control->getWidth() / 2, control->getHeigh() / 2}));
    }

    engine::Node* holder = nullptr;
    ScreenRecorder heard;
    std::vector<std::string> missing;

private:
    engine::LogSink previousSink_;
    int packages_ = 0;
};

} // namespace test
