"""The HUD's side panel: its tabs, the task list's rows and the team block's three slots."""
from builder import art
from builder.content import Text
from builder.layout import *

FOLDER = "big_picture/bui/"
BODY = (210, 226)
SLOT = (200, 62)
FACE = 48
BAR = 96  # The full width of a member's life bar, which the code shrinks.
# A row holds a title and a line under it; the challenge rows grow for a second line. It fills the body
# beside the list's margin, so that the longest title of the story has room.
ROW = (205, 52)
TABS_BELOW = 60



def member_slot(number):
    return canvas(f"nk{number}",
                  image(f"touxiang{number}", w=FACE, h=FACE).at(6, 7),
                  label(f"dengji{number}", size=11, anchor="C_C", outlined=True, w=22, h=14).at(2, 44),
                  label(f"mingzi{number}", size=14, outlined=True, w=136, h=20).at(60, 6),
                  canvas("", w=BAR + 2, h=12, skin=TRACK).at(59, 35),
                  image(f"xue{number}", w=BAR, h=10, skin=BARS["red"]).at(60, 36),
                  w=SLOT[0], h=SLOT[1], skin=SHADE, touch=True, visible=False)


def side_panel():
    team = canvas("nrk", *(member_slot(n).at(5, 4 + (n - 1) * (SLOT[1] + 6)) for n in (1, 2, 3)),
                  w=BODY[0], h=BODY[1], visible=False)
    tabs = column(*(toggle(name, words, size=14, w=64, h=34) for name, words in
                    (("renwu", "Missions"), ("duiwu", "Team"), ("tiaozhan1", "Trial"), ("tiaozhan2", "Trial"))),
                  name="nk", gap=4)
    # The tabs stand below the first of the HUD's message lines, which begin beside the hero block.
    return screen(canvas("totalcontainers", team.at(0, 0), w=BODY[0], h=BODY[1], skin=SHADE).at(0, 0),
                  tabs.at(BODY[0] + 2, TABS_BELOW), anchor="TOP_LEFT", touch=False)


def build(content):
    content.layout("kuang/ui_zhujiemian_renwu.gui.xml", side_panel())
    content.ui_picture("big_picture/a54.png", art.plate(*ROW, art.rgba(art.GOLD, 0.35), art.GOLD))
    # The professions' portraits come with the roles.
    content.ui_picture(f"{FOLDER}pro/36.png", art.disc(36, art.rgba(art.NIGHT, 0.7), None))
    content.ui_picture(f"{FOLDER}zjm18.png", art.icon("♛", art.ORANGE, 20, round_=True))
    content.texts(Text.TASK_LIST, {51: " (on offer)", 53: "[Main] ", 54: "[Side] ", 57: " (complete)",
                                   81: "[Daily] ", 86: "[Secret] ", 88: "[Special] "})
    content.texts(Text.WARNING, {271: "The dungeon is not open to you yet."})
    content.texts(Text.UTIL, {241: "Events"})
