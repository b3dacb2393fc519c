#pragma once

// The service's notice, over the update scene. While it is up it asks for the service's state every minute.
// It never removes itself: the scene decides what closing it leads to.

#include "Classes/app/screen/Layout.h"
#include "quivanelab/g2d/QVNode.h"

namespace qv {
class AttributedString;
}

namespace quivane {

class NoticeBoard final : public qv::QVNode {
public:
    /// Autoreleased; null without its layout. `content` is copied, and may be null.
    static NoticeBoard* getNoticeBoard(const qv::AttributedString* content, const std::string& forumAddress);

    bool init(const qv::AttributedString* content);
    void update(float seconds) override;

private:
    /// The pane gets its text view even without a notice, which leaves it empty.
    void showContent(const qv::AttributedString* content);

    /// The page that "enter" opens.
    std::string forumAddress_;
    Layout layout_;
};

} // namespace quivane
