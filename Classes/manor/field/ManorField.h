#pragma once

// One farm field of a manor. It paints nothing of its own: it shows and hides the components of the manor's
// layout that carry its number, puts animations and floating texts on the field, and turns a touch on the
// field into the request that the field's state calls for. The own manor, a friend's and the insect game each
// have their kind.

#include "Classes/app/screen/Callback.h"
#include "Classes/app/screen/LayoutView.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/ui/UICompoment.h"

#include <string>

namespace ui {
class SimpleAnimat;
class UESurfaceNode;
} // namespace ui

namespace quivane {

class ManorField : public qv::UICompoment {
public:
    ManorField() : UICompoment(0, 0) {}

    /// The children that a field adds to its canvas.
    enum CanvasChild : int {
        kCropTag = 101,
        kHarvestIndicatorTag = 102,
        kHelpIndicatorTag = 103,
        kPloughTag = 105,
    };

    /// A floating text's end; null removes the text.
    using LabelEnd = Callback<engine::Node*>;

    /// The layout's fields are numbered from 1 to this.
    static constexpr uint8_t kLayoutFields = 10;

    uint8_t getFieldId() const { return fieldId_; }

    /// A field of the layout that the manor on screen has no record of: it shows its lock and nothing of
    /// what another manor's widget left on it, neither a crop, a time, a name nor a condition.
    static void showAbsentField(ui::UESurfaceNode* surface, uint8_t id);

    /// Takes the place and size of the field's canvas.
    virtual void initDate(ui::UESurfaceNode* surface);
    /// Hides all that the field may show but the lock.
    virtual void updateFieldShow();
    virtual void touchEvent() {}
    void update(float) override {}

    void showFieldLock();
    void hideFieldLock();
    void showCropAnime(uint32_t animeId);

    void showLabelDynamic(float delay, const std::string& text);
    /// Rises by 150 points over `moveTime`, after `delay`, and redraws the field as it appears. `colour` is
    /// 0xAARRGGBB.
    void showLabelDynamic(float delay, float moveTime, const std::string& text, uint32_t colour, float size,
                          LabelEnd end = {});
    /// Flies from the field to the score label in a second.
    void showMoveNode(const std::string& text, uint32_t colour, float size, LabelEnd end = {});

    // The layout's components of this field, by the names that carry its number.
    std::string canvasName() const;
    std::string lockName() const;
    std::string conditionName() const;
    std::string seedNameLabel() const;
    std::string timeLabel() const;
    std::string insectName() const;

protected:
    void setFieldId(uint8_t id) { fieldId_ = id; }
    ui::UESurfaceNode* surface() const { return surfaceNode_.get(); }
    /// The surface's components; empty before `initDate`.
    LayoutView view() const;
    /// The field's canvas, or null.
    engine::Node* fieldCanvas() const;
    /// The condition of a locked field is a label on fields 1 to 7 and a picture on fields 8 to 10.
    bool conditionIsText() const { return fieldId_ >= 1 && fieldId_ <= 7; }
    bool conditionIsPicture() const { return fieldId_ >= 8 && fieldId_ <= 10; }
    /// An animation of the game's resources on the field's canvas, at its centre unless `at` is given.
    ui::SimpleAnimat* addCanvasAnimation(const std::string& file, const std::string& sprite, int index,
                                         int tag, const engine::Point* at = nullptr);
    void removeCanvasChild(int tag);

private:
    engine::Node* floatingLabel(const std::string& text, uint32_t colour, float size);
    /// The crop plays once every 5 to 14 seconds.
    void animRandomPlayStart();
    void animRandomPlayCB();
    /// A floating text appears: the field is drawn anew.
    void showLabelDynamicStartCB();
    static void showLabelDynamicFinishCB(engine::Node* label);

    engine::WeakRef<ui::UESurfaceNode> surfaceNode_; ///< The manor screen's, which may go first.
    uint8_t fieldId_ = 0;
};

/// What a crop's quality gives its name, 0xRRGGBB; qualities past the table are white.
Rgb seedQualityColour(uint8_t quality);

} // namespace quivane
