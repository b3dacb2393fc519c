#pragma once

// One loaded screen: the stage that holds the components of a layout. It covers the whole display and, while
// its root is enabled, swallows the touches that its components leave. Its parent's y must point down.
//
//     surface_ = UEEditDecode::getInstance()->createFromFile("cangku/ui_cangku.gui.xml");
//     addChild(surface_);
//     surface_->setTouchListener(this);
//     surface_->getUELabel("rongliang")->setText(...);

#include "quivanelab/core/Lifetime.h"
#include "quivanelab/ui/UIStage.h"
#include "quivanelab/uiedit/screen/NamedComponents.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
}

namespace qv {
class QVTexture2D;
class XMLNode;
} // namespace qv

namespace ui {

class UEEditDecode;

class UESurfaceNode : public qv::UIStage, public qv::IDragDropListener, public NamedComponents {
public:
    /// An empty one, autoreleased. Screens come from `UEEditDecode::createFromFile`.
    static UESurfaceNode* create();
    /// The nearest surface among the node's ancestors, or null.
    static UESurfaceNode* above(const engine::Node* node);

    UESurfaceNode();
    ~UESurfaceNode() override;

    /// Unique among the open screens; a later one may get it again.
    int getId() const { return id_; }
    /// Expires with the surface.
    std::weak_ptr<UESurfaceNode> watch() const { return surfaceLifetime_.watch(); }
    /// Null when the layout has none.
    UEPRoot* getMainRoot() const { return mainRoot_; }
    const qv::XMLNode* getXmlNode() const { return document_; }
    /// The path that was asked for, and the file that was read.
    const std::string& getConfigXmlName() const { return layoutName_; }
    const std::string& getConfigXmlPath() const { return layoutPath_; }

    /// The named components of one kind ("UEButton" or "UEPButton"), in the order of their names.
    std::vector<qv_uiedit::UEComponent*> getTypeNodes(std::string_view kind) const;

    /// Adds the root, covers the whole display and places the root on it by its anchor.
    void adapUERoot(UEPRoot* root, UEEditDecode* decoder);
    /// For a surface inside another, which is already shifted to the display's corner.
    void resetScreenAdaptPosition();

    /// A closed screen is drawn once more and then removes itself, so a handler may close its own.
    virtual void setClose(bool closed) { closed_ = closed; }
    virtual bool getClose() const { return closed_; }

    /// Not owned; null silences the screen.
    void setTouchListener(UECompTouchListener* listener);
    UECompTouchListener* getTouchListener() const { return listener_.lock().get(); }

    /// When off, touches beside the components fall through and the components' own events do not fire. The
    /// listeners still hear of them.
    void setTouchEnable(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnable() const { return touchEnabled_; }
    /// When on, every touch falls through.
    void setforceDisableAllTouch(bool disable) { allTouchesOff_ = disable; }
    bool isForceDisableAllTouch() const { return allTouchesOff_; }
    /// Whether the decoder's blocked names apply to this screen.
    bool isEnableDisableTouch() const { return checksBlockedNames_; }

    /// When off, the pictures that only this screen used stay cached after it, until a sweep.
    void setAutoReleseRes(bool release) { autoRelease_ = release; }
    bool getIsAutoReleaseRes() const { return autoRelease_; }

    /// Hides what lies behind the screen: with black, or with the picture when a path is set.
    void setBackBlack(bool on);
    bool getIsBackBlack() const { return maskTexture_ || maskPicture_; }
    static void setBackBlackImgPath(std::string path);

    void onStartDragDrop(qv::UICompoment* dragged) override;
    void onStopDragDrop(qv::UICompoment* target, qv::UICompoment* dragged) override;

    engine::Node* onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) override;
    /// Only for a touch that the surface itself took.
    void onNodeTouchEnded(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onEnter() override;
    void visit() override;
    void draw() override;

private:
    friend class UEEditDecode;

    void placeRoot();
    void addMaskTexture();
    void addMaskPicture(const std::string& path);
    /// Calls `tell` with the listener, when there is one.
    void tellListener(const std::function<void(UECompTouchListener&)>& tell);

    qv::Lifetime<UESurfaceNode> surfaceLifetime_{this};
    /// Null again when the decoder is destroyed first.
    UEEditDecode* decoder_ = nullptr;
    const qv::XMLNode* document_ = nullptr;
    std::string layoutPath_;
    engine::Ref<UEPRoot> mainRoot_;
    /// Kept while the mask lives: the texture rebuilds from it after a lost context.
    std::unique_ptr<engine::Image> maskImage_;
    std::unique_ptr<qv::QVTexture2D> maskTexture_;
    engine::Ref<engine::Node> maskPicture_;
    std::weak_ptr<UECompTouchListener> listener_;
    int id_ = -1;
    bool anchorEnabled_ = false;
    bool closed_ = false;
    bool checksBlockedNames_ = false;
    bool autoRelease_ = true;
    bool touchEnabled_ = true;
    bool allTouchesOff_ = false;
};

} // namespace ui
