"""A look at another player: their character, their worn items and the ways to approach them."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.item.role_bag import EQUIP_SLOT, EQUIP_SLOT_SKIN, LEFT, RIGHT


def slot_panel():
    def slots(numbers):
        return column(*(canvas(f"itemshow{number}", w=EQUIP_SLOT, h=EQUIP_SLOT, skin=EQUIP_SLOT_SKIN, touch=True)
                        for number in numbers), gap=4)

    return column(
        row(toggle("uitabview", "Equipment", checked=True, w=110), toggle("uitabview1", "Fashion", w=110), gap=8),
        canvas("equipshow", row(slots(LEFT), canvas("roleshow", w=170, h=300), slots(RIGHT), gap=12),
               w=360, h=320),
        gap=4)


def facts():
    def fact(caption, name, colour=art.PAPER, words=""):
        return row(label("", caption, 14, art.MIST, w=86), label(name, words, 14, colour, w=200), gap=4)

    return column(
        label("mingzi", "", 20, art.GOLD, w=290),
        fact("Profession", "joblv"),
        fact("Guild", "joblv1", words="None"),
        fact("Power", "shili", art.GOLD),
        fact("Feats", "chengjiu", art.GOLD),
        space(h=16),
        row(button("siliao", "Whisper", w=140), button("xiexin", "Write", w=140), gap=8),
        row(button("haoyou", "Befriend", w=140), button("zudui", "Invite", w=140), gap=8),
        button("pinbi", "Block", w=140),
        gap=8, fills=False)


def build(content):
    content.layout("beibao/ui_chakan.gui.xml", screen(window(
        "Character", "close", row(slot_panel(), facts(), gap=24), w=720, h=440)))
    content.texts(Text.UTIL, {32: "Lv."})
