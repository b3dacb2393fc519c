"""The small list of actions that opens over another player: its layout and the picture of each entry."""
from builder import art
from builder.content import Text
from builder.layout import *

ENTRY = (150, 40)
PICTURE = (140, 32)
SHOWN = 8  # Entries that the frame shows before the list scrolls.
FRAME = (ENTRY[0] + 10, SHOWN * ENTRY[1] + 10)

# By atlas tile, with the colour of its kind: talk and look, friends, team, guild, fights, the plaza.
WORDS = {
    13: ("Chat", art.BLUE), 63: ("View", art.BLUE), 108: ("Pet", art.BLUE), 12: ("Write mail", art.BLUE),
    9: ("Add friend", art.GREEN), 11: ("Unfriend", art.GREEN), 10: ("Blacklist", art.STEEL),
    67: ("Unblock", art.STEEL), 68: ("Friends", art.GREEN),
    14: ("Invite to team", art.ORANGE), 64: ("Kick out", art.ORANGE), 65: ("Make leader", art.ORANGE),
    66: ("Follow", art.ORANGE), 69: ("Team", art.ORANGE), 70: ("Leave", art.RED),
    15: ("Guild invite", art.PURPLE), 36: ("Promote", art.PURPLE), 37: ("Demote", art.PURPLE),
    38: ("Expel", art.PURPLE), 34: ("Make chief", art.PURPLE), 39: ("Resign", art.PURPLE),
    4: ("Leave guild", art.PURPLE), 176: ("Rights", art.PURPLE),
    27: ("Mark as foe", art.RED), 97: ("Forgive", art.RED), 119: ("Duel", art.RED),
    112: ("Caravan", art.GOLD), 125: ("To the hall", art.GOLD),
    121: ("Follow", art.GOLD), 122: ("Flowers", art.GOLD), 120: ("Delete", art.GOLD), 124: ("Delete", art.GOLD),
    123: ("Message", art.GOLD), 128: ("Item", art.GOLD), 129: ("Emote", art.GOLD),
}


def entry_picture(words, colour):
    width, height = PICTURE
    return (art.Canvas(width, height).box(0, 0, width, height, art.darker(colour, 0.45), colour, 8)
            .text(width / 2, height / 2, words, 15).picture())


def entry():
    return canvas("kuang1",
                  toggle("pindao", skin=None, down=SHADE, w=ENTRY[0], h=ENTRY[1]).at(0, 0),
                  canvas("xian", w=ENTRY[0] - 20, h=1, skin=Skin(colour=art.MIST)).at(10, ENTRY[1] - 1),
                  w=ENTRY[0], h=ENTRY[1])


def player_menu():
    # The menu fits the pane into the frame itself, a margin above and below.
    frame = canvas("kuang", scroll("gun", entry().at(5, 0), w=FRAME[0], h=FRAME[1]).at(0, 0),
                   w=FRAME[0], h=FRAME[1], skin=PANEL)
    return screen(canvas("totalcontainers", frame.at(112, 20), w=SCREEN[0], h=SCREEN[1], touch=True).at(0, 0))


def build(content):
    content.layout("liaotian/ui_liaotian_tanchu.gui.xml", player_menu())
    content.atlas("dongtai", {tile: entry_picture(*look) for tile, look in WORDS.items()})
    content.texts(Text.WARNING, {
        98: "Only a team of three or more can vote a member out.",
        101: "Your friend has been called to the dungeon.",
        344: "Your friend is invited to the hall of heroes.",
        346: "Put this player on your blacklist?",
    })
