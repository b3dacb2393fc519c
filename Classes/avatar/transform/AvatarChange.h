#pragma once

// The transformation's profession, picked from toggles in a scrolled list beside the chosen one's picture,
// description and animated figure. When the form is created the player picks its first profession; later,
// on the frame's fourth page, the player changes to a profession the form owns, or buys another with
// diamonds.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/profession/ProfessionPreview.h"

#include <optional>
#include <vector>

namespace quivane {

class AvatarProfChangeResponse;
class AvatarProfResponse;

class AvatarChange final : public Screen {
public:
    static constexpr char kSelectedLayout[] = "shuxing/ui_zhuanzhi.gui.xml";
    static constexpr char kChangeLayout[] = "huashen/ui_hs_huanzhiye.gui.xml";
    static constexpr size_t kMostButtons = 16;
    static constexpr TextId kReallyCreate{TextFile::UtilExt, 258};
    static constexpr TextId kReallyBuy{TextFile::UtilExt, 250};

    /// The selection types of the change page.
    static constexpr uint8_t kToBuy = 0;
    static constexpr uint8_t kOwned = 1;

    struct Offer {
        int code = 0;
        /// `kOwned` or `kToBuy`; another value shows the owned mark but neither the change nor the price.
        uint8_t selectType = kToBuy;
        /// Its place in the server's list, which the copies of its button and owned mark carry as their tag.
        int number = 0;
    };

    /// Autoreleased; null without the layout. The pages copy what they need of the response.
    static AvatarChange* createSelected(const AvatarProfResponse* response);
    static AvatarChange* createChange(const AvatarProfChangeResponse* response);

    AvatarChange() : preview_({kFirstPause, kSecondPause}) {}

    bool initSelected(const AvatarProfResponse& response);
    bool initChange(const AvatarProfChangeResponse& response);

    virtual int getNeedDia() const { return needDiamonds_; }
    virtual void setNeedDia(int diamonds) { needDiamonds_ = diamonds; }

    /// Those that got a button, in order.
    const std::vector<Offer>& offers() const { return offers_; }
    /// -1 without a button.
    int current() const { return current_; }
    int currentCode() const { return current_ < 0 ? 0 : offers_[size_t(current_)].code; }
    const RowList& buttons() const { return buttons_; }
    const ProfessionPreview& preview() const { return preview_; }
    const Layout& layout() const { return layout_; }

private:
    static constexpr float kFirstPause = 1.0f;
    static constexpr float kSecondPause = 1.5f;

    /// Of the profession buttons.
    const char* choiceName() const;
    /// False when the layout lacks the list or its template.
    bool makeButtons(const std::vector<int>& codes, const std::vector<unsigned char>& selectTypes);
    void dressButton(size_t button);
    void choose(size_t button);
    void updateContent();
    void updateProCharacter();
    /// The creation page borrows the profession change layout, which has none of the change page's prices
    /// and buttons: there, they are set where the layout has them.
    bool shows(const char* name) const;
    void updateButton(uint8_t selectType);
    void showPrices(int64_t diamonds, int64_t need);

    void askToCreate();
    void askToBuy();
    void change();
    void onChanged(NetPackage& package);
    void onBought(NetPackage& package);
    /// Gives the button of the offer that the change was asked for the code that the server chose.
    void repUpdateTogButton(size_t button, int code);

    std::vector<Offer> offers_;
    int current_ = -1;
    // The offers whose changes and purchases are waiting for their replies, which come in the order that
    // they were asked: a touch on another button meanwhile moves `current_`, not the offer that a reply is
    // about. A change shows no wait, so the player may ask for another before the first is answered.
    AskedInTurn<size_t> changing_;
    AskedInTurn<size_t> buying_;
    int needDiamonds_ = 0;
    bool changeMode_ = false;
    RowList buttons_;
    ProfessionPreview preview_;
};

} // namespace quivane
