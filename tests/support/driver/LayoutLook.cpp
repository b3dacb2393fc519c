#include "tests/support/driver/LayoutLook.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/widget/LabelDynamic.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/Post.h"
#include "Classes/item/ItemShow.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/update/download/DownloadAside.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ColorLayer.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextImage.h"
#include "quivanelab/engine/LabelNativeFont.h"
#include "quivanelab/res/CCD.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/QVLabel.h"
#include "quivanelab/ui/text/SimpleTextBox.h"
#include "quivanelab/ui/text/SimpleTextInputArea.h"
#include "quivanelab/ui/text/TextLayerLine.h"
#include "quivanelab/uiedit/kinds/UEButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "quivanelab/uiedit/widget/UIButtonControl.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/support/driver/Widgets.h"

#include <cxxabi.h>

#include <numeric>
#include <sstream>

namespace test {
namespace {

using engine::Node;
using engine::Point;
using engine::Rect;
using Fault = LookFinding::Fault;

/// Less than this, in points, is rounding: boxes of whole points, and texts that lie between pixels.
constexpr float kSlack = 1.5f;
/// Two lines of text may meet by this much: their boxes hold room above the capitals and below the
/// descenders.
constexpr float kLeading = 3;

constexpr PlannedOverlap kPlannedEverywhere[] = {
    {"TouchSmallMap.LabelTTF", "TouchSmallMap.LabelAtlas",
     "the minimap's clock draws its colon in the gap that its digits leave, as they have none"},
    {"TouchSmallMap.LabelTTF", "TouchSmallMap.Sprite",
     "the map's name lies on the frame's plate, over the top of the dial, where the minimap places them"},
    {"TouchHeroIcon.dengji", "TouchHeroIcon.touxiang",
     "the hero's level is a badge on its portrait's corner"},
    {"NpcTargetUI.dengji1", "NpcTargetUI.touxiang", "the target's level is a badge on its portrait's corner"},
    {"PlayerTargetUI.dengji", "PlayerTargetUI.touxiang1",
     "the target player's level is a badge on its portrait's corner"},
};

/// Whether a screen of the main chain is open over the HUD.
bool screenOpen() {
    const quivane::GameMenu* menu = quivane::GameMenu::current();
    return menu && menu->getMenuManage() && !menu->getMenuManage()->menuEmpty();
}

Rect unite(const Rect& first, const Rect& second) {
    if (first.empty())
        return second;
    if (second.empty())
        return first;
    const Point low{std::min(first.minX(), second.minX()), std::min(first.minY(), second.minY())};
    const Point high{std::max(first.maxX(), second.maxX()), std::max(first.maxY(), second.maxY())};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// Whether `outer` holds `inner`, give or take the slack.
bool holds(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

/// A rectangle of a node's own space, in view coordinates.
Rect toView(const Node& node, const Rect& local) {
    const auto& director = engine::Director::instance();
    const Point first = director.convertToView(node.convertToWorldSpace(local.origin));
    const Point second = director.convertToView(node.convertToWorldSpace({local.maxX(), local.maxY()}));
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::abs(second.x - first.x),
            std::abs(second.y - first.y)};
}

std::string fullClassName(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return demangled ? demangled.get() : typeid(node).name();
}

bool isGameClass(const Node& node) {
    return fullClassName(node).starts_with("quivane::");
}

bool isInside(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

std::string shortText(std::string text) {
    constexpr size_t kLongest = 60;
    std::ranges::replace(text, '\n', ' ');
    if (text.size() > kLongest) {
        text.resize(kLongest);
        text += "...";
    }
    return text;
}

std::string rectText(const Rect& rect) {
    std::ostringstream out;
    out << std::lround(rect.minX()) << "," << std::lround(rect.minY()) << " " << std::lround(rect.size.width)
        << "x" << std::lround(rect.size.height);
    return out.str();
}

/// What a text's lines cover, and the box that they are to keep to.
struct Lettering {
    std::string text;
    /// In view coordinates, before any clip: a rectangle for each line of a text of rich-text runs, whose
    /// lines are as long as their words, and one for the others.
    std::vector<Rect> rows;
    /// Empty where nothing but the clips and the screen bounds it.
    Rect box;
    /// A box that scrolls its text up and down by itself.
    bool scrollsDown = false;
};

/// The lines of a text of rich-text runs, drawn at `origin` of the node's own space, y down.
std::vector<Rect> layerLines(const Node& node, const qv::TextLayer& layer, Point origin) {
    std::vector<Rect> lines;
    for (int index = 0; index < layer.getLineCount(); ++index) {
        const qv::TextLayerLine* line = layer.getLine(uint16_t(index));
        if (!line || line->getW() <= 0)
            continue;
        const float spare = layer.getWidth() - line->getW();
        const float left = layer.getAnchor() == qv::TextAnchor::Center  ? spare / 2
                           : layer.getAnchor() == qv::TextAnchor::Right ? spare
                                                                        : 0;
        lines.push_back(toView(
            node, {origin.x + line->getX() + left, origin.y + line->getY(), line->getW(), line->getH()}));
    }
    return lines;
}

/// The lines of a label, without the outline that its picture has around them. A label with dimensions wraps
/// its text in them and aligns it there, and its picture is as large as they are, whatever the text needs.
Rect measuredLines(const engine::LabelTTF& label) {
    const engine::Size box = label.getDimensions();
    engine::TextRequest request{.text = label.getString(),
                                .face = label.getFontName(),
                                .size = int(label.getFontSize()),
                                .width = int(box.width)};
    const engine::Image wrapped = engine::renderText(request);
    if (wrapped.getWidth() == 0)
        return viewRect(label);
    if (box.width <= 0 && box.height <= 0) {
        const engine::Size picture = label.getContentSize();
        const float marginX = std::max((picture.width - float(wrapped.getWidth())) / 2, 0.0f);
        const float marginY = std::max((picture.height - float(wrapped.getHeight())) / 2, 0.0f);
        return toView(label, {marginX, marginY, picture.width - 2 * marginX, picture.height - 2 * marginY});
    }
    request.width = 0;
    const engine::Image single = engine::renderText(request);
    const float width =
        box.width > 0 ? std::min(float(single.getWidth()), box.width) : float(single.getWidth());
    const float height = box.width > 0 ? float(wrapped.getHeight()) : float(single.getHeight());
    const float spareX = box.width > 0 ? box.width - width : 0;
    const float spareY = box.height > 0 ? box.height - height : 0;
    const float left = label.getHorizontalAlignment() == engine::TextAlignment::Left    ? 0
                       : label.getHorizontalAlignment() == engine::TextAlignment::Right ? spareX
                                                                                        : spareX / 2;
    // A sprite's space runs up: its picture's top row is at its height.
    const float bottom = label.getVerticalAlignment() == engine::VerticalAlignment::Top      ? spareY
                         : label.getVerticalAlignment() == engine::VerticalAlignment::Bottom ? 0
                                                                                             : spareY / 2;
    return toView(label, {left, bottom, width, height});
}

/// The box that a component gives the label that it has made for itself.
Rect ownersBox(const Node& label) {
    const auto* owner = dynamic_cast<const qv_uiedit::UEComponent*>(label.getParent());
    return owner && owner->checkOwnNode(&label) ? viewRect(*owner) : Rect();
}

/// The box that a rich text view lays its lines in: a view narrowed to its line keeps its layer's width,
/// across which the anchor puts the line, so that a line set to the right or the centre is drawn where the
/// wider view would have it. The view draws its layer whole.
Rect layerBox(const quivane::TextShow& view) {
    const engine::Size size = view.getContentSize();
    return toView(view, {0, 0, std::max(size.width, view.getLayer()->getWidth()), size.height});
}

std::optional<Lettering> letteringOf(Node& node) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(&node)) {
        if (label->getString().empty() || label->getOpacity() == 0)
            return std::nullopt;
        if (label->getDimensions().width > 0 || label->getDimensions().height > 0)
            return Lettering{label->getString(), {measuredLines(*label)}, viewRect(*label)};
        return Lettering{label->getString(), {measuredLines(*label)}, ownersBox(*label)};
    }
    if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(&node)) {
        if (atlas->getString().empty() || atlas->getOpacity() == 0)
            return std::nullopt;
        return Lettering{atlas->getString(), {viewRect(*atlas)}, {}};
    }
    if (auto* glyphs = dynamic_cast<qv::LabelNativeFont*>(&node)) {
        if (glyphs->getString().empty() || glyphs->getDisplayedOpacity() == 0)
            return std::nullopt;
        Rect lines;
        for (const Node* glyph : glyphs->getChildren()) {
            if (glyph->isVisible())
                lines = unite(lines, viewRect(*glyph));
        }
        return Lettering{glyphs->getString(), {lines}, ownersBox(*glyphs)};
    }
    if (auto* dancing = dynamic_cast<quivane::LabelDynamic*>(&node)) {
        Rect lines;
        for (const auto& character : dancing->getLabels())
            lines = unite(lines, viewRect(*character));
        return Lettering{dancing->displayedText(), {lines}, {}};
    }
    if (auto* shown = dynamic_cast<quivane::TextShow*>(&node); shown && shown->getLayer())
        return Lettering{shown->displayedText(), layerLines(node, *shown->getLayer(), {}), layerBox(*shown)};
    if (auto* box = dynamic_cast<qv::SimpleTextBox*>(&node)) {
        return Lettering{box->displayedText(), layerLines(node, *box->getTextLayer(), {}), viewRect(node),
                         true};
    }
    if (auto* area = dynamic_cast<qv::SimpleTextInputArea*>(&node))
        return Lettering{area->displayedText(), layerLines(node, *area->getTextLayer(), {}), viewRect(node)};
    return std::nullopt;
}

/// What a picture of its own covers, not a label's, where it is large enough to be in the way: a sprite, or
/// an animation of the editor's by the bounds of its frames.
std::optional<Rect> pictureOf(const Node& node) {
    constexpr float kSmallest = 6;
    std::optional<Rect> rect;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        sprite && !dynamic_cast<const engine::TextSource*>(&node) && sprite->getOpacity() > 0)
        rect = viewRect(node);
    if (const auto* animation = dynamic_cast<const quivane::SpriteExt1*>(&node);
        animation && animation->isLoadFinish() && animation->getAlpha() > 0) {
        const qv::CCD& bounds = animation->getVisibleBounds();
        rect = toView(node, {bounds.x1, bounds.y1, bounds.x2 - bounds.x1, bounds.y2 - bounds.y1});
    }
    if (rect && (rect->size.width < kSmallest || rect->size.height < kSmallest))
        return std::nullopt;
    return rect;
}

