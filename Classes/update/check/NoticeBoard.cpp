#include "Classes/update/check/NoticeBoard.h"

#include "Classes/app/widget/TextShow.h"
#include "Classes/update/UpdateScene.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr char kContentPane[] = "neirong";
constexpr float kRefreshSeconds = 60;

void close(bool closedByCross) {
    if (UpdateScene* scene = UpdateScene::getInstance())
        scene->closeNoticeBoard(closedByCross);
}

} // namespace

NoticeBoard* NoticeBoard::getNoticeBoard(const qv::AttributedString* content,
                                         const std::string& forumAddress) {
    NoticeBoard* board = engine::create<NoticeBoard>(content);
    if (board)
        board->forumAddress_ = forumAddress;
    return board;
}

bool NoticeBoard::init(const qv::AttributedString* content) {
    if (!layout_.open(*this, "res://ui_gonggao.gui.xml"))
        return false;
    layout_.onTap("close", [] { close(true); });
    layout_.onTap("ok", [] { close(false); });
    layout_.onTap("enter", [this] { qv::PlatformHelper::openURL(forumAddress_.c_str(), false); });
    if (layout_.has(kContentPane))
        showContent(content);
    schedule(&NoticeBoard::update, kRefreshSeconds);
    return true;
}

void NoticeBoard::showContent(const qv::AttributedString* content) {
    qv::UIScrollView* pane = layout_.scrollView(kContentPane);
    if (!pane)
        return;
    TextShow* view = TextShow::node(int(layout_.sizeOf(kContentPane).width));
    if (content)
        view->addAttributedString(*content);
    pane->addComponent(view);
}

void NoticeBoard::update(float) {
    requestServerState();
}

} // namespace quivane
