#include "tests/support/driver/Roads.h"

#include "Classes/app/MainController.h"
#include "Classes/app/MenuController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/detail/ItemContext.h"
#include "Classes/net/SocketController.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/quest/npc/NpcMenuUI.h"
#include "Classes/social/plaza/photo/AlbumManager.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/Unit.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/TouchSmallMap.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/World.h"
#include "tests/support/SampleContent.h"
#include "tests/support/driver/GameDriver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <iterator>
#include <ranges>
#include <utility>

namespace test {
namespace {

using namespace quivane;

/// The HUD's function buttons, which have pictures and no names.
struct HudButton {
    std::string_view name;
    int button;
};
constexpr HudButton kHudButtons[] = {
    {"rewards", MainUI::kRewardButton},
    {"activities", MainUI::kActivityButton},
    {"dungeons", MainUI::kDungeonButton},
    {"auto-fight", MainUI::kAutoFightButton},
};

/// Buttons of the HUD that are neither components nor function buttons, found by their tag in a holder.
struct TaggedHudButton {
    std::string_view name;
    engine::Node* (*holder)();
    int tag;
};
const TaggedHudButton kTaggedHudButtons[] = {
    {"chat", []() -> engine::Node* { return MainUI::getInstance()->getTouchChat(); },
     TouchChat::kChatButtonTag},
    {"minimap", []() -> engine::Node* { return TouchSmallMap::SmallMap.get(); },
     TouchSmallMap::kMapButtonTag},
};

/// The functions of an item's detail that roads run. Their buttons are copies of one template, told apart by
/// their tag and a picture.
struct NamedItemFunction {
    std::string_view name;
    ItemFunction function;
};
constexpr NamedItemFunction kItemFunctions[] = {
    {"Forge", ItemFunction::Forge},
    {"Compose", ItemFunction::Compose},
    {"ComposeFashion", ItemFunction::ComposeFashion},
    {"Use", ItemFunction::Use},
    {"QuickSlot", ItemFunction::QuickSlot},
    {"ComposeEquipment", ItemFunction::ComposeEquipment},
    {"Engrave", ItemFunction::Engrave},
    {"TransformGem", ItemFunction::TransformGem},
    {"Exchange", ItemFunction::Exchange},
    {"Intimacy", ItemFunction::Intimacy},
    {"BuyFromMall", ItemFunction::BuyFromMall},
    {"BuyFromNpc", ItemFunction::BuyFromNpc},
};

/// The words of a row of an NPC's menu.
constexpr char kNpcRowText[] = "b3";
/// Boxes that wait their turn, as the guild's invitations do, are taken away this many times at most, each
/// given this long to show. A hostile server may have queued thousands, and a player answers them all.
constexpr int kQueuedBoxes = 5000;
constexpr double kNextBoxSeconds = 0.6;
constexpr double kMenuSlideSeconds = 2;
/// For what a screen shows as it opens, such as the fields of a manor, to come into place.
constexpr double kSettleSeconds = 0.5;
/// What a step waits for its component to show, as a pop-up that asks the server first comes in.
constexpr double kStepPatience = 3;
/// The mark of a step that holds its button down.
constexpr std::string_view kHeld = "...";
/// What the device's camera or album hands back for `kPicturePicked`.
constexpr char kSamplePicture[] = "assets/uieffect/loadingScene/humanMage.jpg";
/// Game seconds that a walk across an event's map to an NPC may take.
constexpr double kNpcWalk = 20;
/// Tiles from the role within which a unit is talked to where it stands.
constexpr int kNear = 4;
/// Where a walk sets off again when the one before has left the role on another map.
constexpr sample::Tile kTownTile{30, 22};
/// What the client is given to hear of a change of map that the server has already made.
constexpr double kMapNewsSeconds = 2;

/// The player's way out takes this many rounds at most, and gives each step this long to take effect, and
/// a third of it more to run its course, as a screen slides out or a box shrinks away.
constexpr int kWayOutRounds = 8;
constexpr double kWayOutSettle = 1;
/// The longest net wait that a screen sets, which the player waits out.
constexpr double kLongestNetWait = 65;
/// What an animation that brings a window in at its end, as a battlefield's outcome does its tables, is
/// given to play out before the player looks for a way out.
constexpr double kLongestReveal = 5;
/// What a box is given to grow to its full size, at which its buttons work.
constexpr double kBoxGrowth = 2;
/// The names of the buttons that close what they stand on, and the words of those that name no such
/// function: a close in a window's corner, a cancel, a back.
constexpr std::string_view kWayOutNames[] = {"close", "guanbi", "fanhui", "quxiao", "cancel"};
constexpr std::string_view kWayOutWords[] = {"close", "cancel", "back", "return"};
/// The class of an item's cell, which opens its detail.
constexpr std::string_view kCellClass = "ItemShow";
/// The words of a button that leaves what a result or an event's map shows, the last way out that the
/// player tries.
constexpr std::string_view kLeaveWords[] = {"leave"};

bool sameWord(std::string_view one, std::string_view other) {
    return std::ranges::equal(
        one, other, [](char a, char b) { return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b)); });
}