/// The item slot whose own picture it is: its icon, frames and marks.
const Node* slotOf(const Node& node) {
    return dynamic_cast<const quivane::ItemShow*>(node.getParent()) ? node.getParent() : nullptr;
}

/// Whether it is an item slot's count, refine level or caption, which the slot lays on its own icon.
bool isSlotMark(const Node& node) {
    using Slot = quivane::ItemShow;
    const int tag = node.getTag();
    return slotOf(node) && (tag == Slot::kCount || tag == Slot::kRefineLevel || tag == Slot::kCaption);
}

/// Whether the node shows as a button: a skin or a caption of its own. A bare hot spot over a row is none.
bool isButton(const Node& node) {
    if (const auto* button = dynamic_cast<const qv_uiedit::UEButton*>(&node))
        return button->getLayerRect() || !button->getText().empty();
    return dynamic_cast<const ui::UIButton*>(&node) || dynamic_cast<const ui::UIButtonControl*>(&node);
}

/// A clipping ancestor, and the ways that it moves what it clips through itself.
struct Clip {
    Rect rect;
    bool scrollsAcross = false;
    bool scrollsDown = false;
    std::string where;
};

std::optional<Clip> clipOf(const Node& node) {
    // The ticker and the download's strip of tips draw through a scissor of their size from their origin, up
    // in the world, and lift their lines through it.
    const bool rollsLines =
        dynamic_cast<const quivane::Post*>(&node) || dynamic_cast<const quivane::DownloadAside*>(&node);
    if (const Node* ticker = rollsLines ? &node : nullptr) {
        const auto& director = engine::Director::instance();
        const Point origin = ticker->convertToWorldSpace({0, 0});
        const engine::Size size = ticker->getContentSize();
        const Point low = director.convertToView(origin);
        const Point high = director.convertToView({origin.x + size.width, origin.y + size.height});
        return Clip{{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                     std::abs(high.y - low.y)},
                    false,
                    true};
    }
    if (const auto* view = dynamic_cast<const qv::UIScrollView*>(&node); view && view->isClipBounds())
        return Clip{viewRect(node), view->isEnableScrollX(), view->isEnableScrollY()};
    if (const auto* container = dynamic_cast<const ui::UIContainer*>(&node);
        container && container->getIsScissor())
        return Clip{viewRect(node), container->isDragType(), container->isDragType()};
    if (const auto* component = dynamic_cast<const qv::UICompoment*>(&node);
        component && component->isClipBounds())
        return Clip{viewRect(node), false, dynamic_cast<const qv::SimpleTextBox*>(&node) != nullptr};
    return std::nullopt;
}

