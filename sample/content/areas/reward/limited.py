"""The pages of the limited-time activities, laid over the right-hand side of the activity hall: one for each
sample activity, named after its id plus one."""
from areas.reward._activity_hall import BODY_AT, RIGHT, RIGHT_AT, HALL
from builder import art
from builder.layout import *

# The sample activities: id, heading and its colour.
PAGES = {0: ("Harvest festival", art.GREEN), 1: ("Winter trial", art.BLUE)}
ROW = (RIGHT[0] - 24, 72)
MARKS = "big_picture/xianshi"
# The achievement row that every page nests as its row template "11".
ROW_LAYOUT = "huodong/ui_xianshi_row.gui.xml"


def achievement():
    words = column(label("title", "Achievement", 15, w=200), label("condition", "", 14, w=200), gap=6)
    state = stack(image("unreach", f"{MARKS}/unreach.png", 96, 24).at(0, 0),
                  image("reach", f"{MARKS}/reach.png", 96, 24).at(0, 0),
                  button("lq1", "Claim", w=96).at(0, 0), button("lq2", "Claim", w=96).at(0, 0), w=96, h=38)
    return canvas("", row(words, slot("reward1", 52, touch=True), slot("reward2", 52, touch=True), state, gap=8, pad=6),
                  w=ROW[0], h=ROW[1], skin=SHADE)


def page(heading, colour):
    frame = canvas("total", row(label("", heading, 18, colour, w=300), space().grow(), close_button("close")),
                   canvas("waikuang", scroll("nrk", nested("11", ROW_LAYOUT, *ROW), w=ROW[0], h=RIGHT[1] - 70,
                                             gap=10)),
                   w=RIGHT[0], h=RIGHT[1], skin=PANEL, pad=8, gap=6)
    # The hall's window is centred as this is.
    at = (BODY_AT[0] + RIGHT_AT[0], BODY_AT[1] + RIGHT_AT[1])
    return screen(stack(frame.at(*at), w=HALL[0], h=HALL[1]), touch=False)


def build(content):
    content.layout(ROW_LAYOUT, achievement())
    for activity, (heading, colour) in PAGES.items():
        content.layout(f"huodong/ui_xianshi{activity + 1}.gui.xml", page(heading, colour))
    content.ui_picture(f"{MARKS}/unreach.png", art.caption("Not reached", 14, art.MIST))
    content.ui_picture(f"{MARKS}/reach.png", art.caption("Claimed", 14, art.GREEN))
