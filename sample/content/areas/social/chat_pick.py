"""The chat's pick list: a frame with the bag and the pet cards as its tabs, and the pet cards' page."""
from builder import art
from builder.layout import *

from areas._pets import portrait

from areas._frames import PAGE, page, tabbed_window

CELL = 56
ROW = (470, 70)
# The pictures of the stand-in's pet cards, by icon number.
# The pictures of the pet cards that the pick list shows first.
PICK_LIST_PETS = (1, 2, 3, 4)


def pick_list():
    return tabbed_window(("bagbutton", "Bag", 0), ("huanshoubutton", "Pets", 1))


def card_row():
    width, height = ROW
    facts = row(
        canvas("nk", slot("1", CELL, touch=True), w=CELL + 4, h=CELL + 4, touch=True),
        column(row(label("tx1", w=150), label("", "Lv", 14, art.MIST), label("tx0", size=14, w=34), gap=4),
               label("tx4", size=14, colour=art.MIST, w=200), gap=2, fills=False),
        column(label("", "Rating", 14, art.MIST), label("tx2", size=14, colour=art.GOLD, w=60), gap=2, fills=False),
        column(label("", "Attack", 14, art.MIST), label("tx3", size=14, w=70), gap=2, fills=False),
        column(image("dqzh", "liaotian/pet_called.png", 28, 28), image("bkzh", "liaotian/pet_blocked.png", 28, 28),
               gap=2, fills=False),
        gap=8, pad=5)
    return canvas("1", stack(toggle("an", w=width, h=height), facts), w=width, h=height)


def current_card():
    facts = column(label("ms0", w=170), row(label("", "Lv", 14, art.MIST), label("ms2", size=14, w=40), gap=4),
                   row(label("", "Attack", 14, art.MIST), label("ms", size=14, w=80), gap=4),
                   label("ms1", size=14, colour=art.MIST, w=170), gap=4, fills=False)
    shown = canvas("nk1", column(slot("wpp", CELL, touch=True), facts, gap=8, align=0.5), w=230, h=300)
    none = canvas("nk2", label("", "No pet is called out.", 16, art.MIST, anchor="C_C"), w=230, h=300)
    return column(label("", "Called out", 18, art.GOLD), stack(shown, none), gap=6, fills=False)


def pet_page():
    width, height = ROW
    cards = column(row(label("", "Pet cards", 18, art.GOLD), space().grow(), label("cys1", size=16, w=70)),
                   canvas("wk", scroll("hd", card_row(), w=width, h=300), label("nocwsm2", "You have no pet cards.", 16,
                                                                                 art.MIST, anchor="C_C", w=width)),
                   gap=6, fills=False)
    return page(canvas("totalcontainers", row(current_card(), cards, gap=20, justify=0.5), fills=True).grow())


def build(content):
    content.layout("liaotian/ui_shangkuang.gui.xml", pick_list())
    content.layout("liaotian/ui_huanshou_cha.gui.xml", pet_page())
    content.ui_picture("liaotian/pet_called.png", art.icon("★", art.GOLD, 28, round_=True))
    content.ui_picture("liaotian/pet_blocked.png", art.icon("✕", art.RED, 28, round_=True))
    for number in PICK_LIST_PETS:
        content.file(f"peticon/{number}.png", portrait(number))
    content.file("peticon/lock.png", art.icon("✕", art.STEEL, 18))
