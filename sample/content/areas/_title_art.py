"""The pictures of the title screen: the vale of Tolvar at dusk, its clouds, and the logo."""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

from builder import art

WIDTH, HEIGHT = 800, 480
SHORE = 352  # Where the land meets the lake.
SERIF_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

SKY = [(0, "#0b1230"), (110, "#1e2659"), (210, "#5a3f7c"), (285, "#d0707a"), (SHORE, "#ffc98a")]
LAMPLIGHT = "#ffd37a"

_FINE = 2  # The vale is drawn this much larger, for smooth edges.


def _ramp(width, stops):
    picture = art.blank(width, stops[-1][0])
    for (top, upper), (bottom, lower) in zip(stops, stops[1:]):
        picture.paste(art.gradient(width, bottom - top, upper, lower), (0, top))
    return picture


def _tinted(mask, paint):
    """`paint`, a colour or a picture, in the shape of the mask."""
    picture = paint.copy() if isinstance(paint, Image.Image) else Image.new("RGBA", mask.size, art.rgba(paint))
    picture.putalpha(mask)
    return picture


class _Silhouette:
    """Shapes in screen points that are laid on the vale in one colour, which fades into haze at the shore."""

    def __init__(self):
        self._mask = Image.new("L", (WIDTH * _FINE, SHORE * _FINE))

    def polygon(self, points):
        ImageDraw.Draw(self._mask).polygon([(x * _FINE, y * _FINE) for x, y in points], 255)
        return self

    def ridge(self, heights):
        return self.polygon([*enumerate(heights), (WIDTH, SHORE), (0, SHORE)])

    def block(self, x, top, width):
        return self.polygon([(x, top), (x + width, top), (x + width, SHORE), (x, SHORE)])

    def tower(self, x, top, width):
        peak = top - width * 1.7
        self.block(x - width / 2, top, width).polygon([(x - width * 0.7, top), (x, peak), (x + width * 0.7, top)])
        return self.block(x - 0.4, peak - 9, 0.8).polygon([(x, peak - 9), (x + 9, peak - 6.5), (x, peak - 4)])

    def fir(self, x, foot, height):
        for tier in range(4):
            base, half = foot - height * 0.2 * tier, height * (0.24 - 0.045 * tier)
            self.polygon([(x - half, base), (x, base - height * 0.4), (x + half, base)])
        return self

    def lay_on(self, picture, top, colour, haze):
        paint = _ramp(WIDTH, [(0, colour), (top, colour), (SHORE, haze)])
        picture.alpha_composite(_tinted(self._mask.reduce(_FINE), paint))


def _skyline(dice, level, height):
    """The height of a range in each column: low in the middle of the screen, where the sun has set."""
    waves = [(0.009 * 1.9 ** octave, dice.uniform(0, math.tau), 0.55 ** octave) for octave in range(6)]
    return [level - height * (0.3 + 0.7 * abs(2 * x / WIDTH - 1))
            * sum(share * (1 - abs(math.sin(x * pace + phase))) for pace, phase, share in waves)
            for x in range(WIDTH + 1)]


def _sky(dice):
    sky = _ramp(WIDTH, SKY)
    sky.alpha_composite(art.glow(520, "#ffd9a0").resize((760, 300)), (20, SHORE - 150))
    for _ in range(170):
        x, y = dice.randrange(WIDTH), int(dice.triangular(0, 220, 0))
        sky.alpha_composite(art.glow(dice.choice((4, 5, 5, 6, 9)), art.PAPER), (x, y))
    sky.alpha_composite(art.glow(170, "#8f9bd8"), (25, 0))
    full, bite = (art.Canvas(60, 60).oval(x, y, 24, fill=art.WHITE).picture().getchannel("A")
                  for x, y in ((30, 30), (40, 24)))
    sky.alpha_composite(_tinted(ImageChops.subtract(full, bite), "#fff4d8"), (85, 52))
    return sky


def _castle(picture):
    hill = [SHORE + 2 - 76 * math.exp(-((x - 705) / 120) ** 4) for x in range(WIDTH + 1)]
    towers = [(655, 246, 14), (682, 218, 16), (708, 186, 20), (733, 226, 14), (760, 250, 14)]
    shape = _Silhouette().ridge(hill).block(655, 264, 105).block(682, 244, 51)
    for x in range(663, 756, 7):
        shape.block(x, 260, 4)
    for tower in towers:
        shape.tower(*tower)
    shape.lay_on(picture, 250, "#221d45", "#33264f")
    for x, top, _ in towers:
        for y in range(top + 9, 268, 24):
            picture.alpha_composite(art.glow(16, art.ORANGE), (x - 8, y - 5))
            picture.paste(LAMPLIGHT, (x - 1, y, x + 2, y + 6))


