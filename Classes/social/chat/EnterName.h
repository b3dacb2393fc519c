#pragma once

// The entry of the name that the chat's private messages go to, typed or picked from the friends.

#include "Classes/app/screen/Screen.h"
#include "Classes/social/friend/FriendNameCallBack.h"
#include "quivanelab/ui/text/IMEListener.h"

namespace qv {
class SimpleTextInput;
}

namespace quivane {

class EnterName : public Screen, private qv::IMEListener, public FriendNameCallBack {
public:
    /// The screen that opened it hears `goBack` of this type when it closes.
    static constexpr int kBackType = 8;
    static constexpr int kMaxCharacters = 10;

    /// Autoreleased; null when the layout is missing.
    static EnterName* node();

    bool init() override;
    void setFriendName(std::string name) override;
    void setFocus(int backFlag) override;
    const std::string& pendingName() const { return name_; }

private:
    bool attachWithIME(qv::UICompoment* field) override;
    bool detachWithIME(qv::UICompoment* field) override;
    void updateInput();
    void save();
    void pickFriend();

    std::string name_;
    engine::Ref<qv::SimpleTextInput> field_;
};

} // namespace quivane