bool isWayOutButton(const Widget& widget, std::span<const std::string_view> words) {
    if (words.data() == std::data(kWayOutWords) &&
        std::ranges::find(kWayOutNames, widget.name) != std::end(kWayOutNames))
        return true;
    if (widget.name.empty() || widget.kind.find("Button") == std::string::npos)
        return false;
    return std::ranges::any_of(words, [&](std::string_view word) { return sameWord(widget.text, word); });
}

/// The node's class with its namespace.
std::string qualifiedClassName(const engine::Node& node) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return demangled ? demangled.get() : typeid(node).name();
}

bool screenIsOpen() {
    const GameMenu* menu = GameMenu::current();
    return MainMenuUI::getInstance() || (menu && !menu->getMenuManage()->menuEmpty());
}

/// Whether the node and all above it are visible.
bool isVisibleAll(const engine::Node& node) {
    for (const engine::Node* above = &node; above; above = above->getParent()) {
        if (!above->isVisible())
            return false;
    }
    return true;
}

/// Whether the node and all above it are visible, and some of it lies on the screen.
bool isShownOnScreen(const engine::Node& node) {
    for (const engine::Node* above = &node; above; above = above->getParent()) {
        if (!above->isVisible())
            return false;
    }
    return !viewRect(node).intersection(engine::Director::instance().getViewport().visibleRect()).empty();
}

/// The steps of a road, a blank between two; a text in brackets is one step, blanks and all.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        if (text.front() == ' ') {
            text.remove_prefix(1);
            continue;
        }
        const size_t end = text.front() == '[' ? text.find(']') + 1 : text.find(' ');
        const size_t length = std::min(end, text.size());
        parts.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return parts;
}

/// Whether an animation plays once, in sight, beside a layout that waits hidden for its end: a window that it
/// brings in, as a battlefield's outcome brings in the result's tables.
bool revealIsPlaying(const Driver& driver) {
    for (const auto* animation : driver.findAll<ui::SimpleAnimat>()) {
        const engine::Node* holder = animation->getParent();
        if (animation->getEnableCyc() || !animation->isVisible() || !holder || !holder->isVisible())
            continue;
        for (const engine::Node* sibling : holder->getChildren()) {
            const auto* surface = dynamic_cast<const ui::UESurfaceNode*>(sibling);
            if (surface && !surface->isVisible())
                return true;
        }
    }
    return false;
}

} // namespace

std::string_view roadKindName(RoadKind kind) {
    switch (kind) {
    case RoadKind::Menu:
        return "menu";
    case RoadKind::NpcRow:
        return "NPC";
    case RoadKind::HudIcon:
        return "HUD";
    case RoadKind::Pushed:
        return "pushed";
    case RoadKind::FromScreen:
        return "from";
    }
    return "?";
}

std::string writeEdition(const std::filesystem::path& assets, const Edition& edition) {
    if (edition.channel == 0)
        return {};
    const std::filesystem::path path = assets / "gs.xml";
    std::string settings;
    {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return "The build has no settings at " + path.string();
        settings.assign(std::istreambuf_iterator<char>(file), {});
    }
    std::string missing;
    const auto replace = [&](std::string_view tag, int32_t value) {
        const std::string open = "<" + std::string(tag) + ">";
        const size_t start = settings.find(open);
        const size_t end = settings.find("</" + std::string(tag) + ">");
        if (start == std::string::npos || end == std::string::npos) {
            missing = "The build's settings have no " + std::string(tag);
            return;
        }
        settings.replace(start + open.size(), end - start - open.size(), std::to_string(value));
    };
    replace("channel_id", edition.channel);
    if (edition.appid != 0)
        replace("appid", edition.appid);
    if (!missing.empty())
        return missing;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!(file << settings))
        return "The build's settings could not be written to " + path.string();
    return {};
}

