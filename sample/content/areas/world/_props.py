"""What stands on the maps. Each picture has the front edge of its footing at the middle of its lower edge."""
import functools
import math
import random

from builder.art import Canvas, darker, lighter

TILE = 32
SHADOW = "#10200f48"
TIMBER = "#6b4a2f"
STONE = "#a3a39c"
PLASTER = "#eadcbb"
WATER = "#4f9fd0"


@functools.cache
def tree(leaves="#3f8a45", fruit=None):
    canvas = Canvas(104, 132).oval(52, 119, 38, 12, SHADOW)
    canvas.polygon([(46, 70), (58, 70), (60, 114), (67, 122), (37, 122), (44, 114)], TIMBER, darker(TIMBER))
    crowns = [(52, 34, 31), (27, 58, 25), (77, 58, 25), (52, 68, 27)]
    for colour, shift, shrink in ((darker(leaves, 0.5), 0, -1.5), (darker(leaves, 0.2), 0, 0), (leaves, 3, 5),
                                  (lighter(leaves, 0.16), 7, 14)):
        for x, y, radius in crowns:
            canvas.oval(x - shift * 0.6, y - shift, radius - shrink, fill=colour)
    if fruit:
        for x, y in ((34, 44), (62, 26), (74, 56), (48, 66), (22, 64), (62, 80)):
            canvas.oval(x, y, 3.5, fill=fruit, edge=darker(fruit))
    return canvas.picture()


@functools.cache
def pine(needles="#2f6f4a"):
    canvas = Canvas(80, 140).oval(40, 128, 30, 10, SHADOW).box(35, 106, 10, 25, darker(TIMBER, 0.1), radius=3)
    for top, bottom, half in ((52, 112, 38), (26, 82, 31), (2, 50, 22)):
        canvas.polygon([(40, top), (40 + half, bottom), (40, bottom + 6), (40 - half, bottom)],
                       darker(needles, 0.15), darker(needles, 0.5))
        canvas.polygon([(40, top + 2), (38, bottom + 4), (42 - half, bottom - 1)], lighter(needles, 0.1))
    return canvas.picture()


@functools.cache
def bush(blossom=None):
    canvas = Canvas(48, 42).oval(24, 34, 22, 7, SHADOW)
    for colour, shrink in (("#265a2c", 0), ("#428c42", 1.5), ("#5fa651", 6)):
        for x, y, radius in ((13, 25, 11), (35, 25, 11), (24, 19, 15)):
            canvas.oval(x, y - shrink / 2, radius - shrink, fill=colour)
    if blossom:
        for x, y in ((11, 23), (21, 12), (30, 18), (22, 26), (37, 26)):
            canvas.star(x, y, 3.5, blossom, inner=0.6)
    return canvas.picture()


@functools.cache
def rock():
    return (Canvas(52, 44).oval(26, 35, 25, 8, SHADOW)
            .polygon([(4, 34), (9, 15), (22, 4), (39, 9), (48, 26), (45, 37), (22, 40)], "#7f8486", "#4c5154")
            .polygon([(10, 16), (22, 6), (38, 10), (33, 21), (17, 24)], "#a9adab").picture())


