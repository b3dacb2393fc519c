"""The soul skill pages of the soul menu: the slots with the current soul skill beside them, and the soul tree
under the bar of soul experience. The soul skills' icons are here too."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page
from areas._level_mark import level_mark_files

# The soul skills of the stand-in server's modules/SoulSkills.cpp, by icon number.
ICONS = {31: ("✺", art.PURPLE), 32: ("⚔", art.BLUE), 33: ("◉", art.GOLD), 34: ("☾", art.GREEN),
         35: ("≋", art.BLUE), 36: ("∞", art.STEEL), 37: ("✧", art.PURPLE), 38: ("♫", art.ORANGE),
         39: ("✹", art.RED), 40: ("☠", art.GOLD)}
ICON = 56

NODE = (80, 80)
BAR = 420
SLOTS = 8
CELL = (86, 96)
DETAIL = (300, PAGE[1])


def tree_node():
    return canvas("", stack(
        image("x1", None, *NODE),
        canvas("x2", w=ICON, h=ICON, skin=SLOT).pin(0.5, 0, 0, 2),
        label("dengji", "0/0", 13, anchor="C_C", outlined=True, w=NODE[0]).pin(0.5, 1)), w=NODE[0], h=NODE[1])


def tree():
    # The tree switches the root and the body off and the touch area of each node on; the file has them the
    # other way.
    pane_height = PAGE[1] - 40
    return page(canvas("totalcontainers", column(
        row(label("", "Soul experience", 16, art.MIST),
            stack(canvas("", w=BAR, h=18, skin=TRACK), image("hjexp1", "hunji/exp.png", BAR, 18),
                  label("hjexp2", "0/0", 12, anchor="C_C", outlined=True, w=BAR, h=18), w=BAR, h=18),
            space().grow(), gap=10, h=32),
        stack(scroll("nk", horizontal=True, w=PAGE[0], h=pane_height),
              nested("1", "hunji/ui_huiji_zhuhun_jd.gui.xml", *NODE, visible=False).at(0, 0),
              w=PAGE[0], h=pane_height),
        gap=8), fills=True, touch=True).grow(), root_touch=True)


def slot_cell():
    return canvas("", stack(
        canvas("x2", w=ICON, h=ICON, skin=SLOT).pin(0.5, 0, 0, 6),
        image("x1", "hunji/selected.png", 70, 70).pin(0.5, 0, 0, -1),
        image("x3", "hunji/lock.png", ICON, ICON).pin(0.5, 0, 0, 6),
        label("dengji", "", 13, w=CELL[0], h=22).pin(0.5, 1, 0, -4), w=CELL[0], h=CELL[1]),
        w=CELL[0], h=CELL[1], skin=PANEL)


def slots():
    cells = [nested(f"xz{number}", "hunji/ui_huiji_cao.gui.xml", *CELL, userTag=number, touch=True)
             for number in range(SLOTS)]
    current = panel("", column(
        label("", "Current soul skill", 16, art.GOLD, anchor="C_C", w=DETAIL[0] - 16),
        row(canvas("skill21", w=ICON, h=ICON, skin=SLOT),
            column(text_box("mingzi", "", w=DETAIL[0] - ICON - 32, h=26, touch=False),
                   text_box("dengji", "", w=DETAIL[0] - ICON - 32, h=26, touch=False), gap=4), gap=8),
        scroll("gk", w=DETAIL[0] - 16, h=DETAIL[1] - 130), gap=8), w=DETAIL[0], h=DETAIL[1])
    return page(canvas("totalcontainers", row(
        column(label("", "Soul skill slots", 16, art.GOLD),
               grid(4, cells, gap=12),
               label("", "Touch a skill to set it, or a locked slot to open it.", 14, art.MIST), gap=12).grow(),
        current, gap=12), fills=True).grow())


def build(content):
    content.layout("hunji/ui_huiji_zhuhun_jd.gui.xml", tree_node())
    content.layout("hunji/ui_huiji_zhuhun.gui.xml", tree())
    content.layout("hunji/ui_huiji_cao.gui.xml", slot_cell())
    content.layout("hunji/ui_huiji.gui.xml", slots())
    content.ui_picture("hunji/exp.png", art.plate(BAR, 18, art.PURPLE, art.lighter(art.PURPLE), 4))
    content.ui_picture("hunji/selected.png", art.Canvas(70, 70).box(1, 1, 68, 68, None, art.GOLD, 8, 3).picture())
    content.ui_picture("hunji/lock.png", art.icon("✕", art.MIST, ICON, round_=True))
    for number, (symbol, colour) in ICONS.items():
        icon = art.icon(symbol, colour, 45, round_=True)
        content.file(f"skillicon/{number}.png", icon)
        content.file(f"skillicongray/{number}.png", art.grey(icon))
    level_mark_files(content)
    content.texts(Text.WARNING, {69: "No soul skill is set."})
