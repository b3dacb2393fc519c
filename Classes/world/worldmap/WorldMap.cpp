/*
 * Draws one map's picture with marks, a list and the player's marker, and turns taps into trips
 * asked of the manager. init has to succeed before Show, since it opens the layout and creates the
 * route that the picture carries. Show first clears the last map, then loads the picture, and
 * builds marks and list from the same stored elements. List entries find their element by index,
 * while mark buttons carry its id. update then moves the marker and refreshes the scroll arrows.
 */
#include "Classes/world/worldmap/WorldMap.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/worldmap/WorldMapListener.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "Classes/world/worldmap/WorldMapPath.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <array>
#include <cmath>

namespace quivane {

using engine::Point;

namespace {

constexpr char kMapView[] = "kuang2";
constexpr char kList[] = "kuang1";
constexpr char kEntryTemplate[] = "xuanzhong";
constexpr char kEntry[] = "LegionItem";
constexpr char kFunctionAction[] = "function";
constexpr char kReturnTripAction[] = "returnTrip";
// The map id is padded to six digits, so map 12 is looked up as scenemap/000012.png.
constexpr char kPictureFormat[] = "{0%s}{1%06d}.png";
constexpr char kPictureFolder[] = "scenemap/";
constexpr char kNoPicture[] = "No Map Source";
constexpr char kTransferFile[] = "uieffect/wm_transfer/chuansong.xml";
constexpr char kTransferSprite[] = "chuansong";
constexpr char kNpcButton[] = "ui_edit/mu421.png";
constexpr char kOtherButton[] = "ui_edit/mu411.png";
constexpr char kEntryFont[] = "song";
constexpr TextId kReturnTripCost{TextFile::Menu, 219};

constexpr float kTilePixels = 32;
constexpr float kIconSize = 32;
constexpr float kTransferInset = 25;
constexpr float kIconTransferShift = 8;
constexpr int kButtonPriority = -130;
constexpr int kMarkerZ = 1000;
constexpr int kEntryTemplateZ = 1;
constexpr int kEntryTextZ = 2;
constexpr float kMapViewDragThreshold = 20;
constexpr float kArrowEdge = 5;
constexpr float kEntryFontSize = 22;
constexpr float kEntryTextGap = 10;
constexpr float kEntryTextTop = 16;
constexpr int kEntryTouchPriority = -128;
constexpr float kEntryIconInset = 50;
constexpr float kNpcIconTop = 12;
constexpr float kActivityIconTop = 8;
constexpr float kKoreanTransferDrop = 5;
constexpr float kMonsterLabelRise = 30;
constexpr float kTransferLabelRise = 20;
constexpr float kMapLabelSize = 16;
constexpr int kMapLabelOutline = 8;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kLightBlue = 0x00C4FF;

/// Flag i is the bit of mask i.
constexpr std::array<uint32_t, 25> kFlagMasks = [] {
    // Flags 0 to 21 run down from bit 28 to bit 7, so flag 2 is bit 26. The last three break that
    // pattern and are set one by one. Bits 1, 2, 3 and 6 and those above 28 belong to no flag.
    std::array<uint32_t, 25> masks{};
    for (int flag = 0; flag <= 21; ++flag)
        masks[flag] = 1u << (28 - flag);
    masks[22] = 1u << 0;
    masks[23] = 1u << 4;
    masks[24] = 1u << 5;
    return masks;
}();

// Gives null when the layout has no surface, so callers need to test only the result.
qv::UIScrollView* scrollViewOf(const Layout& layout, const char* name) {
    return layout.surface() ? layout.scrollView(name) : nullptr;
}

/// The looping transfer animation in a component of the icon's size, `shift` to the right of its usual place.
ui::UIComponent* transferIcon(float shift) {
    // If the animation cannot be made, the component stays empty but keeps its size. With no shift
    // the animation stands at x 7 (32 - 25), with a shift of 8 at x 15.
    auto* icon = ui::UIComponent::create(kIconSize, kIconSize);
    if (ui::SimpleAnimat* animation = loopingAnimation(kTransferFile, kTransferSprite)) {
        animation->setPosition(kIconSize - kTransferInset + shift, kIconSize / 2);
        icon->addChild(animation);
    }
    return icon;
}

// Kinds outside the enum turn white along with NPCs and activities. Such an element still gets a
// list entry, though markElement draws nothing for it.
uint32_t entryColor(int32_t kind) {
    switch (kind) {
    case MapinfoElement::kMonster:
        return kRed;
    case MapinfoElement::kTransfer:
        return kLightBlue;
    default:
        return kWhite;
    }
}

engine::LabelTTF* entryText(const std::string& words, uint32_t color) {
    return uprightLabel(words, kEntryFontSize, Rgb(color), kEntryFont);
}

} // namespace

WorldMap* WorldMap::create(WorldMapManager* manager) {
    return engine::create<WorldMap>(manager);
}

WorldMap::WorldMap(WorldMapManager* manager) : manager_(manager) {
    scheduleUpdate();
}

WorldMap::~WorldMap() {
    // route_ is still null if init could not open the layout.
    if (route_)
        route_->StopSearching();
}

bool WorldMap::init() {
    if (!layout_.open(*this, kLayout))
        return false;
    // manager_ is a weak reference, so each handler tests it at the time of the tap.
    layout_.onTap("close", [this] {
        if (manager_)
            manager_->WMM_Unactive();
    });
    layout_.onTap("but5", [this] {
        if (manager_)
            manager_->WMM_Up(shownMapId_);
    });
    layout_.onTap("but8", [this] {
        if (manager_)
            manager_->WMM_Near();
    });
    layout_.onTap("but9", [this] {
        if (!manager_)
            return;
        // The price is read when the box opens, and the trip is requested only once the box is
        // confirmed.
        boxes_.open({.text = text(kReturnTripCost, int(manager_->getReturnTripCost())),
                     .onOk =
                         [this] {
                             // Confirming goes through itemAction, as a tap on a mark does. ok
                             // keeps the action alive until that call returns, since the event is
                             // given a bare pointer.
                             const auto ok = engine::makeRef<ui::Action>(kReturnTripAction);
                             ui::ActionEvent event(this, ok.get());
                             itemAction(this, &event);
                         },
                     .okCommand = kReturnTripAction,
                     .cancelCommand = "returnCancel"});
    });
    // CreateLegionItem gives its copies of the template this name, which is how their taps arrive
    // here.
    layout_.onTap(kEntry, {this, &WorldMap::selectEntry});
    for (const char* pane : {kMapView, kList}) {
        if (qv::UIScrollView* view = scrollViewOf(layout_, pane))
            view->setEnableElasticity(false);
    }
    if (qv::UIScrollView* view = scrollViewOf(layout_, kMapView))
        view->setDragThreshold(kMapViewDragThreshold);
    // The template itself stays hidden and serves as the source of the list's copies. Its size
    // becomes the size of each entry.
    layout_.hide(kEntryTemplate);
    entrySize_ = layout_.sizeOf(kEntryTemplate);
    // The route is made once and moved from picture to picture, so clearMap detaches it but keeps
    // the reference.
    route_ = WorldMapPath::create(manager_.get());
    setContentSize(engine::Director::instance().getWinSize());
    return true;
}

void WorldMap::setVisible(bool visible) {
    ui::UIComponent::setVisible(visible);
    if (layout_.surface())
        layout_.surface()->setVisible(visible);
}

void WorldMap::clearMap() {
    // This is a bare pointer to a toggle inside an entry, so it is reset before the entries go.
    selected_ = nullptr;
    // The exchange empties entries_ at once, while the vector the loop runs over keeps each entry
    // alive until it has been removed from the list.
    for (engine::Node* entry : std::exchange(entries_, {})) {
        if (qv::UIScrollView* list = scrollViewOf(layout_, kList))
            list->removeComponent(entry);
    }
    if (picture_) {
        if (qv::UIScrollView* view = scrollViewOf(layout_, kMapView)) {
            view->lookAt(0, 0, true);
            view->removeComponent(picture_.get());
        }
        // The route has to leave the old picture before showPicture can add it to the next one.
        route_->removeFromParent(false);
    }
    picture_ = nullptr;
    marker_ = nullptr;
    elements_.clear();
}

void WorldMap::Show(const WM* record, std::vector<MapinfoElement> elements, bool current, engine::Size size,
                    bool noPk) {
    // Even a map that cannot be shown takes the last one away: the screen has already put the new reply in
    // the place of the last, and a trip from a mark or an entry left standing would look its element up
    // there, and head for what has that id on the new map.
    clearMap();
    if (!record || record->mapId == -1)
        return;
    current_ = current;
    shownMapId_ = record->mapId;
    mapSize_ = size;
    Name(layout_.get("text1"), *record, noPk);
    if (!showPicture())
        return;
    // Stored only once there is a picture, so a map without one leaves elements_ empty. Marks and
    // list are then built from this copy, whose order gives each entry its index.
    elements_ = std::move(elements);
    ShowPlayer();
    for (const MapinfoElement& element : elements_)
        markElement(element);
    ShowTable(elements_);
    hideReturnBtnInSomeArea();
}

void WorldMap::Name(Layout::Component* label, const WM& record, bool noPk) {
    if (label) {
        const std::string title = qv::stringFormat(WorldMapManager::kTitleFormat, record.mapPicture);
        layout_.fillCentered(label->getName(), upright(ui::UIResourcesManage::create(title, false)));
    }
    // The flag is inverted here: "pk" is visible when noPk is false.
    layout_.setVisible("pk", !noPk);
}

bool WorldMap::showPicture() {
    picture_ =
        ui::UIResourcesManage::create(qv::stringFormat(kPictureFormat, kPictureFolder, shownMapId_), false);
    qv::UIScrollView* view = scrollViewOf(layout_, kMapView);
    if (!picture_ || !view) {
        // This matters when the picture loaded but the view is lacking: the other methods take a
        // set picture_ to mean that a map is on show.
        picture_ = nullptr;
        showError(kNoPicture);
        return false;
    }
    // The view's y grows down and the picture's grows up. Flipping the sprite about its top edge,
    // placed at y 0, makes it reach from 0 to its height in the view, while its children still
    // measure y from the bottom.
    picture_->setAnchorPoint({0, 1});
    picture_->setScaleY(-1);
    picture_->setPosition(0, 0);
    route_->setView(this);
    route_->setPosition(0, 0);
    route_->setContentSize(picture_->getTextureRect().size);
    picture_->addChild(route_.get());
    // The route has its view, size and parent by now, and Show has already set mapSize_, so getPos
    // can give a scale if the route asks for a position.
    route_->UpdatePath();
    view->addComponent(picture_.get());
    view->setEnableElasticity(false);
    view->setElasticityTime(0);
    view->setScrollAcc(0);
    // This follows addComponent so that the bounds take in the new picture.
    view->resetBounds();
    return true;
}

// Scales map pixels to the picture and turns y round. On a map of 100 x 100 tiles, 3200 pixels a
// side, with a picture of 800 x 800, the point (1600, 800) becomes (400, 600).
Point WorldMap::getPos(Point mapPosition) const {
    // A map of no size has no scale either.
    if (!picture_ || mapSize_.width <= 0 || mapSize_.height <= 0)
        return {};
    const float width = mapSize_.width * kTilePixels;
    const float height = mapSize_.height * kTilePixels;
    const engine::Size picture = picture_->getContentSize();
    return {mapPosition.x / width * picture.width, (height - mapPosition.y) / height * picture.height};
}

// Turns the marker's place back into the view's downward y: a marker at height 600 in a picture
// 800 high gives y 200. marker_ and picture_ must both be set, which the callers check first.
Point WorldMap::lookPoint() const {
    return {marker_->getPositionX(), picture_->getContentSize().height - marker_->getPositionY()};
}

// Leaves marker_ null when the map is not the current one, and update then has nothing to follow.
void WorldMap::ShowPlayer() {
    GameWorld* world = GameWorld::current();
    if (!current_ || !picture_ || !world)
        return;
    marker_ = loopingAnimation(WorldMapManager::kMarkerFile, WorldMapManager::kMarkerSprite);
    if (!marker_)
        return;
    marker_->setPosition(getPos(world->getUser()->getPosition()));
    marker_->setScaleY(-1);
    // The high z keeps the marker above the element marks, which are added after it with no z of
    // their own.
    picture_->addChild(marker_.get(), kMarkerZ);
    if (qv::UIScrollView* view = scrollViewOf(layout_, kMapView)) {
        const Point look = lookPoint();
        view->lookAt(look.x, look.y, true);
    }
}

void WorldMap::markElement(const MapinfoElement& element) {
    switch (element.kind) {
    case MapinfoElement::kNpc:
        return ShowNpc(element);
    case MapinfoElement::kMonster:
        return ShowMonster(element);
    case MapinfoElement::kActivity:
        return ShowActivty(element);
    case MapinfoElement::kTransfer:
        return ShowTransfer(element);
    default:
        return;
    }
}

// A tile stands for its top left corner, not its middle: tile 50 becomes map pixel 1600.
Point WorldMap::markPoint(const MapinfoElement& element) const {
    return getPos({element.x * kTilePixels, element.y * kTilePixels});
}

// An NPC whose lowest flag has no icon gets no mark, and CreateLegionItem leaves it out of the
// list by the same test.
void WorldMap::ShowNpc(const MapinfoElement& element) {
    if (const int icon = npcIcon(element); icon != kNoIcon)
        CreateButton(markPoint(element), element, kNpcButton, icon);
}

void WorldMap::ShowMonster(const MapinfoElement& element) {
    const Point point = markPoint(element);
    CreateButton(point, element, kOtherButton, kMonsterIcon);
    // Since y grows upwards here, adding the rise puts the name above the icon.
    addMapLabel(element.name, {point.x, point.y + kMonsterLabelRise}, kRed);
}

void WorldMap::ShowActivty(const MapinfoElement& element) {
    CreateButton(markPoint(element), element, kOtherButton, kActivityIcon);
}

// No button is made for a transfer point: its id is 0, and itemAction could pass on nothing but
// that id.
void WorldMap::ShowTransfer(const MapinfoElement& element) {
    const Point point = markPoint(element);
    if (ui::SimpleAnimat* animation = loopingAnimation(kTransferFile, kTransferSprite)) {
        animation->setPosition(point);
        picture_->addChild(animation);
    }
    addMapLabel(element.name, {point.x, point.y + kTransferLabelRise}, kWhite);
}

void WorldMap::addMapLabel(const std::string& text, Point point, uint32_t color) {
    // Inside the picture y already grows upwards, so the label needs no flip.
    auto* label =
        engine::LabelTTF::labelWithStringCBG(text, kGameFont, kMapLabelSize, kMapLabelOutline, color, 0);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(point);
    picture_->addChild(label);
}

void WorldMap::CreateButton(Point point, const MapinfoElement& element, const char* picture, int iconIndex) {
    auto* button = ui::UIContainer::containerWithSize(kIconSize, kIconSize);
    // The id travels as the event's data and comes back in itemAction, so a mark does not depend
    // on the element's place in elements_.
    button->setEventActionByTag(intptr_t(element.id), this, kFunctionAction);
    button->setMoveType(ui::UIContainer::MoveType::Click, kButtonPriority);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(point);
    // GetIcon would add the shift of 8 used in the list. On the picture the animation keeps its
    // unshifted place.
    if (iconIndex == kTransferIcon) {
        button->addChild(transferIcon(0));
    } else if (iconIndex != kNoIcon) {
        qv::UICompoment* icon = GetIcon(iconIndex);
        icon->setScaleY(-1);
        icon->setAnchorPoint({0, 1});
        icon->setPosition(0, 1);
        button->addChild(icon);
    } else if (engine::Sprite* sprite = ui::UIResourcesManage::create(picture, false)) {
        sprite->setPosition(kIconSize / 2, kIconSize / 2);
        button->addChild(sprite);
    }
    picture_->addChild(button);
}

void WorldMap::ShowTable(const std::vector<MapinfoElement>& elements) {
    selected_ = nullptr;
    qv::UIScrollView* list = scrollViewOf(layout_, kList);
    if (!picture_ || !list)
        return;
    float y = 0;
    // A skipped element leaves no gap in y but keeps its index. If the second of three has no
    // entry, the others get tags 100 and 102 and stand directly below one another.
    for (size_t index = 0; index < elements.size(); ++index) {
        engine::Node* entry = CreateLegionItem(index, entrySize_, y, elements[index]);
        if (!entry)
            continue;
        entry->setTag(kFirstEntryTag + int(index));
        list->addComponent(entry);
        entries_.emplace_back(entry);
        y += entry->getContentSize().height;
    }
    list->resetBounds();
}

engine::Node* WorldMap::CreateLegionItem(size_t index, engine::Size entrySize, float y,
                                         const MapinfoElement& element) {
    const int npcIconIndex = element.kind == MapinfoElement::kNpc ? npcIcon(element) : kNoIcon;
    // Tested before the template is copied, so a skipped NPC costs no copy.
    if (element.kind == MapinfoElement::kNpc && npcIconIndex == kNoIcon)
        return nullptr;
    // The copy must carry the element's index as its tag, because selectEntry and
    // GetNPCNodeByTempId both rely on it.
    Layout::Component* toggle = layout_.copy(kEntryTemplate, int(index));
    if (!toggle)
        return nullptr;
    auto* entry = engine::create<ui::UEPCanvas>();
    if (!entry)
        return nullptr;
    entry->setContentSize(entrySize);
    entry->setPosition(0, y);
    toggle->setContentSize(entrySize);
    toggle->setPosition(0, 0);
    toggle->setEnable(true, kEntryTouchPriority, true);
    toggle->changeName(kEntry);
    entry->addChild(toggle, kEntryTemplateZ);

    const uint32_t color = entryColor(element.kind);
    float x = 0;
    // Places texts from left to right, moving x past each one: after a name 60 wide, the level
    // starts at x 70.
    const auto addText = [&](const std::string& words, bool underlined) {
        engine::LabelTTF* label = entryText(words, color);
        if (underlined)
            label->setUnderLine(engine::Color3::fromRgb(color));
        label->setAnchorPoint({0, 1});
        label->setPosition(x, kEntryTextTop);
        entry->addChild(label, kEntryTextZ);
        x += label->getContentSize().width + kEntryTextGap;
    };
    addText(element.name, true);
    if (element.kind == MapinfoElement::kMonster)
        addText("Lv." + std::to_string(element.level), false);

    const float width = entrySize.width;
    const float height = entrySize.height;
    if (element.kind == MapinfoElement::kNpc) {
        // The early return has ruled out kNoIcon. The index may still be kTransferIcon, for which
        // GetIcon builds the animation.
        qv::UICompoment* icon = GetIcon(npcIconIndex);
        icon->setPosition(width - kEntryIconInset, kNpcIconTop);
        entry->addChild(icon, kEntryTextZ);
    } else if (element.kind == MapinfoElement::kActivity) {
        qv::UICompoment* icon = GetIcon(kActivityIcon);
        icon->setPosition(width - kEntryIconInset, kActivityIconTop);
        entry->addChild(icon, kEntryTextZ);
    } else if (element.kind == MapinfoElement::kTransfer) {
        if (ui::SimpleAnimat* animation = loopingAnimation(kTransferFile, kTransferSprite)) {
            const float drop = ThirdSdkMgr::isKoreaVersion() ? kKoreanTransferDrop : 0;
            animation->setPosition(width - kTransferInset, height / 2 + drop);
            entry->addChild(animation, kEntryTextZ);
        }
    }
    return entry;
}

// Keeps one entry selected at a time and starts the trip to its element. A second tap on the same
// entry leaves it selected and asks for the trip again.
void WorldMap::selectEntry(Layout::Component& entry) {
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(&entry);
    if (selected_ && selected_ != toggle)
        selected_->setSelected(false);
    if (toggle)
        toggle->setSelected(true);
    selected_ = toggle;
    // A negative tag turns into a huge index here, so the one bound check below rejects it too.
    const auto index = size_t(entry.getTag());
    if (index >= elements_.size())
        return;
    // Taken as a copy, so it stays valid even if the call to the manager leads to a new Show and
    // elements_ is cleared.
    const MapinfoElement element = elements_[index];
    if (!manager_)
        return;
    // Transfer points all have id 0, so the trip is asked for by tile.
    if (element.kind == MapinfoElement::kTransfer)
        manager_->WMM_Path(shownMapId_, uint16_t(element.x), uint16_t(element.y));
    else
        manager_->WMM_Path(shownMapId_, element.id);
}

// Receives both the taps on marks, with the element's id as data, and the confirmed return trip
// from the box opened in init.
void WorldMap::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event || !manager_)
        return;
    if (event->name() == kFunctionAction)
        manager_->WMM_Path(shownMapId_, uint32_t(event->data()));
    else if (event->name() == kReturnTripAction)
        manager_->WMM_ReqReturnTrip();
}