def _masonry(canvas, x, y, width, height, course=10):
    canvas.box(x, y, width, height, darker(STONE, 0.45))
    for index, top in enumerate(range(y, y + height, course)):
        for left in range(x - 8 * (index % 2), x + width, 16):
            start, end = max(left, x), min(left + 15, x + width)
            canvas.box(start, top, end - start, min(course - 1, y + height - top),
                       darker(STONE, 0.1 + 0.05 * ((left // 8 + index) % 3)), radius=1.5)


@functools.cache
def wall():
    """One tile of it: the next tile down covers its face."""
    canvas = Canvas(TILE, TILE + 24)
    _masonry(canvas, 0, TILE, TILE, 24, course=8)
    canvas.box(0, 0, TILE, TILE, darker(STONE, 0.25))
    for x, y, width in ((0, 0, 19), (19, 0, 13), (0, 16, 12), (12, 16, 20)):
        canvas.box(x + 0.5, y + 0.5, width - 1, 15, lighter(STONE, 0.3 if width > 16 else 0.18), radius=2)
    return canvas.picture()


def _window(canvas, x, y):
    canvas.box(x - 11, y, 22, 24, "#9fd0e6", darker(TIMBER), 2, 2)
    canvas.line([(x, y), (x, y + 23)], TIMBER, 2).line([(x - 10, y + 12), (x + 10, y + 12)], TIMBER, 2)
    canvas.box(x - 14, y + 24, 28, 5, TIMBER, radius=1)
    for offset in (-9, -3, 3, 9):
        canvas.oval(x + offset, y + 23, 3, fill="#e0607a" if offset % 4 == 3 else "#f2d15c")


HOUSE_HEIGHT = 184
CHIMNEY_OFFSET = 34


@functools.cache
def house(tiles, roof):
    width = tiles * TILE + 16
    middle, eaves, ground = width / 2, 104, HOUSE_HEIGHT - 4
    canvas = Canvas(width, HOUSE_HEIGHT).box(2, ground - 14, width - 4, 18, SHADOW, radius=6)
    canvas.box(8, eaves, width - 16, ground - eaves, PLASTER, darker(TIMBER), thickness=2)
    _masonry(canvas, 8, ground - 16, width - 16, 16, course=8)
    for x in (8, middle - 27, middle + 22, width - 13):
        canvas.box(x, eaves, 5, ground - 16 - eaves, TIMBER)
    canvas.box(8, eaves, width - 16, 11, "#00000038")
    canvas.box(middle - 16, ground - 54, 32, 56, darker(TIMBER, 0.1), darker(TIMBER, 0.5), 12, 2)
    canvas.box(middle - 20, ground - 3, 40, 6, lighter(STONE), darker(STONE), 2)
    canvas.oval(middle + 9, ground - 26, 2, fill="#e8c765")
    for distance in range(50, int(middle) - 20, 36):
        for side in (-1, 1):
            _window(canvas, middle + side * distance, eaves + 20)

    canvas.polygon([(16, 18), (width - 16, 18), (width - 1, eaves + 2), (1, eaves + 2)], darker(roof, 0.4))
    for course in reversed(range(7)):
        inset = 16 - 2.2 * course
        count = round((width - 2 * inset) / 16) + course % 2
        shingle = (width - 2 * inset) / count
        for index in range(count):
            canvas.box(inset + index * shingle, 18 + 12 * course, shingle, 16,
                       darker(roof, 0.03 * course + 0.05 * ((index + course) % 3)), darker(roof, 0.45), 4, 0.7)
    canvas.box(13, 14, width - 26, 8, lighter(roof, 0.15), darker(roof, 0.45), 3)
    _masonry(canvas, int(middle) + CHIMNEY_OFFSET - 10, 5, 20, 32, course=8)
    return canvas.box(middle + CHIMNEY_OFFSET - 12, 1, 24, 6, lighter(STONE), darker(STONE), 2).picture()


@functools.cache
def tent(cloth="#b08a55"):
    return (Canvas(112, 96).oval(56, 84, 55, 11, SHADOW).line([(50, 0), (56, 12), (62, 0)], TIMBER, 3)
            .polygon([(56, 8), (106, 86), (56, 92), (6, 86)], cloth, darker(cloth, 0.5), 1.5)
            .polygon([(56, 9), (105, 85), (76, 89)], darker(cloth, 0.18))
            .polygon([(56, 40), (71, 90), (41, 90)], darker(cloth, 0.75)).picture())


@functools.cache
def barrel():
    canvas = Canvas(32, 42).oval(16, 36, 15, 5, SHADOW).box(3, 5, 26, 34, "#93653b", darker(TIMBER), 9)
    for y in (17, 29):
        canvas.box(3, y, 26, 3, "#55585c")
    return canvas.oval(16, 9, 11, 5, "#b48552", darker(TIMBER)).picture()


def _flame(canvas, x, y, size, phase):
    sway = math.sin(phase * math.tau) * size * 0.3
    for colour, share in (("#e8622c", 1), ("#ffc94a", 0.6)):
        half = size * share * 0.55
        canvas.oval(x, y - half, half, fill=colour)
        canvas.polygon([(x - half, y - half), (x + sway, y - size * share * 2.1 - sway), (x + half, y - half)],
                       colour)
    return canvas


def _frames(draw, count=12):
    return [draw(frame / count).picture() for frame in range(count)]


@functools.cache
def brazier():
    def draw(phase):
        canvas = Canvas(36, 92).oval(18, 85, 16, 6, SHADOW).box(14, 40, 8, 44, "#45484f")
        canvas.box(8, 80, 20, 7, "#5a5e66", "#2c2e33", 3)
        return _flame(canvas, 18, 38, 15, phase).polygon([(4, 32), (32, 32), (25, 44), (11, 44)], "#5a5e66",
                                                         "#2c2e33")
    return _frames(draw)


@functools.cache
def campfire():
    def draw(phase):
        canvas = Canvas(56, 64).oval(28, 51, 22, 10, "#3a2f28")
        for stone in range(9):
            angle = stone * math.tau / 9
            canvas.oval(28 + 21 * math.cos(angle), 50 + 9 * math.sin(angle), 6, 4.5, STONE, darker(STONE, 0.5))
        canvas.line([(15, 53), (41, 45)], TIMBER, 5).line([(15, 45), (41, 53)], darker(TIMBER), 5)
        return _flame(canvas, 28, 50, 20, phase)
    return _frames(draw)


@functools.cache
def fountain():
    def draw(phase):
        canvas = Canvas(104, 96).oval(52, 72, 51, 23, SHADOW)
        canvas.oval(52, 69, 47, 23, darker(STONE, 0.2), darker(STONE, 0.5))
        canvas.oval(52, 59, 47, 23, lighter(STONE), darker(STONE, 0.5)).oval(52, 60, 39, 17, WATER)
        for ring in (phase / 2, phase / 2 + 0.5):
            canvas.oval(52, 60, 10 + 27 * ring, 4 + 12 * ring, edge=lighter(WATER, 0.7 * (1 - ring)))
        canvas.box(47, 26, 10, 36, STONE, darker(STONE, 0.5), 4)
        canvas.oval(52, 27, 19, 8, lighter(STONE), darker(STONE, 0.5)).oval(52, 26, 14, 5, WATER)
        return canvas.box(50, 8, 4, 19, lighter(WATER, 0.7), radius=2)
    return _frames(draw)


@functools.cache
def sprigs(seed, blossom=None):
    """A tile's worth of grass tufts or flowers, to be painted onto the ground."""
    chance = random.Random(seed)
    canvas = Canvas(TILE, TILE)
    for _ in range(3):
        x, y = chance.uniform(6, 26), chance.uniform(12, 28)
        for lean in (-3, 0, 3):
            canvas.line([(x + lean / 3, y), (x + lean, y - 7 + abs(lean) / 2)], "#3f7d3a", 1.2)
        if blossom:
            canvas.star(x, y - 7, 3.6, blossom, inner=0.6).oval(x, y - 7, 1, fill="#e8a63c")
    return canvas.picture()
