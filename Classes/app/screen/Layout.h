#pragma once

// A layout file that a screen or a panel has open, and the table from its components' names to what a tap on
// them does. Once the layout is destroyed, no handler is called.
//
//     if (!layout_.open(*this, "cangku/ui_cangku.gui.xml", Presentation::FullScreen))
//         return false;
//     layout_.onTap("zhenglianniu", {this, &NpcDepot::sortBoth});
//     layout_.setNumber("rongliang", used);

#include "Classes/app/screen/Callback.h"
#include "Classes/app/screen/LayoutView.h"

namespace ui {
class UECompTouchListener;
class UEPRoot;
class UESurfaceNode;
} // namespace ui

namespace quivane {

/// How a layout stands over what lies beneath it.
///
/// A screen that opens as a page of its own, over the world or over another screen, is `Modal` or
/// `FullScreen`, also where its own steps take no touches: wherever its layout's main root takes none (and
/// some screens switch their root off), a touch beside its components would otherwise reach the world and
/// walk the hero, or press a button of the screen beneath, which its backdrop may hide. Among the screens
/// that rely on this are the character and social frames, the transformation frame, the achievement ranking,
/// the fashion composition with its material choice and its tip, the detailed attributes, the mount foster
/// screen, the mount evolution dialog, the guild's panels over its frame, its list and its member page, the
/// dungeon score and the guild dungeon's quiz, the settings over the world with their contact and prompt
/// pages over them, and the skill emblem screens over the skill trees' frames. A page inside a frame stays
/// `Plain` and lets its touches through to the frame.
enum class Presentation {
    Plain,      ///< As the file has it.
    Modal,      ///< The owner, a component, also takes the touches of the whole window.
    FullScreen, ///< Modal, and `coverWorld`.
};

class Layout : public LayoutView {
public:
    /// It may take the component that was tapped.
    using TapHandler = Callback<Component&>;

    Layout();
    ~Layout();
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    /// Loads the file as a child of `owner`, in place of the one that is open; the handlers stay. False, and
    /// logged, when the file is missing. `owner` is kept alive for the length of each handler.
    [[nodiscard]] bool open(engine::Node& owner, const std::string& path,
                            Presentation presentation = Presentation::Plain);
    /// The same with a surface that is made already and kept elsewhere, which `close` only detaches. It is
    /// taken from any earlier owner, and its touches are switched on.
    [[nodiscard]] bool adopt(engine::Node& owner, ui::UESurfaceNode* surface,
                             Presentation presentation = Presentation::Plain);
    void close();
    /// Forgets the open surface and leaves it hidden where it lies, with no listener: the next `open` loads
    /// another copy beside it.
    void release();
    /// Null while no file is open.
    ui::UESurfaceNode* surface() const { return surface_; }
    /// The root of the layout's components, whatever the layout calls it: the place of what is added to the
    /// layout as a whole. Null while no file is open, or when the file has none.
    ui::UEPRoot* mainRoot() const;

    /// Where the layout leaves nothing of the world to see but a margin, it gets a black backdrop and the
    /// world is hidden until the layout goes.
    void coverWorld();
    /// The backdrop alone, under the same condition, for a layout over a scene of its own: the world, where
    /// there is one, is left as it is.
    void blackenBack();
    /// The same without the backdrop, for a page inside a frame that covers the world: the frame shows the
    /// world again.
    void hideWorld();
    /// For a page inside a frame: touches that hit none of its components go on to what lies beneath.
    void letTouchesThrough();

    /// A copy of a template component, without a parent yet; null when there is no such template. It is read
    /// from the file as the template was, its visibility too: a copy of a hidden template stays hidden until
    /// its screen shows it. Each component in it has `tag`, and reports its taps to this layout.
    Component* copy(const std::string& templateName, int tag = 0) const;

    // Taps, also on the components of nested layouts and copies. A name has one handler, the latest.

    void onTap(const std::string& name, TapHandler handler);
    /// The handler gets the position in `names` of the one that was tapped.
    void onTapOneOf(const std::vector<std::string>& names, const Callback<int>& handler);
    /// For a toggle button or a check box. The handler gets its new state.
    void onToggle(const std::string& name, Callback<bool> handler);
    /// For the names without a handler.
    void onOtherTap(TapHandler handler);
    /// For a tap on the surface beside all its components, as on one whose touches are switched off.
    void onTapBeside(Callback<> handler);
    /// Asked before the handlers of every tap, as while a list lies open that any tap beside it only closes:
    /// when it answers true, the tap goes no further.
    void onTapFirst(std::function<bool(Component&)> takes);
    /// Where the touch that tapped `component` was let go, in the scene's points: inside a handler, the
    /// point that a menu which the tap opens is placed at.
    static engine::Point tapPoint(const Component& component);
    /// `listener` gets the taps that no handler takes, and all presses, moves, drags and drops.
    /// It is the owner or one of its members.
    void forwardTo(ui::UECompTouchListener* listener);

private:
    class Dispatcher;

    engine::Ref<ui::UESurfaceNode> surface_;
    std::unique_ptr<Dispatcher> dispatcher_;
};

} // namespace quivane
