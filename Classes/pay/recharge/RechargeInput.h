#pragma once

// The card's number and password, for the type and denomination that the player chose on a recharge screen.
// The password goes to the game server scrambled with the key that came with the card list.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace qv {
class SimpleTextInput;
}

namespace quivane {

class RechargeInput : public Screen, private qv::IMEListener {
public:
    static constexpr uint16_t kMaxCharacters = 30;

    /// `cardType` is 0 to 2. Autoreleased; null without its layout.
    static RechargeInput* node(uint8_t cardType, int32_t value, const std::string& title,
                               const std::string& scrambleKey);

    bool init(uint8_t cardType, int32_t value, const std::string& title, const std::string& scrambleKey);
    void setClosedEvent() override { setClosed(); }

    /// Byte i becomes (p + k mod 15 + 49) mod 256, with k the key's byte i mod its length. An empty key
    /// leaves the password as it is.
    static std::string passEncode(const std::string& password, const std::string& key);

private:
    struct Field {
        engine::Ref<qv::SimpleTextInput> input;
        std::string hint;
    };

    void prepare(Field& field, const char* name);
    std::string textOf(const Field& field) const;
    void submit();
    void send();
    void onResult(NetPackage& package);
    bool attachWithIME(qv::UICompoment* input) override;
    bool detachWithIME(qv::UICompoment* input) override;
    const Field* fieldOf(const qv::UICompoment* input) const;

    uint8_t cardType_ = 0;
    int32_t value_ = 0;
    std::string title_;
    std::string scrambleKey_;
    Field number_;
    Field password_;
};

} // namespace quivane
