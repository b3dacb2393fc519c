"""The pet card picker: the player's cards for one purpose (feed cards, evolution materials, cards to sell),
each row with its level, name, series, range and line, and the totals of what is picked."""
from builder import art
from builder.content import Text
from builder.layout import *

ROW = (700, 56)
ROW_LAYOUT = "zhaohuan/ui_zhaohuan3_hang.gui.xml"
ROWS_IN_VIEW = 6
PICTURES = "big_picture/chongwu"


def card_row():
    names = column(row(label("tx2", "", 17, w=150), label("hsxl", "", 13, w=90), gap=6),
                   row(label("", "Lv.", 13, art.MIST, w=24), label("tx1", "", 13, w=60),
                       label("", "Range", 13, art.MIST, w=44), label("tx4", "", 13, w=80), gap=4), gap=2)
    extra = stack(label("txxs3", "Exp", 13, art.MIST, w=50), label("txxs6", "Price", 13, art.MIST, w=50).at(0, 0),
                  w=50, h=20)
    facts = row(slot("1", 46, touch=True), names, label("tx5", "", 13, art.MIST, w=170),
                extra, label("tx3", "", 14, art.GOLD, w=60), gap=8).at(8, 5)
    # A touch on a row that can no longer be picked reaches "nk", which says why.
    return screen(stack(canvas("nk", w=ROW[0], h=ROW[1], touch=True).at(0, 0),
                        toggle("an", "", w=ROW[0], h=ROW[1]).at(0, 0), facts,
                        image("dqzh", f"{PICTURES}/called.png", 64, 20, visible=False).at(ROW[0] - 110, 18),
                        tick("button1").at(ROW[0] - 44, 12),
                        w=ROW[0], h=ROW[1]), w=ROW[0], h=ROW[1], anchor="TOP_LEFT", touch=False)


def totals():
    def figure(words, name, w=70):
        return row(label("", words, 14, art.MIST, w=art.text_width(words, 14) + 6), label(name, "", 14, w=w), gap=2)

    upgrade = row(figure("Cost", "tx3"), figure("Experience", "tx4", 90), figure("Still to the cap", "tx5"),
                  name="sjwz", gap=14, visible=False)
    evolve = row(figure("Material", "tx1", 150), figure("Chosen", "tx2"), name="jhwz", gap=14, visible=False)
    sale = row(figure("Sale total", "tx6", 100), name="cswz", gap=14, visible=False)
    return stack(upgrade, evolve, sale, w=500, h=38, align=0)


def picker():
    rows = stack(canvas("", w=ROW[0] + 16, h=ROWS_IN_VIEW * ROW[1], skin=PANEL),
                 scroll("hd", nested("1", ROW_LAYOUT, *ROW), w=ROW[0] + 16, h=ROWS_IN_VIEW * ROW[1]).at(0, 0),
                 w=ROW[0] + 16, h=ROWS_IN_VIEW * ROW[1])
    buttons = row(button("b2", "Sell", w=100), button("b1", "OK", w=100), gap=8)
    return screen(window("Choose cards", "close", rows, row(totals(), space().grow(), buttons), w=760, h=460))


def build(content):
    content.layout(ROW_LAYOUT, card_row())
    content.layout("zhaohuan/ui_zhaohuan3.gui.xml", picker())
    content.ui_picture(f"{PICTURES}/called.png", art.caption("Called out", 13, art.GREEN))
    content.texts(Text.UTIL, {
        228: "You have no other cards to feed it.",
        229: "You have no cards that this evolution can take.",
    })
    content.texts(Text.WARNING, {
        258: "You have chosen as many cards as you can.",
        259: "These cards already give all the experience this card can take.",
        260: "You have chosen all the cards that this evolution takes.",
        261: "A rare card is among those you chose. Sell them all the same?",
    })