def _lake(land, dice):
    """The land upside down, in ripples, and darker towards the eye."""
    depth = HEIGHT - SHORE
    mirrored = ImageOps.flip(land.crop((0, SHORE - 2 * depth, WIDTH, SHORE))).resize((WIDTH, depth))
    lake = mirrored.copy()
    for y in range(depth):
        lake.paste(mirrored.crop((0, y, WIDTH, y + 1)), (round(dice.gauss(0, 1 + y / 22)), y))
    lake = lake.filter(ImageFilter.GaussianBlur(0.7))
    lake.alpha_composite(art.gradient(WIDTH, depth, art.rgba("#1e2659", 0.25), art.rgba("#080c20", 0.85)))
    return lake


def vale():
    dice = random.Random(7)
    land = _sky(dice)
    for level, height, colour, haze in ((318, 95, "#5b4680", "#e59a8c"), (338, 70, "#3d3268", "#a56a80")):
        _Silhouette().ridge(_skyline(dice, level, height)).lay_on(land, level - 110, colour, haze)
    _castle(land)
    forest = _Silhouette()
    for _ in range(150):
        x = dice.triangular(-20, 330, -20)
        forest.fir(x, SHORE + 2, dice.uniform(0.6, 1) * (14 + 100 * (1 - x / 330) ** 2))
    for _ in range(70):
        forest.fir(dice.uniform(540, WIDTH), SHORE + 2, dice.uniform(12, 32))
    forest.lay_on(land, 260, "#141533", "#1b1839")

    picture = art.blank(WIDTH, HEIGHT)
    picture.paste(land)
    picture.paste(_lake(land, dice), (0, SHORE))
    return picture


def cloud(number):
    """A band as wide as the screen and clear at both ends, so that two in a row show no seam."""
    dice = random.Random(20 + number)
    level = 50 + 52 * number
    mask = Image.new("L", (WIDTH, level + 45))
    for middle in (dice.uniform(170, 290), dice.uniform(510, 630)):
        height = level + dice.uniform(-14, 14)
        for _ in range(16):
            x, y = middle + dice.uniform(-75, 75), height + dice.uniform(-7, 7)
            across, down = dice.uniform(25, 70), dice.uniform(2, 6)
            ImageDraw.Draw(mask).ellipse((x - across, y - down, x + across, y + down), 50 + 14 * number)
    return _tinted(mask.filter(ImageFilter.GaussianBlur(5)), art.mix("#8e9cd8", "#ffc0a8", number / 3))


def logo():
    """The name in gold, over a sword that lies beneath it."""
    width, height = 470, 150
    letters = Image.new("L", (width, height))
    ImageDraw.Draw(letters).text((width / 2, 62), "TOLVAR", 255, ImageFont.truetype(SERIF_FONT, 84), "mm")
    rim = letters.filter(ImageFilter.MaxFilter(5))
    gold = _ramp(width, [(0, "#fffbe6"), (36, "#fff3c4"), (62, "#f0c35c"), (66, "#c98a2e"), (94, "#f4cf78"),
                         (height, "#f4cf78")])
    sword = (art.Canvas(width, height)
             .polygon([(100, 106), (400, 107), (432, 112), (100, 112)], "#eef3fa")
             .polygon([(100, 112), (432, 112), (400, 117), (100, 118)], art.MIST)
             .box(56, 108, 40, 8, "#7a3a32", radius=2).box(93, 98, 8, 28, art.GOLD, "#5c3a12", 3)
             .oval(51, 112, 8, None, art.GOLD, "#5c3a12").oval(51, 112, 3.5, None, art.RED))

    picture = art.blank(width, height)
    picture.alpha_composite(_tinted(rim.filter(ImageFilter.GaussianBlur(6)), art.NIGHT), (0, 4))
    for layer in (sword.picture(), _tinted(rim, "#3d230b"), _tinted(letters, gold)):
        picture.alpha_composite(layer)
    return picture


def halo():
    return art.glow(256, "#ffb45e").resize((470, 190))


def glint():
    spark = art.Canvas(44, 44).paste(art.glow(44, LAMPLIGHT), 0, 0)
    return spark.star(22, 22, 21, art.WHITE, points=4, inner=0.12).picture()
