#pragma once

// What the gem transformation and the gem exchange share: the player chooses one of the server's offers and a
// count, typed in or set to the largest that the gems allow, and the screen shows both.

#include "Classes/app/Text.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/PropItemDisplay.h"
#include "engine/base/Create.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace quivane {

class NetPackage;

class GemTrade : public Screen, public UINumInputListener {
public:
    /// Chooses the offer at `index` of the current reply, or none with -1; nothing before a reply. An index
    /// past the offers is ignored, as it would choose what is not there.
    void updateUI(int index, bool resetCount);
    void setClosedEvent() override { setClosed(); }
    void getInputNum(int32_t value, uint8_t kind) override;

    int getCount() const { return count_; }
    int getSelected() const { return selected_; }
    /// The largest count that the player's gems allow, at least 1.
    virtual int getMaxNum() const = 0;

protected:
    /// The answer to the question for offers after a trade that used up the source gems.
    static constexpr uint8_t kNoGemsLeft = 2;

    /// `chooseFirst` is the warning for a count asked before an offer is chosen.
    explicit GemTrade(TextId chooseFirst) : chooseFirst_(chooseFirst) {}

    virtual bool hasReply() const = 0;
    /// The offers of the current reply; none without one.
    virtual size_t offerCount() const = 0;
    virtual void showUI() = 0;
    /// Shows what the chosen offer takes and gives.
    virtual void showMaterial() = 0;

    /// Opens the page `file` the first time, and has its largest-count and count buttons work; false when
    /// it was open already, or could not open, in which case the screen closes.
    bool openPage(const char* file);
    /// Plays the screen's effect `kind` and the gem sound after a trade.
    static void celebrate(int kind);

    void chooseLargest();
    void chooseCount();
    /// True once an offer is chosen; else the player is told to choose one first.
    bool offerChosen() const;
    /// No offer is chosen, and the count is 1.
    void startOver();
    /// Shows a refusal of the offers and closes the screen, which has nothing to show without them; false
    /// when `package` is no refusal.
    bool closeOnRefusal(NetPackage& package);

    int count_ = 1;
    int selected_ = -1;

private:
    TextId chooseFirst_;
};

/// One kind of trade: it keeps the gem that it was opened on and the server's latest `Reply`, among whose
/// `Offers` the player chooses in a `Picker`. `Self::requestOffers(gem)` asks for the offers on a gem. The
/// open one is `getInstance()`.
template <typename Self, typename Reply, auto Offers, typename Picker>
class GemTradeOf : public GemTrade, public OpenInstance<Self> {
public:
    /// Null for a null gem.
    static Self* node(PropItemDisplay* item) { return item ? engine::create<Self>(item) : nullptr; }
    /// The open one, or null.
    static Self* getInstance() { return OpenInstance<Self>::openInstance(); }

    bool init() override {
        askOffers(item_->templateId);
        return true;
    }

protected:
    using Offer = typename std::remove_cvref_t<decltype(std::declval<Reply&>().*Offers)>::value_type;

    GemTradeOf(PropItemDisplay* item, TextId chooseFirst) : GemTrade(chooseFirst), item_(item) {}
    ~GemTradeOf() override { closePicker(); }

    bool hasReply() const override { return response_ != nullptr; }
    size_t offerCount() const override { return response_ ? offers().size() : 0; }
    /// The chosen offer of the current reply, or null.
    const Offer* chosen() const {
        if (selected_ < 0 || size_t(selected_) >= offerCount())
            return nullptr;
        return &offers()[size_t(selected_)];
    }
    /// The picker and the pop-up above it show the offers of the reply that is about to go.
    static void closePicker() {
        if (Picker* picker = Picker::getInstance())
            picker->setClosedEvent();
    }
    /// Asks for the offers on the gem `templateId`, and waits for them.
    void askOffers(uint32_t templateId) {
        showNetWait();
        Self::requestOffers(templateId);
    }
    /// Takes the offers of a new reply, which start over.
    void takeReply(engine::Ref<Reply> reply) {
        closePicker();
        response_ = std::move(reply);
        startOver();
    }

    engine::Ref<PropItemDisplay> item_;
    engine::Ref<Reply> response_;

private:
    const auto& offers() const { return (*response_).*Offers; }
};

} // namespace quivane
