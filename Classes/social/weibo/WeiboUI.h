#pragma once

// The screen on which the server invites the player to share a text on a microblog: the text, and a button
// for each service that the server allows. Authorisation and the post go through the platform's SDK; once
// the post has gone out the server is told, and its answer marks the text as shared.
//
// The services' application keys, secrets and pages are deployment settings: section "Microblog" of
// "res://system.ini" has "firstKey", "firstSecret", "firstPage" and "secondKey", "secondSecret",
// "secondPage".

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"

#include <string>

namespace quivane {

class SdkWeiBo;

class WeiboUI : public Screen, public OpenInstance<WeiboUI, Opens::OnCall> {
public:
    enum Services : uint8_t { kFirst = 1, kSecond = 2, kBoth = 3 };

    /// The open screen from now on. Autoreleased; null without its layout.
    static WeiboUI* node();
    /// The screen opened last, while it lives; null otherwise.
    static WeiboUI* getIntance();
    /// Whether `screen` is a sharing screen.
    static bool isSharingScreen(const MenuController* screen);

    bool init() override;

    /// The text to share, which the bridge will post, and the services that the buttons offer.
    void showContent(const std::string& text, uint8_t services);
    void showButton();
    /// The server has confirmed the share of the current text.
    void setNewContent();

    const std::string& currentText() const { return current_; }
    const std::string& sharedText() const { return shared_; }

private:
    void shareFirst();
    void shareSecond();
    void authorize(int service);

    SdkWeiBo* bridge_ = nullptr;
    std::string shared_;
    std::string current_;
    uint8_t services_ = 0;
};

} // namespace quivane