void RoadWalker::follow(std::span<const ScreenRow> table, const ScreenRow& row) {
    if (row.renew)
        driver_.onTheServer(row.renew);
    if (row.road.kind == RoadKind::FromScreen ||
        (row.road.kind == RoadKind::Pushed && !row.road.from.empty())) {
        const auto before = std::ranges::find(table, row.road.from, &ScreenRow::screen);
        if (before == table.end())
            return driver_.fail("No row leads to " + std::string(row.road.from));
        follow(table, *before);
        if (!driver_.runUntil([&] { return isOpen(before->screen); })) {
            if (confirmsMayBeSettled_)
                return;
            return driver_.fail(std::string(before->screen) + " has not opened on the way to " +
                                std::string(row.screen));
        }
        driver_.waitForReplies();
        driver_.runFor(kSettleSeconds);
    }
    followOne(row);
    // A notice that fades on its own is left to the one who looks at it, from the moment it opens.
    if (row.fleeting)
        return;
    driver_.waitForReplies();
    driver_.runFrames(2);
}

void RoadWalker::followOne(const ScreenRow& row) {
    const Road& road = row.road;
    switch (road.kind) {
    case RoadKind::Menu:
        openMainMenu();
        driver_.tap(std::string(road.from));
        if (!road.step.empty()) {
            // The frame's first page may wait for the server, which holds the touches.
            driver_.waitForReplies();
            driver_.runFrames(2);
            tapStep(road.step);
        }
        break;
    case RoadKind::NpcRow:
        if (road.step.empty())
            talkTo(road.npc);
        else
            tapNpcRow(road.npc, road.step);
        break;
    case RoadKind::HudIcon:
        if (road.type != 0)
            driver_.push(sample::Packet(road.type).bytes(sample::fromHex(road.step)));
        tapHudIcon(road.from);
        break;
    case RoadKind::Pushed:
        driver_.push(sample::Packet(road.type).bytes(sample::fromHex(road.step)));
        break;
    case RoadKind::FromScreen:
        tapSteps(road.step);
        break;
    }
    tapSteps(road.then);
}

void RoadWalker::tapSteps(std::string_view steps) {
    for (const std::string_view name : words(steps)) {
        // A tab or a row may ask the server first, and the player waits for what it shows.
        driver_.waitForReplies();
        driver_.runFrames(1);
        if (!tapStep(name))
            return;
    }
}

bool RoadWalker::tapStep(std::string_view step) {
    if (step.size() > 2 && step.front() == '[' && step.back() == ']') {
        const std::string text(step.substr(1, step.size() - 2));
        if (!driver_.runUntil([&] { return driver_.showsText(text); }, kStepPatience) &&
            confirmsMayBeSettled_)
            return false;
        return driver_.tapText(text);
    }
    if (step == kNewMap) {
        // A server that drops the request for the change leaves the role on its map, and the road ends.
        if (confirmsMayBeSettled_ && !driver_.runUntil([] { return !GameWorld::current(); }, kStepPatience))
            return false;
        driver_.waitForMap();
        return true;
    }
    if (step == kPicturePicked)
        return handPicture();
    if (step.size() > 3 && step.front() == '(' && std::isdigit(uint8_t(step[1])) && step.ends_with("s)")) {
        driver_.runFor(std::atof(std::string(step.substr(1)).c_str()));
        return true;
    }
    if (std::ranges::find(kHudButtons, step, &HudButton::name) != std::end(kHudButtons)) {
        tapHudIcon(step);
        return true;
    }
    if (step.size() > kHeld.size() && step.ends_with(kHeld))
        return hold(step.substr(0, step.size() - kHeld.size()));
    if (step.size() > 2 && step.front() == '{' && step.back() == '}')
        return tapItemFunction(step.substr(1, step.size() - 2));
    if (step.size() > 1 && step.back() == '*')
        return tapNamedFrom(step.substr(0, step.size() - 1));
    if (step.size() > 1 && step.back() == '^')
        return scrollOn(step.substr(0, step.size() - 1));
    if (step.size() > 1 && step.front() == '@')
        return talkHere(uint32_t(std::atoi(std::string(step.substr(1)).c_str())));
    if (const size_t hash = step.find('#'); hash != step.npos)
        return tapNth(step.substr(0, hash), step.substr(hash + 1));
    if (step != kConfirm) {
        const std::string name(step);
        if (!driver_.runUntil([&] { return driver_.isShown(name); }, kStepPatience) && confirmsMayBeSettled_)
            return false;
        return driver_.tap(name);
    }
    if (confirmsMayBeSettled_ &&
        !driver_.runUntil([this] { return !driver_.confirmText().empty(); }, kStepPatience))
        return true;
    if (!driver_.waitForConfirm())
        return false;
    driver_.confirm();
    driver_.waitForReplies();
    return true;
}

