"""The profession change that the server offers, and its variant in which a new transformation picks its first
profession."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.avatar import _professions as professions

CHOICE = (170, 44)
# A profession toggle: its name picture sits in the middle of the tab.
CHOICE_LOOK = {"w": CHOICE[0], "h": CHOICE[1], "imageAnchor": "C_C"}
DESCRIPTION = (250, 210)
FIGURE = (220, 280)
TITLE = (210, 30)
OFFERS = 290
# Light, for the description's dark words.


def offers():
    """The current profession and the two fixed toggles of the change, over the scrolled copies of the
    transformation's template."""
    now = row(label("", "Now", 14, art.MIST, w=40), image("zy1", None, *professions.NAME_PICTURE), gap=4)
    fixed = canvas("zyxz", column(now, space(h=6), toggle("zy2", **CHOICE_LOOK), toggle("zy3", **CHOICE_LOOK),
                                  gap=10), w=CHOICE[0] + 40, h=OFFERS)
    scrolled = canvas("hszyxz", scroll("hsgdk", toggle("zy99", visible=False, **CHOICE_LOOK),
                                       w=CHOICE[0] + 20, h=OFFERS), visible=False, w=CHOICE[0] + 40, h=OFFERS)
    return stack(fixed, scrolled.at(0, 0), w=CHOICE[0] + 40, h=OFFERS)


def layout():
    titles = stack(image("bt", "big_picture/job/bt.png", *TITLE),
                   image("hsbt", "big_picture/job/hsbt.png", *TITLE, visible=False).at(0, 0), w=TITLE[0], h=TITLE[1])
    left = column(titles, offers(), gap=8, fills=False)
    middle = column(image("zy", None, 220, 72), canvas("zyms", w=DESCRIPTION[0], h=DESCRIPTION[1], skin=PARCHMENT, pad=6),
                    gap=10, fills=False)
    confirm = stack(button("qd", "Advance", w=120), button("hsqd", "Create", visible=False, w=120).at(0, 0),
                    w=120, h=40)
    return screen(window("Profession", "close",
                         row(left, middle, canvas("zhiye", w=FIGURE[0], h=FIGURE[1], skin=PANEL), gap=16,
                             justify=0.5).grow(),
                         row(space().grow(), confirm), w=740, h=460))


def build(content):
    content.layout("shuxing/ui_zhuanzhi.gui.xml", layout())
    professions.build_shared(content)
    content.ui_picture("big_picture/job/bt.png", art.caption("Choose your calling", 18, art.GOLD))
    content.ui_picture("big_picture/job/hsbt.png", art.caption("Your form's calling", 18, art.GOLD))
    content.texts(Text.WARNING, {228: "Advance to {0%s}? This cannot be undone."})
