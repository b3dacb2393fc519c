"""The screen that shares a text on a microblog, and the sample deployment's settings of the two services."""
from builder.content import Text
from builder.layout import *

TEXT = (460, 120)


def share():
    buttons = row(space().grow(), button("xinlang", "Share on Bluefeather", w=200),
                  button("tengxun", "Share on Greenwave", w=200), space().grow())
    return screen(window("Share with your followers", "close",
                         column(canvas("neirong", w=TEXT[0], h=TEXT[1], skin=PANEL, clipbounds=True), buttons,
                                gap=16, pad=8),
                         w=TEXT[0] + 60, h=TEXT[1] + 140))


def build(content):
    content.layout("weibo/ui_weibo.gui.xml", share())
    content.texts(Text.WARNING, {240: "You have shared this already."})
    # Made-up values of the shapes that the services give out.
    content.ini("res://system.ini", {"Microblog": {
        "firstKey": "1234567890", "firstSecret": "0123456789abcdef0123456789abcdef",
        "firstPage": "https://bluefeather.example/oauth2/default.html",
        "secondKey": "987654321", "secondSecret": "fedcba9876543210fedcba9876543210",
        "secondPage": "https://tolvar.example/wapgame/down.do?method=download&pname=tolvar"}})