bool RoadWalker::handPicture() {
    // A picture of the sample's, by the way the device's camera and album hand theirs to the game.
    std::ifstream file(sampleContent() / kSamplePicture, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty()) {
        driver_.fail("The sample has no picture " + std::string(kSamplePicture));
        return false;
    }
    quivane::albumImageCallback(bytes.data(), int(bytes.size()));
    driver_.runFrames(1);
    return true;
}

bool RoadWalker::tapItemFunction(std::string_view function) {
    const auto named = std::ranges::find(kItemFunctions, function, &NamedItemFunction::name);
    if (named == std::end(kItemFunctions)) {
        driver_.fail("No item function is called " + std::string(function));
        return false;
    }
    const qv_uiedit::UEComponent* button = nullptr;
    const auto look = [&] {
        button = nullptr;
        for (const auto* component : driver_.findAll<qv_uiedit::UEComponent>()) {
            if (component->getEditUserTag() == static_cast<int>(named->function) &&
                isShownOnScreen(*component))
                button = component;
        }
        return button != nullptr;
    };
    if (!driver_.runUntil(look, kStepPatience)) {
        // After a hostile server's replies the cell may hold another item, or none.
        if (!confirmsMayBeSettled_)
            driver_.fail("The item's detail shows no button to " + std::string(function));
        return false;
    }
    driver_.tap(*button);
    return true;
}

bool RoadWalker::tapNamedFrom(std::string_view prefix) {
    std::optional<Widget> found;
    const auto look = [&] {
        found.reset();
        for (const Widget& widget : driver_.widgets()) {
            if (widget.name.starts_with(prefix))
                found = widget;
        }
        return found.has_value();
    };
    if (!driver_.runUntil(look, kStepPatience)) {
        driver_.fail("No shown component's name begins with " + std::string(prefix));
        return false;
    }
    driver_.tap(*found->node);
    return true;
}

bool RoadWalker::hold(std::string_view name) {
    const std::string component(name);
    (void)driver_.runUntil([&] { return driver_.isShown(component); }, kStepPatience);
    const std::optional<Widget> button = driver_.find(component);
    if (!button) {
        driver_.fail("Nothing named " + component + " to hold");
        return false;
    }
    held_ = button->rect.centre();
    driver_.touch(engine::TouchPhase::Began, *held_);
    driver_.runFrames(2);
    return true;
}

bool RoadWalker::scrollOn(std::string_view name) {
    const std::optional<Widget> list = driver_.find(std::string(name));
    if (!list) {
        driver_.fail("Nothing named " + std::string(name) + " to scroll");
        return false;
    }
    const engine::Point centre = list->rect.centre();
    const float reach = list->rect.size.height / 3;
    driver_.drag({centre.x, centre.y + reach}, {centre.x, centre.y - reach});
    driver_.runFor(kSettleSeconds * 2);
    return true;
}

bool RoadWalker::tapNth(std::string_view name, std::string_view place) {
    const int wanted = std::atoi(std::string(place).c_str());
    std::vector<const engine::Node*> shown;
    const auto look = [&] {
        shown.clear();
        for (const Widget& widget : driver_.widgets()) {
            if (widget.name == name)
                shown.push_back(widget.node);
        }
        // Cells such as a bag's have no names: they go by their class.
        if (shown.empty()) {
            for (const engine::Node* node : driver_.findAll<engine::Node>()) {
                if (className(*node) == name && isShownOnScreen(*node))
                    shown.push_back(node);
            }
        }
        return wanted >= 1 && size_t(wanted) <= shown.size();
    };
    (void)driver_.runUntil(look, kStepPatience);
    if (wanted < 1 || size_t(wanted) > shown.size()) {
        driver_.fail(std::to_string(shown.size()) + " shown components are named " + std::string(name));
        return false;
    }
    driver_.tap(*shown[size_t(wanted - 1)]);
    return true;
}

