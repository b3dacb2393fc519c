"""The activity rankings: a frame of five tabs, and a page for each list under them."""
from builder import art
from builder.layout import *

ROW_LAYOUT = "huodong/ui_hdph_row.gui.xml"
COLUMNS = (("5", "Rank", 60, "C_C"), ("1", "Name", 170, "L_C"), ("2", None, 110, "C_C"),
           ("3", "Nation", 90, "C_C"), ("4", None, 150, "L_C"))
ROW = (sum(width for _, _, width, _ in COLUMNS) + 4 * 4 + 8, 32)
FRAME = (640, 420)
# Where the pages' body lies in the screen: under the frame's title and tabs.
BODY_AT = ((800 - FRAME[0]) // 2 + 12, (480 - FRAME[1]) // 2 + 12 + 36 + 8 + 38 + 8)
BODY = (FRAME[0] - 24, FRAME[1] - 24 - 36 - 38 - 16)
# Each list's tab, and what its value and text columns hold.
PAGES = {1: ("Arena", "Wins", "Best streak"), 2: ("Boss hunt", "Damage", "Boss"),
         3: ("Guild war", "Points", "Guild"), 4: ("Tower", "Floor", "Time"), 5: ("Wealth", "Gold", "Title")}


def rank_row():
    cells = row(*(label(name, "", 15, anchor=anchor, w=width) for name, _, width, anchor in COLUMNS), gap=4, pad=4)
    return screen(canvas("", cells, w=ROW[0], h=ROW[1], skin=SHADE), w=ROW[0], h=ROW[1], anchor="TOP_LEFT",
                  touch=False)


def page(value, text):
    words = {"2": value, "4": text}
    header = row(*(label("", words.get(name, title), 14, art.GOLD, anchor, w=width)
                   for name, title, width, anchor in COLUMNS), gap=4, pad=4)
    rows = scroll("nrk", nested("11", ROW_LAYOUT, *ROW), w=ROW[0] + 8, h=BODY[1] - 28 - 38 - 16, gap=0)
    body = canvas("totalcontainers", header, rows, row(space().grow(), button("check", "Find me", w=110)),
                  w=BODY[0], h=BODY[1], gap=8, fills=False).at(*BODY_AT)
    return screen(body, touch=False)


def frame():
    tabs = row(*(toggle(f"but{n}", words, checked=n == 1, userTag=n, w=110) for n, (words, _, _) in PAGES.items()),
               gap=8)
    return screen(window("Activity rankings", "close", tabs, canvas("totalcontainers", w=BODY[0], h=BODY[1]),
                         w=FRAME[0], h=FRAME[1]))


def build(content):
    content.layout("huodong/ui_hdph_kuang.gui.xml", frame())
    content.layout(ROW_LAYOUT, rank_row())
    for number, (_, value, text) in PAGES.items():
        content.layout(f"huodong/ui_hdph{number}.gui.xml", page(value, text))
