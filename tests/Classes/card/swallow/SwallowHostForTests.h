/*
 * Lets one object play the screen for the swallow panel and its dialogs: it is the installed host
 * from its construction to its destruction. Tests fill its public fields, the getters hand them
 * out, and the setters and notifications write back to them or raise a counter for the test to
 * read. Destroying it early plays a screen that is gone while a dialog is still open.
 */
#pragma once

// A divination screen as the swallow panel and its dialogs see it, for testing them on their own: it holds a
// tapped card and a pack, and records what they tell it.

#include "Classes/card/CCardAtt.h"
#include "Classes/card/swallow/SwallowHost.h"

#include <vector>

namespace test {

class SwallowHostForTests final : public quivane::SwallowHost {
public:
    SwallowHostForTests() { install(this); }
    ~SwallowHostForTests() { uninstall(this); }
    // A copy would never have been installed, yet its destructor would call uninstall.
    SwallowHostForTests(const SwallowHostForTests&) = delete;
    SwallowHostForTests& operator=(const SwallowHostForTests&) = delete;

    quivane::CCardAtt getClickCard() const override { return clickCard; }
    uint64_t getFollowedCard() const override { return followedCard; }
    int getAutoMoney() const override { return autoMoney; }
    void setAutoMoney(int amount) override { autoMoney = amount; }
    int GetPackSize() const override { return packSize; }
    std::vector<quivane::CCardAtt> getPackCardInfo() const override { return pack; }
    int getCurstate() const override { return mode; }
    void setCurstate(int mode) override { this->mode = mode; }
    void setSwallowState(bool on) override { swallowing = on; }
    quivane::CSwallowUI* getSwllow() const override { return panel; }
    quivane::CQuickenUpgradeUI* getQuickUpgrade() const override { return speedUp; }
    void setMessageBoxNULL() override { ++infoBoxDropped; }
    // Only the pointer is forgotten; the host doesn't own the panel.
    void setSwallowUINULL() override { panel = nullptr; }
    void setQuickUpgradeNULL() override { speedUp = nullptr; }
    void quickenConfirmed() override { ++speedUpsConfirmed; }

    quivane::CCardAtt clickCard;
    uint64_t followedCard = 0;
    std::vector<quivane::CCardAtt> pack;
    quivane::CSwallowUI* panel = nullptr;
    quivane::CQuickenUpgradeUI* speedUp = nullptr;
    int autoMoney = 0;
    int packSize = 15;
    int mode = 103;
    // Starts as true, so a later false shows that setSwallowState was called.
    bool swallowing = true;
    int infoBoxDropped = 0;
    int speedUpsConfirmed = 0;
};

} // namespace test
