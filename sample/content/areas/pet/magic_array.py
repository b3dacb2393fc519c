"""The magic array: the called card's model at its centre, the four assist places around it, its magic skills
and the lines that tell what it gives; and the picker of the cards that may take a place."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.pet.collection import ROW, card_row

PLACE = 64
CENTRE = (220, 250)
PICK_HEIGHT = 300
PICK_ROW_LAYOUT = "zhaohuan/ui_zhaohuan12_hang.gui.xml"


def assist_place(number):
    return column(slot(f"d{number}", PLACE, touch=True), label(f"c{number}", "", 13, w=110, anchor="C_C"),
                  label(f"f{number}", "", 15, w=110, anchor="C_C"), label(f"e{number}", "", 13, w=110, anchor="C_C"),
                  gap=2, align=0.5, fills=False)


def centre():
    facts = column(row(label("g5", "Rating", 14, art.MIST, w=60), label("I5", "", 14, w=80), gap=4),
                   row(label("h5", "Attack", 14, art.MIST, w=60), label("j5", "", 14, w=80), gap=4),
                   label("e5", "", 14, art.MIST, w=CENTRE[0], anchor="C_C"), gap=4, fills=False)
    # The plus mark of an empty centre stands under the model's place, so that each takes its own touches.
    model = canvas("k5", w=CENTRE[0], h=CENTRE[1] - 70 - PLACE, touch=True)
    empty = slot("d5", PLACE, touch=True, visible=False)
    return column(model, empty, facts, gap=4, align=0.5, fills=False)


def magic_skills():
    def skill(number):
        return column(slot(f"j{number}", 52, touch=True), label(f"skilllevel{number}", "", 13, w=52, anchor="C_C"),
                      gap=2, fills=False)

    return column(label("", "Magic skills", 15, art.GOLD), row(*(skill(number) for number in range(1, 5)), gap=10),
                  gap=4, fills=False)


def magic_array():
    left = column(assist_place(1), assist_place(3), gap=12, fills=False)
    right = column(assist_place(2), assist_place(4), gap=12, fills=False)
    lines = canvas("hzjc", w=230, h=200, skin=PANEL)
    side = column(magic_skills(), label("", "The array gives", 15, art.GOLD), lines, gap=6, fills=False)
    return screen(window("Magic array", "close", row(left, centre(), right, side, gap=14, justify=0.5)))


def assist_picker():
    pane = scroll("huad", nested("1", PICK_ROW_LAYOUT, *ROW), w=ROW[0] + 16, h=PICK_HEIGHT)
    return screen(window("Choose a card", "close", column(pane, gap=6), w=ROW[0] + 60, h=PICK_HEIGHT + 80))


def build(content):
    content.layout("zhaohuan/ui_zhaohuan10.gui.xml", magic_array())
    content.layout(PICK_ROW_LAYOUT, card_row(marks=False))
    content.layout("zhaohuan/ui_zhaohuan12.gui.xml", assist_picker())
    content.texts(Text.UTIL, {262: "<f color=\"{1%s}\">{0%s} {2%s}</f>", 267: "Empty place",
                              268: "Call a card out to lead the array."})