std::vector<std::string> RoadWalker::buttonsOf(std::string_view screen) const {
    engine::Node* top = nullptr;
    for (engine::Node* node : driver_.findAll<engine::Node>()) {
        if (className(*node) == screen && isVisibleAll(*node))
            top = node;
    }
    if (!top)
        return {};
    const std::vector<Widget> all = driver_.widgets();
    std::vector<std::string> steps;
    for (const Widget& button : visibleWidgets(*top)) {
        if (button.name.empty() || button.kind.find("Button") == std::string::npos ||
            button.kind.find("Toggle") != std::string::npos || isWayOutButton(button, kWayOutWords) ||
            isWayOutButton(button, kLeaveWords) || button.rect.empty())
            continue;
        // Counted as `tapNth` counts: among all that are named so, from the bottom.
        size_t place = 0;
        for (const Widget& widget : all) {
            if (widget.name == button.name)
                ++place;
            if (widget.node == button.node)
                break;
        }
        std::string step = button.name + "#" + std::to_string(place);
        if (place > 0 && std::ranges::find(steps, step) == steps.end())
            steps.push_back(std::move(step));
    }
    // An item's cell has no name: the first that the screen shows stands for them all, as `tapNth` counts it.
    size_t place = 0;
    for (const engine::Node* node : driver_.findAll<engine::Node>()) {
        if (className(*node) != kCellClass || !isShownOnScreen(*node))
            continue;
        ++place;
        if (top->findChildRecursion(node)) {
            steps.push_back(std::string(kCellClass) + "#" + std::to_string(place));
            break;
        }
    }
    return steps;
}

std::set<std::string> RoadWalker::windowsShown() const {
    std::set<std::string> shown;
    for (const engine::Node* node : driver_.findAll<engine::Node>()) {
        bool window = dynamic_cast<const MenuController*>(node) || dynamic_cast<const PopUpUI*>(node);
        for (const engine::Node* child : node->getChildren())
            window = window || dynamic_cast<const ui::UESurfaceNode*>(child);
        if (window && qualifiedClassName(*node).starts_with("quivane::") && isVisibleAll(*node))
            shown.insert(className(*node));
    }
    return shown;
}

bool RoadWalker::isOpen(std::string_view screen) const {
    return std::ranges::any_of(driver_.findAll<engine::Node>(),
                               [&](const engine::Node* node) { return className(*node) == screen; });
}

void RoadWalker::leave(const ScreenRow& row) {
    if (!row.leftBy.empty() && isOpen(row.screen))
        tapSteps(row.leftBy);
}

bool RoadWalker::talkHere(uint32_t npc) {
    const sample::Id id = sample::makeId(sample::kNpcUnit, npc);
    const Unit* target = driver_.unit(id);
    if (!target) {
        driver_.fail("The NPC " + std::to_string(npc) + " is not on the map");
        return false;
    }
    // He may stand under the HUD, as under the joystick: the player walks half way towards him first, and
    // the view follows.
    const engine::Point halfWay = (driver_.user().getPosition() + target->getPosition()) * 0.5f;
    driver_.tapMap(driver_.onScreen(halfWay));
    (void)driver_.runUntil(
        [this] { return !driver_.user().getAutoRun() && !driver_.user().isFollowTarget(); }, kNpcWalk);
    // The first tap takes aim, the second walks up to him and talks.
    driver_.tapUnit(id);
    driver_.tapUnit(id);
    return driver_.runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }, kNpcWalk);
}

void RoadWalker::openMainMenu() {
    if (!MainMenuUI::getInstance())
        driver_.tap("nk2");
    const auto slidIn = [] {
        return MainMenuUI::getInstance() && MainMenuUI::getInstance()->isFullVisible();
    };
    if (!driver_.runUntil(slidIn, kMenuSlideSeconds))
        driver_.giveUp(MainMenuUI::getInstance() ? "the main menu has not slid in"
                                                 : "the portrait's menu button has opened no main menu");
}

