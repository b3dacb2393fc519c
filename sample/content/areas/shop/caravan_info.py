"""A look at another player's caravan on the road, with the button that robs it."""
from builder import art
from builder.content import Text
from builder.layout import *

ROW_LABEL = 110
VALUE = 230


def field(title, name):
    return row(label("", title, w=ROW_LABEL), label(name, w=VALUE))


def info():
    portrait = image("zytb", w=64, h=64, skin=SLOT)
    heading = row(portrait, label("jsm", w=VALUE, size=20), gap=12)
    fields = column(field("Escort", "1"), field("Health", "2"), field("Time to rob", "3"), field("Goods", "4"),
                    field("Reward", "5"), gap=4)
    buttons = row(space().grow(), button("ksps", "Rob it", w=140, visible=False), space().grow())
    return screen(window("A caravan on the road", "close", column(heading, fields, buttons, gap=10, pad=8),
                         w=ROW_LABEL + VALUE + 80, h=360))


def build(content):
    content.layout("paoshang/paoshang1.gui.xml", info())
    content.texts(Text.WARNING, {285: ", too little to rob", 286: ", guarded just now"})
