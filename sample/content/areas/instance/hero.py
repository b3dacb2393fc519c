"""The hall of heroes: its frame of three tabs, the challenge rows, the ranking, the defence record, the
opponent's info and the duel's result."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page, tabbed_window

FOLDER = "yinlingdian"
PICTURES = "big_picture/yld"
ROBOT_ROW = (PAGE[0] - 8, 96)
ROBOT_ROW_LAYOUT = f"{FOLDER}/ui_yinglingdian3_row.gui.xml"
ROBOT_SLOT = (100, ROBOT_ROW[1] - 8)
# The portrait, and under it the level and the name, share the slot's height.
ROBOT_FACE = ROBOT_SLOT[1] - 2 - 18 - 20
BAR = (200, 14)
RANK_ROW = (PAGE[0] - 24, 34)
# The robots' callings, as the profession pictures number them.
PROFESSIONS = {1: ("⚔", art.RED), 11: ("⚜", "#7f86c9"), 21: ("➶", art.GREEN), 31: ("✦", art.BLUE)}
HEAD_FRAMES = {56: art.STEEL, 57: art.BLUE, 58: art.PURPLE, 59: art.GOLD}

RANK_COLUMNS = (("1", "Place", 70), ("2", "Name", 170), ("3", "Profession", 130), ("4", "Title", 150),
                ("5", "Points", 90))
DEFENCE_COLUMNS = (("2", "Challenger", 140), ("3", "Profession", 100), ("4", "Title", 120), ("5", "When", 100),
                   ("6", "Outcome", 170))


def robot_slot(number):
    """One robot of a row; the first takes the bare names."""
    def name(stem):
        return stem if number == 0 else f"{stem}{number}"
    face = ROBOT_FACE
    return canvas(name("wj"),
                  image(name("txx"), None, face, face).at((ROBOT_SLOT[0] - face) // 2, 2),
                  image(name("zyxs"), None, 24, 24).at(ROBOT_SLOT[0] - 26, 0),
                  label(name("dj"), "LV.1", 13, art.GOLD, "C_C", w=ROBOT_SLOT[0], h=18).at(0, face + 2),
                  label(name("mz"), "", 14, art.PAPER, "C_C", w=ROBOT_SLOT[0], h=20).at(0, ROBOT_SLOT[1] - 20),
                  image(name("zs"), f"{PICTURES}/beaten.png", face, face).at((ROBOT_SLOT[0] - face) // 2, 2),
                  hotspot(name("zy"), w=ROBOT_SLOT[0], h=ROBOT_SLOT[1]).at(0, 0),
                  w=ROBOT_SLOT[0], h=ROBOT_SLOT[1])


def robot_row():
    # The chest takes touches once the tab has drawn its row.
    chest = column(slot("baoxiangtu", 48),
                   stack(button("lj", "Claim", w=100, h=34), button("lj1", "Not yet", w=100, h=34),
                         image("ydc", f"{PICTURES}/claimed.png", 100, 30), w=100, h=34), gap=2, w=110)
    return canvas("", row(*(robot_slot(number) for number in range(5)), space().grow(), chest, gap=6, pad=4),
                  w=ROBOT_ROW[0], h=ROBOT_ROW[1], skin=SHADE)


def challenge():
    bar = stack(canvas("jingyan", image("jingyan1", f"{PICTURES}/bar.png", *BAR), w=BAR[0], h=BAR[1], skin=TRACK),
                label("jingyan2", "0/0", 12, art.WHITE, "C_C", outlined=True, w=BAR[0], h=BAR[1]), w=BAR[0], h=BAR[1])
    title = row(label("", "Title", 15, art.GOLD), label("junxian", "", 15, w=110),
                label("", "Next", 15, art.GOLD), label("junxian1", "", 15, w=110), bar,
                label("yldwz1", "", 14, art.MIST, w=100), gap=8)
    counts = row(label("", "Duels left", 15, art.GOLD), label("cs", "0", 15, w=40),
                 label("", "Free change in", 15, art.GOLD), label("sj", "00:00:00", 15, w=90),
                 space().grow(), button("button1", "New robots", w=130), gap=8)
    rows = canvas("", nested("1", ROBOT_ROW_LAYOUT, *ROBOT_ROW), w=ROBOT_ROW[0], h=3 * ROBOT_ROW[1], fills=False)
    return page(canvas("totalcontainers", column(title, counts, rows, gap=8, align=0), fills=True).grow())


def standing():
    return row(label("", "Title", 15, art.GOLD), label("tx1", "", 15, w=140),
               label("", "Points", 15, art.GOLD), label("tx2", "0", 15, w=80),
               label("", "Place", 15, art.GOLD), label("tx3", "", 15, w=60), gap=8)


def list_page(columns, row_layout, rows_at):
    """The code lays the rows into their pane `rows_at` from its left; the captions stand over a row's labels,
    which stand past the row's own margin."""
    heading = row(space(w=rows_at), *(label("", words, 15, art.GOLD, "C_C", w=width) for _, words, width in columns),
                  space(w=96), gap=0, pad=2)
    rows = scroll("nrk", nested("1", row_layout, *RANK_ROW), w=RANK_ROW[0] + 16, h=PAGE[1] - 110)
    return page(canvas("totalcontainers", column(standing(), heading, rows, gap=8, align=0), fills=True).grow())