void RoadWalker::talkTo(uint32_t npc) {
    closeScreens();
    const sample::Id id = sample::makeId(sample::kNpcUnit, npc);
    walkUpTo(id);
    // The first tap takes aim, the second talks.
    driver_.tapUnit(id);
    driver_.tapUnit(id);
}

std::vector<Widget> RoadWalker::openNpcMenu(uint32_t npc) {
    talkTo(npc);
    const auto menuShown = [] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); };
    if (!driver_.runUntil(menuShown)) {
        // A server that drops the request for the NPC's words leaves its menu shut.
        if (!confirmsMayBeSettled_)
            driver_.fail("No menu for the NPC " + std::to_string(npc));
        return {};
    }
    driver_.waitForReplies();
    driver_.runFrames(2);
    NpcMenuUI& list = *NpcMenu::getNpcMenu()->getMenuList();
    const std::vector<Widget> shown = visibleWidgets(list);
    std::vector<Widget> rows;
    for (size_t index = 0; index < list.rowCount(); ++index) {
        const auto button = std::ranges::find(shown, list.rowButton(index), &Widget::node);
        if (button != shown.end())
            rows.push_back(*button);
    }
    // A row's words are on a label beneath its button.
    for (Widget& row : rows) {
        for (const Widget& widget : shown) {
            if (widget.name == kNpcRowText && row.rect.contains(widget.rect.centre()))
                row.text = widget.text;
        }
    }
    return rows;
}

void RoadWalker::walkUpTo(const sample::Id& id) {
    const Unit* target = driver_.unit(id);
    if (!target)
        return driver_.fail("The unit to walk up to is not on the map");
    const engine::Point tile = tileAt(target->getPosition());
    const engine::Point here = tileAt(driver_.user().getPosition());
    if (std::abs(int(here.x) - int(tile.x)) <= kNear && std::abs(int(here.y) - int(tile.y)) <= kNear)
        return;
    // The town's people stand in the way of a walk across it: the server takes the role there, as a
    // teleport would.
    driver_.travelTo(sample::kTown, {uint16_t(tile.x), uint16_t(tile.y + 1)});
}

void RoadWalker::tapNpcRow(uint32_t npc, std::string_view row) {
    const std::vector<Widget> rows = openNpcMenu(npc);
    const auto found = std::ranges::find_if(
        rows, [&](const Widget& widget) { return widget.text.find(row) != std::string::npos; });
    if (found == rows.end()) {
        if (rows.empty() && confirmsMayBeSettled_)
            return;
        std::string shown;
        for (const Widget& widget : rows)
            shown += " \"" + widget.text + "\"";
        return driver_.fail("The NPC " + std::to_string(npc) + " has no row \"" + std::string(row) +
                            "\", only" + shown);
    }
    driver_.tap(*found->node);
}

void RoadWalker::tapHudIcon(std::string_view icon) {
    if (const auto tagged = std::ranges::find(kTaggedHudButtons, icon, &TaggedHudButton::name);
        tagged != std::end(kTaggedHudButtons)) {
        const engine::Node* holder = tagged->holder();
        const engine::Node* node = holder ? holder->getChildByTag(tagged->tag) : nullptr;
        if (!node || !node->isVisible())
            return driver_.fail("The HUD does not show its " + std::string(icon) + " button");
        return driver_.tap(*node);
    }
    const auto button = std::ranges::find(kHudButtons, icon, &HudButton::name);
    if (button == std::end(kHudButtons)) {
        driver_.tap(std::string(icon));
        return;
    }
    const engine::Node* node = MainUI::getInstance()->getMenuButton(button->button);
    if (!node || !node->isVisible())
        return driver_.fail("The HUD does not show its " + std::string(icon) + " button");
    driver_.tap(*node);
}

void RoadWalker::backToTown() {
    // A screen that has just closed may have sent the role home itself, as a battle's result does: the
    // server has the role in the town at once, while the client has yet to hear of it and change maps. After
    // a hostile server's replies the client may believe itself anywhere, and the wait ends on its own.
    const auto onTheServersMap = [this] {
        return MainController::userData && MainController::userData->mapId == driver_.roleMap();
    };
    (void)driver_.runUntil(onTheServersMap, kMapNewsSeconds);
    waitForTheWorld();
    if (driver_.roleMap() != sample::kTown)
        driver_.travelTo(sample::kTown, kTownTile);
}

