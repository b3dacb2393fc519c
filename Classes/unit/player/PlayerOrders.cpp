// Walking, and working off the server's orders.

#include "Classes/unit/player/Player.h"

#include "quivanelab/core/Math.h"

#include <numbers>

namespace quivane {

using engine::Point;

namespace {

/// With more orders waiting than this, the player jumps to catch up.
constexpr size_t kMaxBacklog = 6;
/// Nearer than this, in pixels, a walk has reached the point at which it halts.
constexpr float kHaltDistance = 16;
constexpr float kAfterImageStep = 21;
constexpr int kFarAhead = 2000;

double radiansOf(float degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

// Headings

int16_t Player::getDirFromDegree(int degrees) {
    // Adding two full turns keeps the value positive, so negative angles work too. 45 to 134 gives
    // 0, 135 to 224 gives 1, 225 to 314 gives 2, and the rest 3: for 0 degrees, 315 / 90 is 3.
    const int fromFirstDiagonal = (degrees % 360 - 45 + 2 * 360) % 360;
    return int16_t(fromFirstDiagonal / 90);
}

float Player::fixDegree(Point from, Point to) {
    // The y difference is reversed to match the negated sine in createDesPosition and setMoveData.
    return qv::Math::toDegree(qv::Math::getDegree(to.x - from.x, from.y - to.y));
}

Point Player::createDesPosition(Point point, float angle) {
    const double radians = radiansOf(angle);
    return point + Point{int(std::cos(radians) * kFarAhead), int(std::sin(radians) * -kFarAhead)};
}

float Player::fixMoveDegree(Point target, float angle, Point from) {
    // Aiming far beyond the target, not at it, brings a player who is off the line back gently:
    // 100 pixels beside the target, the heading differs from the angle by only about 3 degrees.
    return fixDegree(from, createDesPosition(target, angle));
}

// Walking

void Player::setMoveData(int direction, bool moving, float angle) {
    move_.angle = angle;
    // The dead can be stopped but not set walking; the angle is recorded either way.
    if (dead_ && moving)
        return;
    if (dir::isValid(direction) && direction != direction_)
        changeDir(int16_t(direction));
    // A player who may not move keeps his record; the world stops one who is rooted in mid-stride.
    if (!canMove())
        return;

    move_.moving = moving;
    // Cancelling comes before toMove because it can leave a waiting pose, from which the walk
    // starts at once.
    if (moving && isSkilling())
        cancelSkill();
    if (moving)
        toMove();
    else
        toWait();
    // Uses move_.speed as it stands, so a caller has to set a new speed before calling, as
    // processWalk does.
    move_.vx = float(std::cos(radiansOf(angle)) * move_.speed);
    move_.vy = float(-std::sin(radiansOf(angle)) * move_.speed);
}

void Player::toMove() {
    // Anything else is played to its end first.
    if (action_ == player_action::kStand || player_action::isStance(action_) || body_->isEnd())
        setAction(player_action::kWalk);
}

// Orders

void Player::actProcess() {
    if (actList_.empty())
        return toWait();
    // True means that the next order can be taken up at once; false means that the queue is empty
    // or the rest must wait for a later update.
    while (processOrder()) {
    }
}

void Player::getNewAct(int8_t kind, int16_t direction, const ActPack*) {
    // The queue owns its orders: taking the first off ends `done`.
    if (finishOrder(kind, direction))
        actProcess();
}

bool Player::finishOrder(int8_t kind, int16_t direction) {
    if (actList_.empty())
        return false;
    actList_.pop_front();
    if (kind == ActPack::kStop || kind == ActPack::kAttack)
        changeDir(direction);
    // After an attack the answer is false even with orders waiting, so that the next one is not
    // begun in the same pass.
    return !actList_.empty() && kind != ActPack::kAttack;
}

bool Player::processOrder() {
    // A copy, since acting on it may empty the queue.
    const ActPack order = actList_.front();
    if (order.kind == ActPack::kCancel) {
        actList_.pop_front();
        // Set directly, this breaks off even an attack, which forceWait inside cancelSkill would
        // let play out.
        setAction(player_action::kStand);
        cancelSkill();
        cancelChannel();
        return false;
    }
    if (dead_) {
        setMoveData(direction_, false, 0);
        removeActList();
        return false;
    }

    switch (order.kind) {
    case ActPack::kHalt:
    case ActPack::kStop:
        return processStop(order);
    case ActPack::kMove:
    case ActPack::kMoveWithTurn:
        return processWalk(order);
    case ActPack::kTurn:
        return processBlink(order);
    case ActPack::kAttack:
        return processAttack(order);
    default:
        return finishOrder(order.kind, order.facing());
    }
}

bool Player::processStop(const ActPack& order) {
    setMoveData(order.facing(), false, float(order.angle));
    if (actList_.size() < 2 || actList_[1].kind != ActPack::kMove)
        toWait();
    return finishOrder(order.kind, order.facing());
}

bool Player::processWalk(const ActPack& order) {
    const Point here = getPosition();
    move_.speed = order.speed;
    if (actList_.size() == 1) {
        // It stays, and steers until the next one comes.
        setMoveData(order.facing(), true, fixMoveDegree(order.position, float(order.angle), here));
        return false;
    }
    // With seven or more waiting, each pass jumps to the order's position and drops it, so the
    // loop catches up within one update until six are left.
    if (actList_.size() > kMaxBacklog) {
        placeAt(order.position);
        setMoveData(order.facing(), true, float(order.angle));
        return finishOrder(order.kind, order.facing());
    }

    const Point next = actList_[1].position;
    switch (actList_[1].kind) {
    case ActPack::kMove:
    case ActPack::kMoveWithTurn:
        // The order is done once the next point is no farther away than its own: at 16, with
        // points at 10 and 20, the distances are 6 and 4, so it is finished.
        if (here.distanceTo(next) <= here.distanceTo(order.position))
            return finishOrder(order.kind, order.facing());
        setMoveData(order.facing(), true, fixDegree(here, next));
        return false;
    case ActPack::kHalt:
    case ActPack::kStop:
    case ActPack::kAttack:
        return walkToHalt(order, next);
    default:
        return finishOrder(order.kind, order.facing());
    }
}

bool Player::walkToHalt(const ActPack& order, Point halt) {
    const Point here = getPosition();
    if (here.distanceTo(halt) < kHaltDistance)
        return finishOrder(order.kind, order.facing());

    const float heading = fixDegree(here, halt);
    const int16_t facing = getDirFromDegree(int(heading));
    // The order at the front is rewritten with the new facing and taken up again by the loop. Its
    // new kind keeps this branch from running a second time, which would otherwise repeat without
    // end.
    if (facing != order.facing() && order.kind != ActPack::kMoveWithTurn) {
        // `order` refers to the copy made in processOrder, so it stays valid while the front is
        // overwritten.
        actList_.front() = {.kind = ActPack::kMoveWithTurn,
                            .position = here,
                            .direction = facing,
                            .speed = order.speed,
                            .angle = int(heading)};
        return true;
    }
    setMoveData(order.facing(), true, heading);
    return false;
}

bool Player::processBlink(const ActPack& order) {
    changeDir(order.facing());
    // Without a listener the player only turns; the after-images and the jump both depend on it.
    if (addSpriteListener_) {
        createIncidentalImage(getPosition(), order.position, kAfterImageStep);
        placeAt(order.position);
    }
    return finishOrder(order.kind, order.facing());
}

bool Player::processAttack(const ActPack& order) {
    changeDir(order.facing());
    // If no aim is found the skill is left out, but the order is still worked off below.
    if (aimAttack(order))
        doSkill(order.display, int(order.skillId), getAim());
    if (takeNextOrder())
        return true;
    // The player stands still before the attack leaves the queue; finishOrder then returns false
    // and ends the pass.
    setMoveData(direction_, false, float(order.angle));
    return finishOrder(order.kind, order.facing());
}

} // namespace quivane
