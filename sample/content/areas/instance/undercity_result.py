"""What ends a dungeon run: the score of the run (also of a tower floor) and the stars earned."""
from builder import art
from builder.layout import *

GRADES = (("fbs", "S", art.ORANGE), ("fba", "A", art.PURPLE), ("fbb", "B", art.BLUE), ("fbc", "C", art.GREEN),
          ("fbd", "D", art.STEEL), ("fbe", "E", art.MIST))
GRADE_SIZE = 56
# The bonus rows: caption, then the label for experience and the one for gold.
BONUSES = (("Team", "tx2", "tx3"), ("Guild", "tx6", "tx7"), ("Membership", "tx4", "tx5"),
           ("Event", "tx14", "tx15"), ("Friends", "tx10", "tx11"), ("Rating", "tx8", "tx9"))
STAR = 72


def figure(name, caption, w=130):
    return row(label("", caption, 16, art.MIST, w=w), label(name, "0", 16, art.GOLD, w=70), h=26)


def grade(name, caption):
    return column(label("", caption, 16, art.MIST, "C_C", w=GRADE_SIZE + 40),
                  row(space().grow(), canvas(name, w=GRADE_SIZE, h=GRADE_SIZE), space().grow()), gap=4)


def bonus_table(unused):
    heading = row(label("", "Bonus", 15, art.MIST, w=110), label("", "Exp", 15, art.MIST, w=70),
                  label("", "Gold", 15, art.MIST, w=70), h=22)

    def value(name):
        return label(name, "-" if name in unused else "+0%", 15, art.GREEN, w=70)
    rows = (row(label("", caption, 15, w=110), value(first), value(second), h=22)
            for caption, first, second in BONUSES)
    return column(heading, *rows, gap=2)


def result(title, first, second, unused=()):
    """`unused` names the bonus labels that the record of this layout has no value for."""
    left = column(figure("tx", first), figure("tx1", second), row(grade("jb", "Rating"), grade("jb1", "Team")),
                  figure("tx12", "Drop bonus"), figure("tx13", "Rare drop bonus"), gap=8)
    totals = row(figure("tx16", "Experience", 100), figure("tx17", "Gold", 60), space().grow(),
                 label("", "Closes in", 16, art.MIST), label("miaoshu", "5", 20, art.GOLD, "C_C", w=30), gap=8)
    return screen(window(title, None, row(left, panel("", bonus_table(unused)), gap=16), totals, w=600, h=360,
                         gap=12))


def stars():
    places = (canvas("", image(f"tz{number}", "big_picture/fbxing1.png", STAR, STAR, visible=False),
                     w=STAR, h=STAR, skin=centred("big_picture/fbxing0.png")) for number in (1, 2, 3))
    block = canvas("tztg", row(*places, gap=16), w=3 * STAR + 32 + 24, h=STAR + 24, pad=12, skin=PANEL,
                   visible=False, touch=True)
    return screen(canvas("totalcontainers", column(space(h=120), row(space().grow(), block, space().grow()))),
                  touch=False)


def build(content):
    content.layout("fuben/ui_fb_zhanji.gui.xml", result("Dungeon cleared", "Time (s)", "Monsters slain"))
    content.layout("mingyunzhita/ui_myzt_tongguan.gui.xml", result("Floor cleared", "Time (s)", "Guardians slain",
                                                            ("tx6", "tx7")))
    content.layout("fuben/ui_fb_jieshuxingxing.gui.xml", stars())
    for name, letter, colour in GRADES:
        content.ui_picture(f"big_picture/{name}.png", art.icon(letter, colour, GRADE_SIZE, round_=True))
    content.ui_picture("big_picture/fbxing0.png", art.icon("☆", art.SLATE, STAR, round_=True))
    content.ui_picture("big_picture/fbxing1.png", art.icon("★", art.GOLD, STAR, round_=True))
