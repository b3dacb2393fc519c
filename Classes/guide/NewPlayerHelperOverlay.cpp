// The guide's overlay: what it draws over the game while a step points at a target, and how it holds the
// touches. The guide node lies at the layouts' zero position with the size of the screen that they use; its
// y axis runs upward, so the mask image's first row is the screen's bottom row.

#include "Classes/guide/NewPlayerHelper.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <algorithm>
#include <cmath>

namespace quivane {

namespace {

constexpr char AnimArrow_Config_Path[] = "uieffect/uieffect_000001/output/uieffect.xml";
constexpr char kArrowSprite[] = "000001";
constexpr char AnimTextNext_Config_Path[] = "uieffect/uieffect_000002/output/yindao.xml";
constexpr char kNextSprite[] = "yindao";
constexpr char kTrailSprite[] = "gif";
constexpr char kTrailPrefix[] = "uieffect";

constexpr char kBubblePicture[] = "new_player/rw3.png";
constexpr char kNoteFrame[] = "new_player/text_frame.png";
constexpr uint16_t kNoteFrameBorder = 10;
constexpr char kGuideFont[] = "song";
constexpr float kBubbleFontSize = 16;
constexpr int kNoteFontSize = 20;
constexpr int kNoteTextBorder = 8;
constexpr char kTextsFile[] = "new_player.ini";
constexpr char kTextsSection[] = "Text";
constexpr uint32_t kTouchHintColor = 0xffffff;

/// The bubble stands this far right of the anchor, and this far above or below it.
constexpr float kBubbleShiftX = 50;
constexpr float kBubbleShiftY = 40;
/// A flipped bubble moves left by its width and this much more.
constexpr float kBubbleFlipShift = 100;

/// Missions whose guide opens the task panel when its watchdog ends it.
constexpr uint32_t kPanelMissions[] = {1500, 1700};

/// The touch priority that the guide takes while it holds the touches.
constexpr int kForcedTouchPriority = -128;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

/// The list between the first "(" and the first ")", without a leading "%", split at "%".
std::vector<std::string> bracketedList(const std::string& subKey) {
    const size_t open = subKey.find('(');
    const size_t close = open == std::string::npos ? open : subKey.find(')', open + 1);
    if (close == std::string::npos) {
        return {};
    }
    std::string_view inside = std::string_view(subKey).substr(open + 1, close - open - 1);
    if (startsWith(inside, "%")) {
        inside.remove_prefix(1);
    }
    return qv::stringSplit(inside, "%");
}

/// Sets `slot` when `text` is a number.
void readNumber(const std::string& text, float& slot) {
    float value = 0;
    if (qv::stringToFloat(text, &value) && std::isfinite(value)) {
        slot = value;
    }
}

bool isLayoutSurface(const engine::Node* node) {
    return dynamic_cast<const ui::UESurfaceNode*>(node) != nullptr;
}

bool isClipping(const engine::Node* node) {
    const auto* component = dynamic_cast<const qv::UICompoment*>(node);
    return component && component->isClipBounds();
}

/// A clipping component that leaves part of the screen outside.
bool isSmallClipping(const engine::Node* node) {
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    const auto* component = dynamic_cast<const qv::UICompoment*>(node);
    return isClipping(node) &&
           (component->getWidth() < screen.width || component->getHeigh() < screen.height);
}

engine::Node* surfaceAbove(engine::Node* node) {
    while (node && !isLayoutSurface(node)) {
        node = node->getParent();
    }
    return node;
}

/// The centre of `node`, where a trail stands; a map unit draws its rectangle off its origin.
engine::Point trailPlace(const engine::Node& node, bool spriteMode) {
    engine::Point place = node.getContentSize().centre();
    if (const auto* framework = dynamic_cast<const qv::QVNode*>(&node); spriteMode && framework) {
        place += framework->getRect().origin;
    }
    return place;
}

/// The scale that fits a trail made for `reference` units to `size`; 1 unless the reference is positive.
float fitScale(float size, float reference) {
    return reference > 0 ? size / reference : 1;
}

void forget(std::vector<engine::Node*>& nodes, const engine::Node* node) {
    std::erase(nodes, node);
}

/// Clears the destroy handlers and removes the nodes from their parents.
void removeAll(std::vector<engine::Node*>& nodes) {
    const std::vector<engine::Node*> removing = std::move(nodes);
    nodes.clear();
    for (engine::Node* node : removing) {
        node->setDestorySELHandle(nullptr);
        if (node->getParent()) {
            node->removeFromParent(true);
        }
    }
}

} // namespace

engine::WeakRef<engine::Node> NewPlayerHelper::staticTramOwner_;

NewPlayerHelper::PointerDescription
NewPlayerHelper::parsePointerDescription(const std::vector<std::string>& subKeys) {
    PointerDescription pointer;
    for (const std::string& subKey : subKeys) {
        if (startsWith(subKey, "text")) {
            const std::vector<std::string> parts = qv::stringSplit(subKey, "=");
            if (parts.size() == 2) {
                pointer.text = parts[1];
                continue;
            }
        }
        if (subKey == "arrow") {
            pointer.arrow = true;
        } else if (subKey == "flip") {
            pointer.flip = true;
        } else if (startsWith(subKey, "note")) {
            const std::vector<std::string> values = bracketedList(subKey);
            pointer.note = true;
            for (size_t i = 0; i < values.size(); ++i) {
                if (i == 0) {
                    pointer.noteText = values[i];
                } else if (i <= 4) {
                    readNumber(values[i], pointer.values[i + 3]);
                } else if (values[i] == "arrow") {
                    pointer.noteArrow = true;
                } else if (values[i] == "touch") {
                    pointer.noteTouch = true;
                }
            }
        } else if (startsWith(subKey, "offet")) {
            const std::vector<std::string> values = bracketedList(subKey);
            for (size_t i = 0; i < values.size() && i < pointer.values.size(); ++i) {
                readNumber(values[i], pointer.values[i]);
            }
        } else if (subKey == "null") {
            // Nothing is drawn, but a "noTouch" read before still keeps the target from the step's nodes.
            return PointerDescription{.none = true, .noTouch = pointer.noTouch};
        } else if (subKey == "noTouch") {
            pointer.noTouch = true;
        }
    }
    return pointer;
}

// The frame.

void NewPlayerHelper::visit() {
    // A create marks itself for two frames, within which a change of the touch lock points again.
    if (isJustCreated() && ++justCreatedCounter() >= 2) {
        clearJustCreated();
        justCreatedCounter() = -1;
    }

    beginStepFrame();
    if (forced_ && pointerHolders_.empty()) {
        if (++watchdogCounter_ > static_cast<uint32_t>(std::max<int16_t>(exitTime_, 0))) {
            if (std::find(std::begin(kPanelMissions), std::end(kPanelMissions), missionId_) !=
                std::end(kPanelMissions)) {
                if (TouchTaskTeam* panel = TouchTaskTeam::getInstance()) {
                    panel->showNormal();
                }
            }
            setClose(true);
        }
    } else {
        watchdogCounter_ = 0;
    }
    guideNodeVisiableWithAddedNode();
    visitActions();
    UICompoment::visit();
    if (closing_) {
        // The scene may hold the last reference: the guide lives to the end of this call.
        const engine::Ref<NewPlayerHelper> self(this);
        actionWithDestroy(true, false);
        removeFromParent(true);
    }
}

void NewPlayerHelper::draw() {
    if (dark_ && darkTexture_) {
        qv::Graphics2D* g = qv::Graphics2D::getGobal();
        g->pushBlend();
        g->setBlend(qv::BLEND_ALPHA);
        drawDarkness(*g);
        g->popBlend();
    }
    UICompoment::draw();
}

NewPlayerHelper::MaskArea NewPlayerHelper::MaskArea::operator|(const MaskArea& other) const {
    if (empty()) {
        return other;
    }
    if (other.empty()) {
        return *this;
    }
    return {std::min(left, other.left), std::min(row, other.row), std::max(right, other.right),
            std::max(end, other.end)};
}

void NewPlayerHelper::drawDarkness(qv::Graphics2D& g) {
    // The texture drawn whole at (0, 0) lays one unit on each pixel, the first row at the bottom. Outside
    // the area of its holes every pixel has the plain darkness, which a plain colour gives alike.
    const engine::Size size = darkTexture_->getContentSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    const MaskArea holes = uploadedHoleArea_;
    g.pushColor();
    g.setColor(0, 0, 0, kMaskAlpha / 255.0f * g.getAlpha());
    const auto plain = [&g](int left, int row, int right, int end) {
        if (right > left && end > row) {
            g.fillRect(static_cast<float>(left), static_cast<float>(row), static_cast<float>(right - left),
                       static_cast<float>(end - row));
        }
    };
    if (holes.empty()) {
        plain(0, 0, width, height);
    } else {
        plain(0, 0, width, holes.row);
        plain(0, holes.end, width, height);
        plain(0, holes.row, holes.left, holes.end);
        plain(holes.right, holes.row, width, holes.end);
        const auto [left, row, right, end] = holes;
        g.drawImageRegionSize(darkTexture_.get(), left, row, right - left, end - row, left, row, right - left,
                              end - row);
    }
    g.popColor();
}

void NewPlayerHelper::onTouchEnded(const qv::TouchEvent*) {
    if (auto* mask = getChildByTag<ui::UIComponent>(kNoteMaskChildTag)) {
        mask->doAction();
    }
}

bool NewPlayerHelper::onContentReload(qv::QVTexture2D* texture) {
    if (!maskImage_.isEmpty()) {
        texture->initWithImageData(&maskImage_);
        uploadedHoleArea_ = holeArea_;
    }
    return true;
}

// The dark mask.

void NewPlayerHelper::actionWithDark(bool on) {
    dark_ = on && GameSetData::getInstance()->getFrameQuality() <= 1;
    if (dark_) {
        rebuildDarkTexture();
    } else {
        // The texture exists only while the screen is dark.
        darkTexture_.reset();
    }
}

void NewPlayerHelper::rebuildDarkTexture() {
    if (maskImage_.isEmpty()) {
        resetDrawPixel();
    }
    darkTexture_.reset();
    darkTexture_ = std::make_unique<qv::QVTexture2D>(engine::defaultAlphaPixelFormat(), false,
                                                     engine::TextureParameters::kClampToEdge);
    darkTexture_->initWithLoader(this);
}

void NewPlayerHelper::resetDrawPixel() {
    // Made once, of the guide's size, and kept for as long as the guide lives.
    if (maskImage_.isEmpty() && !maskImage_.initWithSize(getWidth(), getHeigh())) {
        return;
    }
    const int width = maskImage_.getWidth();
    const int height = maskImage_.getHeight();
    maskImage_.setPixels(kMaskAlpha, 0, 0, width, height);
    holeArea_ = {};
}

void NewPlayerHelper::setGuideNodeDrawPixel(engine::Node* node, bool on) {
    if (!node) {
        return;
    }
    const bool atParentPosition = isHoleAtParentPosition();
    const engine::Point holeOffset = getHoleOffset();
    const engine::Size extra = getHoleExtraSize();
    // The offset belongs to this hole alone, whether or not there is a mask to cut it into.
    resetHoleOffset();
    if (maskImage_.isEmpty()) {
        return;
    }

    // The hole's top left corner in the world, whose y axis runs upward: a component's origin is its top
    // left corner as it is seen.
    engine::Point corner = atParentPosition && node->getParent()
                               ? node->getParent()->convertToWorldSpace(node->getPosition())
                               : node->convertToWorldSpace({0, 0});
    corner += holeOffset - engine::Point{extra.width / 2, extra.height / 2};
    const engine::Size size = node->getContentSize();
    const float width = size.width + extra.width;
    const float height = size.height + extra.height;

    // The rectangle rises from the node's bottom edge, so that the extra size widens it evenly on every side.
    const engine::Point bottomLeft = corner - engine::Point{0, size.height};
    // Into the mask's pixels, wherever the guide lies on the screen. A corner off the image moves onto its
    // edge and the rectangle keeps its size from there, cut only where it passes the far edges.
    const engine::Point first = convertToNodeSpace(bottomLeft);
    const int left = std::max(0, static_cast<int>(std::floor(first.x)));
    const int row = std::max(0, static_cast<int>(std::floor(first.y)));
    // The size in whole units, as a 16-bit number.
    const int right = std::min(maskImage_.getWidth(), left + static_cast<int16_t>(width));
    const int bottom = std::min(maskImage_.getHeight(), row + static_cast<int16_t>(height));
    if (right <= left || bottom <= row) {
        return;
    }
    maskImage_.setPixels(on ? 0 : kClosedHoleAlpha, left, row, right - left, bottom - row);
    holeArea_ = holeArea_ | MaskArea{left, row, right, bottom};
    if (dark_) {
        rebuildDarkTexture();
    }
}

// The touch lock.

void NewPlayerHelper::actionWithForce(bool on) {
    engine::Director& director = engine::Director::instance();
    GameMenu* menu = GameMenu::current();
    UserData* player = MainController::userData.get();
    OnHookAI* autoFight = player ? player->getOnHookAI() : nullptr;
    MailRepair* notices = MailRepair::getInstance();
    ui::ImageButton* skipButton = getSkipButton();

    if (on && menu && autoCloseMenu_) {
        menu->closeTopMessage();
        menu->getMenuManage()->closeMenuNextUpdate();
        director.freeAllNodeTouches(true);
    }
    if (on) {
        watchdogCounter_ = 0;
        for (const engine::Ref<engine::Node>& node : curStepNodes_) {
            director.addPriorityTouchNode(node.get());
        }
        if (User* user = GameWorld::localUser()) {
            user->cancelAutoRun();
        }
        if (notices) {
            notices->setOlineRewardVisible(false);
            notices->setShowSlicedDownBtn(false);
        }
        PopUpNode::setCreateFutureVisiable(false);
        PopUpNode::setOrderByCreateTime(true);
        if (autoFight) {
            autoFight->stop(OnHookAI::kForcedGuideStep);
        }
        if (skipButton) {
            skipButton->setVisible(true);
        }
        MainUI* hud = MainUI::getInstance();
        if (TouchWheel* wheel = hud ? hud->getTouchWheel() : nullptr) {
            wheel->setMoveStop(true);
        }
        if (notPopupTaskDetail_) {
            closeMissionPopUp();
        }
    } else {
        PopUpNode::setCreateFutureVisiable(true);
        PopUpNode::setOrderByCreateTime(false);
        if (autoFight) {
            autoFight->start(OnHookAI::kForcedGuideStep);
        }
        if (skipButton) {
            skipButton->setVisible(false);
        }
        if (notices && !MainMenuUI::getInstance()) {
            notices->setOlineRewardVisible(true);
            notices->setShowSlicedDownBtn(true);
        }
        // The kill notice that arrived while the touches were held.
        showDeadData();
    }
    setEnable(on, kForcedTouchPriority, true);
    const bool changed = forced_ != on;
    forced_ = on;
    if (changed && isJustCreated()) {
        changeLastCreateParents();
    }
}

// The pointers.

engine::Node* NewPlayerHelper::pointerHost(engine::Node* target, float& scale) {
    scale = 1;
    if (forced_ || !autoParent_) {
        return this;
    }
    const bool layoutTarget = dynamic_cast<qv_uiedit::UEComponent*>(target) != nullptr;
    engine::Node* host = layoutTarget ? surfaceAbove(target->getParent()) : target->getParent();
    if (!host) {
        // Attached nowhere: the holder goes at the end of the frame.
        return nullptr;
    }
    // A pointer must not be cut off by a clipping component above its host.
    for (engine::Node* above = host->getParent(); above; above = above->getParent()) {
        if (!isClipping(above)) {
            continue;
        }
        host = this;
        if (layoutTarget) {
            if (engine::Node* surface = surfaceAbove(above->getParent())) {
                host = surface;
                above = surface;
            }
        } else if (engine::Node* next = above->getParent(); next && !isSmallClipping(next)) {
            host = next;
            above = next;
        }
    }
    if (host != this) {
        for (const engine::Node* node = host; node; node = node->getParent()) {
            scale *= node->getScaleY();
        }
    }
    return host;
}

engine::Node* NewPlayerHelper::createArrowAndTextBox(engine::Node* target,
                                                     const std::vector<std::string>& subKeys, bool& noTouch) {
    noTouch = false;
    const PointerDescription pointer = parsePointerDescription(subKeys);
    noTouch = pointer.noTouch;
    if (pointer.none || !target) {
        return nullptr;
    }
    const std::array<float, 8>& values = pointer.values;

    float scale = 1;
    engine::Node* host = pointerHost(target, scale);
    engine::Point anchor = target->convertToWorldSpace({0, 0}) + engine::Point{values[0], -values[1]};

    engine::Node* holder = qv::QVNode::create();
    pointerHolders_.push_back(holder);
    breakGuideBind(target, true);
    guideBind_.push_back({engine::Ref<engine::Node>(target), holder});
    holder->setDestorySELHandle(destroyHandler());
    if (host) {
        anchor = host->convertToNodeSpace(anchor);
        host->addChild(holder, kHolderZ);
        holder->setPosition(0, 0);
        holder->setContentSize(host->getContentSize());
    }

    ui::SimpleAnimat* arrow = nullptr;
    if (pointer.arrow) {
        arrow = loopingAnimation(AnimArrow_Config_Path, kArrowSprite);
        if (arrow) {
            arrow->setPosition(anchor);
            arrow->setVisible(true);
            holder->addChild(arrow);
            arrow->play(true);
            if (scale > 0) {
                arrow->setScaleY(-1);
            }
        }
    }

    engine::Sprite* bubble = nullptr;
    if (!pointer.text.empty()) {
        bubble = ui::UIResourcesManage::create(kBubblePicture);
        if (bubble) {
            bubble->setAnchorPoint({0, 0});
            holder->addChild(bubble);
            const engine::Size room = bubble->getContentSize();
            auto* label = engine::LabelTTF::create(
                pointer.text, {room.width - 40, room.height - 5}, engine::TextAlignment::Center,
                engine::VerticalAlignment::Center, kGuideFont, kBubbleFontSize);
            if (engine::Texture2D* words = label->getTexture()) {
                words->setAntiAliasTexParameters();
            }
            label->setPosition(room.centre());
            bubble->addChild(label, 0, kPointerTextTag);
            if (scale < 0) {
                bubble->setScaleY(-1);
                bubble->setPosition(anchor.x + values[2] + kBubbleShiftX,
                                    anchor.y + values[3] + kBubbleShiftY);
            } else {
                bubble->setPosition(anchor.x + values[2] + kBubbleShiftX,
                                    anchor.y - kBubbleShiftY - values[3]);
            }
            carrySkipButton(*bubble, room);
        }
    }

    if (pointer.flip) {
        if (arrow) {
            arrow->setScaleX(-1);
        }
        if (bubble) {
            bubble->setPositionX(bubble->getPositionX() - bubble->getContentSize().width - kBubbleFlipShift);
        }
    }
    if (pointer.note) {
        createNote(pointer);
    }
    return holder;
}

void NewPlayerHelper::carrySkipButton(engine::Node& host, engine::Size room) {
    ui::ImageButton* skip = getSkipButton();
    // Only a button without a parent moves; one whose pointer has left the scene counts as one.
    if (!skip || (skip->getParent() && skip->isRunning())) {
        return;
    }
    skip->removeFromParent(false);
    const engine::Size button = skip->getContentSize();
    skip->setPosition(room.width - button.width + button.width / 3,
                      room.height - button.height + button.height / 3);
    host.addChild(skip);
}

void NewPlayerHelper::createNote(const PointerDescription& pointer) {
    // A second note of the step takes the first one's place: a step's end takes one mask away.
    removeChildByTag(kNoteMaskChildTag);
    // The mask has the guide's screen size, centred on the area that the layouts use.
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    auto* mask =
        ui::UIComponent::create(static_cast<uint16_t>(viewWidth_), static_cast<uint16_t>(viewHeight_));
    mask->setPosition((screen.width - viewWidth_) / 2, (screen.height - viewHeight_) / 2);
    addChild(mask, 0, kNoteMaskChildTag);
    // An empty note is a bare mask: without a text to carry the hint, a touch on it ends nothing.
    if (pointer.noteText.empty()) {
        return;
    }
    if (pointer.noteTouch) {
        mask->setEventActionByTag(kNoteMaskTag, this, "TagAction");
    }
    // Left, top, width and height in screen units from the top left corner; the guide's y axis runs upward.
    const std::array<float, 8>& values = pointer.values;
    const float width = std::max(0.0f, values[6]);
    const float height = std::max(0.0f, values[7]);
    auto* box = ui::UIComponent::create(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
    box->setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFormImage(
        kNoteFrame, qv::UILayerStyle::All9, kNoteFrameBorder));
    box->setPosition(values[4], viewHeight_ - values[5] - height);
    mask->addChild(box);

    TextShow* text = TextShow::node(static_cast<int>(width) - 15, kNoteTextBorder, qv::COLOR_BLACK);
    text->setFont(kNoteFontSize, kGuideFont);
    // Markup would draw in the markup's own face and size: the note is given the block's, as the line added
    // below it has them, so that the box reads as one text. What the note's own elements set still holds.
    text->addText(qv::stringFormat(R"(<f color="FF000000" size="{0%d}" face="{1%s}">{2%s}</f>)",
                                   kNoteFontSize, kGuideFont, pointer.noteText),
                  qv::TextAnchor::Left);
    if (pointer.noteTouch) {
        const std::string hint = guideText(pointer.noteArrow ? "touch_to_next" : "touch_to_end");
        if (!hint.empty()) {
            // A line of its own below the note.
            text->addText("\n" + hint, kTouchHintColor);
        }
    }
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(width / 2 + 3, height / 2);
    text->setScaleY(-1);
    box->addChild(text, 0, kPointerTextTag);

    carrySkipButton(*box, {width, height});
    if (pointer.noteArrow) {
        if (ui::SimpleAnimat* next = loopingAnimation(AnimTextNext_Config_Path, kNextSprite)) {
            next->setPosition(width - 20, 20);
            box->addChild(next);
            next->play(true);
        }
    }
}

std::string NewPlayerHelper::guideText(const std::string& key) {
    qv::IniSimpleToolA texts;
    if (texts.LoadFile(scriptFolder() + kTextsFile) != qv::IniDocument::kOk) {
        return {};
    }
    const char* value = texts.GetValue(kTextsSection, key);
    return value ? value : std::string();
}

// The trails.

void NewPlayerHelper::createTramEffect(engine::Node* node, bool spriteMode,
                                       const std::vector<std::string>& values) {
    if (!node || values.empty() || !startsWith(values[0], kTrailPrefix)) {
        return;
    }
    ui::SimpleAnimat* trail = loopingAnimation(values[0], kTrailSprite);
    if (!trail) {
        return;
    }
    trail->setPosition(trailPlace(*node, spriteMode));
    if (values.size() == 3) {
        const engine::Size size = node->getContentSize();
        const float scaleY = fitScale(size.height, qv::stringToFloat(values[2]));
        trail->setScaleX(fitScale(size.width, qv::stringToFloat(values[1])));
        trail->setScaleY(spriteMode ? scaleY : -scaleY);
    }
    node->addChild(trail, 0, kTrailEffectTag);
    trail->setDestorySELHandle(destroyHandler());
    trailEffects_.push_back(trail);
}

void NewPlayerHelper::createStaticTramEffect(engine::Node* owner, engine::Node* target, bool spriteMode,
                                             const std::string& effectPath, float refWidth, float refHeight) {
    // A new owner takes the trail from the old one, which closes; an owner that shows it again stays.
    if (staticTramOwner_ && !staticTramOwner_.is(owner)) {
        staticTramOwner_->removeFromParent(true);
    }
    staticTramOwner_ = owner;
    if (!target) {
        return;
    }
    ui::SimpleAnimat* trail = loopingAnimation(effectPath, kTrailSprite);
    if (!trail) {
        return;
    }
    const engine::Size size = target->getContentSize();
    trail->setPosition(trailPlace(*target, spriteMode));
    trail->setScaleX(fitScale(size.width, refWidth));
    const float scaleY = fitScale(size.height, refHeight);
    trail->setScaleY(spriteMode ? scaleY : -scaleY);
    target->addChild(trail);
}

void NewPlayerHelper::cleanStaticTramEffect() {
    engine::Node* owner = staticTramOwner_.get();
    staticTramOwner_.reset();
    if (owner) {
        CloseChild::closeChild(owner, nullptr, nullptr, true);
    }
}

void NewPlayerHelper::clearStaticTramPoint(engine::Node* node) {
    if (staticTramOwner_.is(node)) {
        staticTramOwner_.reset();
    }
}

// Clean-up, and targets that go away.

std::function<void(engine::Node*)> NewPlayerHelper::destroyHandler() {
    return [lifetime = std::weak_ptr(lifetime_)](engine::Node* node) {
        if (const std::shared_ptr<NewPlayerHelper*> guide = lifetime.lock()) {
            (*guide)->onNodeDestory(node);
        }
    };
}

void NewPlayerHelper::releaseOverlay() {
    lifetime_.reset();
    removeAll(pointerHolders_);
    removeAll(trailEffects_);
    guideBind_.clear();
}

void NewPlayerHelper::cleanArrowAndTextBox() {
    removeAll(pointerHolders_);
    guideBind_.clear();
}

void NewPlayerHelper::cleanEffect() {
    removeAll(trailEffects_);
    resetDrawPixel();
}

engine::Node* NewPlayerHelper::getBoundHolder(engine::Node* target) const {
    const auto found = std::find_if(guideBind_.begin(), guideBind_.end(),
                                    [target](const GuideBind& bind) { return bind.target.get() == target; });
    return found == guideBind_.end() ? nullptr : found->holder;
}

void NewPlayerHelper::breakGuideBind(engine::Node* node, bool byTarget) {
    if (byTarget) {
        std::erase_if(guideBind_, [node](const GuideBind& bind) { return bind.target.get() == node; });
        return;
    }
    const auto found = std::find_if(guideBind_.begin(), guideBind_.end(),
                                    [node](const GuideBind& bind) { return bind.holder == node; });
    if (found != guideBind_.end()) {
        guideBind_.erase(found);
    }
}

void NewPlayerHelper::onNodeDestory(engine::Node* node) {
    const bool destroying = curTryAction_.type == kActionDestroy;
    if (std::find(pointerHolders_.begin(), pointerHolders_.end(), node) != pointerHolders_.end()) {
        forget(pointerHolders_, node);
        breakGuideBind(node, false);
        const int surfaceKind = getSurfaceKind();
        if (!forced_ && !destroying && (touchSeen_ || surfaceKind == 1 || surfaceKind == 2)) {
            targetLost_ = true;
            touchSeen_ = false;
        }
    } else if (std::find(trailEffects_.begin(), trailEffects_.end(), node) != trailEffects_.end()) {
        forget(trailEffects_, node);
        breakGuideBind(node, true);
        if (!forced_ && touchSeen_ && !destroying) {
            targetLost_ = true;
            touchSeen_ = false;
        }
    }
}

void NewPlayerHelper::guideNodeVisiableWithAddedNode() {
    if (forced_ || !autoParent_) {
        return;
    }
    for (const GuideBind& bind : guideBind_) {
        engine::Node* target = bind.target.get();
        if (!target->isRunning() || !bind.holder->isRunning()) {
            continue;
        }
        if (dynamic_cast<ShowMissionNode*>(target)) {
            const TouchTaskTeam* panel = TouchTaskTeam::getInstance();
            const TouchTaskTeam::State state = panel ? panel->getCurState() : TouchTaskTeam::kUnfolded;
            if (state != TouchTaskTeam::kSliding) {
                bind.holder->setVisible(state == TouchTaskTeam::kUnfolded);
            }
            continue;
        }
        bool seen = true;
        for (const engine::Node* node = target; node && seen; node = node->getParent()) {
            seen = node->isVisible();
        }
        bind.holder->setVisible(seen);
    }
}

} // namespace quivane
