/*
 * Builds resource sets from the XML tree of an editor output file, all within the constructor. It
 * walks the root's children in document order, and the readers turn nodes into image, map, sprite
 * and world sets that go to `add`. The readers share one order: sizes are claimed, lists are
 * resized to them, and children are then read into the slots that their indexes name. All claims
 * draw on one budget for the file. A refused claim sets `malformed_` and reading goes on with an
 * empty list, so the file is rejected only after the whole walk.
 */
#include "quivanelab/res/XMLOutputLoader.h"

#include "quivanelab/core/Strings.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/core/io/TextReader.h"
#include "quivanelab/g2d/ImageAnchor.h"
#include "quivanelab/g2d/TileTransform.h"
#include "quivanelab/res/CCD.h"

namespace qv {

namespace {

// The longest single list that a file may ask for. The budget of the whole file applies as well:
// 128 lists of this length use 8388480 of its 8388608 elements, so one more of the same length is
// refused.
constexpr int32_t kMaxListLength = 65535;

template <typename Set> std::unique_ptr<Set> makeSet(const XMLNode& node) {
    return std::make_unique<Set>(node.getAttributeAsInt("index"), node.getAttribute("name"));
}

/// Calls `visit(child)` for each direct child of that name, in order.
template <typename Visit> void forEachNamed(const XMLNode& node, std::string_view name, Visit visit) {
    for (const auto& child : node.children()) {
        if (child->getName() == name)
            visit(*child);
    }
}

/// Calls `read(child, index)` for each child of that name whose index lies below `count`.
template <typename Read>
void forEachIndexed(const XMLNode& node, std::string_view name, size_t count, Read read) {
    // The lists must have been resized before this runs, since `count` is their length: with a
    // count of 3, the indexes 0 to 2 are read. An index that occurs twice is read twice into the
    // same slot, and the later child writes over the earlier.
    forEachNamed(node, name, [&](const XMLNode& child) {
        if (const int32_t index = child.getAttributeAsInt("index"); index >= 0 && size_t(index) < count)
            read(child, size_t(index));
    });
}

/// Fills a list from a text of comma-separated numbers; the elements that the text lacks become 0.
template <typename Number> void readNumbers(TextReader& reader, std::vector<Number>& list) {
    // The reader goes on from where the last call left it, so one text can fill several lists in
    // turn, as the terrain does. The length of the list alone decides how many numbers are taken.
    for (Number& number : list) {
        if constexpr (std::is_floating_point_v<Number>)
            number = TextDeserialize::getFloat(reader);
        else
            number = TextDeserialize::getInt(reader);
    }
}

// Starts a reader of its own, so numbers beyond the length of the list are dropped and do not
// spill into the next list.
template <typename Number> void readList(std::string_view text, std::vector<Number>& list) {
    TextReader reader{std::string(text)};
    readNumbers(reader, list);
}

/// Fills rows that already have their lengths from a text like "{0,1},{2},".
template <typename Number> void readMatrix(std::string_view text, std::vector<std::vector<Number>>& rows) {
    // For "{0,1},{2}," the first row gets "0,1" and the text shrinks to ",{2},"; the second row
    // gets "2". The search for the next brace skips the comma between the groups.
    for (auto& row : rows) {
        const size_t open = text.find('{');
        const size_t close = text.find('}', open);
        // One test covers both braces: without an opening one, `open` is npos, and a search from
        // npos finds nothing either. The rows that are left keep what they held.
        if (close == std::string_view::npos)
            return;
        readList(text.substr(open + 1, close - open - 1), row);
        text.remove_prefix(close + 1);
    }
}

std::vector<std::string> readStringList(const std::string& text) {
    TextReader reader(text);
    return TextDeserialize::getStrings(reader);
}

// The index was checked against the length of `x` alone, so this relies on `resizeClips` giving
// all five lists the same length.
void readClip(const XMLNode& node, ImagesSet& set, size_t i) {
    set.x[i] = node.getAttributeAsInt("x");
    set.y[i] = node.getAttributeAsInt("y");
    set.w[i] = node.getAttributeAsInt("width");
    set.h[i] = node.getAttributeAsInt("height");
    set.data[i] = node.getAttribute("data");
}

// The type is not read from the file: each collision part of a map is a rectangle. The corners and
// the size are both taken as given, and neither is worked out from the other.
void readCollisionPart(const XMLNode& node, MapSet& set, size_t i) {
    set.cdType[i] = int32_t(CCD::Type::Rect);
    set.cdMask[i] = node.getAttributeAsInt("mask");
    set.cdX1[i] = node.getAttributeAsInt("x1");
    set.cdY1[i] = node.getAttributeAsInt("y1");
    set.cdX2[i] = node.getAttributeAsInt("x2");
    set.cdY2[i] = node.getAttributeAsInt("y2");
    set.cdWidth[i] = node.getAttributeAsInt("width");
    set.cdHeight[i] = node.getAttributeAsInt("height");
}

// The rows must already have their lengths, which `resizeMatrices` sets. A matrix whose text is
// empty stays as that call left it.
void readLayer(const XMLNode& node, MapSet& set, size_t i) {
    readMatrix(node.getAttribute("tile_matrix"), set.tileMatrix[i]);
    readMatrix(node.getAttribute("flip_matrix"), set.flipMatrix[i]);
    readMatrix(node.getAttribute("flag_matrix"), set.flagMatrix[i]);
}

void readPart(const XMLNode& node, SpriteSet& set, size_t i) {
    set.partTile[i] = node.getAttributeAsInt("tile");
    set.partX[i] = node.getAttributeAsFloat("x");
    set.partY[i] = node.getAttributeAsFloat("y");
    set.partZ[i] = node.getAttributeAsFloat("z");
    // The transform is kept in eight bits, so only codes from -128 to 127 come through unchanged.
    set.partTrans[i] = int8_t(node.getAttributeAsInt("trans"));
    set.partAlpha[i] = node.getAttributeAsFloat("alpha");
    set.partRotate[i] = node.getAttributeAsFloat("rotate");
    set.partScaleX[i] = node.getAttributeAsFloat("scaleX");
    set.partScaleY[i] = node.getAttributeAsFloat("scaleY");
    set.partAnchorX[i] = node.getAttributeAsFloat("anchorX");
    set.partAnchorY[i] = node.getAttributeAsFloat("anchorY");
}

// A box is one corner and a size, with fractions allowed. Unlike for the collision parts of a map,
// the second corner is not read.
void readBox(const XMLNode& node, SpriteSet& set, size_t i) {
    set.cdMask[i] = node.getAttributeAsInt("mask");
    set.cdX[i] = node.getAttributeAsFloat("x1");
    set.cdY[i] = node.getAttributeAsFloat("y1");
    set.cdW[i] = node.getAttributeAsFloat("width");
    set.cdH[i] = node.getAttributeAsFloat("height");
}

// The `readRecord` overloads take only what is particular to one kind of placement.
// `readPlacements` picks the overload by the type of the record and fills the index and the
// position itself, so a new kind needs an overload here and a table in `readWorldSet`.
void readRecord(const XMLNode& node, WorldObjectMap& map) {
    map.mapName = node.getAttribute("map_name");
    map.id = node.getAttribute("id");
    map.images = node.getAttribute("images");
    map.priority = node.getAttributeAsInt("priority");
    map.data = node.getAttribute("data");
}

void readRecord(const XMLNode& node, WorldObjectSprite& sprite) {
    sprite.sprName = node.getAttribute("spr_name");
    sprite.id = node.getAttribute("id");
    sprite.images = node.getAttribute("images");
    sprite.animateId = node.getAttributeAsInt("animate_id");
    sprite.frameId = node.getAttributeAsInt("frame_id");
    sprite.priority = node.getAttributeAsInt("priority");
    sprite.sprData = node.getAttribute("spr_data");
}

void readRecord(const XMLNode& node, WorldObjectImage& image) {
    image.imgName = node.getAttribute("img_name");
    image.id = node.getAttribute("id");
    image.tileId = node.getAttributeAsInt("tile_id");
    // The file gives the anchor and the transform as text, while the record holds them as numbers.
    image.anchor = int32_t(stringToAnchor(node.getAttribute("anchor")));
    image.trans = stringToTrans(node.getAttribute("trans"));
    image.priority = node.getAttributeAsInt("priority");
    image.imgData = node.getAttribute("img_data");
}

// The links stay empty here, because the waypoints that they lead to may not have been read yet;
// `linkWaypoints` fills them afterwards.
void readRecord(const XMLNode& node, WorldObjectWaypoint& waypoint) {
    waypoint.pathData = node.getAttribute("path_data");
}

void readRecord(const XMLNode& node, WorldObjectRegion& region) {
    region.width = node.getAttributeAsInt("width");
    region.height = node.getAttributeAsInt("height");
    region.regionData = node.getAttribute("region_data");
}

void readRecord(const XMLNode& node, WorldObjectEvent& event) {
    event.id = node.getAttributeAsInt("id");
    event.eventName = node.getAttribute("event_name");
    event.eventFile = node.getAttribute("event_file");
    event.eventData = node.getAttribute("event_data");
}

// Reads all placements of one kind. The table is a map and not a list, so the indexes may have
// gaps and no count is claimed for them.
template <typename Record>
void readPlacements(const XMLNode& world, std::string_view name, std::map<int32_t, Record>& table) {
    forEachNamed(world, name, [&](const XMLNode& child) {
        Record record;
        record.index = child.getAttributeAsInt("index");
        record.x = child.getAttributeAsInt("x");
        record.y = child.getAttributeAsInt("y");
        readRecord(child, record);
        // An index that occurs again replaces the whole earlier record.
        table[record.index] = record;
    });
}

/// A waypoint keeps its links by the waypoint that they lead to, so it keeps every path out of it; a link
/// to or from a waypoint that the world does not declare leads nowhere and is passed over.
void linkWaypoints(const XMLNode& world, std::map<int32_t, WorldObjectWaypoint>& waypoints) {
    // A link runs one way: start 1 and end 2 enter waypoint 2 in the links of waypoint 1, and
    // nothing in those of waypoint 2. Two links with the same start and end make one entry.
    forEachNamed(world, "waypoint_link", [&](const XMLNode& link) {
        const auto start = waypoints.find(link.getAttributeAsInt("start"));
        const auto end = waypoints.find(link.getAttributeAsInt("end"));
        // The address of a map element holds while other elements are added, which is why a link
        // can be a plain pointer. It ends with the element itself, so a waypoint must stay in the
        // table as long as another links to it.
        if (start != waypoints.end() && end != waypoints.end())
            start->second.links[end->first] = &end->second;
    });
}

} // namespace

// The three IMAGE_ values are defaults for the image sets, and a set takes them as they stand when
// it is read. They therefore have to come before the resource element that they are meant for.
XMLOutputLoader::XMLOutputLoader(const XMLNode* root, const std::string& path)
    : name_(path), fileDir_(directoryOf(path)) {
    for (const auto& child : root->children()) {
        const std::string& name = child->getName();
        if (name == "IMAGE_TYPE")
            imageExtension_ = child->getValue();
        else if (name == "IMAGE_TILE")
            tile_ = child->getValueAsBool();
        else if (name == "IMAGE_GROUP")
            group_ = child->getValueAsBool();
        else if (name == "resource")
            readResources(*child);
        else if (name == "level")
            readLevel(*child);
    }
    // Waits until the walk is over, so that a refused claim anywhere in the tree counts, whatever
    // was read after it.
    if (malformed_)
        reject();
}

// A refused claim takes nothing from the budget, so a smaller one may still succeed later, but
// `malformed_` is never set back.
bool XMLOutputLoader::claim(bool possible, int64_t elements) {
    if (!possible || elements > elementsLeft_) {
        malformed_ = true;
        return false;
    }
    elementsLeft_ -= elements;
    return true;
}

// The result can be used as a list length as it is. A count of -1 or 70000 gives 0 and marks the
// file; a count of 0 is valid and costs nothing.
size_t XMLOutputLoader::claimCount(int32_t count) {
    return claim(count >= 0 && count <= kMaxListLength, count) ? size_t(count) : 0;
}

bool XMLOutputLoader::claimGrid(int32_t columns, int32_t rows, int32_t layers) {
    const bool possible = isGridSize(columns, rows, layers);
    // The product is formed only for sizes that `isGridSize` accepts, and in 64 bits. An accepted
    // grid of 100 by 50 with 2 layers claims 10000 elements.
    return claim(possible, possible ? int64_t(columns) * rows * layers : 0);
}

void XMLOutputLoader::readResources(const XMLNode& resources) {
    for (const auto& child : resources.children()) {
        const std::string& name = child->getName();
        if (name == "images")
            add(readImagesSet(*child));
        else if (name == "map")
            add(readMapSet(*child));
        else if (name == "sprite")
            add(readSpriteSet(*child));
    }
}

void XMLOutputLoader::readLevel(const XMLNode& level) {
    forEachNamed(level, "world", [&](const XMLNode& world) { add(readWorldSet(world)); });
}

std::unique_ptr<ImagesSet> XMLOutputLoader::readImagesSet(const XMLNode& node) {
    auto set = makeSet<ImagesSet>(node);
    const std::string& extension = node.getAttribute("output_file");
    set->ext = extension.empty() ? imageExtension_ : extension;
    // An output type overrides both file-wide flags at once, and tile wins over group: a type that
    // contains both words gives a tile set that is not a group. Without a type the two flags are
    // copied as they are.
    if (const std::string& type = node.getAttribute("output_type"); type.empty()) {
        set->isTile = tile_;
        set->isGroup = group_;
    } else {
        set->isTile = type.find("tile") != std::string::npos;
        set->isGroup = !set->isTile && type.find("group") != std::string::npos;
    }
    set->allWidth = node.getAttributeAsInt("all_width");
    set->allHeight = node.getAttributeAsInt("all_height");
    set->totalSplit = node.getAttributeAsInt("total_split");
    if (const XMLNode* info = node.findChild("ImageInfo"))
        set->imageInfo = info->getValue();

    set->resizeClips(claimCount(node.getAttributeAsInt("size")));
    forEachIndexed(node, "clip", set->x.size(), [&](auto& clip, size_t i) { readClip(clip, *set, i); });
    return set;
}

std::unique_ptr<MapSet> XMLOutputLoader::readMapSet(const XMLNode& node) {
    auto set = makeSet<MapSet>(node);
    set->imagesName = node.getAttribute("images_name");
    set->xCount = node.getAttributeAsInt("xcount");
    set->yCount = node.getAttributeAsInt("ycount");
    set->cellW = node.getAttributeAsInt("cellw");
    set->cellH = node.getAttributeAsInt("cellh");
    set->layerCount = node.getAttributeAsInt("layer_count");
    set->resizeCollisionParts(claimCount(node.getAttributeAsInt("cd_part_count")));
    // After a refused grid the matrices are not resized, but the set is still built and added; the
    // constructor rejects the file at the end.
    if (claimGrid(set->xCount, set->yCount, set->layerCount))
        set->resizeMatrices();

    forEachIndexed(node, "cd_part", set->cdType.size(),
                   [&](auto& part, size_t i) { readCollisionPart(part, *set, i); });
    forEachIndexed(node, "layer", set->tileMatrix.size(),
                   [&](auto& layer, size_t i) { readLayer(layer, *set, i); });
    return set;
}

std::unique_ptr<SpriteSet> XMLOutputLoader::readSpriteSet(const XMLNode& node) {
    auto set = makeSet<SpriteSet>(node);
    set->imagesName = node.getAttribute("images_name");
    set->complexMode = node.getAttributeAsBool("complexMode");
    // All five counts are claimed and applied before a child is read, because the index of each
    // child is checked against the resized lists.
    set->resizeParts(claimCount(node.getAttributeAsInt("scene_part_count")));
    set->frames.resize(claimCount(node.getAttributeAsInt("scene_frame_count")));
    set->resizeBoxes(claimCount(node.getAttributeAsInt("cd_part_count")));
    set->cdFrames.resize(claimCount(node.getAttributeAsInt("cd_frame_count")));
    set->resizeAnimations(claimCount(node.getAttributeAsInt("animate_count")));

    forEachIndexed(node, "scene_part", set->partTile.size(),
                   [&](auto& part, size_t i) { readPart(part, *set, i); });
    forEachIndexed(node, "cd_part", set->cdMask.size(), [&](auto& box, size_t i) { readBox(box, *set, i); });
    readFrames(node, "scene_frame", set->frames);
    readFrames(node, "cd_frame", set->cdFrames);
    if (const XMLNode* animations = node.findChild("frames"))
        readAnimations(*animations, *set);
    if (const XMLNode* append = node.findChild("Append"))
        set->appendData = readStringList(append->getAttribute("data"));
    return set;
}

// The outer list already has its length. Each frame claims its own size before its text is read,
// because `readList` fills a list and does not lengthen it.
void XMLOutputLoader::readFrames(const XMLNode& sprite, std::string_view name,
                                 SpriteSet::IndexLists& frames) {
    forEachIndexed(sprite, name, frames.size(), [&](const XMLNode& frame, size_t i) {
        frames[i].resize(claimCount(frame.getAttributeAsInt("data_size")));
        readList(frame.getAttribute("data"), frames[i]);
    });
}

void XMLOutputLoader::readAnimations(const XMLNode& node, SpriteSet& set) {
    set.animateNames = readStringList(node.getAttribute("names"));
    // The name list is cut or padded to the number of animations: two names for three animations
    // leave the third name empty.
    set.animateNames.resize(size_t(set.animateCount));
    TextReader counts(node.getAttribute("counts"));
    // The frame lists get their lengths here, before the matrices are read, since those take the
    // row lengths as they find them. Counts of "2,1" with frames "{0,1},{2}," give the first
    // animation the frames 0 and 1 and the second the frame 2.
    for (size_t a = 0; a < size_t(set.animateCount); ++a)
        set.resizeAnimation(a, claimCount(TextDeserialize::getInt(counts)));

    readMatrix(node.getAttribute("animates"), set.animateFrames);
    readMatrix(node.getAttribute("cd_map"), set.animateCdMap);
    readMatrix(node.getAttribute("cd_atk"), set.animateCdAtk);
    readMatrix(node.getAttribute("cd_def"), set.animateCdDef);
    readMatrix(node.getAttribute("cd_ext"), set.animateCdExt);
    readMatrix(node.getAttribute("alpha"), set.animateAlpha);
}

std::unique_ptr<WorldSet> XMLOutputLoader::readWorldSet(const XMLNode& node) {
    auto set = makeSet<WorldSet>(node);
    set->gridXCount = node.getAttributeAsInt("grid_x_count");
    set->gridYCount = node.getAttributeAsInt("grid_y_count");
    set->gridW = node.getAttributeAsInt("grid_w");
    set->gridH = node.getAttributeAsInt("grid_h");
    set->width = node.getAttributeAsInt("width");
    set->height = node.getAttributeAsInt("height");
    set->data = node.getAttribute("data");

    // The terrain is a grid with a single layer. If the claim is refused, `resizeTerrain` is not
    // called.
    if (claimGrid(set->gridXCount, set->gridYCount, 1))
        set->resizeTerrain();
    TextReader terrain(node.getAttribute("terrain"));
    // One reader runs through all columns, so the text lists the grid column by column: with two
    // columns of three, "1,2,3,4,5,6" puts 1, 2, 3 into the first and 4, 5, 6 into the second.
    for (auto& column : set->terrain)
        readNumbers(terrain, column);

    readPlacements(node, "unit_map", set->maps);
    readPlacements(node, "unit_sprite", set->sprites);
    readPlacements(node, "unit_image", set->images);
    readPlacements(node, "waypoint", set->waypoints);
    readPlacements(node, "region", set->regions);
    readPlacements(node, "event", set->events);
    // Has to follow the reading of the waypoints, since it looks up both ends of a link in the
    // finished table.
    linkWaypoints(node, set->waypoints);
    return set;
}

} // namespace qv
