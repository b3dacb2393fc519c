#pragma once

// Engraving a short text on a piece of equipment. The server engraves at once or first puts a question,
// which the player confirms; once it is engraved the item's detail pop-up beneath shows the item anew.
//
//     openScreenAbove(detail, ItemLettering::node(item, nameMarkup, 1));

#include "Classes/app/screen/Screen.h"
#include "Classes/item/PropItemDisplay.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace qv {
class SimpleTextInput;
}

namespace quivane {

class ItemLettering final : public Screen, private qv::IMEListener {
public:
    static constexpr char kLayout[] = "wupin/ui_zhuangbeikezi.gui.xml";
    static constexpr uint16_t kMaxCharacters = 6;
    static constexpr uint16_t kMaxCharactersThai = 18;
    static constexpr float kInputFontSize = 18;

    /// Where the piece lies.
    enum Location : uint8_t { kInBag = 1, kWorn = 2 };

    /// Autoreleased; null for a null item, or without the layout. `nameMarkup` is the piece's name as its
    /// detail pop-up writes it.
    static ItemLettering* node(PropItemDisplay* item, const std::string& nameMarkup, uint8_t location);

    ItemLettering(PropItemDisplay& item, std::string nameMarkup, uint8_t location);
    bool init() override;
    void setClosedEvent() override { setClosed(); }

    /// The text that the last touch of the engrave button took.
    const std::string& lettering() const { return lettering_; }

private:
    void setContent();
    void engrave();
    void send(uint8_t confirmed);
    void showDetail();
    void onEngraved(NetPackage& package);
    void refreshOpener();

    bool attachWithIME(qv::UICompoment* field) override;
    bool detachWithIME(qv::UICompoment* field) override;

    engine::Ref<PropItemDisplay> item_;
    std::string nameMarkup_;
    uint8_t location_;
    std::string lettering_;
    engine::Ref<qv::SimpleTextInput> field_;
};

} // namespace quivane
