"""The soul menu: a window with the tabs of the soul skill slots, the soul tree and the soul stones, over which
each page opens."""
from builder.content import Text
from builder.layout import *

# The role's level at which the soul tree opens.
TREE_LEVEL = 45


def build(content):
    tabs = (toggle(name, words, w=150) for name, words in
            (("num1", "Soul skills"), ("num2", "Soul tree"), ("num3", "Soul stones")))
    content.layout("hunji/ui_huiji_kuang.gui.xml", screen(canvas(
        "window", row(row(*tabs, gap=4).grow(), close_button("close"), h=38),
        w=780, h=460, fills=False, skin=WINDOW, pad=12)))
    content.texts(Text.WARNING, {
        550: str(TREE_LEVEL),
        551: f"The soul tree opens when your role reaches level {TREE_LEVEL}.",
    })
