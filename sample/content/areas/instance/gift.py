"""The dungeon gifts that a player shares with friends: a row for each package, with its name, its text and
up to three reward slots, and the button that shares them."""
from builder import art
from builder.layout import *

ROW = (600, 76)


def gift_row():
    words = column(label("4", w=300, h=26), label("5", "", 14, art.MIST, w=300), gap=4)
    slots = row(*(slot(str(number), 56, visible=False) for number in (1, 2, 3)), gap=8)
    return canvas("1", row(words, space().grow(), slots, pad=8, gap=8), w=ROW[0], h=ROW[1], skin=SHADE)


def build(content):
    content.layout("fuben/ui_fenxiang.gui.xml", screen(window(
        "Share dungeon gifts", "close",
        scroll("xhgdk", gift_row(), w=ROW[0] + 16, h=280),
        row(space().grow(), button("b2", "Share with friends", w=200), space().grow()),
        w=660, h=420, gap=10)))