/// A colour over the whole screen, as the veil that a screen draws between what it shows and its own page: a
/// colour layer, or a container that fills itself with its colour, as the dark mask of the game's screens.
bool isVeil(const Node& node, const Rect& screen) {
    const auto* layer = dynamic_cast<const engine::ColorLayer*>(&node);
    const auto* container = dynamic_cast<const ui::UIContainer*>(&node);
    const bool tinted = (layer && layer->getOpacity() > 0) ||
                        (container && container->getIsDrawBackColor() && container->getOpacity() > 0);
    return tinted && holds(viewRect(node), screen);
}

/// A background. What it covers whole is hidden, unless it is a button of the same screen, which is then in
/// the way; where it covers another screen's pieces, they do not meet.
struct Cover {
    size_t order;
    const Node* layer;
    const Node* node;
    Rect rect;
    bool button = false;
};

struct Drawn {
    LookPiece piece;
    /// What shows of each of its lines; a button's or a picture's one rectangle.
    std::vector<Rect> parts;
    size_t order;
    const Node* layer;
};

struct Slotted {
    Drawn drawn;
    /// The item slot whose own picture it is, if any.
    const Node* slot;
};

class Look {
public:
    explicit Look(std::span<const PlannedOverlap> planned) : planned_(planned) {}