void WorldMap::update(float) {
    GameWorld* world = GameWorld::current();
    qv::UIScrollView* view = scrollViewOf(layout_, kMapView);
    if (current_ && marker_ && picture_ && world && view) {
        const Point position = world->getUser()->getPosition();
        // The fraction is cut off so that the marker moves by whole map pixels: 130.7 counts as
        // 130.
        marker_->setPosition(getPos({std::trunc(position.x), std::trunc(position.y)}));
        const Point look = lookPoint();
        view->setTarget(look.x, look.y);
        // The view is centred on the marker only while the route is searching. At other times it
        // is just given the target.
        if (route_->GetSearching())
            view->lookAt(look.x, look.y, true);
    }
    setArrows();
}

// An arrow shows only from an edge of 5 upwards, so a remainder of 4 hides it.
void WorldMap::setArrows() {
    if (qv::UIScrollView* view = scrollViewOf(layout_, kMapView)) {
        layout_.setVisible("but1", view->getEdgeOfTop() >= kArrowEdge);
        layout_.setVisible("but3", view->getEdgeOfBottom() >= kArrowEdge);
        layout_.setVisible("but4", view->getEdgeOfLeft() >= kArrowEdge);
        layout_.setVisible("but2", view->getEdgeOfRight() >= kArrowEdge);
    }
    if (qv::UIScrollView* list = scrollViewOf(layout_, kList)) {
        layout_.setVisible("but7", list->getEdgeOfTop() >= kArrowEdge);
        layout_.setVisible("but6", list->getEdgeOfBottom() >= kArrowEdge);
    }
}

