#include "Classes/social/chat/SquareChatExpression.h"

#include "Classes/social/chat/ChatRoomUI.h"

#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_charubiaoqing.gui.xml";
constexpr char kFace[] = "usertag";
/// The screen beneath the faces' box, which takes no touches: they reach `testCacheTouch`.
constexpr char kBeside[] = "totalcontainers";

} // namespace

bool FaceGrid::init() {
    if (!openLayout(kLayout))
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled(kBeside, false);
    layout_.onTap(kFace, [this](qv_uiedit::UEComponent& cell) { onFace(cell.getEditUserTag()); });
    return true;
}

bool FaceGrid::testCacheTouch(const qv::TouchEvent&) {
    setClosedEvent();
    return false;
}

SelectFace* SelectFace::node() {
    return engine::create<SelectFace>();
}

void SelectFace::onFace(int face) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        window->addFace(face);
}

SquareChatExpression* SquareChatExpression::create(ExpressionSelectListener* listener) {
    return engine::create<SquareChatExpression>(listener);
}

void SquareChatExpression::onFace(int face) {
    if (listener_)
        listener_->onExpressionSelected(face);
}

} // namespace quivane
