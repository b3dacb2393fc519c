#pragma once

// A text field of several lines with a live count of what it holds against its limit, "12/200": for
// announcements, declarations and boards. The field scrolls inside its host component; the count is a line of
// its own wherever the screen puts it.
//
//     announcement_.attach(layout_.get("srwz"), {.limit = 200, .color = rgb::kWhite});
//     announcement_.attachCount(layout_.get("jtgg"), qv::TextAnchor::Right);
//     announcement_.setText(record.announcement);

#include "Classes/app/screen/Callback.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/widget/TextInputAreaUI.h"
#include "engine/base/Ref.h"

namespace qv {
class UICompoment;
}

namespace quivane {

class ComboxTextInputArea;
class TextShow;

class CountedText final : private TextInputUIListener {
public:
    struct Style {
        int limit = 200;
        Rgb color = rgb::kWhite;
        int fontSize = 18;
        /// Taken off the host's size for the view, and half of it on each side for its place.
        engine::Size inset{};
        /// Taken off the host's size for the field within the view.
        engine::Size fieldInset{};
        /// Where the field stands in the view.
        engine::Point fieldAt{};
    };

    CountedText() = default;
    ~CountedText();
    CountedText(const CountedText&) = delete;
    CountedText& operator=(const CountedText&) = delete;

    /// Puts the field into `host`, which may be null: then nothing is shown and the text stays empty.
    void attach(qv::UICompoment* host, const Style& style);
    /// The count, as wide as `host` unless `width` says otherwise, and at its top left unless `at` does.
    void attachCount(qv::UICompoment* host, qv::TextAnchor anchor, engine::Point at = {}, float width = 0);

    /// Keeps as much as the limit allows.
    void setText(std::string_view text);
    std::string text() const;
    int length() const;
    void setEditable(bool editable);
    bool isEditable() const { return editable_; }
    /// Called after each change that the player makes.
    void onChange(Callback<> handler) { onChange_ = std::move(handler); }
    /// Writes the count again from the text as it stands.
    void showCount();

    ComboxTextInputArea* field() const { return field_.get(); }

private:
    void textChange() override;
    void doDeleteBackward() override;

    engine::Ref<ComboxTextInputArea> field_;
    engine::Ref<TextShow> count_;
    qv::TextAnchor countAnchor_ = qv::TextAnchor::Left;
    int limit_ = 0;
    bool editable_ = true;
    Callback<> onChange_;
};

} // namespace quivane
