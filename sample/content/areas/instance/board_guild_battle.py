"""The guild battle's rankings: a window of two tabs, the fighters' page and the guilds' page."""
from builder import art
from builder.layout import *

from areas._ranking import ranking_cells, ranking_heading

FRAME = (720, 440)
BODY_AT = ((800 - FRAME[0]) // 2 + 12, (480 - FRAME[1]) // 2 + 12 + 36 + 8 + 38 + 8)
BODY = (FRAME[0] - 24, FRAME[1] - 24 - 36 - 38 - 16)
ROW_H = 32
# The own-rank line's words stand with their middle at (line height - their height) / 2: a line twice their
# height (29 at size 22) keeps them inside it.
LINE_H = 58
# By page: its layout, and its columns (label, caption, width).
PAGES = {
    "juntuan/ui_juntuanpaihangbang1.gui.xml": (("1", "Rank", 80), ("2", "Name", 200), ("3", "Profession", 150),
                                               ("4", "Nation", 120), ("5", "Kills", 110)),
    "juntuan/ui_juntuanpaihangbang2.gui.xml": (("1", "Rank", 80), ("2", "Guild", 200), ("3", "Leader", 150),
                                               ("4", "Nation", 120), ("5", "Points", 110)),
}
ROW_LAYOUT = "juntuan/ui_juntuanpaihangbang_row.gui.xml"


def row_width(columns):
    return sum(width for _, _, width in columns) + 8


def rank_row(columns):
    return canvas("", row(*ranking_cells(columns, ROW_H, pad=4), gap=0, pad=4), w=row_width(columns), h=ROW_H,
                  justify=0.5, skin=SHADE)


def page(columns):
    # As wide as a row, so that it stands over the rows as the rows stand in their pane.
    heading = row(*ranking_heading(columns, pad=4), gap=0, pad=4, w=row_width(columns))
    line = label("paihang", "", 18, w=360, h=LINE_H)
    rows = scroll("nrk", nested("1", ROW_LAYOUT, row_width(columns), ROW_H), w=row_width(columns) + 16,
                  h=BODY[1] - LINE_H - 24 - 28)
    body = canvas("totalcontainers", row(line, space().grow()), heading, rows, w=BODY[0], h=BODY[1], gap=8, fills=False).at(*BODY_AT)
    return screen(body, touch=False)


def frame():
    tabs = row(toggle("shili", "Fighters", checked=True, w=130), toggle("juntuan", "Guilds", w=130), gap=8)
    return screen(window("Guild battle rankings", "close", tabs, canvas("", w=BODY[0], h=BODY[1]),
                         w=FRAME[0], h=FRAME[1]))


def build(content):
    content.layout("juntuan/ui_juntuanpaihangbang_kuang.gui.xml", frame())
    for file, columns in PAGES.items():
        content.layout(file, page(columns))
    content.layout(ROW_LAYOUT, rank_row(next(iter(PAGES.values()))))
    # The file's values lose their blanks at either end, so a no-break space parts the words from the rank.
    content.ini("legion.ini", {"LeaderBoard": {"6": "not ranked yet", "9": "Your rank:\u00a0",
                                               "10": "Your guild's rank:\u00a0"}})
