"""The pet card collection: the list of cards, the called card beside it, and the cards' pictures."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._pets import PORTRAITS, portrait

PICTURES = "zhaohuan"
ROW = (470, 70)
ROW_LAYOUT = "zhaohuan/ui_zhaohuan_kuang_hang.gui.xml"
CELL = 56
LIST_HEIGHT = 286
PANEL_SIZE = (240, 262)
# The chat's pick list draws the pictures of the first four cards.
FIRST_DRAWN_HERE = 5


def figure(words, name, w, size=14):
    return column(label("", words, 13, art.MIST), label(name, "", size, w=w), gap=2, fills=False)


def card_row(marks=True):
    """A card's entry; the magic array's picker draws its cards without the collection's marks."""
    width, height = ROW
    name = row(label("tx1", "", 16, w=130), image("dqzz", f"{PICTURES}/array.png", 52, 18), gap=4) if marks \
        else label("tx1", "", 16, w=186)
    words = column(name,
                   row(label("", "Lv", 13, art.MIST), label("tx0", "", 13, w=30), label("tx4", "", 13, art.MIST, w=80),
                       gap=4),
                   label("hsxl", "", 13, w=150), gap=2, align=0, fills=False)
    called = column(image("dqzh", f"{PICTURES}/called.png", 28, 28), image("bkzh", f"{PICTURES}/blocked.png", 28, 28),
                    gap=2, fills=False) if marks else space(w=28)
    facts = row(slot("1", CELL, touch=True), words, figure("Rating", "tx2", 56), figure("Attack", "tx3", 70), called,
                gap=8, pad=5)
    # The whole entry takes the touch.
    touched = canvas("nk", facts.at(0, 0), w=width, h=height, touch=True)
    return screen(stack(toggle("an", w=width, h=height), touched.at(0, 0), w=width, h=height),
                  w=width, h=height, anchor="TOP_LEFT", touch=False)


def called_panel():
    def line(words, name, w=120):
        return row(label("", words, 14, art.MIST, w=56), label(name, "", 14, w=w), gap=4)

    shown = canvas("nk1", column(slot("wpp", CELL, touch=True), label("ms0", "", 18, w=220, anchor="C_C"),
                                 label("hsxl", "", 14, w=220, anchor="C_C"), line("Level", "ms2"),
                                 line("Rating", "ms3"), line("Attack", "ms"), line("Kind", "ms1"),
                                 label("txwz1", "", 13, art.GREEN, w=220, anchor="C_C"), gap=5, align=0.5),
                   w=PANEL_SIZE[0], h=PANEL_SIZE[1], skin=PANEL, pad=6)
    none = canvas("nk2", label("", "No card is called out.", 16, art.MIST, anchor="C_C", w=PANEL_SIZE[0]),
                  w=PANEL_SIZE[0], h=PANEL_SIZE[1], skin=PANEL)
    return column(label("", "Called out", 18, art.GOLD), stack(shown, none.at(0, 0)), gap=4, fills=False)


def collection():
    tabs = row(toggle("button1", "Mounts", w=110), toggle("button2", "Pet cards", True, w=110), gap=4)
    empty = canvas("nokasm", label("", "You have no pet cards yet. Summon one!", 16, art.MIST, anchor="C_C",
                                   w=ROW[0]), w=ROW[0] + 16, h=LIST_HEIGHT)
    cards = stack(scroll("hd", nested("1", ROW_LAYOUT, *ROW), w=ROW[0] + 16, h=LIST_HEIGHT), empty.at(0, 0),
                  w=ROW[0] + 16, h=LIST_HEIGHT)
    held = row(label("", "Cards held", 15, art.MIST), label("cys1", "0/50", 15, w=80), gap=6)
    actions = column(row(button("b0", "Magic array", w=116), button("b1", "Summon", w=116), gap=8),
                     button("b2", "Sell cards", w=240), gap=6, fills=False)
    side = column(called_panel(), actions, gap=8, fills=False)
    return screen(window("Pet cards", "close", row(column(tabs, cards, held, gap=6, fills=False), side, gap=14)))


def build(content):
    content.layout(ROW_LAYOUT, card_row())
    content.layout("zhaohuan/ui_zhaohuan_kuang.gui.xml", collection())
    for number in PORTRAITS:
        if number >= FIRST_DRAWN_HERE:
            content.file(f"peticon/{number}.png", portrait(number))
    content.ui_picture(f"{PICTURES}/called.png", art.icon("★", art.GOLD, 28, round_=True))
    content.ui_picture(f"{PICTURES}/blocked.png", art.icon("✕", art.RED, 28, round_=True))
    content.ui_picture(f"{PICTURES}/array.png", art.caption("Array", 13, art.BLUE))
    content.texts(Text.UTIL, {259: "Battle-ready", 260: "Array bonus"})
    content.texts(Text.WARNING, {559: "20", 560: "You cannot open that now."})
