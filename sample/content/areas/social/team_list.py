"""The team page of the social frame: a row for each member of the party and each bot companion, and the button
that leaves the party."""
from builder import art
from builder.layout import *

from areas._frames import PAGE, page

ROW = (700, 40)
COLUMNS = (("1", "Name", 230), ("2", "Profession", 150), ("3", "Level", 80), ("4", "Map", 200))
LEADER_MARK = "big_picture/bui/zjm18.png"
SEPARATOR = "shejiao/zudui_xian.png"


def row_layout():
    labels = [label(name, w=width, anchor="C_C") for name, _, width in COLUMNS]
    return canvas("", hotspot("xuanzhong", w=ROW[0], h=ROW[1]).at(0, 0),
                  image("tb", w=20, h=20, skin=centred(LEADER_MARK), visible=False).at(8, 10),
                  row(space(w=30), *labels, align=0).at(0, 0),
                  image("xian1", SEPARATOR, w=ROW[0] - 20, h=1).at(10, 0),
                  w=ROW[0], h=ROW[1])


def list_layout():
    heading = row(space(w=30), *(label("", words, w=width, anchor="C_C", colour=art.GOLD)
                                 for _, words, width in COLUMNS))
    rows = scroll("nrk", nested("1", "shejiao/ui_zudui_row.gui.xml", *ROW, visible=False), w=ROW[0] + 16,
                  h=PAGE[1] - 100)
    buttons = row(space().grow(), button("button1", "Leave the party", w=180))
    return page(canvas("totalcontainers", column(heading, rows, buttons, align=0), fills=True).grow())


def build(content):
    content.ui_picture(SEPARATOR, art.gradient(ROW[0] - 20, 1, art.STEEL, art.STEEL))
    content.layout("shejiao/ui_zudui_row.gui.xml", row_layout())
    content.layout("shejiao/ui_zudui.gui.xml", list_layout())
