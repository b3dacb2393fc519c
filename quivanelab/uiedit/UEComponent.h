#pragma once

// The base of every component that is read from a layout file: its name and the other common attributes, and
// its child components. `UERoot` is the kind at the top of a layout.

#include "quivanelab/core/Delegate.h"
#include "quivanelab/g2d/ImageAnchor.h"
#include "quivanelab/ui/UICompoment.h"

#include <string>
#include <string_view>

namespace qv {
class XMLNode;
}

namespace qv_uiedit {

class UIEdit;

class UEComponent : public qv::UICompoment {
public:
    /// Fired by the run-time controls when a touch ends on them.
    quivane::delegates::CMultiDelegate1<UEComponent*> touchEvent;

    UEComponent();

    /// Reads the element's own attributes. An override calls its base first.
    virtual void onRead(UIEdit& reader, const qv::XMLNode& element);
    /// Follows when the children have been read.
    virtual void onReadComplete(UIEdit& reader, const qv::XMLNode& element);
    /// Copies neither the class name, the transform switch nor the touch event.
    void copyTo(engine::Node* node) override;

    std::string getName() const { return name_; }
    /// A screen goes on finding the component by the name that it was read with.
    void changeName(const std::string& name) { name_ = name; }
    /// The name of the element that it was read from.
    std::string getClassName() const { return className_; }
    std::string getEditUserData() const { return editUserData_; }
    int getEditUserTag() const { return editUserTag_; }
    void setUEUserTag(int tag) { editUserTag_ = tag; }
    /// The point of the display that a layout's root keeps to.
    qv::ImageAnchor getUiAnchor() const { return uiAnchor_; }

    /// The id of the screen that it belongs to.
    void setId(int id) { id_ = id; }
    int getId() const { return id_; }
    void setMyEdit(UIEdit* reader) { reader_ = reader; }
    UIEdit* getMyEdit() const { return reader_; }

    /// Makes a picture of the reader's, centred, the background.
    virtual void setLayerImage(const std::string& name);

    // Child components. They are its children, except in a scroll pane.

    virtual void addComponent(engine::Node* node);
    virtual void removeComponent(engine::Node* node, bool cleanup = true);
    virtual int getComponentCount();
    virtual engine::ChildList getComponents();
    /// Later children win over earlier ones, and direct children over deeper ones.
    virtual UEComponent* findChild(std::string_view name, bool recursive);
    /// Removes what code has added: every child that is neither a layout component nor a piece of the kind.
    virtual void clearUnUEChirdren(bool recursive);
    /// Whether the node is a piece that the kind made for itself, such as a caption.
    virtual bool checkOwnNode(const engine::Node*) const { return false; }

    /// A component is normally only moved when it is drawn. It is also scaled and turned while its alpha is
    /// not 1, or while this is on and its scale is not 1.
    void setEnableTransForm(bool enabled) { transformEnabled_ = enabled; }
    bool isEnableTransForm() const { return transformEnabled_; }
    void pushAndTransform() override;
    /// Undoes what `pushAndTransform` did: the full transform, or the translation alone.
    void popTransform() override;
    void draw() override;
    void visit() override;

protected:
    /// For `onTouchMoved`: when the finger has left the bounds, the touch is force-cancelled and its end
    /// never arrives, also inside a scroll view.
    void giveUpTouchOutside(const qv::TouchEvent& event);
    /// The centre, on whole points.
    engine::Point wholeCentre() const { return {getWidth() / 2, getHeigh() / 2}; }

private:
    bool needsFullTransform() const;

    std::string name_;
    std::string className_;
    std::string editUserData_;
    int editUserTag_ = 0;
    int id_ = 0;
    qv::ImageAnchor uiAnchor_ = qv::ImageAnchor::Center;
    UIEdit* reader_ = nullptr;
    bool transformEnabled_ = false;
    bool fullTransformPushed_ = false;
    engine::Point lastTranslation_;
};

class UERoot : public UEComponent {
public:
    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
};

} // namespace qv_uiedit
