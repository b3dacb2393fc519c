"""The upgrade page of one pet card: the card with its level and range, six slots for the cards fed to it,
and what the feeding costs and gives."""
from builder import art
from builder.content import Text
from builder.layout import *

PICTURES = "big_picture/chongwu"
CARD = (300, 330)


def card_panel():
    def line(caption, name, w=180):
        return row(label("", caption, 14, art.MIST, w=60), label(name, "", 15, w=w), gap=6)

    facts = column(slot("11", 72), label("tx1", "", 20, w=260, anchor="C_C"), label("xl1", "", 14, w=260, anchor="C_C"),
                   row(label("", "Level", 14, art.MIST, w=60), label("tx2", "", 15, w=180), gap=6),
                   row(label("ms", "Range", 14, art.MIST, w=60), label("m", "", 15, w=180), gap=6),
                   row(label("ms1", "", 14, art.MIST, w=60), label("m1", "", 14, w=180), gap=6), gap=8)
    shown = canvas("cw", facts, w=CARD[0], h=CARD[1], touch=True, visible=False, pad=12)
    empty = canvas("cwno", label("", "No card chosen", 16, art.MIST, w=200, anchor="C_C"),
                   w=CARD[0], h=CARD[1], touch=True, justify=0.5)
    return stack(canvas("", w=CARD[0], h=CARD[1], skin=PANEL), empty.at(0, 0), shown.at(0, 0),
                 hotspot("1", w=72, h=72).pin(0.5, 0, 0, 12), w=CARD[0], h=CARD[1])


def feed_panel():
    slots = grid(3, [slot(f"bt{number}", 72, touch=True) for number in range(1, 7)], gap=16)

    def figure(picture, caption, name):
        return row(image(picture, f"{PICTURES}/{picture}.png", 22, 22, visible=False),
                   label("", caption, 14, art.MIST, w=120), label(f"{picture}1", "", 15, w=90), gap=6)

    figures = column(figure("xhjb", "Cost", "xhjb1"), figure("hdjy", "Experience given", "hdjy1"),
                     figure("mjjy", "Card experience", "mjjy1"), gap=6, align=0)
    buttons = stack(button("b3", "Upgrade", w=140, visible=False),
                    button("b4", "Upgrade", w=140, skin=BUTTON_OFF).at(0, 0), w=140, h=38)
    return column(label("", "Cards to feed", 16, art.GOLD, w=280, anchor="C_C"), slots, figures, buttons, gap=10)


def build(content):
    content.layout("zhaohuan/ui_zhaohuan6.gui.xml", screen(window(
        "Upgrade", "close", row(card_panel(), feed_panel(), gap=30, justify=0.5), w=700, h=440)))
    content.ui_picture(f"{PICTURES}/xhjb.png", art.icon("$", art.GOLD, 22, True))
    content.ui_picture(f"{PICTURES}/hdjy.png", art.icon("XP", art.GREEN, 22))
    content.ui_picture(f"{PICTURES}/mjjy.png", art.icon("★", art.GOLD, 22, True))
    content.texts(Text.UTIL, {
        223: "A rare card is among those you feed. Feed it all the same?",
        227: "Choose the card to upgrade first.",
        230: "This card is at its highest level.",
    })
