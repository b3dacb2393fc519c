"""The theme's colours, and the drawing that all pictures share. A picture is an RGBA Pillow image."""
import colorsys
import functools
import math

from PIL import Image, ImageDraw, ImageFont

from .content import ContentError

# The plain face is the one that the desktop host draws labels in.
PLAIN_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

NIGHT = "#141a26"
SLATE = "#222c3f"
STEEL = "#3a4a66"
MIST = "#8e9cb5"
PAPER = "#f1e9d6"
GOLD = "#d9b25f"
RED = "#c9473f"
ORANGE = "#e08a3c"
GREEN = "#58a85a"
BLUE = "#3f7fc9"
PURPLE = "#9a5fc9"
WHITE = "#ffffff"


def rgba(colour, alpha=None):
    """(r, g, b, a) of "#rrggbb", "#rrggbbaa" or a tuple; `alpha` is from 0 to 1."""
    channels = tuple(bytes.fromhex(colour[1:])) if isinstance(colour, str) else tuple(colour)
    channels = (*channels, 255)[:4]
    return channels if alpha is None else (*channels[:3], round(255 * alpha))


def mix(first, second, share=0.5):
    return tuple(round(a + (b - a) * share) for a, b in zip(rgba(first), rgba(second)))


def lighter(colour, share=0.3):
    return mix(colour, (255, 255, 255, rgba(colour)[3]), share)


def darker(colour, share=0.3):
    return mix(colour, (0, 0, 0, rgba(colour)[3]), share)


def hue(number):
    """A colour for each number, far from that of its neighbours."""
    return rgba([round(255 * channel) for channel in colorsys.hsv_to_rgb(number * 0.381966 % 1, 0.58, 0.8)])


@functools.cache
def font(size, bold=False):
    return ImageFont.truetype(BOLD_FONT if bold else PLAIN_FONT, round(size))


# No face here has a glyph for this private-use character, so it draws what a face draws for one it lacks.
UNDRAWN = "\U000F0000"


@functools.cache
def _glyph(character, bold):
    image = Image.new("L", (64, 64))
    ImageDraw.Draw(image).text((8, 8), character, font=font(40, bold), fill=255)
    return image.tobytes()


def lacking(words, bold=False):
    """The characters of `words` that the face has no glyph for, and would draw as an empty box."""
    return [character for character in dict.fromkeys(words)
            if not character.isspace() and _glyph(character, bold) == _glyph(UNDRAWN, bold)]


def text_width(words, size, bold=False):
    return math.ceil(font(size, bold).getlength(words))


