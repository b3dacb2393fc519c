"""The sign-in page of the reward hub: this month's calendar and the sign-in rewards."""
from builder import art
from builder.layout import *

from areas._frames import PAGE

CELL = (44, 40)
ROW = (330, 64)
ROW_LAYOUT = "lingjiang/ui_qiandao_row.gui.xml"
MARK = "big_picture/lingjiang/signed.png"
WEEKDAYS = ("Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat")


def cell(week, day):
    name = f"{week}{day}"
    return stack(label(name, "", 15, anchor="C_C", w=CELL[0], h=CELL[1]),
                 image(f"bs{name}", MARK, 16, 16, visible=False).pin(1, 1, -2, -2), w=CELL[0], h=CELL[1],
                 skin=SHADE)


def calendar():
    heading = row(*(label("", day, 14, art.GREEN if day in ("Sun", "Sat") else art.MIST, "C_C", w=CELL[0])
                    for day in WEEKDAYS), gap=2)
    weeks = [row(*(cell(week, day) for day in range(1, 8)), gap=2) for week in range(1, 7)]
    signed = row(label("", "Days signed this month:", 15, art.GOLD), label("tianshu", "0", 15, w=40))
    return canvas("waikuang", column(signed, heading, *weeks, gap=2, align=0), w=330, h=370)


def reward_row():
    state = stack(button("lq", "Claim", w=100), button("lq1", "Not yet", w=100),
                  image("lq2", "big_picture/lingjiang/claimed.png", 100, 34))
    return canvas("", row(slot("k", 48, touch=True), label("ts", "", 14, w=150), state, gap=8, pad=8), w=ROW[0], h=ROW[1],
                  skin=SHADE)


def sign_in():
    rewards = column(label("", "Sign-in rewards", 16, art.GOLD),
                     scroll("kgd", nested("1", ROW_LAYOUT, *ROW), w=ROW[0] + 16, h=340), align=0)
    # A panel of its own, as the activity hall opens the page alone over its list. Its close lies on the
    # window's, so that over the hall the close a player sees is the page's.
    body = column(canvas("total", row(calendar(), rewards, gap=30, pad=10), fills=True, skin=PANEL).grow(),
                  w=PAGE[0], h=PAGE[1])
    return screen(body.at(22, 66), close_button("close").at(742, 22), touch=False)


def build(content):
    content.layout("lingjiang/ui_qiandao.gui.xml", sign_in())
    content.layout(ROW_LAYOUT, reward_row())
    content.ui_picture(MARK, art.icon("✓", art.GREEN, 16, round_=True))
