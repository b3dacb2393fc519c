"""The arena: its menu's texts, the result window after a fight with its outcome effects, the duel result and
the tip after worshipping a statue."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.instance import _outcomes

OUTCOMES = (("zhankuang", "Victory", art.GOLD), ("zhankuang1", "Defeat", art.RED), ("zhankuang2", "Draw", art.STEEL))
ROW_FIELDS = ("Name", "Profession", "Level", "Damage", "Healing", "Kills", "Score", "Change")
FIELD_W = 84


def outcome_pictures(folder):
    return stack(*(image(name, f"{folder}/{name}.png", w=200, h=44, visible=False) for name, _, _ in OUTCOMES),
                 w=200, h=44)


def fight_result():
    def side(prefix):
        return row(*(label(f"{prefix}{index}", "-", 15, art.GOLD if index == 0 else art.PAPER, anchor="C_C",
                           w=FIELD_W) for index in range(8)), gap=2, h=30)

    heading = row(*(label("", field, 14, art.MIST, anchor="C_C", w=FIELD_W) for field in ROW_FIELDS), gap=2, h=26)
    table = column(heading, side("d"), side("e"), gap=4, pad=6, skin=PANEL)
    length = row(space().grow(), label("", "Fight lasted", 16, art.MIST), label("zdhsnum", "", 16, w=90),
                 space().grow(), h=30)
    actions = row(space().grow(), button("b1", "Leave the arena", w=170), button("b2", "Fight again", w=150),
                  space().grow(), gap=20)
    return screen(window("Arena result", "close", row(space().grow(), outcome_pictures("jingjichang"),
                                                      space().grow()),
                         table, length, actions, w=740, h=None, gap=10))


def duel_result():
    return screen(window("Duel", None, row(space().grow(), outcome_pictures("jingjichang"), space().grow()),
                         label("", "The duel is over.", 16, art.MIST, anchor="C_C", w=320),
                         row(space().grow(), button("b1", "Leave", w=140), space().grow()), w=380, h=None, gap=12))


def worship_tip():
    body = row(label("", "The statue's blessing grants you", 16, art.MIST), label("tx1", "0", 18, art.GOLD, w=80),
               label("", "honour.", 16, art.MIST), gap=6)
    return screen(window("Worship", "close", body, row(space().grow(), button("b1", "Thanks", w=120),
                                                       space().grow()), w=480, h=None, gap=14))


def build(content):
    content.layout("zhanchang/ui_jingjichang_jieshu.gui.xml", fight_result())
    content.layout("jingjichang/ui_qiecuo1.gui.xml", duel_result())
    content.layout("jingjichang/ui_mobai.gui.xml", worship_tip())
    for name, words, colour in OUTCOMES:
        content.ui_picture(f"jingjichang/{name}.png", art.caption(words, 30, colour))
    _outcomes.add(content)
    content.ini("txt/pvp_arena.txt", {"text": {
        "helpItem": "How the arena works",
        "exit": "Leave the queue",
        "joinQueue": "You are in the queue for the arena.",
        "exitQueue": "You have left the arena queue.",
    }})
    content.texts(Text.MENU, {155: "Expected wait: ", 156: "unknown", 157: " s", 158: " min", 167: "Time is up"})
    content.texts(Text.NPC_MENU, {59: "Arena of Champions"})
    # The arena menu's title away from an NPC and the activity hall.
    content.ui_picture("vip_icon/privilege/bag_text/5.png", art.caption("Arena", 18, art.GOLD))