    void walk(Node& root) {
        const Rect screen = engine::Director::instance().getViewport().visibleRect();
        visit(root, {.clips = {}, .layer = &root, .owner = "", .component = ""}, screen);
        // What a later screen hides is neither cut nor in the way.
        for (size_t index = 0; index < texts_.size(); ++index) {
            if (!hidden(texts_[index]))
                std::ranges::move(cuts_[index], std::back_inserter(findings_));
        }
        const auto shown = [&](const Drawn& drawn) { return !hidden(drawn); };
        std::vector<const Drawn*> buttons;
        for (const Drawn& button : buttons_) {
            if (shown(button))
                buttons.push_back(&button);
        }
        std::vector<const Slotted*> pictures;
        for (const Slotted& picture : pictures_) {
            if (shown(picture.drawn))
                pictures.push_back(&picture);
        }
        std::vector<size_t> texts;
        for (size_t index = 0; index < texts_.size(); ++index) {
            if (shown(texts_[index]))
                texts.push_back(index);
        }
        for (auto first = texts.begin(); first != texts.end(); ++first) {
            const Drawn& text = texts_[*first];
            for (auto second = std::next(first); second != texts.end(); ++second)
                compare(text, texts_[*second], Fault::TextOverText);
            for (const Drawn* button : buttons)
                compare(text, *button, Fault::TextOverButton);
            for (const Slotted* picture : pictures) {
                if (!picture->slot || picture->slot != textSlots_[*first])
                    crossesTheEdge(text, picture->drawn);
            }
        }
    }

