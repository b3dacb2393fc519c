"""The leader boards: a frame of five tabs, the pages of the power, guild, mount and pet-card boards, the
page of the battle scores and the arena with its two boards, and the reward rules of a ranking."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._ranking import ranking_cells, ranking_heading

FRAME = (780, 460)
# Where the pages' body lies in the screen: under the frame's title and tabs.
BODY_AT = ((800 - FRAME[0]) // 2 + 12, (480 - FRAME[1]) // 2 + 12 + 36 + 8 + 38 + 8)
BODY = (FRAME[0] - 24, FRAME[1] - 24 - 36 - 38 - 16)
TABS = (("shili", "Power"), ("juntuan", "Guilds"), ("zuoji", "Mounts"), ("jingji", "Arena"),
        ("zhanchang", "Battle score"))

# The names come with their VIP marks in words of 20, which the code draws; the rows' other columns match
# them, and the rows are high enough for the place column to hold such words between its medal's margins.
ROW_WORDS = 20
ROW_H = 38
LINE_H = 30
LINE_WORDS = 20
PICTURES = "big_picture/paihangbang"

# By page: its layout and its columns (label, caption, width).
BOARDS = {
    "paihangbang/ui_paihangbang.gui.xml": (("1", "Rank", 80), ("2", "Name", 210), ("3", "Profession", 150),
                                           ("4", "Nation", 120), ("5", "Power", 140)),
    "paihangbang/ui_paihangbang1.gui.xml": (("1", "Rank", 80), ("2", "Guild", 190), ("3", "Leader", 190),
                                            ("4", "Nation", 110), ("5", "Points", 130)),
    "paihangbang/ui_paihangbang2.gui.xml": (("1", "Rank", 80), ("2", "Mount", 230), ("3", "Owner", 230),
                                            ("4", "Rating", 160)),
    "paihangbang/ui_paihangbang5.gui.xml": (("1", "Rank", 80), ("2", "Card", 230), ("3", "Owner", 230),
                                            ("4", "Rating", 160)),
}
SCORE_COLUMNS = (("1", "Rank", 70), ("2", "Name", 190), ("3", "Profession", 130), ("4", "Wins", 90),
                 ("5", "Nation", 100), ("6", "Points", 120))

RULE_ROW = (560, 64)
RULE_CELLS = 2


def row_width(columns):
    return sum(width for _, _, width in columns) + 8


def row_layout(columns):
    return f"paihangbang/ui_paihangbang_row{len(columns)}.gui.xml"


def board_row(columns):
    return canvas("", row(*ranking_cells(columns, ROW_H, pad=4, size=ROW_WORDS), gap=0, pad=4),
                  w=row_width(columns), h=ROW_H,
                  justify=0.5, skin=SHADE)


def heading(columns):
    """As wide as a row, so that it stands over the rows as the rows stand in their pane."""
    return row(*ranking_heading(columns, pad=4), gap=0, pad=4, w=row_width(columns))


def own_line():
    """The code puts on it what the player taps to see the own row."""
    return label("paihang", "", LINE_WORDS, w=360, h=LINE_H)


def board(columns):
    lines = row(own_line(), label("paihang2", "", LINE_WORDS, w=360), gap=16)
    rows = scroll("nrk", nested("1", row_layout(columns), row_width(columns), ROW_H),
                  w=row_width(columns) + 16, h=BODY[1] - LINE_H - 24 - 28)
    body = canvas("totalcontainers", lines, heading(columns), rows, w=BODY[0], h=BODY[1], gap=8,
                  fills=False).at(*BODY_AT)
    return screen(body, touch=False)


# The second board's rows are copies of the first board's; its own template only marks where they go.
SECOND_BOARD_MARK = "paihangbang/ui_paihangbang4_mark.gui.xml"


def scores():
    width = row_width(SCORE_COLUMNS)
    titles = stack(image("biaoti", f"{PICTURES}/this_season.png", 150, LINE_H),
                   image("biaoti1", f"{PICTURES}/last_season.png", 150, LINE_H))
    top = row(titles, space().grow(), button("qiehuan", "Switch board", w=130), button("b1", "Rewards", w=110),
              gap=8)
    lines = row(own_line(), label("paihang2", "", LINE_WORDS, w=360), gap=16)
    height = BODY[1] - 38 - LINE_H - 24 - 36
    boards = stack(scroll("nrk", nested("1", row_layout(SCORE_COLUMNS), width, ROW_H), w=width + 16, h=height),
                   scroll("nrk1", nested("11", SECOND_BOARD_MARK, width, ROW_H), w=width + 16, h=height))
    body = canvas("totalcontainers", top, lines, heading(SCORE_COLUMNS), boards, w=BODY[0], h=BODY[1], gap=8,
                  fills=False).at(*BODY_AT)
    return screen(body, touch=False)


def frame():
    tabs = row(*(toggle(name, words, checked=name == "shili", w=118) for name, words in TABS), space().grow(),
               button("lizheng", "Race to first", w=124), gap=6)
    return screen(window("Leader boards", "close", tabs, canvas("", w=BODY[0], h=BODY[1]), w=FRAME[0], h=FRAME[1]))


def rule_row():
    cells = (slot(f"itemshow{number}", 56, touch=True) for number in range(1, RULE_CELLS + 1))
    return canvas("", row(label("1", "", 17, art.GOLD, w=300), space().grow(), *cells, gap=12, pad=4),
                  w=RULE_ROW[0], h=RULE_ROW[1], skin=SHADE)


def rules():
    layout = "paihangbang/ui_jianglixize_row.gui.xml"
    return screen(window(
        "Reward rules", "close",
        label("guizesm1", "", 15, w=580, h=44), label("guizesm3", "", 15, w=580, h=24),
        scroll("gdk1", nested("1", layout, *RULE_ROW), w=RULE_ROW[0] + 16, h=220),
        row(space().grow(), button("b3", "OK", w=110)), w=620, h=440, gap=8), anchor="CENTER"), layout


def build(content):
    content.layout("paihangbang/ui_paihangbang_kuang.gui.xml", frame())
    for file, columns in BOARDS.items():
        content.layout(file, board(columns))
    content.layout("paihangbang/ui_paihangbang4.gui.xml", scores())
    for columns in {len(columns): columns for columns in BOARDS.values()}.values():
        content.layout(row_layout(columns), board_row(columns))
    content.layout(row_layout(SCORE_COLUMNS), board_row(SCORE_COLUMNS))
    content.layout(SECOND_BOARD_MARK, canvas("", w=row_width(SCORE_COLUMNS), h=ROW_H))
    rules_layout, rule_layout = rules()
    content.layout("paihangbang/ui_jianglixize.gui.xml", rules_layout)
    content.layout(rule_layout, rule_row())
    content.ui_picture(f"{PICTURES}/this_season.png", art.caption("This season", 18, art.GOLD))
    content.ui_picture(f"{PICTURES}/last_season.png", art.caption("Last season", 18, art.MIST))
    content.texts(Text.WARNING, {
        529: "Your power: ", 530: "Your best mount: ", 531: "Your guild's points: ", 532: "Your battle score: ",
        533: "Your arena points: ", 535: "Your rank: "})
    content.texts(Text.MENU, {
        1108: "Place {0%d}", 1109: "Places {0%d} to {1%d}", 1116: "The first {0%d} places",
        1117: "Guild place {0%d}", 1118: "Guild places {0%d} to {1%d}",
        1110: "The arena points are counted each night at ten. The best fighters of the season win these:",
        1120: "The battle scores are counted each night at ten. The best warriors of the season win these:",
        1111: "<a>The rewards come by mail when the season ends.</a>"})
    content.ini("legion.ini", {"LeaderBoard": {"6": "not ranked yet", "8": "Your cards' places:\u00a0"}})
