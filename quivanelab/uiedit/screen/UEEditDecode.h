#pragma once

// The game's layout loader. It reads a layout file into a screen of run-time controls, keeps the list of open
// screens, routes the touches of their controls to the listeners, and frees the pictures that no screen uses
// any more. GL thread only.

#include "quivanelab/core/XmlNodeManage.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/UIEdit.h"
#include "quivanelab/uiedit/screen/UEDecodeListener.h"
#include "quivanelab/uiedit/screen/UEResReference.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <list>

namespace ui {

/// Whether a screen was loaded from one layout. It keeps a copy of the layout's name.
class ScreenNodeFinder {
public:
    explicit ScreenNodeFinder(std::string layoutName) : layoutName_(std::move(layoutName)) {}

    bool operator()(const UESurfaceNode* surface) const {
        return surface && surface->getConfigXmlName() == layoutName_;
    }

private:
    std::string layoutName_;
};

class UEEditDecode : public qv_uiedit::UIEdit {
public:
    using Component = qv_uiedit::UEComponent;

    static UEEditDecode* getInstance();
    /// Screens that are still open keep their pictures, but must not be touched any more.
    static void destoryInstance();
    /// For the decoder that is created next.
    static void setG2dStudio(qv::G2DStudio* studio);

    UEEditDecode(const std::string& root, qv::G2DStudio* studio);
    ~UEEditDecode() override;

    // Loading. A path is relative to "ui_edit", and may begin with a scheme: "res://ui_messageBox.gui.xml".

    /// The new screen, which is also the current one. It is autoreleased: add it to the scene. Null, with
    /// nothing changed, when the layout is missing.
    UESurfaceNode* createFromFile(const std::string& path) override;
    /// Reads a layout once without showing it, so that it is parsed when it is needed. Its screen, which
    /// nobody claims, is the current one until the frame ends, even when the layout is missing.
    void preLoad(const std::string& path);
    /// Reads a nested layout, whose names go into `names`. Null when it is missing or includes itself.
    virtual UEPRoot* fileNodeCreateFromFile(NodeMap* names, const std::string& path);

    // The open screens. They are not retained, and a closed one counts until it is destroyed.

    /// The oldest first.
    const std::vector<UESurfaceNode*>& getAllSurface() const { return surfaces_; }
    int requestAnSurfaceId() const;
    UESurfaceNode* getSurfaceWithId(int id) const;
    /// The oldest of that layout.
    UESurfaceNode* getSurfaceWithName(const std::string& layoutName) const;
    std::vector<UESurfaceNode*> getMultiSurfaceWithName(const std::string& layoutName) const;

    UESurfaceNode* getCurSurface() const { return current_; }
    /// -1 without a current screen.
    int getCurSurfaceId() const { return current_ ? current_->getId() : -1; }
    /// False, with nothing changed, for null.
    bool setCurSurface(UESurfaceNode* surface);
    /// When these find none, there is no current screen afterwards.
    bool setCurSurfaceWithId(int id);
    bool setCurSurfaceWithName(const std::string& layoutName);
    void clearCurSurface() { current_ = nullptr; }

    /// See `UESurfaceNode::setClose`.
    void closeSurface(UESurfaceNode* surface);
    void closeSurface(int id) { closeSurface(getSurfaceWithId(id)); }
    void closeSurface(const std::string& layoutName) { closeSurface(getSurfaceWithName(layoutName)); }
    /// It leaves its parent at the next tick; the newest other screen is current at once.
    void closeCurSurface();
    /// For the surface's destructor.
    void removeSurfaceNode(UESurfaceNode* surface);

    // Names and elements. These searches are quiet.

    static engine::Node* findNodeByName(const NodeMap* names, std::string_view name);
    /// Into the names of the layout that is being read. False when the name is taken.
    bool addComponentToMap(const std::string& name, engine::Node* node);
    /// The nearest nested layout around the node.
    static UEPFileNode* getParentFileNode(const engine::Node* node);

