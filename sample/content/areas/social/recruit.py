"""The recruit rewards: the player's recruit code, the level at which a recruit counts, the count so far, and a
strip of rewards that unlock at a number of recruits."""
from builder import art
from builder.layout import *

ROW = (150, 196)
SHOWN_ROWS = 4


def row_layout():
    needed = row(label("", "Recruits", 15, art.MIST), label("ts1", "0", 15, w=40), gap=6, justify=0.5)
    return canvas("", column(
        row(slot("1", touch=True), justify=0.5),
        needed,
        label("jlms", "", 14, anchor="C_C", w=ROW[0] - 12),
        stack(button("qd", "Claim", w=110), button("qd1", "Not yet", w=110, touch=False),
              image("ylq", w=110, h=38, skin=centred("mjm/ylq.png")), w=110, h=38),
        gap=8, align=0.5, pad=6), w=ROW[0], h=ROW[1], skin=PANEL)


def build(content):
    content.layout("mjm/ui_mjm_row.gui.xml", row_layout())
    facts = column(
        row(label("", "Your recruit code", 16, art.MIST, w=220), label("mjjj2", "-", 16, w=200)),
        row(label("", "A recruit counts at level", 16, art.MIST, w=220), label("djms", "-", 16, w=200)),
        row(label("", "Recruits so far", 16, art.MIST, w=220), label("rs11", "-", 16, w=200)),
        gap=6)
    strip = scroll("nk1", nested("1", "mjm/ui_mjm_row.gui.xml", *ROW), horizontal=True,
                   w=SHOWN_ROWS * ROW[0] + (SHOWN_ROWS - 1) * 20, h=ROW[1] + 12)
    content.layout("mjm/ui_mjm.gui.xml", screen(window(
        "Recruit Rewards", "close",
        facts,
        label("", "Newcomers who enter your code count once they reach that level.", 14, art.MIST),
        strip,
        w=700, h=440, gap=10)))
    content.ui_picture("mjm/ylq.png", art.caption("Claimed", 18, art.GREEN))
