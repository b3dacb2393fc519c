#pragma once

// The mount screens played against the stand-in server, whose stable holds eight mounts: Frostmane is ridden.

#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/avatar/mount/MountsList.h"
#include "Classes/item/QualityColors.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {

class MountScreens : public InGame {
protected:
    static constexpr float kRowHeight = 60;
    static constexpr size_t kRowsInView = 5;

    quivane::CMountsUI& openMounts() {
        quivane::openScreen(quivane::CMountsUI::getInstance(false));
        waitForReplies();
        quivane::CMountsUI* screen = quivane::CMountsUI::getInstance(true);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    quivane::CMountsUI& screen() const { return *quivane::CMountsUI::getInstance(true); }
    quivane::LayoutView row(size_t index) const { return screen().list().row(index); }
    /// The rich text that the list wrote into a text box of a row, found by the tag that it has there.
    std::string textIn(size_t index, std::string_view box, int textTag) const {
        const engine::Node* holder = row(index).get(box);
        const auto* text =
            holder ? dynamic_cast<quivane::TextShow*>(holder->getChildByTag(textTag + int(index))) : nullptr;
        if (!text)
            return "(no text tagged " + std::to_string(textTag + int(index)) + ")";
        std::string shown = text->displayedText();
        while (!shown.empty() && shown.back() == '\n')
            shown.pop_back();
        return shown;
    }
    /// The rich text of the mount's name on the information side.
    std::string shownName() const { return richText("name"); }
    /// The rich text that the information side writes in that component.
    std::string richText(const char* component) const {
        const engine::Node* canvas = screen().layout().get(component);
        const auto& children = canvas ? canvas->getChildren() : decltype(canvas->getChildren()){};
        for (const engine::Node* child : children) {
            if (const auto* text = dynamic_cast<const quivane::TextShow*>(child)) {
                std::string shown = text->displayedText();
                while (!shown.empty() && shown.back() == '\n')
                    shown.pop_back();
                return shown;
            }
        }
        return std::string("(no rich text in ") + component + ")";
    }
    std::string nameIn(size_t index) const { return textIn(index, "mingzi", quivane::MountsList::kNameTag); }
    /// The colour in which the row writes its mount's name; clear where it writes none.
    qv::Color nameColourIn(size_t index) const {
        const engine::Node* box = row(index).get("mingzi");
        const auto* text = box ? dynamic_cast<quivane::TextShow*>(
                                     box->getChildByTag(quivane::MountsList::kNameTag + int(index)))
                               : nullptr;
        return text && text->getLayer() ? text->getLayer()->getText().attributeAt(0).color : qv::COLOR_CLEAR;
    }
    /// The colour that rich text gives a quality's names.
    static qv::Color ofQuality(int quality) {
        return qv::Color::fromARGB(0xFF000000 | quivane::qualityColor(quality));
    }
    std::string levelIn(size_t index) const {
        return textIn(index, "dengji", quivane::MountsList::kLevelTextTag);
    }
    std::string stateIn(size_t index) const {
        return textIn(index, "zhuangtai", quivane::MountsList::kStateTextTag);
    }
    /// How the riding mark of a row is aligned.
    qv::TextAnchor stateAnchorIn(size_t index) const {
        const engine::Node* box = row(index).get("zhuangtai");
        const auto* text = box ? dynamic_cast<quivane::TextShow*>(
                                     box->getChildByTag(quivane::MountsList::kStateTextTag + int(index)))
                               : nullptr;
        return text && text->getLayer() ? text->getLayer()->getAnchor() : qv::TextAnchor::Right;
    }

    /// Taps the row, scrolled into view, and waits for the reply.
    void chooseRow(size_t index) {
        if (qv::UIScrollView* view = screen().list().scrollView())
            view->lookAt(0, index < kRowsInView ? 0 : (index - kRowsInView + 1) * kRowHeight);
        runFor(0.1);
        tap(*row(index).get("leixing"));
        waitForReplies();
    }

    /// A notice of new values for a mount.
    static Packet changed(uint64_t id, uint8_t level) {
        Packet notice(0x6011);
        notice.u64(id).u8(level).u32(10).u32(3000);
        for (uint16_t value : {300, 310, 320, 330})
            notice.u16(value);
        for (uint16_t value : {30, 31, 32, 33})
            notice.u16(value);
        return notice.u32(4000).u8(3);
    }

    static Packet& writeMount(Packet& list, uint64_t id, const std::string& name, uint16_t horse,
                              uint8_t quality, uint8_t level, uint8_t riding, uint8_t maxQuality) {
        list.u64(id).string(name).u16(801).u16(horse).u16(8).u8(level).u8(riding).u8(1).u32(0).u32(100).u16(
            0);
        list.u8(quality);
        for (int value = 0; value < 8; ++value)
            list.u16(10 * (value + 1));
        return list.u32(500).u8(maxQuality);
    }
};

class MountsOpen : public MountScreens {
protected:
    void SetUp() override {
        MountScreens::SetUp();
        openMounts();
    }
};

} // namespace test