    static const qv::XMLNode* findXmlNodeWithUEName(const qv::XMLNode* element, std::string_view name);
    const qv::XMLNode* findUEXmlNode(const UESurfaceNode* surface, std::string_view name) const;
    const qv::XMLNode* findUEXmlNode(int id, std::string_view name) const;
    const qv::XMLNode* findUEXmlNode(const std::string& layoutName, std::string_view name) const;
    const qv::XMLNode* findCurUEXmlNode(std::string_view name) const { return findUEXmlNode(current_, name); }

    // Copies of a part of a layout, read afresh from its element. A copy is autoreleased and has no parent.
    // Its components all carry the tag and report to the screen, but the screen does not find them by name.
    // Null, and logged as missing, when the layout has no such name.

    Component* copyWithXmlAndSurface(const qv::XMLNode* element, UESurfaceNode* surface, int tag);
    Component* copyWithXmlAndSurfaceId(const qv::XMLNode* element, int id, int tag);
    Component* copyWithXmlAndSurfaceName(const qv::XMLNode* element, const std::string& layoutName, int tag);
    Component* copyWithSurface(UESurfaceNode* surface, std::string_view name, int tag);
    Component* copyWithCurSurface(std::string_view name, int tag) {
        return copyWithSurface(current_, name, tag);
    }
    /// These two take the element from that screen, and build it for the current one.
    Component* copyWithSurfaceId(int id, std::string_view name, int tag);
    Component* copyWithSurfaceName(const std::string& layoutName, std::string_view name, int tag);
    /// With the tags 0 to `count` - 1.
    std::vector<Component*> copyWithSurfaceMulti(UESurfaceNode* surface, std::string_view name, int count);

    // The display, in design units. It is larger than the design area when their shapes differ.

    static engine::Size getRealUsedScreenSize();
    /// The display's lower left corner, and that point negated.
    static engine::Point getRealZeroPositon();
    static engine::Point getRealOffetPoint();
    /// Whether the design area is offset along exactly one axis.
    static bool isDirectinalViewPt();

    /// Whether the roots of the screens loaded from now on are placed by their anchors.
    void setEnableUiAnchor(bool enabled) { anchorEnabled_ = enabled; }
    bool getIsEnableUiAnchor() const { return anchorEnabled_; }
    bool getIsEnableUiAnchor(int id) const;
    bool getIsEnableUiAnchor(const std::string& layoutName) const;

    // Touches.

    /// Of the current screen, and of the one with that id.
    void setTouchListener(UECompTouchListener* listener);
    void setTouchListener(int id, UECompTouchListener* listener);
    void addGlobalListener(UEDecodeListener* listener);
    void removeGlobalListener(UEDecodeListener* listener) { globalListeners_.erase(listener); }

    /// For the controls.
    virtual void onTouchFromUEComp(Component* component);
    virtual void onTouchBeganFromUEComp(Component* component, const qv::TouchEvent* event);
    virtual void onTouchMovedFromUEComp(Component* component, const qv::TouchEvent* event);

    enum class SurfaceEvent : int16_t { Created = 0, Destroyed = 1 };
    /// Tells the global listeners.
    void tryCreateOrDestory(UESurfaceNode* surface, SurfaceEvent event);

    /// Blocks the buttons and canvases of that name on the screens that are open now.
    void addDisableTouchName(const std::string& name);
    void removeDisableTouchName(const std::string& name);
    void clearDisableTouchNames() { blockedNames_.clear(); }
    const std::vector<std::string>& getDisableTouchNames() const { return blockedNames_; }
    /// The target's member function is called with a blocked component when a touch ends on it. A null target
    /// or function calls nothing.
    template <typename Target>
    void setDisabledEntryFun(Target* target, void (Target::*entry)(engine::Node*)) {
        blockedTarget_ = target;
        onBlockedTouch_ = nullptr;
        if (target && entry)
            onBlockedTouch_ = [target, entry](engine::Node* node) { (target->*entry)(node); };
    }
    /// Whether a target is set.
    bool hasDisabledListener() const { return blockedTarget_ != nullptr; }
    bool checkNeedDisabled(Component* component, bool callEntry);

