"""The skill page of one pet card: the card, its four skills and a candidate, and the buttons that draw a new
candidate and learn it."""
from builder import art
from builder.layout import *

PICTURES = "big_picture/chongwu"
CARD = (250, 300)


def card_panel():
    facts = column(slot("11", 72), label("tx11", "", 20, w=210, anchor="C_C"), label("xl1", "", 14, w=210, anchor="C_C"),
                   label("tx12", "", 15, w=210, anchor="C_C"), gap=8)
    shown = canvas("cw", facts, w=CARD[0], h=CARD[1], touch=True, visible=False, pad=16)
    empty = canvas("cwno", label("", "No card chosen", 16, art.MIST, w=200, anchor="C_C"),
                   w=CARD[0], h=CARD[1], touch=True, justify=0.5)
    return stack(canvas("", w=CARD[0], h=CARD[1], skin=PANEL), empty.at(0, 0), shown.at(0, 0),
                 hotspot("1", w=72, h=72).pin(0.5, 0, 0, 16), w=CARD[0], h=CARD[1])


def skill_slot(number):
    return column(slot(f"skillicon{number}", 64, touch=True), label(f"tx{number}", "", 14, w=64, anchor="C_C"), gap=4)


def skills_panel():
    learned = row(*(skill_slot(number) for number in range(1, 5)), gap=18)
    candidate = column(label("", "Candidate", 15, art.GOLD, w=90, anchor="C_C"), skill_slot(5), gap=4)
    cost = stack(label("txzsb", "The next draw is free", 14, art.GREEN, w=200),
                 canvas("txszb1", row(label("", "The next draw costs", 14, art.MIST, w=134),
                                      image("", f"{PICTURES}/diamond.png", 20, 20),
                                      label("tszsb2", "", 14, art.GOLD, w=50), gap=4), visible=False).at(0, 0),
                 w=220, h=24)
    buttons = row(button("b1", "Draw anew", w=130), button("b3", "Learn", w=130), gap=16)
    return column(label("", "Skills", 16, art.GOLD, w=300, anchor="C_C"), learned, candidate, cost, buttons, gap=12)


def build(content):
    content.layout("zhaohuan/ui_zhaohuan7.gui.xml", screen(window(
        "Card skills", "close", row(card_panel(), skills_panel(), gap=26, justify=0.5), w=700, h=440)))
    content.ui_picture(f"{PICTURES}/diamond.png", art.icon("◆", art.BLUE, 20, True))