    std::vector<LookFinding> findings() && { return std::move(findings_); }

private:
    struct Context {
        std::vector<Clip> clips;
        const Node* layer;
        std::string owner;
        std::string component;
        /// Below a button, whose pictures the button's rules look after.
        bool inButton = false;
    };

    void visit(Node& node, Context context, const Rect& screen) {
        if (!node.isVisible() || dynamic_cast<const quivane::GameWorld*>(&node))
            return;
        // The broadcast ticker scrolls its pieces through its own strip above the open screens: what it lies
        // over then is its place in the layer, not a fault of the screen. Over the HUD alone it is looked at.
        if (const auto* ticker = dynamic_cast<const quivane::Post*>(&node);
            ticker && (!ticker->isDrawn() || screenOpen()))
            return;
        if (const auto* component = dynamic_cast<const qv::UICompoment*>(&node);
            component && component->getAlpha() <= 0)
            return;
        const size_t order = order_++;
        if (const auto* surface = dynamic_cast<const ui::UESurfaceNode*>(&node)) {
            context.layer = surface;
            if (surface->getIsBackBlack())
                covers_.push_back({order, surface, surface, screen});
        } else if (isVeil(node, screen)) {
            // A veil darkens what lies under it, as a screen's dark mask does, for what is shown on it.
            covers_.push_back({order, context.layer, &node, screen});
        } else if (node.getParent() && !node.getParent()->getParent()) {
            context.layer = &node; // A layer of the scene that no surface holds, as the HUD's own nodes.
        }
        if (isGameClass(node))
            context.owner = className(node);
        if (const auto* component = dynamic_cast<const qv_uiedit::UEComponent*>(&node);
            component && !component->getName().empty())
            context.component = component->getName();

        const Rect visible = clipped(viewRect(node), context.clips, screen);
        if (const auto* component = dynamic_cast<const qv::UICompoment*>(&node);
            component && component->getLayerRect() && !visible.empty())
            covers_.push_back({order, context.layer, &node, visible, isButton(node)});
        if (isButton(node) && !visible.empty())
            buttons_.push_back(
                {{&node, where(node, context), buttonText(node), visible}, {visible}, order, context.layer});
        if (const auto picture = pictureOf(node); picture && !context.inButton) {
            if (const Rect shows = clipped(*picture, context.clips, screen); !shows.empty())
                pictures_.push_back(
                    {{{&node, where(node, context), "", shows}, {shows}, order, context.layer},
                     slotOf(node)});
        }
        context.inButton = context.inButton || isButton(node);

        if (auto lettering = letteringOf(node)) {
            if (!dynamic_cast<const qv::QVLabel*>(&node))
                lookAtText(node, std::move(*lettering), context, order, screen);
            if (!dynamic_cast<const qv::UICompoment*>(&node))
                return; // Its children are its glyphs.
        }
        if (auto clip = clipOf(node)) {
            clip->where = where(node, context);
            context.clips.push_back(std::move(*clip));
        }
        for (Node* child : node.getChildren())
            visit(*child, context, screen);
    }

    static std::string where(const Node& node, const Context& context) {
        const auto* component = dynamic_cast<const qv_uiedit::UEComponent*>(&node);
        const std::string leaf = component && !component->getName().empty() ? component->getName()
                                 : !context.component.empty()               ? context.component
                                                                            : className(node);
        return context.owner.empty() ? leaf : context.owner + "." + leaf;
    }

