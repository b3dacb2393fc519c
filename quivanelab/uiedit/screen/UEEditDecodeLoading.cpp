// Reading layouts, whole or in part, into run-time controls.

#include "engine/base/Missing.h"
#include "quivanelab/core/ScopedValue.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/controls/Controls.h"
#include "quivanelab/uiedit/controls/UEMapNode.h"
#include "quivanelab/uiedit/controls/UEPPixelButton.h"
#include "quivanelab/uiedit/controls/UEPTableControl.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <cstdio>
#include <ctime>

namespace ui {
namespace {

using qv::ScopedValue;
using qv::XMLNode;
using qv_uiedit::UEComponent;

// A layout has no element type of its own for the two special controls, so the start of an
// element's name picks them. The match is case-sensitive: a button named "ditu2" becomes a
// UEPPixelButton, while "Ditu2" or "my_ditu" stays a UEPButton.
constexpr std::string_view kPixelButtonPrefix = "ditu";
constexpr std::string_view kMapNodePrefix = "dalu";
constexpr int kTouchPriority = -128;

std::string nameOf(const XMLNode& element) {
    return qv_uiedit::Attributes(element).text("name");
}

// The difference is widened before the multiplication because clock_t may have 32 bits: at
// 1,000,000 ticks a second, three seconds times 1000 is already 3,000,000,000. Multiplying before
// dividing keeps the fraction of a second; what is below a millisecond is cut off.
unsigned milliseconds(std::clock_t from, std::clock_t to) {
    return unsigned(int64_t(to - from) * 1000 / CLOCKS_PER_SEC);
}

void logLoadTime(const std::string& fullPath, std::clock_t start, std::clock_t parsed) {
    const std::clock_t end = std::clock();
    // A load under one millisecond prints nothing. The parts are cut off separately, so they may
    // add up to less than the total: 1.6 ms and 1.6 ms show as 1 and 1 beside a total of 3.
    if (const unsigned total = milliseconds(start, end)) {
        std::printf("Delay info ===== UI :: %s : use time = %u(ms) xml = %u(ms) init = %u(ms)\n",
                    fullPath.c_str(), total, milliseconds(start, parsed), milliseconds(parsed, end));
    }
}

} // namespace

// Whole layouts

UESurfaceNode* UEEditDecode::createFromFile(const std::string& path) {
    const std::string root = qv::getPriFix(path) + getOrigenRoot();
    const std::string fullPath = root + "/" + qv::getSubFix(path);
    const std::clock_t start = std::clock();
    // Loaded before openSurface, so a missing layout returns null with the current screen
    // unchanged and no surface added.
    const XMLNode* document = loadDocument(fullPath);
    if (!document)
        return nullptr;

    UESurfaceNode* surface = openSurface(path, fullPath, document);
    const std::clock_t parsed = std::clock();
    componentTag_ = 0;
    // The root must be set before the layout is read, since fileNodeCreateFromFile builds its
    // paths on getRoot(). Afterwards it becomes getOrigenRoot(), whatever it was before the call.
    setRoot(root);
    // Null if the layout includes itself or its top element doesn't build a UEPRoot; the surface
    // is returned even then.
    UEPRoot* mainRoot = readLayout(fullPath, *document, surface->getNodeMap());
    setRoot(getOrigenRoot());
    logLoadTime(fullPath, start, parsed);
    surface->adapUERoot(mainRoot, this);
    return surface;
}

// The screen is opened before its layout is looked for, so that it is current even when the layout is
// missing, and it keeps no document; nobody claims it, and it goes at the end of the frame.
void UEEditDecode::preLoad(const std::string& path) {
    const std::string fullPath = getRoot() + "/" + path;
    UESurfaceNode* surface = openSurface(path, fullPath, nullptr);
    componentTag_ = 0;
    if (const XMLNode* document = loadDocument(fullPath))
        readLayout(fullPath, *document, surface->getNodeMap());
}

// Reads a nested layout into the caller's map. It opens no surface and leaves the tag alone, so
// the nested components take the surface id and tag in force around them.
UEPRoot* UEEditDecode::fileNodeCreateFromFile(NodeMap* names, const std::string& path) {
    if (!names || path.empty())
        return nullptr;
    const std::string fullPath = getRoot() + "/" + path;
    const XMLNode* document = loadDocument(fullPath);
    UEPRoot* root = document ? readLayout(fullPath, *document, *names) : nullptr;
    if (root)
        root->setEnable(false, kTouchPriority, true);
    return root;
}

// The document belongs to the documents_ cache and callers get a bare pointer.
// forgetUnusedDocuments drops those that no surface returns from getXmlNode(), so don't keep the
// pointer past such a sweep by other means.
const XMLNode* UEEditDecode::loadDocument(const std::string& fullPath) {
    // The caller is told by the null; the line is there so that a layout the content lacks shows in the log.
    const XMLNode* document = documents_.addXmlNode(fullPath);
    if (!document)
        engine::logMissing("layout", fullPath);
    return document;
}

UESurfaceNode* UEEditDecode::openSurface(const std::string& layoutName, const std::string& fullPath,
                                         const XMLNode* document) {
    UESurfaceNode* surface = UESurfaceNode::create();
    surface->decoder_ = this;
    surface->document_ = document;
    surface->layoutName_ = layoutName;
    surface->layoutPath_ = fullPath;
    surface->id_ = requestAnSurfaceId();
    surfaces_.push_back(surface);
    // Stays set after the load, unlike the scoped change in copyWithXmlAndSurface. It has to
    // precede readLayout, because hold() books pictures to the current surface.
    current_ = surface;
    return surface;
}

// The names go back to where they went before: after a nested layout, to the layout around it, and during a
// copy, nowhere. Handing them to the current screen instead would let a nested layout that holds another, or
// a copied template that holds one, put the names after it into the screen's map.
UEPRoot* UEEditDecode::readLayout(const std::string& fullPath, const XMLNode& document, NodeMap& names) {
    const FileScope file(*this, fullPath);
    // Without this return, a layout that names itself in a file node would be read without end.
    if (file.includesItself())
        return nullptr;
    const ScopedValue registerIn(names_, &names);
    // The cast gives null if the top element built some other kind of node; names entered by then
    // stay in the map.
    return dynamic_cast<UEPRoot*>(createFromXML(document));
}

// Names

engine::Node* UEEditDecode::convertToOtherStyle(UEComponent* component, const XMLNode*, bool& skipChildren) {
    addComponentToMap(component->getName(), component);
    skipChildren = false;
    return component;
}

// The first node to take a name keeps it: with two nodes named "ok", the second call returns false
// and look-ups go on finding the first. Also false while names_ is null, as during a copy.
bool UEEditDecode::addComponentToMap(const std::string& name, engine::Node* node) {
    return names_ && names_->try_emplace(name, node).second;
}

engine::Node* UEEditDecode::findNodeByName(const NodeMap* names, std::string_view name) {
    if (!names)
        return nullptr;
    const auto found = names->find(name);
    return found == names->end() ? nullptr : found->second.get();
}

// The search starts at the parent, so a file node passed in is never its own answer; the nearest
// one above it wins.
UEPFileNode* UEEditDecode::getParentFileNode(const engine::Node* node) {
    for (auto* ancestor = node ? node->getParent() : nullptr; ancestor; ancestor = ancestor->getParent()) {
        if (auto* fileNode = dynamic_cast<UEPFileNode*>(ancestor))
            return fileNode;
    }
    return nullptr;
}

// Depth first, the element itself before its children, so an earlier child's descendant wins over
// a later sibling of the same name. Only "childs" is followed.
const XMLNode* UEEditDecode::findXmlNodeWithUEName(const XMLNode* element, std::string_view name) {
    if (!element || nameOf(*element) == name)
        return element;
    if (const XMLNode* childs = element->findChild("childs")) {
        for (const auto& child : childs->children()) {
            if (const XMLNode* found = findXmlNodeWithUEName(child.get(), name))
                return found;
        }
    }
    return nullptr;
}

const XMLNode* UEEditDecode::findUEXmlNode(const UESurfaceNode* surface, std::string_view name) const {
    return surface ? findXmlNodeWithUEName(surface->getXmlNode(), name) : nullptr;
}

const XMLNode* UEEditDecode::findUEXmlNode(int id, std::string_view name) const {
    return findUEXmlNode(getSurfaceWithId(id), name);
}

const XMLNode* UEEditDecode::findUEXmlNode(const std::string& layoutName, std::string_view name) const {
    return findUEXmlNode(getSurfaceWithName(layoutName), name);
}

// Copies

const XMLNode* UEEditDecode::getTemplate(const UESurfaceNode* surface, std::string_view name) const {
    const XMLNode* element = findUEXmlNode(surface, name);
    // An unknown surface gives null without a log line; only a name that an existing surface lacks
    // is logged.
    if (surface && !element)
        surface->logMissingComponent(name);
    return element;
}

UEComponent* UEEditDecode::copyWithXmlAndSurface(const XMLNode* element, UESurfaceNode* surface, int tag) {
    if (!element || !surface)
        return nullptr;
    // These three put the earlier values back on return, so a copy can be made in the middle of
    // another build. The copy's pictures are booked to `surface`, and its names are registered
    // nowhere, so it can't take the place of the original in a map.
    const ScopedValue buildFor(current_, surface);
    const ScopedValue tagWith(componentTag_, tag);
    const ScopedValue unregistered(names_, nullptr);
    return dynamic_cast<UEComponent*>(readInternal(*element));
}

UEComponent* UEEditDecode::copyWithXmlAndSurfaceId(const XMLNode* element, int id, int tag) {
    return copyWithXmlAndSurface(element, getSurfaceWithId(id), tag);
}

UEComponent* UEEditDecode::copyWithXmlAndSurfaceName(const XMLNode* element, const std::string& layoutName,
                                                     int tag) {
    return copyWithXmlAndSurface(element, getSurfaceWithName(layoutName), tag);
}

UEComponent* UEEditDecode::copyWithSurface(UESurfaceNode* surface, std::string_view name, int tag) {
    return copyWithXmlAndSurface(getTemplate(surface, name), surface, tag);
}

UEComponent* UEEditDecode::copyWithSurfaceId(int id, std::string_view name, int tag) {
    // The id only says where the template comes from; the copy is built for the current screen.
    // With screen 7 current and id 3, the element is read from 3 and its pictures are held by 7.
    // With no current screen the result is null. copyWithSurfaceName works alike.
    return copyWithXmlAndSurface(getTemplate(getSurfaceWithId(id), name), current_, tag);
}

UEComponent* UEEditDecode::copyWithSurfaceName(const std::string& layoutName, std::string_view name,
                                               int tag) {
    return copyWithXmlAndSurface(getTemplate(getSurfaceWithName(layoutName), name), current_, tag);
}

std::vector<UEComponent*> UEEditDecode::copyWithSurfaceMulti(UESurfaceNode* surface, std::string_view name,
                                                             int count) {
    const XMLNode* element = getTemplate(surface, name);
    std::vector<UEComponent*> copies;
    // Tags run from 0 to count - 1, and the template is looked up, and logged if missing, just
    // once. A failed copy is left out, so position and tag can differ: if the second of three
    // fails, the result holds tags 0 and 2.
    for (int tag = 0; element && tag < count; ++tag) {
        if (UEComponent* copy = copyWithXmlAndSurface(element, surface, tag))
            copies.push_back(copy);
    }
    return copies;
}

// The factory

UEComponent* UEEditDecode::initCreateComp(UEComponent* component) {
    component->setMyEdit(this);
    component->setId(getCurSurfaceId());
    component->setTag(componentTag_);
    return component;
}

UEComponent* UEEditDecode::createUERoot(const XMLNode&) {
    return initCreateComp(engine::create<UEPRoot>());
}

UEComponent* UEEditDecode::createUEScrollPan(const XMLNode&) {
    return initCreateComp(engine::create<UEPTableControl>());
}

UEComponent* UEEditDecode::createUEFileNode(const XMLNode&) {
    return initCreateComp(engine::create<UEPFileNode>());
}

UEComponent* UEEditDecode::createUEButton(const XMLNode& element) {
    if (nameOf(element).starts_with(kPixelButtonPrefix))
        return initCreateComp(engine::create<UEPPixelButton>());
    return initCreateComp(engine::create<UEPButton>());
}

UEComponent* UEEditDecode::createUEToggleButton(const XMLNode&) {
    return initCreateComp(engine::create<UEPToggleButton>());
}

UEComponent* UEEditDecode::createUEImageBox(const XMLNode& element) {
    if (nameOf(element).starts_with(kMapNodePrefix))
        return initCreateComp(engine::create<UEMapNode>());
    return initCreateComp(engine::create<UEPImageBox>());
}

UEComponent* UEEditDecode::createUELabel(const XMLNode&) {
    return initCreateComp(engine::create<UEPLabel>());
}

UEComponent* UEEditDecode::createUEGauge(const XMLNode&) {
    return initCreateComp(engine::create<UEPGauge>());
}

UEComponent* UEEditDecode::createUECheckBox(const XMLNode&) {
    return initCreateComp(engine::create<UEPCheckBox>());
}

UEComponent* UEEditDecode::createUECanvas(const XMLNode&) {
    return initCreateComp(engine::create<UEPCanvas>());
}

UEComponent* UEEditDecode::createUETextInput(const XMLNode&) {
    return initCreateComp(engine::create<UEPTextInput>());
}

UEComponent* UEEditDecode::createUETextBox(const XMLNode&) {
    return initCreateComp(engine::create<UEPTextBox>());
}

} // namespace ui