class Canvas:
    """Draws with smooth edges. Each operation returns the canvas; `picture()` ends the chain."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self._scale = 3 if width * height < 100_000 else 1
        self._image = Image.new("RGBA", (width * self._scale, height * self._scale), rgba(fill))

    def _draw(self, shape, points, *colours, **options):
        """Pillow replaces pixels, so whatever is translucent is drawn apart and then laid on."""
        colours = dict(zip(("fill", "outline"), (colour and rgba(colour) for colour in colours)))
        opaque = all(colour[3] == 255 for colour in colours.values() if colour)
        layer = self._image if opaque else Image.new("RGBA", self._image.size)
        getattr(ImageDraw.Draw(layer), shape)([value * self._scale for value in points], **colours, **options)
        if not opaque:
            self._image.alpha_composite(layer)
        return self

    def _pixels(self, length):
        return round(length * self._scale)

    def _corners(self, x, y, width, height):
        return x, y, max(x, x + width - 1 / self._scale), max(y, y + height - 1 / self._scale)

    def box(self, x, y, width, height, fill=None, edge=None, radius=0, thickness=1):
        return self._draw("rounded_rectangle", self._corners(x, y, width, height), fill, edge,
                          radius=self._pixels(radius), width=self._pixels(thickness))

    def oval(self, x, y, radius_x, radius_y=None, fill=None, edge=None, thickness=1):
        radius_y = radius_x if radius_y is None else radius_y
        corners = self._corners(x - radius_x, y - radius_y, 2 * radius_x, 2 * radius_y)
        return self._draw("ellipse", corners, fill, edge, width=self._pixels(thickness))

    def arc(self, x, y, radius, start, end, colour, thickness=1):
        """Degrees, clockwise from the right."""
        return self._draw("arc", (x - radius, y - radius, x + radius, y + radius), colour, start=start, end=end,
                          width=self._pixels(thickness))

    def polygon(self, points, fill=None, edge=None, thickness=1):
        if fill:
            self._draw("polygon", [value for point in points for value in point], fill)
        return self.line([*points, *points[:2]], edge, thickness) if edge else self

    def line(self, points, colour, thickness=1):
        return self._draw("line", [value for point in points for value in point], colour,
                          width=self._pixels(thickness), joint="curve")

    def star(self, x, y, radius, fill, points=5, inner=0.45, turn=0):
        corners = [(radius * (inner if index % 2 else 1), math.pi * index / points + math.radians(turn))
                   for index in range(2 * points)]
        return self.polygon([(x + r * math.sin(angle), y - r * math.cos(angle)) for r, angle in corners], fill)

    def text(self, x, y, words, size, colour=PAPER, edge=None, bold=True, anchor="mm"):
        if missing := lacking(words, bold):
            raise ContentError(f"the {'bold' if bold else 'plain'} face has no {' '.join(missing)} for {words!r}")
        return self._draw("text", (x, y), colour, text=words, font=font(size * self._scale, bold), anchor=anchor,
                          stroke_width=self._scale if edge else 0, stroke_fill=edge and rgba(edge))

    def paste(self, picture, x, y):
        larger = picture.resize((picture.width * self._scale, picture.height * self._scale), Image.BICUBIC)
        self._image.alpha_composite(larger, (self._pixels(x), self._pixels(y)))
        return self

    def picture(self):
        return self._image.reduce(self._scale)


def blank(width=1, height=1):
    return Image.new("RGBA", (width, height))


def gradient(width, height, top, bottom):
    ramp = Image.linear_gradient("L").resize((width, height))
    return Image.composite(*(Image.new("RGBA", (width, height), rgba(end)) for end in (bottom, top)), ramp)


def plate(width, height, fill=SLATE, edge=STEEL, radius=6, thickness=1):
    """A rounded rectangle."""
    return Canvas(width, height).box(0, 0, width, height, fill, edge, radius, thickness).picture()


def disc(size, fill=SLATE, edge=GOLD, thickness=2):
    return Canvas(size, size).oval(size / 2, size / 2, size / 2, None, fill, edge, thickness).picture()


def glow(size, colour=WHITE):
    """A spot that fades towards its rim."""
    picture = Image.new("RGBA", (size, size), rgba(colour))
    falloff = Image.radial_gradient("L").point(lambda level: round(255 * max(0, 1 - level / 181) ** 2))
    picture.putalpha(falloff.resize((size, size), Image.BILINEAR))
    return picture


def grey(picture):
    return picture.convert("LA").convert("RGBA")


def caption(words, size=18, colour=PAPER, edge=NIGHT):
    """Words as a picture just large enough for them."""
    width, height = text_width(words, size, True) + 6, round(size * 1.3) + 2
    return Canvas(width, height).text(width / 2, height / 2, words, size, colour, edge).picture()


def icon(symbol, colour=BLUE, size=48, round_=False):
    """A symbol of the font ("⚔", "⚙", "✉") or a short word on a coloured tile or disc."""
    canvas = Canvas(size, size).box(0, 0, size, size, darker(colour, 0.25), lighter(colour),
                                    size / 2 - 1 if round_ else size / 7, max(1, size / 24))
    points = min(size * 0.6, 100 * size * 0.74 / text_width(symbol, 100, True))
    return canvas.text(size / 2, size / 2, symbol, points, PAPER).picture()


def month_card(size):
    """The month card as a small card of its own: a purple face edged in gold with a crescent, so that it is
    never taken for a coin."""
    width, height = size, round(size * 0.72)
    top = (size - height) / 2
    canvas = Canvas(size, size).box(0, top, width, height, PURPLE, GOLD, size / 8, max(1, size / 14))
    middle = (size / 2, size / 2)
    canvas.oval(*middle, height * 0.3, fill=GOLD)
    return canvas.oval(middle[0] + height * 0.12, middle[1] - height * 0.06, height * 0.26, fill=PURPLE).picture()


def digits(width, height, colour=WHITE, first="0", count=10, shown=None):
    """The strip of an atlas label: `count` cells from the character `first`, or the characters `shown`."""
    shown = shown or [chr(ord(first) + index) for index in range(count)]
    canvas = Canvas(width * len(shown), height)
    size = min(height - 1, (width - 1) / 0.72)
    for index, character in enumerate(shown):
        canvas.text((index + 0.5) * width, height / 2, character, size, colour, NIGHT)
    return canvas.picture()


def landscape(width, height, sky=BLUE, land=GREEN):
    """Hills at dusk, for whatever needs a backdrop."""
    picture = gradient(width, height, darker(sky, 0.7), mix(sky, GOLD, 0.55))
    hills = Canvas(width, height).oval(width * 0.78, height * 0.26, height * 0.08, fill=rgba(PAPER, 0.85))
    for depth in range(4):
        ridge = [(x, height * (0.55 + 0.11 * depth + 0.06 * math.sin(x / width * (7 - depth) + 2.3 * depth)))
                 for x in range(0, width + 8, 8)]
        colour = darker(mix(sky, land, 0.3 + 0.2 * depth), 0.35 + 0.12 * depth)
        hills.polygon([*ridge, (width, height), (0, height)], colour)
    picture.alpha_composite(hills.picture())
    return picture


def ripple(size, colour=GOLD, frames=8):
    """The frames of a ring that grows and fades: a marker, a highlight or a small effect."""
    steps = [(frame + 1) / frames for frame in range(frames)]
    return [Canvas(size, size).oval(size / 2, size / 2, size / 2 * (0.55 + 0.45 * step),
                                    edge=rgba(colour, 1.1 - step), thickness=max(2, size / 16)).picture()
            for step in steps]