engine::Node* WorldMap::GetNPCNodeByTempId(uint32_t templateId) const {
    if (!scrollViewOf(layout_, kList) || !isVisible())
        return nullptr;
    for (engine::Node* entry : entries_) {
        // Undoes the tag given in ShowTable: entry tag 102 means element 2, whose toggle is the
        // child with tag 2. That toggle is returned, not the canvas around it.
        const auto index = size_t(entry->getTag() - kFirstEntryTag);
        if (index < elements_.size() && elements_[index].id == templateId)
            return entry->getChildByTag(int(index));
    }
    return nullptr;
}

void WorldMap::hideReturnBtnInSomeArea() {
    layout_.setVisible("but9", !WorldMapListener::Instance()->isNeedHideReturnBtn(shownMapId_));
}

// For functions 0x04000010, bits 26 and 4 are set, which gives flags 2 and 23.
std::vector<int> WorldMap::AnyFlag(const MapinfoElement& element) {
    std::vector<int> flags;
    for (size_t flag = 0; flag < kFlagMasks.size(); ++flag) {
        if (element.functions & kFlagMasks[flag])
            flags.push_back(int(flag));
    }
    return flags;
}

// A flag without a case gives kNoIcon. Flags 23 and 24 give the transfer animation instead of a
// numbered icon.
int WorldMap::GetNPCIndex(int flag) {
    switch (flag) {
    case 2:
        return 26;
    case 3:
        return 25;
    case 4:
        return 21;
    case 7:
    case 17:
        return 20;
    case 9:
        return 23;
    case 11:
        return 72;
    case 15:
        return 24;
    case 23:
    case 24:
        return kTransferIcon;
    default:
        return kNoIcon;
    }
}

// Only the lowest flag counts, even when it has no icon: flags 2 and 23 give icon 26, while flags
// 0 and 2 give kNoIcon.
int WorldMap::npcIcon(const MapinfoElement& element) {
    const std::vector<int> flags = AnyFlag(element);
    return flags.empty() ? kNoIcon : GetNPCIndex(flags.front());
}

// Callers place the result without testing it, so kNoIcon and a failed lookup both yield an empty
// component instead of null.
qv::UICompoment* WorldMap::GetIcon(int index) {
    if (index == kTransferIcon)
        return transferIcon(kIconTransferShift);
    qv::UICompoment* icon = index != kNoIcon ? UtilExt::getIcon(index) : nullptr;
    return icon ? icon : ui::UIComponent::create(kIconSize, kIconSize);
}

} // namespace quivane