    // Resources. What is looked up is held by the current screen; what is not found is logged as missing.

    qv::SharedImage getUIResImage(const std::string& name) override;
    qv::CellResource* getCellResource(const std::string& resourceFile) override;
    bool getUIResCPJ(const std::string& resourceFile, const std::string& group, int index,
                     qv::SharedImage& image, qv::Rectangle2D& clip) override;

    class UILayerRectUEEx;
    class UILayerImageUEEx;

    // These elements belong to no screen: each holds its resources under a virtual id of its own, which it
    // gives up when it is destroyed.
    std::unique_ptr<qv::UILayerRect> createUILayoutRectFromAtlas(const std::string& resourceFile,
                                                                 const std::string& group, int index,
                                                                 qv::UILayerStyle style, uint16_t clip,
                                                                 engine::Size* size = nullptr) override;
    std::unique_ptr<qv::UILayerRect>
    createUILayoutRectFormImage(const std::string& name, qv::UILayerStyle style, uint16_t clip) override;
    std::unique_ptr<qv::UILayerImage> createUILayerImageFromAtlas(const std::string& resourceFile,
                                                                  const std::string& group,
                                                                  int index) override;
    /// Always null.
    std::unique_ptr<qv::UILayerRect> createUILayoutRectFormSprite(const std::string& resourceFile,
                                                                  const std::string& imageSet,
                                                                  const std::string& spriteName,
                                                                  uint16_t animation) override;
    int32_t requestVirtualSurfaceId() const;
    void removeVirtualSurface(int32_t id) { virtualIds_.erase(id); }

    // The records, in the order they were made.

    /// The first record whose first resource is that one.
    UEResReference* getUEReferenceRes(const void* resource);
    /// The first record of exactly these resources.
    UEResReference* getUEReferenceRes(const UEResReference::Resource& resources);
    /// A new record of kind 1, 2 or 3, with no holder yet.
    UEResReference* pushUERes(qv::SharedImage image);
    UEResReference* pushUERes(std::shared_ptr<qv::CellResource> cell);
    UEResReference* pushUERes(std::shared_ptr<qv::CellResource> cell, std::shared_ptr<qv::ITiles> tiles);
    /// What a record's end does to the caches, by its kind.
    void removeUEResource(const qv::SharedImage& image);
    void removeUEResource(const std::shared_ptr<qv::CellResource>& cell);
    void removeUEResource(const std::shared_ptr<qv::CellResource>& cell,
                          const std::shared_ptr<qv::ITiles>& tiles);

    /// When off, what a screen leaves behind stays cached until `removeUnusedRes`.
    void setAutoReleseRes(bool release) { autoRelease_ = release; }
    bool getIsAutoReleaseRes() const { return autoRelease_; }
    /// Drops a holder. With `release`, whatever it was the last to hold leaves the caches. The parsed layouts
    /// stay for the decoder's life, so that a screen opened again only builds its components.
    void releaseUEReference(const UESurfaceNode* surface, bool release);
    void releaseUEReference(int32_t id, bool release);
    void removeUnusedRes();
    /// Forgets the parsed layouts that no open screen reads its templates from, unless a layout is being read
    /// now, so that their files are read again: for packages laid over files that have been read already.
    void forgetUnusedDocuments();
    void releaseAllImages() override;
    void removeAllRes() { releaseAllImages(); }

    /// Has a picture that is not loaded yet, or an image set of an atlas, drawn with smooth filtering.
    void addToSetAntiAliasTexture(const std::string& name) { smoothTextures_.insert(name); }
    void addToSetAntiAliasTexture(const std::string& name, const std::string& setName);
    bool checkNeedToAntiAliasTex(const std::string& name) const { return smoothTextures_.contains(name); }
    bool checkNeedToAntiAliasTex(const std::string& name, const std::string& setName) const;

protected:
    engine::Node* convertToOtherStyle(Component* component, const qv::XMLNode* childs,
                                      bool& skipChildren) override;

