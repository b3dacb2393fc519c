"""The gift of a mall goods to another player."""
from builder import art
from builder.layout import *


def gift():
    return screen(window(
        "Send a gift", "close",
        row(slot("d1", 56), label("wpmz", "", 18, art.GOLD, w=260), gap=10),
        row(label("", "Quantity", w=90), button("jszjsr", "", w=100), gap=8),
        row(label("", "Receiver", w=90), text_input("jsslsr", "A player's name", w=200), button("insert", "Friends"),
            gap=8),
        row(label("", "Total", w=90), image("", "big_picture/shangcheng/diamond.png", 20, 20),
            label("sxfsz", "0", 16, art.GOLD, w=120), gap=8),
        row(space().grow(), button("bt4", "Send", w=120), space().grow()),
        w=440, h=320, gap=10))


def build(content):
    content.layout("shangcheng/ui_zengsong.gui.xml", gift())