    static std::string buttonText(const Node& node) {
        const auto* button = dynamic_cast<const qv_uiedit::UEButton*>(&node);
        return button ? button->getText() : std::string();
    }

    static Rect clipped(Rect rect, const std::vector<Clip>& clips, const Rect& screen) {
        for (const Clip& clip : clips)
            rect = rect.intersection(clip.rect);
        return rect.intersection(screen);
    }

    void lookAtText(Node& node, Lettering lettering, const Context& context, size_t order,
                    const Rect& screen) {
        const Rect lines = std::accumulate(lettering.rows.begin(), lettering.rows.end(), Rect(), unite);
        if (lines.empty() || lettering.text.find_first_not_of(" \n") == std::string::npos)
            return;
        std::vector<Rect> parts;
        for (const Rect& row : lettering.rows) {
            if (const Rect part = clipped(row, context.clips, screen); !part.empty())
                parts.push_back(part);
        }
        // Clipped away altogether, as a row that a scroll view holds out of its view.
        if (parts.empty())
            return;
        LookPiece piece{&node, where(node, context), lettering.text, clipped(lines, context.clips, screen)};
        Rect box = lettering.box;
        if (!box.empty() && lettering.scrollsDown)
            box = {box.minX(), lines.minY(), box.size.width, lines.size.height};
        if (!box.empty() && !holds(box, lines))
            cut(Fault::CutByItsBox, piece, {nullptr, "", "", box});
        for (const Clip& clip : context.clips) {
            const bool acrossCut =
                lines.minX() < clip.rect.minX() - kSlack || lines.maxX() > clip.rect.maxX() + kSlack;
            const bool downCut =
                lines.minY() < clip.rect.minY() - kSlack || lines.maxY() > clip.rect.maxY() + kSlack;
            if ((acrossCut && !clip.scrollsAcross) || (downCut && !clip.scrollsDown))
                cut(Fault::CutByAClip, piece, {nullptr, clip.where, "", clip.rect});
        }
        if (!holds(screen, lines))
            cut(Fault::PastTheScreen, piece, {nullptr, "", "", screen});
        texts_.push_back({std::move(piece), std::move(parts), order, context.layer});
        cuts_.resize(texts_.size());
        textSlots_.push_back(isSlotMark(node) ? node.getParent() : nullptr);
    }

    /// Of the text that is looked at, which goes next into `texts_`.
    void cut(Fault fault, const LookPiece& piece, LookPiece against) {
        cuts_.resize(texts_.size() + 1);
        cuts_.back().push_back({fault, piece, std::move(against)});
    }

    /// Whether a later background covers it whole.
    bool hidden(const Drawn& drawn) const {
        return std::ranges::any_of(covers_, [&](const Cover& cover) {
            return cover.order > drawn.order && (cover.layer != drawn.layer || !cover.button) &&
                   holds(cover.rect, drawn.piece.drawn);
        });
    }

    /// Whether the place where the two meet is hidden under a later screen's background: one that comes after
    /// the first, of another screen than its, and before the second or of another screen than its too.
    bool coveredWhere(const Rect& meeting, const Drawn& first, const Drawn& second) const {
        const Drawn& earlier = first.order < second.order ? first : second;
        const Drawn& later = first.order < second.order ? second : first;
        return std::ranges::any_of(covers_, [&](const Cover& cover) {
            return cover.order > earlier.order && cover.layer != earlier.layer &&
                   cover.node != later.piece.node &&
                   (cover.order < later.order || cover.layer != later.layer) && holds(cover.rect, meeting);
        });
    }

    bool isPlanned(const LookPiece& first, const LookPiece& second) const {
        const auto matches = [&](const PlannedOverlap& pair) {
            return (pair.first == first.where && pair.second == second.where) ||
                   (pair.first == second.where && pair.second == first.where);
        };
        return std::ranges::any_of(plannedEverywhere(), matches) || std::ranges::any_of(planned_, matches);
    }

