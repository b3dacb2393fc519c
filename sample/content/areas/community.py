"""The menu of links into a distribution channel's SDK."""

from builder import art
from builder.layout import *

CAPTIONS = {2: "Account", 3: "Forum", 4: "Platform", 5: "Feedback"}


def build(content):
    links = [button(f"bt{number}", w=150, h=44) for number in range(1, 7)]
    content.layout("xitongshezhi/ui_shequ.gui.xml", screen(window("Community", "close", grid(2, links), w=360, h=230)))
    for number, words in CAPTIONS.items():
        content.file(f"ui_edit/res/big_picture/sdk{number}.png", art.caption(words))
