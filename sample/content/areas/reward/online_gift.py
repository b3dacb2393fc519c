"""The on-line time gift: four steps, each a reward item under its caption, the current one counting down."""
from builder import art
from builder.layout import *

SLOT_LAYOUT = "beibao/ui_zaixianlibao_step.gui.xml"
STEP = (150, 210)
STEPS = 4
PICTURES = "big_picture/zaixian"


def step_slot():
    body = column(slot("1", 56, touch=True), label("zxsj", "", 14, art.GOLD, "C_C", w=STEP[0] - 24),
                  label("wpm", "", 14, anchor="C_C", w=STEP[0] - 24),
                  row(image("sy", f"{PICTURES}/clock.png", 20, 20), label("sy1", "", 15, art.GOLD, w=80), gap=4),
                  stack(button("qd", "Claim", w=100), button("qd1", "Waiting", w=100, touch=False), w=100, h=38),
                  gap=6, pad=10, align=0.5)
    return screen(stack(toggle("bbtt1", "", w=STEP[0], h=STEP[1]), body), w=STEP[0], h=STEP[1],
                  anchor="TOP_LEFT", touch=False)


def own_components(index):
    """What stands for a step that the slot does not show: "zxsj", "zxsj1", ... and the canvases "1", "2", ..."""
    suffix = "" if index == 0 else str(index)
    return column(slot(str(index + 1), 56, touch=True), label(f"zxsj{suffix}", "", 14, art.GOLD, "C_C", w=STEP[0] - 24),
                  label(f"wpm{suffix}", "", 14, anchor="C_C", w=STEP[0] - 24), gap=6, pad=10, align=0.5,
                  w=STEP[0], h=STEP[1], skin=SHADE)


def online_gift():
    steps = row(*(stack(own_components(i), nested(f"u{i + 1}", SLOT_LAYOUT, *STEP)) for i in range(STEPS)), gap=8)
    note = label("", "Stay on line to earn each gift in turn.", 15, art.MIST, "C_C", w=4 * STEP[0])
    return screen(window("On-line gift", "close", steps, note, w=STEPS * STEP[0] + 3 * 8 + 40, h=330, gap=10))


def build(content):
    content.layout("beibao/ui_zaixianlibao.gui.xml", online_gift())
    content.layout(SLOT_LAYOUT, step_slot())
    content.ui_picture(f"{PICTURES}/clock.png", art.icon("◷", art.BLUE, 20, round_=True))
