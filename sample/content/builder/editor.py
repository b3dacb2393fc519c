"""Editor output: image sets, sprites, tile maps and worlds, in the binary and in the XML form."""
from dataclasses import dataclass, field

from PIL import Image

from .binary import counted, pack, string
from .markup import document, element, leaf

VERSION = 0x02000000
WALL = 0xFF << 16  # A terrain value.
ANCHORS = ["L_T", "C_T", "R_T", "L_C", "C_C", "R_C", "L_B", "C_B", "R_B"]
TRANSFORMS = ["NONE", "R_90", "R_180", "R_270", "MIRROR", "MR_90", "MR_180", "MR_270"]
MIRROR = TRANSFORMS.index("MIRROR")


def commas(values):
    return "".join(f"{value}," for value in values)


def matrix(rows):
    return commas("{" + ",".join(map(str, row)) + "}" for row in rows)


def string_list(texts):
    return commas([len(texts), *(f"{len(text.encode())},{text}" for text in texts)])


def power_of_two(number):
    return 1 << max(number - 1, 0).bit_length()


class Images:
    """An image set: tiles on one sheet. `tiles` is a list of pictures, or {index: picture}."""

    def __init__(self, name, tiles=()):
        self.name = name
        self.tiles = dict(tiles if isinstance(tiles, dict) else enumerate(tiles))
        self._known = {}

    def __len__(self):
        return max(self.tiles, default=-1) + 1

    def add(self, picture):
        """The index of a tile with this picture; equal pictures share one."""
        index = self._known.setdefault((picture.size, picture.tobytes()), len(self))
        self.tiles[index] = picture
        return index

    def clips(self):
        """The sheet's size and {index: (x, y, width, height)}, in shelves, with a pixel round each tile."""
        sizes = {index: (tile.width + 2, tile.height + 2) for index, tile in self.tiles.items()}
        area = sum(width * height for width, height in sizes.values())
        sheet_width = power_of_two(max([int(area ** 0.5), *(width for width, _ in sizes.values())]))
        clips, x, y, bottom = {}, 0, 0, 1
        for index, (width, height) in sorted(sizes.items(), key=lambda entry: -entry[1][1]):
            if x + width > sheet_width:
                x, y = 0, bottom
            clips[index] = (x + 1, y + 1, width - 2, height - 2)
            x, bottom = x + width, max(bottom, y + height)
        return (sheet_width, power_of_two(bottom)), clips

    def sheet(self):
        size, clips = self.clips()
        sheet = Image.new("RGBA", size)
        for index, (x, y, _, _) in clips.items():
            # The edges are repeated outwards, so that smooth sampling shows no seams between tiles.
            for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
                sheet.paste(self.tiles[index], (x + dx, y + dy))
        return sheet

    def binary(self, index):
        size, clips = self.clips()
        records = (pack("?4i", True, *clips[tile]) + string("") if tile in clips else pack("?", False)
                   for tile in range(len(self)))
        return (pack("i", index) + string(self.name) + counted(records) + string("png") + pack("?", False)
                + string("png24") + pack("3i", *size, 0) + string(""))

    def xml(self, index):
        size, clips = self.clips()
        return element("images", leaf("ImageInfo", "png24"),
                       *(element("clip", index=tile, x=x, y=y, width=width, height=height, data="")
                         for tile, (x, y, width, height) in sorted(clips.items())),
                       index=index, name=self.name, size=len(self), output_file="png", output_type="group",
                       all_width=size[0], all_height=size[1], total_split=0)


@dataclass(frozen=True)
class Part:
    """One tile of a frame, with its top left corner at (x, y) from the sprite's origin."""
    tile: int
    x: float = 0
    y: float = 0
    trans: int = 0
    alpha: float = 1
    rotate: float = 0
    scale: float = 1


