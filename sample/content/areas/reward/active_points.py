"""The activity points page of the reward hub: the day's activities and the bar of points with four chests."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import page

ROW = (520, 60)
ROW_LAYOUT = "lingjiang/ui_huoyuedu_row.gui.xml"
BAR = (20, 300)
PICTURES = "big_picture/huoyuedu"


def chest(place):
    """Place 1 is at the top of the bar: the last chest."""
    return row(label(f"a{5 - place}", "", 14, w=60, h=30), slot(f"lw{place}", 48, touch=True),
               image(f"f{place}", f"{PICTURES}/opened.png", 40, 20, visible=False), gap=4)


def points():
    bar = canvas("", image("expimage", f"{PICTURES}/bar.png", *BAR), w=BAR[0], h=BAR[1], skin=TRACK)
    chests = column(*(chest(place) for place in range(1, 5)), gap=24)
    return column(label("a5", "", 15, art.GOLD, w=170), row(bar, chests, gap=10, align=0), align=0)


def activity_row():
    state = stack(button("qw", "Go", w=80), label("wenzi", "", 14, art.GREEN, "C_C", w=90),
                  image("f", f"{PICTURES}/done.png", 60, 24, visible=False), w=90, h=40)
    return canvas("", row(label("1", "", 15, w=230, h=30), label("2", "", 15, w=50, h=30),
                          slot("3", 44, touch=True), state, gap=10, pad=8), w=ROW[0], h=ROW[1], skin=SHADE)


def active_points():
    activities = scroll("wk1", nested("tm1", ROW_LAYOUT, *ROW), w=ROW[0] + 16, h=370)
    return page(canvas("totalcontainers", row(points(), activities, gap=16, pad=4), fills=True).grow())


def build(content):
    content.layout("lingjiang/ui_huoyuedu.gui.xml", active_points())
    content.layout(ROW_LAYOUT, activity_row())
    content.ui_picture(f"{PICTURES}/bar.png", art.gradient(*BAR, art.ORANGE, art.GOLD))
    content.ui_picture(f"{PICTURES}/opened.png", art.caption("Taken", 13, art.GREEN))
    content.ui_picture(f"{PICTURES}/done.png", art.caption("Done", 14, art.GREEN))
    content.file("fonts/hydd.png", art.digits(14, 26, art.MIST))
    content.file("fonts/hydu.png", art.digits(14, 26, art.GOLD))
    content.texts(Text.UTIL, {176: "Points: "})
    content.texts(Text.WARNING, {539: "Daily events"})
