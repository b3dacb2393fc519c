"""The forge's refining tab: the item and its title, the materials of the next step, the attributes now and
after it, and the lucky bar with the lucky stones."""
from builder import art, sound
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page

ATTRIBUTE_LINES = 6
BAR = (300, 18)


def material(number):
    return column(slot(f"dj{number}", 56, touch=True), label(f"cailiao{number}", "", 14, w=120, h=22, anchor="C_C"),
                  label(f"shuliang{number}", "", 14, w=120, h=22, anchor="C_C"), gap=4)


def attributes(title, prefix):
    lines = (label(f"{prefix}{number}", "", 14, w=250, h=22) for number in range(1, ATTRIBUTE_LINES + 1))
    return column(label("", title, 15, art.GOLD), *lines, gap=2, skin=PANEL, pad=8)


def lucky():
    bar = canvas("expimage", canvas("jingyan", w=BAR[0], h=BAR[1]).at(0, 0), w=BAR[0], h=BAR[1], skin=FIELD)
    return column(row(label("", "Luck", 15, art.GOLD, w=50), stack(bar, image("max", "big_picture/qh_max.png",
                                                                            BAR[0], BAR[1], visible=False))),
                  row(slot("xys", 48, touch=True), button("sy", "Use lucky stones", 14, w=150, h=34),
                      image("yueka", "big_picture/qh_yueka.png", 40, 28, visible=False),
                      label("times", "0", 14, w=40, visible=False), gap=8), gap=6)


def refining_page():
    item = row(slot("zb", 64, touch=True), label("zbname1", "", 18, w=320, h=30), gap=12)
    costs = row(label("", "Cost", 14, art.MIST, w=60), label("qian", "0", 14, art.GOLD, w=90),
                label("", "Your gold", 14, art.MIST, w=80), label("jinbi3", "0", 14, art.GOLD, w=90), gap=4)
    left = column(item, row(*(material(number) for number in range(3)), gap=10), costs, lucky(),
                  row(button("jl", "Refine", w=140), justify=0.5), gap=10, align=0)
    right = column(attributes("Now", "q"), attributes("After refining", "h"), gap=8)
    return page(canvas("totalcontainers", row(left, right, gap=40).at(16, 0), w=PAGE[0], h=PAGE[1]))


def build(content):
    content.layout("qianghua/ui_qianghua.gui.xml", refining_page())
    content.ui_picture("big_picture/a12.png", art.gradient(*BAR, art.GOLD, art.ORANGE))
    content.ui_picture("big_picture/qh_max.png", art.caption("MAX", 14, art.GOLD))
    content.ui_picture("big_picture/qh_yueka.png", art.caption("Card", 13, art.GREEN))
    content.file("res://sound/ogg/jinglian_s1.mp3", sound.tune("C5 E5 G5 C6", 0.08))
    content.file("res://sound/ogg/jinglian_l1.mp3", sound.tune("G4 E4 C4", 0.1))
    content.texts(Text.WARNING, {
        249: "Refine this item now?",
        555: "You have no lucky stones.",
        # The forge shows this alone when no stone is counted; the intimacy window puts the points after it.
        556: "Use at least one; effect: ",
    })
