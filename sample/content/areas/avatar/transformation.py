"""The transformation's frame with its four tabs, its attribute and equipment page, and the page on which it
changes or buys a profession."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page, tabbed_window
from areas.avatar.attribute_sheet import BAR, DETAILS, bar
from areas.item.role_bag import DIAMONDS, EQUIP_SLOT_SKIN, LEFT, RIGHT

SLOT = 50
CHOICE = (170, 44)
# A profession toggle: its name picture sits in the middle of the tab.
CHOICE_LOOK = {"w": CHOICE[0], "h": CHOICE[1], "imageAnchor": "C_C"}
OWNED = "big_picture/huashen/owned.png"
NAME_PICTURE = (160, 36)


def frame():
    return tabbed_window(("num1", "Attributes", 1), ("num2", "Skills", 2), ("num3", "Sync", 3),
                         ("num4", "Profession", 4))


def details():
    rows = [row(label("", words, 13, art.MIST, w=130), label(str(number), "0", 13, art.PAPER, w=70), gap=4)
            for number, words in enumerate(DETAILS, 1)]
    tabs = row(toggle("bqbut1", "Base", checked=True, w=104, h=30), toggle("bqbut2", "Added", w=104, h=30), gap=8)
    halves = row(column(*rows[:10], gap=1), column(*rows[10:], gap=1), gap=12)
    return column(tabs, canvas("", halves, skin=PANEL, pad=6), gap=6, fills=False)


def summary():
    bars = column(row(label("", "HP", 12, art.MIST, w=24), bar("hpshow", "hpnum", "red"), gap=4),
                  row(label("", "MP", 12, art.MIST, w=24), bar("spshow", "mpnum", "blue"), gap=4), gap=6)
    buttons = stack(button("but1", "Into battle", w=130), button("but2", "Call back", visible=False, w=130).at(0, 0),
                    w=130, h=40)
    return column(
        row(canvas("zymz", w=NAME_PICTURE[0] + 10, h=NAME_PICTURE[1] + 10), bars, gap=12),
        row(label("", "Power", 14, art.MIST, w=50), label("shili", "0", 14, art.GOLD, w=60),
            label("timesmwz", "Time left", 14, art.MIST, w=70), label("time", "", 14, art.GREEN, w=50), buttons,
            gap=8), gap=8, fills=False)


def equipment():
    def slots(numbers):
        return column(*(canvas(f"itemshow{number}", w=SLOT, h=SLOT, skin=EQUIP_SLOT_SKIN) for number in numbers),
                      gap=4)

    return canvas("equipshow", row(slots(LEFT), canvas("roleshow", w=150, h=280), slots(RIGHT), gap=8),
                  w=SLOT * 2 + 150 + 16, h=6 * SLOT + 20, touch=True)


def attributes():
    # The file lets the root and the cover take touches; the page switches both off and leaves them to the frame.
    return page(canvas("totalcontainers", row(column(details(), summary(), gap=8, fills=False), equipment(), gap=16, justify=0.5),
                       w=PAGE[0], h=PAGE[1], touch=True), root_touch=True)


def professions():
    offers = stack(scroll("hsgdk", toggle("zy99", visible=False, **CHOICE_LOOK), w=CHOICE[0] + 20,
                          h=PAGE[1] - 20),
                   image("yy99", OWNED, 24, 24, visible=False).at(0, 0), w=CHOICE[0] + 20, h=PAGE[1] - 20)
    price = row(label("wmts1", "Price", 14, art.MIST, w=44), image("unname1", DIAMONDS, 18, 18),
                label("1", "0", 14, art.BLUE, w=50), label("wmts2", "diamonds", 14, art.MIST, w=70), gap=4)
    purse = row(label("", "You have", 14, art.MIST, w=70), image("", DIAMONDS, 18, 18),
                label("2", "0", 14, art.BLUE, w=60), gap=4)
    actions = stack(button("b10", "Change", w=120), button("b11", "Buy", w=120).at(0, 0), w=120, h=40)
    middle = column(image("zy", None, 220, 72),
                    canvas("zyms", w=250, h=170, skin=PARCHMENT, pad=6),
                    price, purse, actions, gap=8, fills=False)
    return page(canvas("totalcontainers", row(offers, middle, canvas("zhiye", w=220, h=280, skin=PANEL), gap=20,
                                              justify=0.5), w=PAGE[0], h=PAGE[1]))


def build(content):
    content.layout("huashen/ui_hs_kuang.gui.xml", frame())
    content.layout("huashen/ui_hs_shuxing.gui.xml", attributes())
    content.layout("huashen/ui_hs_huanzhiye.gui.xml", professions())
    content.ui_picture(OWNED, art.icon("✔", art.GREEN, 24, round_=True))
    content.texts(Text.UTIL, {
        250: "Buy the way of the {1%s} for your form, for {0%d} diamonds?",
        258: "Shall your form follow the way of the {0%s}? You can buy other callings later.",
    })
