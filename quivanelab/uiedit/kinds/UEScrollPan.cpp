/*
 * Puts an inset scroll view inside the component and sends the component calls on to it. onRead
 * builds and configures the view, setSize keeps it matched to the pane, and adding, removing,
 * counting and listing components reach the view's contents. Without a view these calls do nothing
 * or answer empty.
 */
#include "quivanelab/uiedit/kinds/UEScrollPan.h"

#include "quivanelab/core/XMLNode.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/UIEdit.h"

#include <algorithm>

namespace qv_uiedit {

UEScrollPan::UEScrollPan() = default;
UEScrollPan::~UEScrollPan() = default;

void UEScrollPan::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
    const Attributes attributes(element);
    inset_ = float(attributes.integer("BorderSize"));
    // createScrollView works from getWidth and getHeigh, so the component's own read has to come
    // first.
    view_ = createScrollView(inset_);
    view_->setEnableScrollX(attributes.flag("EnableScrollH"));
    view_->setEnableScrollY(attributes.flag("EnableScrollV"));
    view_->setEnableElasticity(attributes.flag("EnableElasticity"));
    view_->setShowSlider(attributes.flag("ShowSlider"));
    view_->setClipBounds(true);
    view_->setScrollLayout(reader.getLayout(element.findChild("layout_scroll_v"), this),
                           reader.getLayout(element.findChild("layout_scroll_h"), this));
    // An absent attribute leaves the view's own setting in place, as for the two below.
    if (attributes.has("scroll_acc"))
        view_->setScrollAcc(attributes.number("scroll_acc"));
    if (attributes.has("elasticity_time"))
        view_->setElasticityTime(attributes.number("elasticity_time"));
    if (attributes.has("scroll_fade_time_max"))
        view_->setScrollFadeTime(attributes.number("scroll_fade_time_max"));
    setEnable(false);
    // addComponent would not do here: it is overridden to forward to the view, and would ask the
    // view to hold itself.
    addChild(view_);
}

uint16_t UEScrollPan::innerLength(uint16_t length, float inset) {
    // With an inset of 5, a side of 200 gives 190, while a side of 8 gives -2, which is raised to
    // 0.
    return uint16_t(std::clamp<float>(length - 2 * inset, 0, UINT16_MAX));
}

qv::UIScrollView* UEScrollPan::createScrollView(float inset) {
    auto* view =
        engine::create<qv::UIScrollView>(innerLength(getWidth(), inset), innerLength(getHeigh(), inset));
    view->setPosition(inset, inset);
    return view;
}

qv::UIScrollView* UEScrollPan::getUIScrollView() const {
    return view_;
}

void UEScrollPan::setSize(uint16_t width, uint16_t height) {
    UEComponent::setSize(width, height);
    if (!view_)
        return;
    view_->setSize(innerLength(width, inset_), innerLength(height, inset_));
    view_->setPosition(inset_, inset_);
}

void UEScrollPan::setSupportNativeAlpha(bool support) {
    if (view_)
        view_->setSupportNativeAlpha(support);
}

void UEScrollPan::addComponent(engine::Node* node) {
    if (view_)
        view_->addComponent(node);
}

void UEScrollPan::removeComponent(engine::Node* node, bool cleanup) {
    if (view_)
        view_->removeComponent(node, cleanup);
}

int UEScrollPan::getComponentCount() {
    return view_ ? view_->getComponentCount() : 0;
}

engine::ChildList UEScrollPan::getComponents() {
    return view_ ? view_->getComponents() : engine::ChildList();
}

void UEScrollPan::clearUnUEChirdren(bool recursive) {
    if (view_ && view_->getComponentCount() > 0)
        UEComponent::clearUnUEChirdren(recursive);
}

bool UEScrollPan::checkOwnNode(const engine::Node* node) const {
    // The null test matters before the read, when view_ is null as well.
    return node && node == view_.get();
}

} // namespace qv_uiedit
