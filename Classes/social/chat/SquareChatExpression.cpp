#include "Classes/social/chat/SquareChatExpression.h"

#include "Classes/social/chat/ChatRoomUI.h"

#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_charubiaoqing.gui.xml";
constexpr char kFace[] = "usertag";

} // namespace

SelectFace* SelectFace::node() {
    return engine::create<SelectFace>();
}

bool SelectFace::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap("totalcontainers", {this, &SelectFace::setClosedEvent});
    layout_.onTap(kFace, {this, &SelectFace::onFace});
    return true;
}

void SelectFace::onFace(qv_uiedit::UEComponent& cell) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        window->addFace(cell.getEditUserTag());
}

SquareChatExpression* SquareChatExpression::create(ExpressionSelectListener* listener) {
    return engine::create<SquareChatExpression>(listener);
}

bool SquareChatExpression::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap("totalcontainers", {this, &SquareChatExpression::setClosedEvent});
    layout_.onTap("close", {this, &SquareChatExpression::setClosedEvent});
    layout_.onTap(kFace, {this, &SquareChatExpression::onFace});
    return true;
}

void SquareChatExpression::onFace(qv_uiedit::UEComponent& cell) {
    if (listener_)
        listener_->onExpressionSelected(cell.getEditUserTag());
}

} // namespace quivane