    Component* createUERoot(const qv::XMLNode& element) override;
    Component* createUEScrollPan(const qv::XMLNode& element) override;
    Component* createUEFileNode(const qv::XMLNode& element) override;
    Component* createUEButton(const qv::XMLNode& element) override;
    Component* createUEToggleButton(const qv::XMLNode& element) override;
    Component* createUEImageBox(const qv::XMLNode& element) override;
    Component* createUELabel(const qv::XMLNode& element) override;
    Component* createUEGauge(const qv::XMLNode& element) override;
    Component* createUECheckBox(const qv::XMLNode& element) override;
    Component* createUECanvas(const qv::XMLNode& element) override;
    Component* createUETextInput(const qv::XMLNode& element) override;
    Component* createUETextBox(const qv::XMLNode& element) override;

private:
    class VirtualHolder;
    static constexpr int32_t kNoVirtualId = -1;

    const qv::XMLNode* loadDocument(const std::string& fullPath);
    UESurfaceNode* openSurface(const std::string& layoutName, const std::string& fullPath,
                               const qv::XMLNode* document);
    UEPRoot* readLayout(const std::string& fullPath, const qv::XMLNode& document, NodeMap& names);
    Component* initCreateComp(Component* component);
    const qv::XMLNode* getTemplate(const UESurfaceNode* surface, std::string_view name) const;
    void setBlockedNamesChecked(bool checked);

    std::shared_ptr<qv::CellResource> loadCellResource(const std::string& resourceFile);
    /// Gives the record the current screen or else the virtual id in use.
    void hold(UEResReference& record);
    void removeRecords(const std::function<bool(UEResReference&)>& shouldGo);
    /// By the record's kind.
    void removeUEResource(const UEResReference::Resource& resource);
    template <typename Build> auto buildElement(bool ownsPicture, Build build);

    qv::Lifetime<UEEditDecode> lifetime_{this};
    qv::XmlNodeManage documents_;
    std::vector<UESurfaceNode*> surfaces_;
    UESurfaceNode* current_ = nullptr;
    bool anchorEnabled_ = true;

    /// Where the components that are being read are registered: null for a copy, and between loads.
    NodeMap* names_ = nullptr;
    int componentTag_ = 0;

    std::set<UEDecodeListener*> globalListeners_;
    std::vector<std::string> blockedNames_;
    const void* blockedTarget_ = nullptr;
    std::function<void(engine::Node*)> onBlockedTouch_;

    std::list<UEResReference> records_;
    std::set<int32_t> virtualIds_;
    int32_t virtualId_ = kNoVirtualId;
    std::set<std::string> smoothTextures_;
    bool autoRelease_ = true;
};

/// A background built outside any screen. It does not own its picture unless told to (`setAutoReleaseData`):
/// what only it held then leaves the caches with it, and otherwise stays cached after it, until a sweep.
class UEEditDecode::UILayerRectUEEx : public qv::UILayerRect {
public:
    UILayerRectUEEx(std::unique_ptr<VirtualHolder> holder, qv::UILayerStyle style);
    ~UILayerRectUEEx() override;

private:
    std::unique_ptr<VirtualHolder> holder_;
};

/// A picture built outside any screen. It owns its picture (`releaseData`): what only it held leaves the
/// caches with it, unless it is told to let go of that ownership.
class UEEditDecode::UILayerImageUEEx : public qv::UILayerImage {
public:
    explicit UILayerImageUEEx(std::unique_ptr<VirtualHolder> holder);
    ~UILayerImageUEEx() override;

private:
    std::unique_ptr<VirtualHolder> holder_;
};

} // namespace ui
