/*
 * Opens one grid of faces for two uses. FaceGrid wires the layout and turns a tap on a cell into a
 * face number, and the subclass decides whether that goes to the open chat window or to the
 * opener's listener.
 */
#include "Classes/social/chat/SquareChatExpression.h"

#include "Classes/social/chat/ChatRoomUI.h"

#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_charubiaoqing.gui.xml";
constexpr char kFace[] = "usertag";
/// The cover beneath the faces' box: a tap on it closes the picker.
constexpr char kCover[] = "totalcontainers";

} // namespace

bool FaceGrid::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap(kCover, {this, &FaceGrid::setClosedEvent});
    // The number is the cell's user tag from the layout, so one handler serves the whole grid.
    layout_.onTap(kFace, [this](qv_uiedit::UEComponent& cell) { onFace(cell.getEditUserTag()); });
    return true;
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
    // Once the listener has gone or was forgotten, a tap does nothing.
    if (listener_)
        listener_->onExpressionSelected(face);
}

} // namespace quivane
