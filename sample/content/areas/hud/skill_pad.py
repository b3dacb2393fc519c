"""The skill pad, the snow battle's pad, the soul button and the shortcut setting screen that lies over them."""
from PIL import Image

from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

FOLDER = "big_picture/bui/"
SLOT = 56
ACTION = 84
CANVAS = (260, 240)

# Top left corners in the canvas, which the pad anchors to the display's lower right corner: an inner arc of
# slots 0 to 2 round the action button, and an outer one of slots 3 to 5.
SLOTS = [(100, 178), (112, 108), (182, 80), (110, 30), (40, 100), (20, 178)]
ACTION_PLACE = (170, 150)

# What the action button would do to the target.
MARKS = {"zjm53": ("☝", art.STEEL), "zjm26": ("⚔", art.RED), "zjm84": ("♨", art.ORANGE),
         "zjm16": ("✉", art.GREEN), "zjm66": ("☺", art.BLUE), "zjm65": ("⚒", art.GOLD)}


def ring(size, fill, edge, thickness=3):
    return art.disc(size, fill, edge, thickness)


def sweep(size):
    return art.Canvas(size, size).oval(size / 2, size / 2, size / 2 - 2, None, art.rgba(art.NIGHT, 0.7)).picture()


def gloss(size, colour=art.WHITE):
    return art.Canvas(size, size).arc(size / 2, size / 2, size / 2 - 5, 200, 320, art.rgba(colour, 0.5), 2).picture()


def pictures():
    made = {"zjm50": ring(SLOT, art.rgba(art.NIGHT, 0.55), art.GOLD), "bcd": sweep(SLOT),
            "bclick": ring(SLOT, art.rgba(art.PAPER, 0.35), art.WHITE), "btop": gloss(SLOT),
            "zjm42": ring(ACTION, art.rgba(art.SLATE, 0.8), art.GOLD, 4),
            "zjm41": ring(ACTION, art.rgba(art.PAPER, 0.35), art.WHITE, 4),
            "sbbcd": sweep(ACTION), "sbbclick": ring(ACTION, art.rgba("#bfe4ff", 0.4), art.WHITE, 4),
            "sbbtop": gloss(ACTION, "#bfe4ff"),
            "zjm51": ring(64, None, art.PURPLE, 4), "zjm52": art.Canvas(64, 64).oval(32, 32, 26, None,
                                                                                   art.PURPLE).picture(),
            "zjm60": art.caption("OK", 22)}
    # The action button turns its pictures over, so its marks are drawn upside down to read the right way up;
    # its rings read the same either way.
    for name, (symbol, colour) in MARKS.items():
        made[name] = art.icon(symbol, colour, 44, round_=True).transpose(Image.FLIP_TOP_BOTTOM)
    return made


def glow(size, colour, frames=6):
    """A ring that swells and fades round a button."""
    return art.ripple(size, colour, frames)


# The soul button's effects: full power, and a target whose soul can be caught.
EFFECTS = {"uieffect/jinengcao/jinengcao.xml": ("gif", 72, art.PURPLE),
           "uieffect/jinengcao/kexihun.xml": ("kexihun", 80, art.RED)}


def setting_layout():
    slots = (button(f"button1{slot + 1}", skin=SLOT_SKIN, w=SLOT, h=SLOT).at(x, y)
             for slot, (x, y) in enumerate(SLOTS))
    pad = canvas("jinengkuaijie", *slots, button("queding", skin=SLOT_SKIN, w=ACTION, h=ACTION).at(*ACTION_PLACE),
                 w=CANVAS[0], h=CANVAS[1])
    hint = canvas("bukechumo", label("", "Tap a slot to put it there, or drag an icon to move or clear it.",
                                     size=14, w=500, h=24).at(10, 8), w=520, h=40, skin=SHADE)
    return screen(hint.pin(0.5, 0, 0, 40), pad.pin(1, 1), anchor="BOTTOM_RIGHT")


SLOT_SKIN = centred(FOLDER + "zjm50.png")


def build(content):
    for name, picture in pictures().items():
        content.ui_picture(f"{FOLDER}{name}.png", picture)
    for path, (sprite, size, colour) in EFFECTS.items():
        content.resource(path, flipbook(sprite, glow(size, colour)))
    content.layout("kuang/ui_kuaijieshezhi.gui.xml", setting_layout())
    content.texts(Text.MENU, {220: "Catch"})
    content.texts(Text.WARNING, {263: "Souls cannot be caught in the tower."})
