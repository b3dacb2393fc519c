"""A map in the making: its ground, what stands on it, and the tiles that this blocks. Places are given as
(column, row) of tiles, and areas as (first column, first row, last column, last row)."""
import functools
import random

from PIL import Image, ImageChops, ImageFilter

from builder import art, editor
from builder.markup import document, element, leaves

from areas.world import _props as props
from areas.world._props import TILE

GRASS, DIRT, PAVING, WATER = "grass", "dirt", "paving", "water"
# The grounds repeat after this many pixels, so that most tiles of a map come out equal and are stored once.
PERIOD = 2 * TILE
OVERVIEW_SCALE = 4
# The world map's picture of a map is larger, and scrolls.
WORLD_MAP_SCALE = 2
BLOSSOMS = ("#fdf6e3", "#f2d15c", "#f0a3c0")


def _repeated(patch, size):
    picture = Image.new(patch.mode, size)
    for y in range(0, size[1], patch.height):
        for x in range(0, size[0], patch.width):
            picture.paste(patch, (x, y))
    return picture


def _noise(grain, seed):
    """A seamless grey patch with spots of about `grain` pixels."""
    cells = PERIOD // grain
    spots = Image.frombytes("L", (cells, cells), random.Random(seed).randbytes(cells * cells))
    smooth = _repeated(spots, (3 * cells, 3 * cells)).resize((3 * PERIOD, 3 * PERIOD), Image.BICUBIC)
    return smooth.crop((PERIOD, PERIOD, 2 * PERIOD, 2 * PERIOD))


def _mottled(dark, light, seed):
    shades = (Image.new("RGBA", (PERIOD, PERIOD), art.rgba(colour)) for colour in (dark, light))
    return Image.composite(*shades, Image.blend(_noise(8, seed), _noise(2, seed), 0.55))


@functools.cache
def _paving():
    chance = random.Random(4)
    shades = [art.mix("#b3ab99", "#c4bdab", chance.random()) for _ in range(16)]
    canvas = art.Canvas(PERIOD, PERIOD, "#9d9583")
    for row in range(4):
        for column in range(-1, 4):
            canvas.box(16 * column + 8 * (row % 2) + 0.7, 16 * row + 0.7, 14.6, 14.6,
                       shades[4 * row + column % 4], radius=4)
    return canvas.picture()


def _water():
    canvas = art.Canvas(PERIOD, PERIOD).paste(_mottled("#3f8cc2", "#52a2d2", 5), 0, 0)
    for x, y in ((8, 12), (38, 30), (16, 50)):
        canvas.line([(x, y), (x + 5, y - 2), (x + 10, y), (x + 15, y - 2)], "#8cc8e8")
    return canvas.picture()


def tiles_of(area):
    left, top, right, bottom = area
    return [(column, row) for row in range(top, bottom + 1) for column in range(left, right + 1)]