void RoadWalker::waitForTheWorld() {
    const auto inTheWorld = [] {
        return MainController::gameState == GAMESTATE::Game && GameWorld::current() && GameMenu::current();
    };
    if (inTheWorld())
        return;
    // The server tells a map that has loaded who stands on it, and the client reads that in turns: a walk
    // begun as soon as the map shows would find the town's people missing, as after a move that stays in the
    // town, such as into a wedding hall, which no change of map number gives away.
    if (driver_.runUntil(inTheWorld)) {
        driver_.waitForReplies();
        (void)driver_.waitForDelivery();
    }
}

void RoadWalker::closeScreens() {
    waitForTheWorld();
    if (held_) {
        driver_.touch(engine::TouchPhase::Ended, *held_);
        held_.reset();
        driver_.runFrames(2);
    }
    for (int round = 0; round < kQueuedBoxes && PopUpNode::getInstance(); ++round) {
        PopUpNode::release();
        (void)driver_.runUntil([] { return PopUpNode::getInstance() != nullptr; }, kNextBoxSeconds);
    }
    PopUpNode::release();
    closeNetWait();
    if (!GameMenu::current())
        return driver_.giveUp("the menu layer is gone");
    GameMenu::current()->getMenuManage()->closeMenu();
    if (!driver_.runUntil([] { return !MainMenuUI::getInstance(); }, kMenuSlideSeconds))
        driver_.fail("the main menu stays");
    driver_.runFrames(2);
}

} // namespace test

