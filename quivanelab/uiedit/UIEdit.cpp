// Turning elements into components. Pictures and backgrounds are in UIEditResources.cpp.

#include "quivanelab/uiedit/UIEdit.h"

#include "engine/base/Log.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/uiedit/kinds/UECanvas.h"
#include "quivanelab/uiedit/kinds/UECheckBox.h"
#include "quivanelab/uiedit/kinds/UEFileNode.h"
#include "quivanelab/uiedit/kinds/UEGauge.h"
#include "quivanelab/uiedit/kinds/UEImageBox.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/kinds/UETextBox.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"

#include <algorithm>

namespace qv_uiedit {

using qv::XMLNode;

UIEdit::UIEdit(const std::string& root, qv::G2DStudio* studio)
    : studio_(studio), root_(root), originRoot_(root) {}

UIEdit::~UIEdit() = default;

// Reading

UIEdit::FileScope::FileScope(UIEdit& reader, const std::string& path)
    : reader_(reader), includesItself_(std::ranges::count(reader.filesBeingRead_, path) > 0) {
    // The initialiser list has already searched for the path. Were it added before that search,
    // every file would seem to include itself.
    reader_.filesBeingRead_.push_back(path);
    if (includesItself_)
        engine::log("UIEdit: layout includes itself: %s", path.c_str());
}

engine::Node* UIEdit::createFromFile(const std::string& name) {
    return readFile(name);
}

engine::Node* UIEdit::readFile(const std::string& name) {
    // The root is part of the path that is compared, so equal names under different roots count as
    // different files.
    const std::string path = root_ + "/" + name;
    // Has to live until the return, so that files read from within `createFromXML` find this path
    // in the list. If layout a leads to b and b back to a, the second a yields null and the
    // recursion ends.
    const FileScope scope(*this, path);
    if (scope.includesItself())
        return nullptr;
    const auto document = XMLNode::parseFromFile(path);
    return document ? createFromXML(*document) : nullptr;
}

engine::Node* UIEdit::createFromXML(const XMLNode& element) {
    // An element without children gives null even if its kind is known. This applies to the top
    // element only, as `readChildren` calls `readInternal` directly.
    return element.childCount() > 0 ? readInternal(element) : nullptr;
}

engine::Node* UIEdit::readInternal(const XMLNode& element) {
    // An unknown kind ends the reading here, so nothing beneath that element is read either.
    UEComponent* component = createComponent(element);
    if (!component)
        return nullptr;
    // Comes before the children, which are therefore added to a component that already has its
    // size and switches.
    component->onRead(*this, element);

    const XMLNode* childs = element.findChild("childs");
    bool skipChildren = false;
    // From here on there may be two objects: `node` receives the children and is returned, while
    // `onReadComplete` still goes to `component`. They are the same unless the conversion returns
    // something else.
    engine::Node* node = convertToOtherStyle(component, childs, skipChildren);
    if (node && childs && !skipChildren && !checkBreakDecodeChildren(node))
        readChildren(*childs, *node);
    // Called even when the children were skipped or the conversion gave null.
    component->onReadComplete(*this, element);
    return node;
}

void UIEdit::readChildren(const XMLNode& childs, engine::Node& parent) {
    auto* parentComponent = dynamic_cast<UEComponent*>(&parent);
    for (const auto& element : childs.children()) {
        engine::Node* child = readInternal(*element);
        // A child that could not be made is passed over and its siblings are still read. The
        // parent is asked only after the child has been read in full, so a refusal prevents the
        // adding, not the reading.
        if (!child || !checkAddInThisParent(&parent))
            continue;
        // `addComponent` is virtual and lets a kind place the child elsewhere than among its
        // direct children; a plain node has only `addChild`.
        if (parentComponent)
            parentComponent->addComponent(child);
        else
            parent.addChild(child);
    }
}

engine::Node* UIEdit::convertToOtherStyle(UEComponent* component, const XMLNode*, bool& skipChildren) {
    // Set here as well, so that the result does not depend on what the caller passed in.
    skipChildren = false;
    return component;
}

// The factory

UEComponent* UIEdit::createComponent(const XMLNode& element) {
    struct Kind {
        std::string_view elementName;
        UEComponent* (UIEdit::*create)(const XMLNode&);
    };
    // A new kind needs a row here as well as its create method; without the row its elements are
    // logged and dropped. Names are matched whole, prefix included, so "UEButton" alone finds
    // nothing.
    static constexpr Kind kKinds[] = {
        {"com.g2d.studio.ui.edit.gui.UERoot", &UIEdit::createUERoot},
        {"com.g2d.studio.ui.edit.gui.UEButton", &UIEdit::createUEButton},
        {"com.g2d.studio.ui.edit.gui.UEToggleButton", &UIEdit::createUEToggleButton},
        {"com.g2d.studio.ui.edit.gui.UEImageBox", &UIEdit::createUEImageBox},
        {"com.g2d.studio.ui.edit.gui.UELabel", &UIEdit::createUELabel},
        {"com.g2d.studio.ui.edit.gui.UEGauge", &UIEdit::createUEGauge},
        {"com.g2d.studio.ui.edit.gui.UECheckBox", &UIEdit::createUECheckBox},
        {"com.g2d.studio.ui.edit.gui.UECanvas", &UIEdit::createUECanvas},
        {"com.g2d.studio.ui.edit.gui.UETextInput", &UIEdit::createUETextInput},
        {"com.g2d.studio.ui.edit.gui.UETextBox", &UIEdit::createUETextBox},
        {"com.g2d.studio.ui.edit.gui.UEFileNode", &UIEdit::createUEFileNode},
        {"com.g2d.studio.ui.edit.gui.UEScrollPan", &UIEdit::createUEScrollPan},
    };

    const Kind* kind = std::ranges::find(kKinds, std::string_view(element.getName()), &Kind::elementName);
    // `kind` may point past the table, so it is dereferenced only after this test.
    UEComponent* component = kind == std::end(kKinds) ? nullptr : (this->*kind->create)(element);
    if (component)
        component->setMyEdit(this);
    else
        engine::log("UIEdit: can not create component: %s", element.getName().c_str());
    return component;
}

// None of the create methods from here on looks at the element: they return a component in its
// default state, and `onRead` fills it in.
UEComponent* UIEdit::createUERoot(const XMLNode&) {
    return engine::create<UERoot>();
}

UEComponent* UIEdit::createUEScrollPan(const XMLNode&) {
    return engine::create<UEScrollPan>();
}

UEComponent* UIEdit::createUEFileNode(const XMLNode&) {
    return engine::create<UEFileNode>();
}

UEComponent* UIEdit::createUEButton(const XMLNode&) {
    return engine::create<UEButton>();
}

UEComponent* UIEdit::createUEToggleButton(const XMLNode&) {
    return engine::create<UEToggleButton>();
}

UEComponent* UIEdit::createUEImageBox(const XMLNode&) {
    return engine::create<UEImageBox>();
}

UEComponent* UIEdit::createUELabel(const XMLNode&) {
    return engine::create<UELabel>();
}

UEComponent* UIEdit::createUEGauge(const XMLNode&) {
    return engine::create<UEGauge>();
}

UEComponent* UIEdit::createUECheckBox(const XMLNode&) {
    return engine::create<UECheckBox>();
}

UEComponent* UIEdit::createUECanvas(const XMLNode&) {
    return engine::create<UECanvas>();
}

UEComponent* UIEdit::createUETextInput(const XMLNode&) {
    return engine::create<UETextInput>();
}

UEComponent* UIEdit::createUETextBox(const XMLNode&) {
    return engine::create<UETextBox>();
}

// Values

qv::UILayerStyle UIEdit::getUILayerStyle(const std::string& name) {
    // In the order of the styles' numbers.
    static constexpr std::string_view kNames[] = {
        "NULL",
        "COLOR",
        "SPRITE",
        "IMAGE_STYLE_ALL_9",
        "IMAGE_STYLE_ALL_8",
        "IMAGE_STYLE_H_012",
        "IMAGE_STYLE_V_036",
        "IMAGE_STYLE_HLM",
        "IMAGE_STYLE_VTM",
        "IMAGE_STYLE_BACK_4",
        "IMAGE_STYLE_BACK_4_CENTER",
    };
    // The position in the table is the number of the style: "IMAGE_STYLE_ALL_9" is found at 3 and
    // becomes the style numbered 3. A name inserted in the middle would shift all that follow. An
    // unknown name gives `Null`.
    const auto* found = std::ranges::find(kNames, std::string_view(name));
    return found == std::end(kNames) ? qv::UILayerStyle::Null : qv::UILayerStyle(found - kNames);
}

qv::Color UIEdit::toColor(const std::string& text) {
    // The same conversion as in `Attributes::color`, for a text already at hand; the two should
    // change together.
    return qv::Color::fromARGB(qv::stringHexToU32(text));
}

qv::Font UIEdit::toFont(const std::string& text) {
    return qv::Font(text);
}

void UIEdit::toTextAntialias(engine::Texture2D* texture, bool smooth) {
    if (!texture)
        return;
    if (smooth)
        texture->setAntiAliasTexParameters();
    else
        texture->setAliasTexParameters();
}

void UIEdit::setAnchorFormImageAnchor(qv::ImageAnchor anchor, engine::Node* node,
                                      const qv::UICompoment* component) {
    // Relies on `TopLeft` being the lowest enumerator and `BottomRight` the highest. A number
    // outside them leaves the node as it was.
    if (anchor < qv::ImageAnchor::TopLeft || anchor > qv::ImageAnchor::BottomRight)
        return;
    const float across = qv::horizontalShare(anchor);
    const float down = qv::verticalShare(anchor);
    const engine::Size size = component->getContentSize();
    // With shares of 1 and 1 in a component of 200 by 100, the anchor point is (1, 1) and the
    // position (200, 100). A negative vertical scale mirrors the node about its anchor point, so
    // that becomes (1, 0) to keep the node on the same side; the position does not change.
    node->setAnchorPoint({across, node->getScaleY() < 0 ? 1 - down : down});
    node->setPosition(size.width * across, size.height * down);
}

} // namespace qv_uiedit
