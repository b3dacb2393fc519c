"""The guild dungeon's settings, with its difficulties and opening time, and its ranking."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._ranking import ranking_cells, ranking_heading

RANK_ROW = (600, 34)
RANK_ROW_LAYOUT = "paihangbang/ui_phb_juntuanzudui_row.gui.xml"
RANK_COLUMNS = (("1", "Rank", 80), ("2", "Name", 170), ("3", "Profession", 130), ("4", "Clears", 110),
                ("5", "Best time", 110))


def choice(number):
    return canvas(f"c{number}", toggle(f"button{number}", w=90, h=34).at(0, 0),
                  label(f"text{number}", "", 16, anchor="C_C", w=90, h=34, touch=False).at(0, 0), w=90, h=34)


def settings():
    choices = row(*(choice(number) for number in (1, 2, 3)), gap=12)
    time = row(label("", "Opens at", 16, art.MIST), text_input("input1", w=60), label("", ":", 18),
               text_input("input2", w=60), label("", "(hour : minute)", 15, art.MIST), gap=8)
    return screen(window("Guild dungeon settings", "close", label("", "Difficulty", 16, art.GOLD), choices,
                         label("", "Daily opening time", 16, art.GOLD), time,
                         row(space().grow(), button("b2", "Save")), w=420, h=300, gap=12))


def ranking_row():
    return canvas("", row(*ranking_cells(RANK_COLUMNS, RANK_ROW[1]), gap=0), w=RANK_ROW[0], h=RANK_ROW[1],
                  justify=0.5)


def ranking():
    # As wide as a row, so that it stands over the rows as the rows stand in their pane.
    heading = row(*ranking_heading(RANK_COLUMNS), gap=0, w=RANK_ROW[0], justify=0.5)
    rows = scroll("nrk", nested("1", RANK_ROW_LAYOUT, *RANK_ROW), w=RANK_ROW[0] + 16, h=260)
    own = row(label("", "Your rank:", 16, art.MIST), label("paihang1", "", 16, art.GOLD, w=200), gap=8)
    return screen(canvas("totalcontainers",
                         window("", "close", label("paihang", "", 18, art.GOLD, "C_C", w=RANK_ROW[0]), heading, rows,
                                own, w=660, h=430, gap=8),
                         w=SCREEN[0], h=SCREEN[1], axis=None))


def build(content):
    content.layout("fuben/ui_juntuanfubensheding.gui.xml", settings())
    content.layout(RANK_ROW_LAYOUT, ranking_row())
    content.layout("paihangbang/ui_phb_juntuanzudui.gui.xml", ranking())
    content.texts(Text.MENU, {
        232: "Guild dungeon ranking",
        233: "Not ranked",
        234: "Choose a difficulty first.",
        235: "Give an hour from 0 to 24 and a minute from 0 to 60.",
    })
