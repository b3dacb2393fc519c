#pragma once

// The game's one modal message box: a text, a title and one or two buttons, on a screen of its own. Left to
// itself it closes on any button. A caller that passes a listener compares the touched name with
// `getLeftBtnName` (OK), `getRightBtnName` (Cancel) and `getCenterBtnName` (a lone OK), and closes the box.

#include "engine/text/TextAlignment.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {

class UEEditDecode;
class UEPButton;

class SimpleMessageBox final : public UECompTouchListener {
public:
    // The flags. Only both together give two buttons.
    static constexpr uint16_t kOk = 1;
    static constexpr uint16_t kCancel = 2;
    static constexpr uint16_t kOkCancel = kOk | kCancel;

    static SimpleMessageBox* getInstance();
    static void destroy();

    void setConfigName(std::string layoutName) { layoutName_ = std::move(layoutName); }
    /// The names of the layout's controls. Only the first call counts.
    void setUEName(std::string left, std::string right, std::string center, std::string content,
                   std::string title);

    /// The buttons show these texts, or these pictures, whichever were set last.
    static void setOkCancelText(std::string okText, std::string cancelText);
    static void setOkCancelPath(std::string okPath, std::string cancelPath);
    static void setContentAlign(engine::TextAlignment alignment);
    /// Also that of the title.
    static void setContentFontSize(int size);

    static const std::string& getLeftBtnName();
    static const std::string& getRightBtnName();
    static const std::string& getCenterBtnName();

    /// The new screen, for the caller to add to the scene; null when the layout cannot be loaded. A null text
    /// leaves what the layout shows.
    static UESurfaceNode* showMessageBox(const char* content, const char* title, uint16_t flags,
                                         UECompTouchListener* listener, UEEditDecode* decoder = nullptr);
    static UESurfaceNode* showMessageBox(const char* content, uint16_t flags, UECompTouchListener* listener,
                                         UEEditDecode* decoder = nullptr);
    static UESurfaceNode* showMessageBox(const char* content, const char* title, UEEditDecode* decoder);
    static UESurfaceNode* showMessageBox(const char* content, UEEditDecode* decoder = nullptr);

    /// Closes the box that was shown last, if it is still open.
    static void cleanMessageBox();
    static void cleanMessageBox(UESurfaceNode* surface);

    using UECompTouchListener::onTouchFromUEComp;
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;

private:
    struct ControlNames {
        std::string left;
        std::string right;
        std::string center;
        std::string content;
        std::string title;
    };

    void setLabels(std::string ok, std::string cancel, bool arePictures);
    void showButton(UEPButton* button, const std::string& label) const;
    void showTexts(const UESurfaceNode& surface, const char* content, const char* title) const;

    std::string layoutName_;
    ControlNames names_;
    bool namesSet_ = false;
    std::string okLabel_ = "Ok";
    std::string cancelLabel_ = "Cancel";
    bool labelsArePictures_ = false;
    int fontSize_ = 16;
    engine::TextAlignment alignment_ = engine::TextAlignment::Left;
    std::weak_ptr<UESurfaceNode> lastShown_;
};

} // namespace ui
