"""The reward board of the reward hub, with its categories and entries, and the achievement ranking."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import page
from areas._ranking import MEDAL, ranking_cells, ranking_heading

CATEGORY = (200, 62)
ENTRY = (510, 92)
ENTRY_LAYOUT = "lingjiang/ui_jiangli_row.gui.xml"
PICTURES = "big_picture/lingjiang"
CATEGORIES = {1: ("Battle", art.RED), 2: ("Growth", art.GREEN), 3: ("Friends", art.BLUE), 4: ("Treasure", art.GOLD)}
BAR = (260, 14)

RANK_ROW = (700, 34)
RANK_ROW_LAYOUT = "paihangbang/ui_paihangbang_chengjiu_row.gui.xml"
RANK_COLUMNS = (("1", "Rank", 80), ("2", "Name", 170), ("3", "Profession", 130), ("4", "Nation", 100),
                ("5", "Points", 100), ("6", "Achievements", 110))


def category():
    return canvas("nk1", toggle("bt1", w=CATEGORY[0], h=CATEGORY[1]).at(0, 0),
                  label("sz2", "0/0", 14, art.MIST, w=56).at(8, 20),
                  image("cj", f"{PICTURES}/count.png", 24, 24).at(CATEGORY[0] - 30, 4),
                  label("sz1", "0", 13, art.WHITE, "C_C", w=24, h=24).at(CATEGORY[0] - 30, 4),
                  w=CATEGORY[0], h=CATEGORY[1])


def entry():
    progress = canvas("nk22", label("txt3", "0/0", 13, art.RED, "C_C", w=120),
                      canvas("jingyan", image("jingyan1", f"{PICTURES}/bar.png", 120, 10), w=120, h=10),
                      w=120, h=38, gap=4)
    state = stack(button("lq", "Claim", w=110), button("lq1", "Not yet", w=110),
                  button("lq2", "Fetch", w=110), image("bj", f"{PICTURES}/claimed.png", 110, 34), progress,
                  w=120, h=40)
    words = column(row(label("txt", "", 16, art.GOLD, w=220), label("12", "0", 14, art.MIST, "R_C", w=60)),
                   canvas("txt1", w=290, h=40), align=0, gap=2)
    return canvas("", row(slot("3", 56, touch=True), words, state, gap=10, pad=8), w=ENTRY[0], h=ENTRY[1],
                  skin=SHADE)


def board():
    points = row(label("", "Achievement points", 16, art.GOLD),
                 canvas("", image("jingyan1", f"{PICTURES}/points_bar.png", *BAR), w=BAR[0], h=BAR[1], skin=TRACK),
                 label("txt3", "0/0", 15, w=90), space().grow(), button("22", "Ranking", w=110), gap=10)
    lists = row(scroll("kuang", category(), w=CATEGORY[0] + 16, h=320),
                scroll("kuang2", nested("1", ENTRY_LAYOUT, *ENTRY), w=ENTRY[0] + 16, h=320), gap=12)
    return page(canvas("totalcontainers", column(points, lists, align=0, gap=10), fills=True).grow())


def ranking():
    # As wide as a row, so that it stands over the rows as the rows stand in their pane.
    heading = row(*ranking_heading(RANK_COLUMNS), gap=0, w=RANK_ROW[0], justify=0.5)
    own = row(label("paihang", "", 18, w=330, h=30), label("paihang2", "", 18, w=330), gap=20)
    rows = scroll("nrk", nested("1", RANK_ROW_LAYOUT, *RANK_ROW), w=RANK_ROW[0] + 16, h=300)
    return screen(canvas("totalcontainers", window("Achievement ranking", "close", own, heading, rows, w=760, h=450),
                         w=SCREEN[0], h=SCREEN[1], axis=None))


def ranking_row():
    return canvas("", row(*ranking_cells(RANK_COLUMNS, RANK_ROW[1]), gap=0), w=RANK_ROW[0], h=RANK_ROW[1],
                  justify=0.5)


def build(content):
    content.layout("lingjiang/ui_jiangli.gui.xml", board())
    content.layout(ENTRY_LAYOUT, entry())
    content.layout("paihangbang/ui_paihangbang_chengjiu.gui.xml", ranking())
    content.layout(RANK_ROW_LAYOUT, ranking_row())
    for number, (words, colour) in CATEGORIES.items():
        content.ui_picture(f"{PICTURES}/lingjiang{number}.png", art.caption(words, 18, colour))
    content.ui_picture(f"{PICTURES}/count.png", art.disc(24, art.RED, art.GOLD))
    content.ui_picture(f"{PICTURES}/claimed.png", art.caption("Claimed", 16, art.GREEN))
    content.ui_picture(f"{PICTURES}/bar.png", art.gradient(120, 10, art.GREEN, art.darker(art.GREEN)))
    content.ui_picture(f"{PICTURES}/points_bar.png", art.gradient(*BAR, art.GOLD, art.darker(art.GOLD)))
    content.atlas("youjian", {20 + place: art.icon(str(place + 1), colour, MEDAL, round_=True)
                              for place, colour in enumerate((art.GOLD, art.MIST, art.ORANGE))})
    content.texts(Text.UTIL, {217: "The reward is yours."})
    content.texts(Text.WARNING, {534: "Your achievement points: ", 535: "Your rank: "})
    content.ini("legion.ini", {"LeaderBoard": {"6": "not ranked yet"}})
