#include "Classes/instance/battlefield/BattlefieldResult.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/instance/battlefield/BattlefieldResultResponse.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kFirstTable[] = "2";
constexpr char kSecondTable[] = "5";
constexpr char kRowTemplate[] = "3";
constexpr char kUnusedTemplate[] = "6";
constexpr char kOwnMark[] = "9";
constexpr char kChange[] = "8";
constexpr const char* kFigures[] = {"3", "4", "5", "6", "7"};
constexpr const char* kOwnRowLabels[] = {"1", "2", "3", "4", "5", "6", "7"};

constexpr Rgb kOwnRow = 0x17E8FB;
constexpr float kFrameSeconds = 0.1f;
constexpr float kMvpFromLeft = 30;
constexpr int kOutcomeAnimationTag = 100;
constexpr int kLayoutTag = 12;
/// A row is tagged with its place in its side's table, from these.
constexpr int kFirstSideTags = 300;
constexpr int kSecondSideTags = 400;

struct OutcomeLook {
    const char* picture;
    const char* file;
    const char* sprite;
};

/// By outcome, from 1: the picture shown, and the animation played before the tables.
constexpr OutcomeLook kOutcomes[] = {
    {"zhankuang", "uieffect/pvp/effect_004068/effect.xml", "effect_004068"},
    {"zhankuang1", "uieffect/pvp/effect_004069/effect.xml", "effect_004069"},
    {"zhankuang2", "uieffect/pvp/effect_004070/effect.xml", "effect"},
};

} // namespace

BattlefieldResult* BattlefieldResult::initBattlefieldResult() {
    return openOrMake([] { return node(); });
}

void BattlefieldResult::releaseNode() {
    if (BattlefieldResult* layer = openInstance()) {
        layer->stopBeingOpen();
        layer->release();
    }
}

BattlefieldResult* BattlefieldResult::node() {
    return engine::create<BattlefieldResult>();
}

bool BattlefieldResult::init() {
    if (!UIComponent::init() || !layout_.open(*this, kLayout))
        return false;
    layout_.surface()->setTag(kLayoutTag);
    layout_.surface()->setVisible(false);
    layout_.onTap("close", {this, &BattlefieldResult::leave});
    layout_.onTap("b4", {this, &BattlefieldResult::leave});
    firstSide_.attach(layout_, kFirstTable, kRowTemplate);
    firstSide_.tagFrom(kFirstSideTags);
    secondSide_.attach(layout_, kSecondTable, kRowTemplate);
    secondSide_.tagFrom(kSecondSideTags);
    replies_.onAnswer(msg::BattlefieldOutcome, {this, &BattlefieldResult::onResult});
    return true;
}

void BattlefieldResult::onResult(NetPackage& package) {
    BattlefieldResultResponse reply;
    reply.read(package);
    if (!package.truncated())
        initUI(reply);
}

void BattlefieldResult::initUI(const BattlefieldResultResponse& reply) {
    playOutcome(reply.outcome);
    layout_.hide(kRowTemplate, kUnusedTemplate);
    for (const char* table : {kFirstTable, kSecondTable}) {
        if (qv::UIScrollView* view = layout_.scrollView(table))
            view->setEnableScrollX(false);
    }
    // The rows stand where the template does across, one below the other from the top.
    if (const Layout::Component* row = layout_.get(kRowTemplate)) {
        firstSide_.setSpacing({row->getPositionX(), 0});
        secondSide_.setSpacing({row->getPositionX(), 0});
    }
    fillTable(firstSide_, reply.firstSide, reply.outcome == BattlefieldResultResponse::kFirstSideWon);
    fillTable(secondSide_, reply.secondSide, reply.outcome == BattlefieldResultResponse::kSecondSideWon);
}

// Any other outcome leaves the tables hidden: only the end of an animation shows them.
void BattlefieldResult::playOutcome(uint8_t outcome) {
    if (outcome < BattlefieldResultResponse::kFirstSideWon ||
        outcome > BattlefieldResultResponse::kNeitherWon)
        return;
    const OutcomeLook& look = kOutcomes[outcome - 1];
    for (const OutcomeLook& each : kOutcomes)
        layout_.setVisible(each.picture, &each == &look);
    ui::SimpleAnimat* animation = oneShotAnimation(look.file, look.sprite);
    // Without its animation the tables would never show, since only its end shows them.
    if (!animation)
        return animFinishCall();
    animation->setFrameInterval(kFrameSeconds);
    animation->setEndLifeCallback([this](ui::SimpleAnimat*) { animFinishCall(); });
    const engine::Size window = engine::Director::instance().getWinSize();
    animation->setPosition(window.width / 2, window.height / 2);
    addChild(animation, 0, kOutcomeAnimationTag);
}

void BattlefieldResult::animFinishCall() {
    layout_.surface()->setVisible(true);
}

void BattlefieldResult::fillTable(RowList& table, const std::vector<BattlefieldResultInfo>& rows,
                                  bool firstIsBest) {
    // A later result replaces the rows: laid from the top again beside the old ones, its rows would lie over
    // them.
    table.clear();
    for (size_t index = 0; index < rows.size(); ++index)
        getPlayerListItem(table.add(), rows[index], firstIsBest && index == 0);
    table.finish();
}

void BattlefieldResult::getPlayerListItem(LayoutView row, const BattlefieldResultInfo& info, bool best) {
    if (!row)
        return;
    row.setText("1", info.name);
    row.setText("2", PublicConst::getInstance()->getRecommendProfession(uint8_t(info.profession & 0xFF)));
    for (size_t index = 0; index < info.figures.size(); ++index)
        row.setText(kFigures[index], qv::stringFormat("{0%d}", info.figures[index]));
    if (info.change > 0)
        row.setText(kChange, qv::stringFormat("+{0%d}", info.change), rgb::kGreen);
    else if (info.change < 0)
        row.setText(kChange, qv::stringFormat("{0%d}", info.change), rgb::kRed);
    else
        row.setText(kChange, "");
    const GameWorld* world = GameWorld::current();
    const bool own = world && world->getUser() && info.name == world->getUser()->getPlayerName();
    if (own) {
        row.show(kOwnMark);
        for (const char* name : kOwnRowLabels)
            row.setColor(name, kOwnRow);
    }
    if (best) {
        if (ui::SimpleAnimat* mvp = loopingAnimation("uieffect/mvp/output/mvp.xml", "mvp")) {
            mvp->setFrameInterval(kFrameSeconds);
            mvp->setPosition(kMvpFromLeft, row.root()->getContentSize().height / 2);
            row.root()->addChild(mvp);
        }
    }
}

void BattlefieldResult::leave() {
    // On the battlefield the layer stays until the map is left, and with it the way to ask again.
    SendHandler::battlefieldQuit();
    // Off a battlefield's map, as for a result that comes after the player has left it, no change of map is
    // to come that would take the layer away, and it would hold the player's touches for good.
    if (userData().mapKind != MapKind::Battlefield) {
        removeFromParent();
        releaseNode();
    }
}

} // namespace quivane
