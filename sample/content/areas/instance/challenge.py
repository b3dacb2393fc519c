"""The challenge goals: the list of challenge missions, and the selected one's description, figures, done mark
and rewards."""
from builder import art
from builder.layout import *

ROW = (220, 44)
DONE = "big_picture/tiaozhan_done.png"


def mission_row():
    return stack(toggle("1", w=ROW[0], h=ROW[1]).at(0, 0), label("2", "", 15, w=ROW[0] - 16, h=ROW[1]).at(10, 0),
                 w=ROW[0], h=ROW[1])


def figure(caption, name):
    return row(label("", caption, 14, art.MIST, w=130), label(name, "0", 14, art.GOLD, w=70))


def detail():
    figures = column(row(figure("Kills", "jl5"), figure("Deaths", "jl6")),
                     row(figure("Seconds taken", "jl51"), figure("Combo", "jl61")), gap=4)
    rewards = row(*(slot(name, 56) for name in ("jl2", "jl1", "jl11", "jl21")), gap=10)
    return column(row(label("", "Goal", 16, art.GOLD, w=120), space().grow(), image("tzcg", DONE, 110, 30)),
                  label("miaoshu", "", 15, w=480, h=40), figures,
                  label("", "Rewards", 16, art.GOLD, w=120), rewards, gap=10, align=0)


def build(content):
    content.layout("fuben/ui_tiaozhan_row.gui.xml", mission_row())
    content.layout("fuben/ui_tiaozhan.gui.xml", screen(window(
        "Challenges", "close",
        row(scroll("libiao", nested("1", "fuben/ui_tiaozhan_row.gui.xml", *ROW), w=ROW[0] + 16, h=360),
            panel("", detail(), w=500, h=360), gap=12),
        w=780, h=440)))
    content.ui_picture(DONE, art.caption("Completed", 18, art.GREEN))