    /// Where a line of the one meets the other by more than `leading` from top to bottom, if anywhere.
    static std::optional<Rect> meeting(const Drawn& first, const Drawn& second, float leading = kSlack) {
        for (const Rect& one : first.parts) {
            for (const Rect& other : second.parts) {
                const Rect both = one.intersection(other);
                if (both.size.width > kSlack && both.size.height > leading)
                    return both;
            }
        }
        return std::nullopt;
    }

    /// A text on a picture beneath it keeps within it, as a count on its icon, or off it.
    void crossesTheEdge(const Drawn& text, const Drawn& picture) {
        if (text.order < picture.order || holds(picture.piece.drawn, text.piece.drawn))
            return;
        const std::optional<Rect> place = meeting(text, picture);
        if (!place || isInside(text.piece.node, picture.piece.node) ||
            isInside(picture.piece.node, text.piece.node))
            return;
        if (coveredWhere(*place, text, picture) || isPlanned(text.piece, picture.piece))
            return;
        findings_.push_back({Fault::TextAcrossAPicture, text.piece, picture.piece});
    }

    void compare(const Drawn& text, const Drawn& other, Fault fault) {
        const std::optional<Rect> place =
            meeting(text, other, fault == Fault::TextOverText ? kLeading : kSlack);
        if (!place)
            return;
        // A caption on its button, a count in its slot: the one holds the other.
        if (isInside(text.piece.node, other.piece.node) || isInside(other.piece.node, text.piece.node))
            return;
        // A mark on a button, the count on an icon, the words on a card that is a button: drawn over it, and
        // within it. A caption of its own that the mark meets is a text over a text.
        if (fault == Fault::TextOverButton && text.order > other.order &&
            holds(other.piece.drawn, text.piece.drawn))
            return;
        if (coveredWhere(*place, text, other) || isPlanned(text.piece, other.piece))
            return;
        findings_.push_back({fault, text.piece, other.piece});
    }

    std::span<const PlannedOverlap> planned_;
    size_t order_ = 0;
    std::vector<Drawn> texts_;
    /// What cuts each of them.
    std::vector<std::vector<LookFinding>> cuts_;
    std::vector<Drawn> buttons_;
    std::vector<Slotted> pictures_;
    std::vector<const Node*> textSlots_;
    std::vector<Cover> covers_;
    std::vector<LookFinding> findings_;
};

std::string_view faultName(Fault fault) {
    switch (fault) {
    case Fault::CutByItsBox:
        return "cut by its box";
    case Fault::CutByAClip:
        return "cut by a clip";
    case Fault::PastTheScreen:
        return "past the screen";
    case Fault::TextOverText:
        return "text over text";
    case Fault::TextOverButton:
        return "text over button";
    case Fault::TextAcrossAPicture:
        return "text across a picture's edge";
    }
    return "?";
}

std::string pieceText(const LookPiece& piece) {
    std::string line = piece.where.empty() ? "" : piece.where + " ";
    if (!piece.text.empty())
        line += "\"" + shortText(piece.text) + "\" ";
    return line + rectText(piece.drawn);
}

} // namespace

std::span<const PlannedOverlap> plannedEverywhere() {
    return kPlannedEverywhere;
}

std::string LookFinding::describe() const {
    return std::string(faultName(fault)) + ": " + pieceText(piece) + " | " + pieceText(other);
}

std::vector<LookFinding> lookAt(Node& root, std::span<const PlannedOverlap> planned) {
    Look look(planned);
    look.walk(root);
    return std::move(look).findings();
}

std::string describe(const std::vector<LookFinding>& findings) {
    std::string lines;
    for (const LookFinding& finding : findings)
        lines += finding.describe() + "\n";
    return lines;
}

} // namespace test
