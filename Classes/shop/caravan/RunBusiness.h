#pragma once

// The caravan screen: the caravans on the road as carts moving along a track, the caravan news, the player's
// own cooldown and run, and the way to the start screen. A tap on another's cart looks at that caravan.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/shop/caravan/CaravanMessages.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <string>
#include <vector>

namespace quivane {

class RunBusiness : public Screen, public ui::ActionListener, public OpenInstance<RunBusiness> {
public:
    static constexpr int kCartTag = 2000;
    static constexpr float kCooldownStep = 5;
    static constexpr float kRunStep = 1;

    /// Asks for the track. Autoreleased.
    static RunBusiness* node();
    /// The open screen, or null.
    static RunBusiness* getInstance();

    ~RunBusiness() override;

    bool init() override;
    void onExit() override;
    /// "confirm" finishes the run at once; nothing offers it yet.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// -1 before the first state, 1 while the own caravan is on the road, else 0.
    int checkIsRunNow() const;
    /// Hours and minutes in the words of the text tables; empty for a negative count.
    static std::string secondToMinute(int seconds);

    const std::vector<RunBusinessPlayer>& caravans() const { return players_; }
    float cooldown() const { return cdTime_; }
    float remainTime() const { return remainTime_; }

private:
    void onState(NetPackage& package);
    void onStarted(NetPackage& package);
    bool buildLayout();
    void clearRunBusiness();
    void showAllPlayer();
    void showRunBusinessMsg();
    void myCDInfo();
    void myRemainTimeInfo();
    void refeshRunBusinessTime();
    void cooldownStep(float seconds);
    void runStep(float seconds);
    void arrived(int tag);
    void showHight(bool on);
    void lookAt(Layout::Component& component);
    void openStart();

    std::vector<std::string> messages_;
    std::vector<RunBusinessPlayer> players_;
    size_t drawnCarts_ = 0;
    int32_t playerPer_ = 0;
    float cdTime_ = 0;
    float remainTime_ = -1;
};

} // namespace quivane