class Scenery:
    def __init__(self, number, columns, rows, grass=("#5f9e4b", "#78b45a")):
        self.number, self.columns, self.rows, self.grass = number, columns, rows, grass
        self._chance = random.Random(number)
        self._ground = {}
        self._blocked = set()
        self._reserved = set()
        self._props = []
        self._effects = []

    # The ground.

    def lay(self, kind, *areas):
        for area in areas:
            self._ground.update(dict.fromkeys(tiles_of(area), kind))

    def pond(self, column, row, radius_x, radius_y):
        for x, y in tiles_of((0, 0, self.columns - 1, self.rows - 1)):
            if ((x - column) / radius_x) ** 2 + ((y - row) / radius_y) ** 2 < 1:
                self._ground[x, y] = WATER
                self._blocked.add((x, y))

    def reserve(self, *areas):
        """Nothing is scattered there."""
        for area in areas:
            self._reserved.update(tiles_of(area))

    # What stands on it.

    def put(self, look, *places, width=1, depth=1):
        """`look` is a picture or a list of frames. A place is the middle tile of its footing's front row."""
        for column, row in places:
            self._props.append((look, column * TILE + TILE // 2, (row + 1) * TILE))
            self._blocked.update(tiles_of((column - width // 2, row - depth + 1, column + width // 2, row)))

    def wall(self, *areas):
        for area in areas:
            self.put(props.wall(), *tiles_of(area))

    def effect(self, number, place, height=0, shift=0):
        """A particle effect in front of what stands there, `height` pixels above the ground."""
        column, row = place
        self._effects.append((number, column * TILE + TILE // 2 + shift, (row + 1) * TILE + 1, height))

    def scatter(self, looks, count):
        """Each keeps its distance from all that is there, so that none closes a way."""
        places = tiles_of((3, 4, self.columns - 4, self.rows - 4))
        self._chance.shuffle(places)
        for column, row in places:
            around = tiles_of((column - 1, row - 2, column + 1, row + 2))
            if count and not any(tile in self._blocked or tile in self._ground or tile in self._reserved
                                 for tile in around):
                self.put(self._chance.choice(looks), (column, row))
                count -= 1

    def hem(self, looks):
        """Closes the map's edge with a row of trees, but for where a road leaves it."""
        right, bottom = self.columns - 1, self.rows - 1
        for area in ((0, 0, right, 2), (0, bottom - 1, right, bottom), (0, 0, 1, bottom),
                     (right - 1, 0, right, bottom)):
            self._blocked.update(tile for tile in tiles_of(area) if tile not in self._ground)
        places = [(column, row - column // 2 % 2) for column in range(1, right, 2) for row in (2, bottom)]
        places += [(column + row // 2 % 2, row) for row in range(4, bottom - 1, 2) for column in (0, right - 1)]
        for column, row in places:
            if not any((column, row - above) in self._ground for above in range(5)):
                self.put(self._chance.choice(looks), (column, row))

    # The files.

    def publish(self, content, worlds=()):
        """The scene has a world for the map of its own number, and for each of `worlds`."""
        name = f"{self.number:06d}"
        ground = self._paint_ground()
        tile_map = self._tile_map(ground)
        content.resource(f"g2d/scene/scene_{name}/output/scene.xml",
                         *self._worlds(tile_map, (self.number, *worlds)))
        overview = self._overview(ground)
        content.file(f"g2d/scene/scene_{name}/output/scale.png", overview.reduce(OVERVIEW_SCALE))
        content.file(f"scenemap/{name}.png", overview.reduce(WORLD_MAP_SCALE))
        content.file(f"g2d/project.g2d.save/scenes/{self.number}.xml", self._saved_scene())

    def _paint_ground(self):
        size = (self.columns * TILE, self.rows * TILE)
        ground = _repeated(_mottled(*self.grass, 1), size)
        ragged = _repeated(_noise(8, 2).point(lambda level: level // 7), size)
        # For each kind, from its rim inwards: how far into the blurred shape a band starts, and what fills it.
        bands = {DIRT: ((95, art.darker(self.grass[0], 0.12)), (112, _mottled("#b39565", "#cdb283", 3))),
                 PAVING: ((85, art.rgba("#8f9a63")), (112, _paving())),
                 WATER: ((60, _mottled("#c9b784", "#e0d2a2", 6)), (125, art.rgba("#bfe4ee")), (142, _water()))}
        for kind, fills in bands.items():
            shape = Image.new("L", (self.columns, self.rows))
            shape.putdata([210 * (self._ground.get(tile) == kind)
                           for tile in tiles_of((0, 0, self.columns - 1, self.rows - 1))])
            shape = ImageChops.add(shape.resize(size, Image.NEAREST).filter(ImageFilter.BoxBlur(15)), ragged)
            for start, fill in fills:
                mask = shape.point(lambda level: max(0, min(255, 32 * (level - start))))
                ground.paste(_repeated(fill, size) if isinstance(fill, Image.Image) else fill, mask=mask)
        self._sow(ground)
        return ground

    def _sow(self, ground):
        sprigs = [props.sprigs(seed) for seed in range(4)] * 2
        sprigs += [props.sprigs(seed, blossom) for seed, blossom in enumerate(BLOSSOMS)]
        for column, row in tiles_of((0, 0, self.columns - 1, self.rows - 1)):
            around = tiles_of((column - 1, row - 1, column + 1, row + 1))
            if self._chance.random() < 0.22 and not any(tile in self._ground for tile in around):
                ground.alpha_composite(self._chance.choice(sprigs), (column * TILE, row * TILE))

    def _tile_map(self, ground):
        images = editor.Images("ground")
        cells = [[images.add(ground.crop((x, y, x + TILE, y + TILE))) for x in range(0, ground.width, TILE)]
                 for y in range(0, ground.height, TILE)]
        return editor.TileMap("ground", images, (TILE, TILE), [cells])

    def _worlds(self, tile_map, numbers):
        terrain = [[editor.WALL * ((column, row) in self._blocked) for column in range(self.columns)]
                   for row in range(self.rows)]
        images, sprites = editor.Images("props"), {}
        for number in numbers:
            world = editor.World(f"{number:06d}", terrain)
            world.place_map(tile_map)
            for look, x, y in self._props:
                if not isinstance(look, list):
                    world.place_image(images, images.add(look), x, y)
                    continue
                if id(look) not in sprites:
                    sprites[id(look)] = editor.Sprite(f"prop{len(sprites)}", images).animate(
                        look, origin=(look[0].width // 2, look[0].height))
                world.place_sprite(sprites[id(look)], x, y)
            yield world

    def _overview(self, ground):
        picture = ground.copy()
        for look, x, y in sorted(self._props, key=lambda prop: prop[2]):
            still = look[0] if isinstance(look, list) else look
            picture.paste(still, (x - still.width // 2, y - still.height), still)
        return picture.convert("RGB")

    def _saved_scene(self):
        effects = (element("com.cell.rpg.scene.Effect",
                           *leaves(name=f"effect{index}", x=x, y=y, z=z, template__effect__id=number))
                   for index, (number, x, y, z) in enumerate(self._effects))
        return document(element("object-stream",
                                element("com.cell.rpg.scene.Scene", element("scene__units", *effects))))