namespace test {
namespace {

/// The box that waits for an answer on top of the others, the one that leaves the game among them.
PopUpUI* topBox(const GameDriver& driver) {
    PopUpUI* top = nullptr;
    for (PopUpUI* box : driver.findAll<PopUpUI>()) {
        if (!box->getIsClosed() && isVisibleAll(*box))
            top = box;
    }
    return top;
}

/// The topmost visible button that closes, cancels or goes back; or, with `kLeaveWords`, one that leaves.
std::optional<Widget> topWayOutButton(const GameDriver& driver,
                                      std::span<const std::string_view> words = kWayOutWords) {
    std::optional<Widget> found;
    for (const Widget& widget : driver.widgets()) {
        if (isWayOutButton(widget, words) && !widget.rect.empty())
            found = widget;
    }
    return found;
}

/// What the player sees, to tell whether a step has changed anything.
std::vector<const engine::Node*> sight(const GameDriver& driver) {
    std::vector<const engine::Node*> nodes;
    for (const Widget& widget : driver.widgets())
        nodes.push_back(widget.node);
    return nodes;
}

} // namespace

std::string RoadWalker::wayOut() {
    waitForTheWorld();
    // A player who sees such an animation play waits to see what it brings.
    (void)driver_.runUntil([this] { return !revealIsPlaying(driver_); }, kLongestReveal);
    if (held_) {
        driver_.touch(engine::TouchPhase::Ended, *held_);
        held_.reset();
        driver_.runFrames(2);
    }
    const auto changed = [this](const std::vector<const engine::Node*>& before) {
        const bool moved = driver_.runUntil([&] { return sight(driver_) != before; }, kWayOutSettle);
        // What has begun to go, as a menu that slides out, runs its course.
        if (moved)
            driver_.runFor(kWayOutSettle / 3);
        return moved;
    };
    int answers = 0;
    for (int round = 0; round < kWayOutRounds; ++round) {
        settle();
        if (isNetWaiting())
            (void)driver_.runUntil([] { return !isNetWaiting(); }, kLongestNetWait);
        if (isNetWaiting())
            break;
        if (!screenIsOpen() && !topBox(driver_) && !topWayOutButton(driver_) &&
            !topWayOutButton(driver_, kLeaveWords))
            return {};
        const auto before = sight(driver_);
        if (screenIsOpen()) {
            driver_.pressBack();
            if (changed(before))
                continue;
        }
        // A box lies over every screen, and its cancel is the topmost. A queue of boxes is answered one by
        // one, as long as each answer takes one away.
        if (answerTopBox()) {
            if (++answers < kQueuedBoxes)
                --round;
            continue;
        }
        if (const std::optional<Widget> button = topWayOutButton(driver_)) {
            driver_.tap(*button->node);
            if (changed(before))
                continue;
        }
        if (const std::optional<Widget> button = topWayOutButton(driver_, kLeaveWords)) {
            driver_.tap(*button->node);
            if (changed(before))
                continue;
        }
        break;
    }
    if (!isNetWaiting() && !screenIsOpen() && !topBox(driver_) && !topWayOutButton(driver_) &&
        !topWayOutButton(driver_, kLeaveWords))
        return {};
    if (isNetWaiting() || topBox(driver_) || screenIsOpen())
        return whatHolds(engine::Director::instance().getViewport().visibleRect().centre());
    const std::optional<Widget> button = topWayOutButton(driver_);
    return button ? "the " + describe(*button) + ", which takes nothing away," : "nothing that shows";
}

void RoadWalker::settle() {
    // Replies come to what the client has sent; once they have, and it has sent nothing since, there are
    // none to wait for.
    if (SocketController::traffic().sent == settledAfter_)
        return;
    driver_.waitForReplies();
    settledAfter_ = SocketController::traffic().sent;
}

std::string RoadWalker::answerBoxes() {
    for (int answers = 0; answers < kQueuedBoxes && answerTopBox(); ++answers) {
    }
    const PopUpUI* box = topBox(driver_);
    return box ? "the box \"" + box->getContentString() + "\"" : "";
}

bool RoadWalker::answerTopBox() {
    PopUpUI* box = topBox(driver_);
    if (!box)
        return false;
    const std::weak_ptr<PopUpUI> watched = box->watch();
    const auto gone = [&] { return watched.expired() || watched.lock()->getIsClosed(); };
    (void)driver_.runUntil([&] { return gone() || watched.lock()->getScale() >= 1; }, kBoxGrowth);
    for (const bool cancel : {true, false}) {
        if (gone())
            break;
        const PopUpUI& shown = *watched.lock();
        const engine::Node* button = cancel ? shown.getCancelButton() : shown.getOkButton();
        if (!button || !isVisibleAll(*button))
            continue;
        driver_.tap(*button);
        if (driver_.runUntil(gone, kWayOutSettle))
            break;
    }
    if (!gone())
        return false;
    // The next box of a queue shows once the answered one has shrunk away, or at its owner's next tick.
    (void)driver_.runUntil([this] { return topBox(driver_) != nullptr; }, kNextBoxSeconds);
    return true;
}

std::string RoadWalker::whatHolds(engine::Point point) const {
    if (isNetWaiting())
        return "the net wait";
    if (const PopUpUI* box = topBox(driver_))
        return "the box \"" + box->getContentString() + "\"";
    if (MainMenuUI::getInstance())
        return "the main menu";
    if (const GameMenu* menu = GameMenu::current(); menu && menu->getMenuManage()->getController())
        return "the screen " + className(*menu->getMenuManage()->getController());
    // The topmost part of the interface there that takes touches, else what shows there.
    const qv::UICompoment* taker = nullptr;
    for (const qv::UICompoment* node : driver_.findAll<qv::UICompoment>()) {
        if (node->isEnable() && isVisibleAll(*node) && viewRect(*node).contains(point))
            taker = node;
    }
    std::optional<Widget> top;
    for (const Widget& widget : driver_.widgets()) {
        if (widget.rect.contains(point))
            top = widget;
    }
    if (taker && (!top || top->node != taker))
        top = Widget{const_cast<qv::UICompoment*>(taker), "", className(*taker), viewRect(*taker), ""};
    if (!top)
        return "nothing that shows";
    return "the " + describe(*top);
}

std::string RoadWalker::describe(const Widget& widget) {
    std::string holders;
    for (const engine::Node* above = widget.node; above; above = above->getParent()) {
        const std::string name = qualifiedClassName(*above);
        if (name.starts_with("quivane::"))
            holders += (holders.empty() ? " in " : " < ") + name.substr(std::string_view("quivane::").size());
    }
    return widget.kind + (widget.name.empty() ? "" : " " + widget.name) +
           (widget.text.empty() ? "" : " \"" + widget.text + "\"") + holders;
}

} // namespace test
