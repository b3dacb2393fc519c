"""The mission's detail in a window over the game, and the shorter one of a daily mission."""
from builder import art
from builder.layout import *

from areas.quest._mission_detail import detail_members

WIDTH = 380


def detail_window():
    # Without item rewards the story's frame rises 65 over them. The rewards follow the amounts closely, so that
    # a story of two lines shows whole before the list is scrolled.
    detail = scroll("liebiao1", *detail_members(WIDTH - 20, "kuangmove", 184, 65, with_fourth=True),
                    w=WIDTH, h=256)
    return screen(window("", "close", detail, row(space().grow(), button("js", "", w=130, imageAnchor="C_C"), space().grow()),
                         title_name="renwumingcheng", w=WIDTH + 24, h=386))


def daily_window():
    return screen(window("", "close", label("", "Today's duty", 16, art.GOLD),
                         label("miaoshu", "", 16, w=WIDTH - 20, h=60, anchor="C_C"),
                         row(space().grow(), button("js", "", w=130, imageAnchor="C_C"), space().grow()),
                         title_name="renwumingcheng", w=WIDTH + 24, h=230))


def build(content):
    content.layout("renwu/ui_renwu_tanchu.gui.xml", detail_window())
    content.layout("renwu/ui_renwu_tanchu1.gui.xml", daily_window())