def list_row(columns, action, whole_row=False):
    cells = (label(name, "", 15, anchor="C_C", w=width) for name, _, width in columns)
    members = [row(*cells, space().grow(), button("qd", action, w=90, h=30), gap=0, pad=2)]
    if whole_row:
        # A touch anywhere on the row opens its robot: the row's background takes it, whatever its name.
        members.insert(0, hotspot("", w=RANK_ROW[0], h=RANK_ROW[1]).at(0, 0))
    return canvas("", *members, w=RANK_ROW[0], h=RANK_ROW[1], skin=SHADE)


def side(name, level, picture, place, title, points, value):
    facts = ((place, "Place"), (title, "Title"), (points, "Points"), (value, "Power"))
    return column(label(name, "", 18, art.GOLD, "C_C", w=250), canvas(level, w=250, h=26),
                  canvas(picture, w=64, h=64, skin=SLOT),
                  *(row(label("", words, 15, art.MIST, w=70), label(key, "", 15, w=150), gap=8)
                    for key, words in facts),
                  gap=6, align=0.5)


def opponent():
    sides = row(side("tx", "tx1", "zy", "ph", "jx", "jf", "sl"), label("", "VS", 28, art.RED, "C_C", w=60),
                side("tx2", "tx3", "zy1", "ph1", "jx1", "jf1", "sl1"), gap=12)
    return screen(window("Opponent", "close", sides, row(space().grow(), button("qd", "Duel", w=120), space().grow()),
                         w=640, h=400, gap=12))


def result():
    outcome = stack(image("zhankuang", f"{PICTURES}/victory.png", 220, 50),
                    image("zhankuang1", f"{PICTURES}/defeat.png", 220, 50), w=220, h=50)
    def column_of(name, points, change):
        return column(label(name, "", 17, art.GOLD, "C_C", w=220), label(points, "0", 16, anchor="C_C", w=220),
                      label(change, "", 16, anchor="C_C", w=220), gap=4)
    sides = row(column_of("name1", "jf1", "jf2"), label("", "VS", 24, art.RED, "C_C", w=50),
                column_of("name2", "jf3", "jf4"), gap=10)
    buttons = row(space().grow(), button("b4", "Leave", w=110), button("b5", "Hall of heroes", w=150),
                  space().grow(), gap=20)
    return screen(window("Duel over", "close", row(space().grow(), outcome, space().grow()), sides,
                         canvas("junxian001", w=500, h=48), buttons, w=560, h=380, gap=10))


def head_frame(colour, size=56):
    """A robot's ring of its frame's colour round the outline of a head and shoulders."""
    middle = size / 2
    return (art.Canvas(size, size).oval(middle, middle, middle, None, art.SLATE)
            .oval(middle, size * 0.86, size * 0.3, size * 0.2, art.MIST).oval(middle, size * 0.4, size * 0.17, None, art.MIST)
            .oval(middle, middle, middle, None, None, colour, 4).picture())


def pictures(content):
    for number, (symbol, colour) in PROFESSIONS.items():
        content.ui_picture(f"{PICTURES}/yld{number}.png", art.icon(symbol, colour, 24, round_=True))
    for number, colour in HEAD_FRAMES.items():
        content.ui_picture(f"{PICTURES}/tx{number}.png", head_frame(colour, ROBOT_FACE))
    content.ui_picture(f"{PICTURES}/beaten.png", art.caption("Beaten", 14, art.RED))
    content.ui_picture(f"{PICTURES}/claimed.png", art.caption("Claimed", 15, art.GREEN))
    content.ui_picture(f"{PICTURES}/bar.png", art.gradient(*BAR, art.GOLD, art.darker(art.GOLD)))
    content.ui_picture(f"{PICTURES}/victory.png", art.caption("Victory", 30, art.GOLD))
    content.ui_picture(f"{PICTURES}/defeat.png", art.caption("Defeat", 30, art.MIST))


def build(content):
    content.layout(f"{FOLDER}/ui_yinglingdian_kuang.gui.xml",
                   tabbed_window(("tiaozhan", "Challenge", 1), ("paihang", "Ranking", 2), ("fangshou", "Defence", 3)))
    content.layout(f"{FOLDER}/ui_yinglingdian3.gui.xml", challenge())
    content.layout(ROBOT_ROW_LAYOUT, robot_row())
    # Both lists lay their rows from the left of their pane.
    for number, columns, action, rows_at in ((1, RANK_COLUMNS, "Duel", 0), (2, DEFENCE_COLUMNS, "Answer", 0)):
        row_layout = f"{FOLDER}/ui_yinglingdian{number}_row.gui.xml"
        content.layout(f"{FOLDER}/ui_yinglingdian{number}.gui.xml", list_page(columns, row_layout, rows_at))
        content.layout(row_layout, list_row(columns, action, whole_row=number == 2))
    content.layout(f"{FOLDER}/ui_yinglingdian4.gui.xml", opponent())
    content.layout(f"{FOLDER}/ui_yilingdian_jiesuan.gui.xml", result())
    pictures(content)
    content.texts(Text.UTIL, {218: " ago", 219: "Defence lost", 220: "Defence held", 221: "Points "})
    content.texts(Text.WARNING, {255: "A row reward is still waiting. Change the robots anyway?"})
