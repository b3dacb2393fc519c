"""The reward hub: a window with the tabs of activity points, rewards, the gift code and the sign-in."""
from builder.layout import *

from areas._frames import tabbed_window

TABS = (("hyd", "Activity", 0), ("jiangli", "Rewards", 1), ("cdkey", "Gift code", 2), ("qiandao", "Sign-in", 3))


def build(content):
    for name in ("lingjiang/ui_lingjiang_kuang", "ui_app/ui_app_lingjiang_kuang"):
        content.layout(f"{name}.gui.xml", tabbed_window(*TABS))
