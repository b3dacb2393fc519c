"""The transformation menu's page of sync items, studied once and then raised level by level."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page

ITEM = (700, 96)
ITEM_LAYOUT = "huashen/ui_hs_tongbu_item.gui.xml"
PICTURES = {1: ("✦", art.GOLD), 2: ("❖", art.GREEN), 3: ("✚", art.ORANGE)}


def item():
    costs = column(row(label("", "Money", 13, art.MIST, w=80), label("9", "0", 13, w=60), gap=4),
                   row(label("", "Experience", 13, art.MIST, w=80), label("10", "0", 13, w=60), gap=4), gap=4)
    words = column(row(label("3", "", 16, art.GOLD, w=200), label("4", "", 14, art.PAPER, w=120), gap=8),
                   label("5", "", 13, art.MIST, w=300, h=44), gap=4)
    buttons = stack(button("7", "Raise", 14, w=90, h=34), button("8", "Raise", 14, w=90, h=34).at(0, 0),
                    button("11", "Study", 14, w=90, h=34).at(0, 0), button("12", "Study", 14, w=90, h=34).at(0, 0),
                    image("manji", "big_picture/huashen/manji.png", 90, 34).at(0, 0), w=90, h=34)
    return screen(canvas("", row(canvas("0", w=80, h=80), words, costs, buttons, gap=12).at(8, 8),
                         w=ITEM[0], h=ITEM[1], skin=PANEL), w=ITEM[0], h=ITEM[1], anchor="TOP_LEFT", touch=False)


def sync_page():
    totals = row(label("", "Your money", 14, art.MIST, w=90), label("3", "0", 14, w=100),
                 label("", "Your experience", 14, art.MIST, w=110), label("4", "0", 14, w=100), gap=6,
                 skin=PANEL, pad=6)
    body = column(scroll("nrk", nested("1", ITEM_LAYOUT, *ITEM), w=ITEM[0] + 16, h=PAGE[1] - 50), totals, gap=8)
    return page(canvas("totalcontainers", body.at(20, 8), w=PAGE[0], h=PAGE[1]))


def build(content):
    content.layout(ITEM_LAYOUT, item())
    content.layout("huashen/ui_hs_tongbu.gui.xml", sync_page())
    for number, (symbol, colour) in PICTURES.items():
        content.ui_picture(f"big_picture/huashen/{number}.png", art.icon(symbol, colour, 72))
    content.ui_picture("big_picture/huashen/manji.png", art.caption("MAX", 14, art.GOLD))
    content.texts(Text.UTIL, {249: "Not studied"})
