"""The menu of links into a distribution channel's SDK."""

from builder import art
from builder.layout import *

CAPTIONS = {1: "Home", 2: "Account", 3: "Forum", 4: "Platform", 5: "Feedback"}


def build(content):
    links = [button(f"bt{number}", w=150, h=44, imageAnchor="C_C") for number in range(1, 7)]
    # The last two are never shown, though the fifth gets its picture.
    body = stack(grid(2, links[:4]), *links[4:])
    content.layout("xitongshezhi/ui_shequ.gui.xml", screen(window("Community", "close", body, w=360, h=176)))
    for number, words in CAPTIONS.items():
        content.file(f"ui_edit/res/big_picture/sdk{number}.png", art.caption(words))
