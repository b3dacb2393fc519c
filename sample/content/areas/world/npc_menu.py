"""The NPC menu with its list of functions, and the teleport dialog that shares its layout."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas import _function_icons as function_icons

ROW = (440, 44)
FIGURE = (150, 170)
WORDS_HEIGHT = 70

# By the number of their text.
FUNCTIONS = {
    1: "Talk", 2: "Missions", 3: "Repair worn gear", 4: "Buy and sell", 5: "Warehouse", 6: "Gossip",
    7: "Rumours", 8: "Battlefields", 9: "Special goods", 10: "Guild affairs", 11: "Riddles",
    12: "Marriage notices", 13: "Teleport", 14: "Guild battle", 15: "Leader boards", 16: "Market",
    17: "Gift codes", 18: "Arena", 19: "Leave this place", 20: "Stories", 21: "Supplies", 22: "Rare goods",
    23: "Exchange", 24: "Tower of fate", 25: "Trade", 26: "Curios", 27: "Local lore", 28: "Coin exchange",
    29: "Farewell", 30: "Repair all gear", 31: "Old tales", 32: "Nothing more",
    39: "Apply to marry", 40: "Wedding hall", 41: "Divorce by consent", 42: "Divorce by force",
    47: "Guild boards", 48: "Guild goods", 49: "Hero boards", 50: "Worship", 51: "Statue boards",
    52: "About the statue", 53: "The statue of valour stands for the bravest.",
    54: "The statue of wisdom stands for the wisest.", 55: "The statue of wealth stands for the richest.",
    56: "None", 57: "once a day",
}

# The icons beside the functions that other areas do not draw.


def destination_row():
    # "b2" holds a function's icon, or marks where a destination's name begins.
    return canvas("", row(canvas("b2", w=32, h=32), label("b3", w=300), pad=6),
                  hotspot("b1", w=ROW[0], h=ROW[1]).at(0, 0), w=ROW[0], h=ROW[1], skin=SHADE)


def npc_window(with_rows):
    figure = image("npc", w=FIGURE[0], h=FIGURE[1])
    statue = canvas("xianhua", row(label("", "Worshipped"), label("x2", w=60), label("", "Best"), label("x4", w=120)),
                    w=ROW[0], h=36, visible=False)
    # In place of the NPC's words when no NPC opened the list: the arena's figures under "p1", the
    # battlefield's under "p7".
    caption = stack(label("p1", "Arena score", 15, art.MIST, w=100),
                    label("p7", "Honour", 15, art.MIST, w=100, visible=False))
    arena = canvas("pvpneirong",
                   column(row(caption, label("p2", "0", 15, art.GOLD, w=70), h=26),
                          row(label("", "Wins today", 15, art.MIST), label("p4", "", 15, art.GOLD, w=90),
                              label("", "Fights left", 15, art.MIST), label("p6", "", 15, art.GOLD, w=90), h=26),
                          align=0, gap=4, pad=6),
                   w=ROW[0], h=WORDS_HEIGHT, skin=PANEL, visible=False)
    # The NPC's words stand inside the panel's margin, and the panel lines up with the rows under it. The
    # questions are written in black, and the NPC menu, the arena, the battlefields, the guild NPC and the
    # teleport write their words in cyan, so the panel is of a tone on which both read.
    words = column(panel("", canvas("neirong", w=ROW[0] - 2 * GAP, h=WORDS_HEIGHT - 2 * GAP),
                         w=ROW[0], h=WORDS_HEIGHT, skin=WORDS),
                   statue.at(0, 0), arena.at(0, 0), align=0)
    body = [words]
    if with_rows:
        body.append(scroll("gongneng", nested("1", "shangdian/ui_npc_row.gui.xml", *ROW), w=ROW[0] + 16, h=196))
    # The NPC's name is the window's title.
    return screen(window("", "close", row(figure, column(*body, align=0), align=0), title_name="npcname",
                         w=660, h=360))


def build(content):
    content.layout("shangdian/ui_npc.gui.xml", npc_window(True))
    content.layout("shangdian/ui_npc1.gui.xml", npc_window(False))
    content.layout("shangdian/ui_npc_row.gui.xml", destination_row())
    content.texts(Text.NPC_MENU, FUNCTIONS)
    content.texts(Text.MENU, {72: "Nobody has worshipped yet"})
    content.texts(Text.WARNING, {
        336: "You are divorced.", 337: "The divorce is done.",
        333: "Divorcing {0%s} by force costs {1%d} gold.", 347: "What you look for is not there just now.",
        348: "You are not married.", 328: "Leave the quiz?", 93: "Leave this place?"})
    content.ui_picture("big_picture/npc2.png", art.icon("?", art.BLUE, 28, round_=True))
    content.atlas("game_1", {46: art.icon("$", art.GOLD, 24, round_=True)})
    function_icons.add(content)