class Sprite:
    """Animations over an image set. `box` is the (x, y, width, height) that every frame collides with."""

    def __init__(self, name, images, box=None, append=()):
        self.name, self.images, self.box, self.append = name, images, box, list(append)
        self._parts, self._frames, self._animations = {}, {}, []

    def part(self, picture, origin=None, **look):
        """A part that shows `picture` with its point `origin` (by default its centre) on the sprite's."""
        origin_x, origin_y = origin or (picture.width // 2, picture.height // 2)
        left, top, right, bottom = picture.getchannel("A").getbbox() or (0, 0, 1, 1)
        return Part(self.images.add(picture.crop((left, top, right, bottom))), left - origin_x, top - origin_y,
                    **look)

    def animate(self, frames, name="", origin=None):
        """Adds the next animation. A frame is a picture, a part, or a list of them from the top down."""
        numbers = []
        for frame in frames:
            layers = frame if isinstance(frame, list) else [frame]
            parts = [layer if isinstance(layer, Part) else self.part(layer, origin) for layer in layers]
            members = tuple(self._parts.setdefault(part, len(self._parts)) for part in parts)
            numbers.append(self._frames.setdefault(members, len(self._frames)))
        self._animations.append((name or str(len(self._animations)), numbers))
        return self

    def _complex(self):
        return any(part.rotate or part.scale != 1 for part in self._parts)

    def binary(self, index):
        def indices(members):
            return counted(pack("h", member) for member in members)

        boxes = [self.box] if self.box else []
        return b"".join([
            pack("i", index), string(self.name), string(self.images.name), pack("?", self._complex()),
            counted(pack("3fib6f", p.x, p.y, 0, p.tile, p.trans, p.alpha, p.rotate, p.scale, p.scale, 0, 0)
                    for p in self._parts),
            counted(map(indices, self._frames)),
            counted(pack("i4f", 1, *box) for box in boxes),
            counted([indices(range(len(boxes)))]),
            counted(string(name) + counted(pack("5hf", frame, 0, 0, 0, 0, 1) + string("") for frame in frames)
                    for name, frames in self._animations),
            string("\n".join(self.append))])

    def xml(self, index):
        boxes = [self.box] if self.box else []
        rows = [frames for _, frames in self._animations]
        first_box = matrix([0] * len(row) for row in rows)
        return element(
            "sprite",
            *(element("scene_part", index=number, tile=p.tile, x=p.x, y=p.y, z=0, trans=p.trans, alpha=p.alpha,
                      rotate=p.rotate, scaleX=p.scale, scaleY=p.scale, anchorX=0, anchorY=0)
              for p, number in self._parts.items()),
            *(element("scene_frame", index=number, data_size=len(members), data=commas(members))
              for members, number in self._frames.items()),
            *(element("cd_part", index=0, mask=1, x1=x, y1=y, width=width, height=height)
              for x, y, width, height in boxes),
            element("cd_frame", index=0, data_size=len(boxes), data=commas(range(len(boxes)))),
            element("frames", names=string_list([name for name, _ in self._animations]),
                    counts=commas(map(len, rows)), animates=matrix(rows), cd_map=first_box, cd_atk=first_box,
                    cd_def=first_box, cd_ext=first_box, alpha=matrix([1] * len(row) for row in rows)),
            element("Append", data=string_list(self.append)),
            index=index, name=self.name, images_name=self.images.name, complexMode=self._complex(),
            scene_part_count=len(self._parts), scene_frame_count=len(self._frames), cd_part_count=len(boxes),
            cd_frame_count=1, animate_count=len(rows))


def flipbook(name, *animations, origin=None):
    """The commonest resource, one sprite with a list of pictures for each animation:
    `content.resource(path, flipbook("000245", frames))`."""
    sprite = Sprite(name, Images(name))
    for frames in animations:
        sprite.animate(frames, origin=origin)
    return sprite


@dataclass
class TileMap:
    """`layers[layer][row][column]` is a tile's index."""
    name: str
    images: Images
    cell: tuple
    layers: list

    def _shape(self):
        return len(self.layers[0][0]), len(self.layers[0])

    def binary(self, index):
        cells = (pack("3i", tile, 0, 0) for layer in self.layers for row in layer for tile in row)
        return b"".join([pack("i", index), string(self.name), string(self.images.name),
                         pack("5i", *self._shape(), *self.cell, len(self.layers)), counted([]), *cells,
                         string("")])

    def xml(self, index):
        columns, rows = self._shape()
        zeros = matrix([[0] * columns] * rows)
        return element("map", *(element("layer", index=number, tile_matrix=matrix(layer), flip_matrix=zeros,
                                        flag_matrix=zeros) for number, layer in enumerate(self.layers)),
                       index=index, name=self.name, images_name=self.images.name, xcount=columns, ycount=rows,
                       cellw=self.cell[0], cellh=self.cell[1], layer_count=len(self.layers), cd_part_count=0)


@dataclass
class World:
    """A scene. `terrain[row][column]` is a grid cell's value, such as `WALL`."""
    name: str
    terrain: list
    cell: tuple = (32, 32)
    data: str = ""
    uses: list = field(default_factory=list)
    # For each kind of thing placed, its XML attributes in the order of the binary form's fields.
    _placed: dict = field(default_factory=lambda: {
        kind: [] for kind in ("unit_sprite", "unit_map", "unit_image", "waypoint", "region", "event")})

    def place_sprite(self, sprite, x, y, animation=0, priority=0, name="", data=""):
        self.uses.append(sprite)
        self._place("unit_sprite", spr_name=name, id=sprite.name, images=sprite.images.name,
                    animate_id=animation, frame_id=0, x=x, y=y, priority=priority, spr_data=data)

    def place_map(self, tile_map, x=0, y=0, priority=0, name="", data=""):
        self.uses.append(tile_map)
        self._place("unit_map", map_name=name, id=tile_map.name, images=tile_map.images.name, x=x, y=y,
                    priority=priority, data=data)

    def place_image(self, images, tile, x, y, anchor="C_B", trans="NONE", priority=0, name="", data=""):
        self.uses.append(images)
        self._place("unit_image", img_name=name, id=images.name, tile_id=tile, x=x, y=y, priority=priority,
                    anchor=anchor, trans=trans, img_data=data)

    def place_region(self, x, y, width, height, data=""):
        self._place("region", x=x, y=y, width=width, height=height, region_data=data)

    def _place(self, kind, **fields):
        self._placed[kind].append({"index": len(self._placed[kind]), **fields})

    def _grid(self):
        columns, rows = len(self.terrain[0]), len(self.terrain)
        return {"grid_x_count": columns, "grid_y_count": rows, "grid_w": self.cell[0], "grid_h": self.cell[1],
                "width": columns * self.cell[0], "height": rows * self.cell[1]}

    def _by_column(self):
        return [value for column in zip(*self.terrain) for value in column]

    def binary(self, index):
        def encoded(key, value):
            names = {"anchor": ANCHORS, "trans": TRANSFORMS}.get(key)
            value = names.index(value) if names else value
            return string(value) if isinstance(value, str) else pack("i", value)

        tables = (counted(b"".join(encoded(*entry) for entry in record.items()) for record in records)
                  for records in self._placed.values())
        return b"".join([pack("i", index), string(self.name), pack("6i", *self._grid().values()),
                         *(pack("i", value) for value in self._by_column()), *tables, string(self.data)])

    def xml(self, index):
        placed = (element(kind, **record) for kind, records in self._placed.items() for record in records)
        return element("world", *placed, index=index, name=self.name, **self._grid(), data=self.data,
                       terrain=commas(self._by_column()))


class Output:
    """One file's sets: those given and those that they use."""

    def __init__(self, sets):
        self._sets = {Images: [], Sprite: [], TileMap: [], World: []}
        for each in sets:
            self._include(each)

    def _include(self, new):
        known = self._sets[type(new)]
        if any(new is each for each in known):
            return
        known.append(new)
        if isinstance(new, World):
            for used in new.uses:
                self._include(used)
        elif not isinstance(new, Images):
            self._include(new.images)

    def pictures(self):
        return [(images.name + ".png", images.sheet()) for images in self._sets[Images]]

    def binary(self):
        header = b"CEFS" + VERSION.to_bytes(4, "big") + pack("q??", 0, True, False) + string("png")
        sections = zip((b"CEIM", b"CESP", b"CEMP", b"CEWD"), self._sets.values())
        return header + b"".join(tag + counted(each.binary(index) for index, each in enumerate(sets))
                                 for tag, sets in sections)

    def xml(self):
        def elements(*kinds):
            return [each.xml(index) for kind in kinds for index, each in enumerate(self._sets[kind])]

        return document(element("project", leaf("IMAGE_TYPE", "png"), leaf("IMAGE_TILE", False),
                                leaf("IMAGE_GROUP", True), element("resource", *elements(Images, TileMap, Sprite)),
                                element("level", *elements(World))))
