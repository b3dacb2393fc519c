#pragma once

// Reads the UI editor's layout files (docs/layouts.md) into trees of components, and caches the pictures and
// editor resources that they name. Its components point back to it, so it must outlive them. GL thread only.

#include "quivanelab/g2d/ImageAnchor.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/Font.h"

#include <map>
#include <vector>

namespace engine {
class Node;
class Texture2D;
} // namespace engine

namespace qv {
class CellResource;
class G2DStudio;
class UICompoment;
class XMLNode;
} // namespace qv

namespace qv_uiedit {

class UEComponent;

class UIEdit {
public:
    UIEdit() = default;
    /// Layout names are relative to `root`. The studio makes particle effects; it may be null.
    UIEdit(const std::string& root, qv::G2DStudio* studio);
    virtual ~UIEdit();
    UIEdit(const UIEdit&) = delete;
    UIEdit& operator=(const UIEdit&) = delete;

    void setRoot(const std::string& root) { root_ = root; }
    const std::string& getRoot() const { return root_; }
    /// The root that the reader was made with.
    const std::string& getOrigenRoot() const { return originRoot_; }
    /// For text inputs and text boxes.
    void setDefaultFont(const qv::Font& font) { defaultFont_ = font; }
    qv::Font getDefaultFont() const { return defaultFont_; }

    // Reading. Nodes come back autoreleased, or null.

    virtual engine::Node* createFromFile(const std::string& name);
    /// What this class's `createFromFile` does. A file that is already being read gives null.
    engine::Node* readFile(const std::string& name);
    /// An element without child elements is no layout.
    virtual engine::Node* createFromXML(const qv::XMLNode& element);
    /// One component element with its subtree.
    virtual engine::Node* readInternal(const qv::XMLNode& element);
    /// The still unread component of the element's kind.
    virtual UEComponent* createComponent(const qv::XMLNode& element);

    // Resources, named relative to the root's folder "res".

    /// Null when it is missing, which is remembered.
    virtual qv::SharedImage getUIResImage(const std::string& name);
    /// Null when it cannot be loaded, which is not remembered.
    virtual qv::CellResource* getCellResource(const std::string& resourceFile);
    /// One tile of an atlas: a new handle on the texture of the group, and the tile's place in it.
    virtual bool getUIResCPJ(const std::string& resourceFile, const std::string& group, int index,
                             qv::SharedImage& image, qv::Rectangle2D& clip);
    /// From "@file|image set|sprite|animation".
    virtual qv::CSpriteMeta* getUIResSprite(const std::string& reference, uint16_t& animation);
    /// From a file name or "#file|group|index". Null when that names nothing.
    virtual std::unique_ptr<qv::UILayerImage> getUILayerImage(const std::string& reference);
    /// From "id" or "id|anything": an effect that is centred on the component and emits all over it.
    virtual engine::Node* getEffectNode(qv::UICompoment* component, const std::string& reference);

    /// Empties the caches. A picture that is still drawn goes with its last user; an editor sprite
    /// shows nothing from then on.
    virtual void releaseAllImages();
    /// The bytes of the cached textures and the studio's.
    virtual uint64_t getMemSize() const;
    void dumpResourceInfo() const;

    // Backgrounds. One whose image is missing is still made.

    /// Null for a null element.
    virtual std::unique_ptr<qv::UILayerRect> getLayout(const qv::XMLNode* element, UEComponent* parent);
    /// `size` may be null; it receives the tile's size.
    virtual std::unique_ptr<qv::UILayerRect>
    createUILayoutRectFromAtlas(const std::string& resourceFile, const std::string& group, int index,
                                qv::UILayerStyle style, uint16_t clip, engine::Size* size = nullptr);
    virtual std::unique_ptr<qv::UILayerRect>
    createUILayoutRectFormImage(const std::string& name, qv::UILayerStyle style, uint16_t clip);
    /// Null when the sprite is missing.
    virtual std::unique_ptr<qv::UILayerRect> createUILayoutRectFormSprite(const std::string& resourceFile,
                                                                          const std::string& imageSet,
                                                                          const std::string& spriteName,
                                                                          uint16_t animation);
    /// Null when the tile is missing.
    virtual std::unique_ptr<qv::UILayerImage>
    createUILayerImageFromAtlas(const std::string& resourceFile, const std::string& group, int index);

    // Values.

    virtual qv::UILayerStyle getUILayerStyle(const std::string& name);
    virtual qv::Color toColor(const std::string& text);
    virtual qv::Font toFont(const std::string& text);
    virtual void toTextAntialias(engine::Texture2D* texture, bool smooth);

    /// Puts a child, upright or flipped, at one of the nine points of the component.
    static void setAnchorFormImageAnchor(qv::ImageAnchor anchor, engine::Node* node,
                                         const qv::UICompoment* component);

protected:
    /// Marks a layout file as being read, so that one that includes itself is refused.
    class FileScope {
    public:
        FileScope(UIEdit& reader, const std::string& path);
        ~FileScope() { reader_.filesBeingRead_.pop_back(); }
        FileScope(const FileScope&) = delete;
        FileScope& operator=(const FileScope&) = delete;

        bool includesItself() const { return includesItself_; }

    private:
        UIEdit& reader_;
        bool includesItself_;
    };
    /// Whether a layout file is being read now.
    bool isReadingFile() const { return !filesBeingRead_.empty(); }

    // Hooks into `readInternal`.

    /// Called between a component's own reading and that of its children; `childs` may be null. Gives the
    /// node that stands for the component in the tree.
    virtual engine::Node* convertToOtherStyle(UEComponent* component, const qv::XMLNode* childs,
                                              bool& skipChildren);
    virtual bool checkBreakDecodeChildren(engine::Node* /*parent*/) { return false; }
    virtual bool checkAddInThisParent(engine::Node* /*parent*/) { return true; }

    // The factory. Each gives an autoreleased component.

    virtual UEComponent* createUERoot(const qv::XMLNode& element);
    virtual UEComponent* createUEScrollPan(const qv::XMLNode& element);
    virtual UEComponent* createUEFileNode(const qv::XMLNode& element);
    virtual UEComponent* createUEButton(const qv::XMLNode& element);
    virtual UEComponent* createUEToggleButton(const qv::XMLNode& element);
    virtual UEComponent* createUEImageBox(const qv::XMLNode& element);
    virtual UEComponent* createUELabel(const qv::XMLNode& element);
    virtual UEComponent* createUEGauge(const qv::XMLNode& element);
    virtual UEComponent* createUECheckBox(const qv::XMLNode& element);
    virtual UEComponent* createUECanvas(const qv::XMLNode& element);
    virtual UEComponent* createUETextInput(const qv::XMLNode& element);
    virtual UEComponent* createUETextBox(const qv::XMLNode& element);

    /// "#file|group|index".
    static std::string atlasReference(const std::string& resourceFile, const std::string& group, int index);
    std::string resourcePath(const std::string& name) const { return root_ + "/res/" + name; }

    /// By name. A missing image is cached as null.
    std::map<std::string, qv::SharedImage> images_;
    /// By file name. The handles of `getUIResCPJ` share their resource.
    std::map<std::string, std::shared_ptr<qv::CellResource>> resources_;

private:
    void readChildren(const qv::XMLNode& childs, engine::Node& parent);
    void readPicture(const qv::XMLNode& element, qv::UILayerRect& background);

    qv::G2DStudio* studio_ = nullptr;
    qv::Font defaultFont_;
    std::string root_;
    std::string originRoot_;
    std::vector<std::string> filesBeingRead_;
};

} // namespace qv_uiedit
