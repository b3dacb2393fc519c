"""The magic skills of one pet card, a row for each with its icon and what it does. The detail of one magic
skill reuses the card skill detail's layout."""
from builder.content import Text
from builder.layout import *

ROW = (456, 66)
ICON = 56


def skill_row(number):
    body = row(slot(f"c{number}", ICON, touch=True), label(f"e{number}", "", 14, w=ROW[0] - ICON - 24, h=ICON),
               gap=12)
    return canvas(f"k{number}", body, w=ROW[0], h=ROW[1], skin=PANEL, pad=5, fills=False)


def magic_skills():
    rows = column(*(skill_row(number) for number in range(1, 5)), gap=6, fills=False)
    return screen(window("Magic skills", "close", rows, w=ROW[0] + 24, h=4 * ROW[1] + 18 + 72))


def build(content):
    content.layout("zhaohuan/ui_zhaohuan11.gui.xml", magic_skills())
    content.texts(Text.UTIL, {261: "<Active>"})
