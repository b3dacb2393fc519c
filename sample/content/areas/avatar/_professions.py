"""The advanced professions' pictures, descriptions and preview weapons, shared by the profession change and the
transformation's profession screens."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.login.login import PROFESSIONS
from areas.world.players import WEAPON, add_accessory, bow, glaive, staff, sword, weapon
from areas._figures import IRON, LEATHER

# By table row: code, toggle-up picture, toggle-down picture, description text, preview weapon.
ROWS = [(2, 2, 2, 16, 42), (3, 10, 10, 18, 42), (4, 1, 1, 20, 43), (5, 9, 9, 22, 43),
        (12, 61, 6, 26, 44), (13, 14, 14, 28, 44), (14, 5, 5, 30, 45), (15, 13, 13, 32, 45),
        (32, 8, 8, 36, 48), (33, 16, 16, 38, 48), (34, 7, 7, 40, 49), (35, 15, 15, 42, 49),
        (22, 41, 4, 46, 46), (23, 12, 12, 48, 46), (24, 3, 3, 50, 47), (25, 11, 11, 52, 47)]
DESCRIPTIONS = {
    2: "Holds the line behind a wall of steel, and draws the foe's blows away from friends.",
    3: "Trades armour for fury: every wound taken makes the next blow land harder.",
    4: "A knight of the dawn who mends allies between strikes of the blade.",
    5: "Leads the charge and lifts the whole company with a battle cry.",
    12: "Keeps a foe at a lance's length and pins it where it stands.",
    13: "Fights at close quarters with quick parries and quicker thrusts.",
    14: "Drains the strength of those it cuts, and grows bolder with each.",
    15: "Strikes from the shadows and is gone before the foe can turn.",
    22: "Walks ahead of the band and sees every ambush first.",
    23: "Tracks any beast and brings it down with a single shot.",
    24: "Looses volleys that rain on a whole pack at once.",
    25: "Guards the wild roads, and its arrows never miss their mark twice.",
    32: "Sets the field ablaze with sweeping waves of fire.",
    33: "Freezes foes in place and shatters the ice around them.",
    34: "Bends the weave itself, and turns a spell back on its caster.",
    35: "Calls lightning down from a clear sky onto every foe in sight.",
}
# The preview weapons, by the weapon kind of the professions that hold them.
WEAPONS = {42: (sword, "#dfe8ff", art.RED), 43: (sword, art.GOLD, art.BLUE),
           44: (glaive, "#b5f0ff", LEATHER), 45: (glaive, "#c58cff", art.GOLD),
           46: (bow, art.GREEN, LEATHER), 47: (bow, art.GOLD, art.GREEN),
           48: (staff, "#ff8a4a", art.GOLD), 49: (staff, "#a0e8ff", IRON)}
BASE_CODES = (1, 11, 21, 31)
NAME_PICTURE = (160, 36)
JOB_PICTURE = "big_picture/job/{name}.png"


def name(code):
    return PROFESSIONS[code // 10][code % 10 - 1]


def name_picture(words, colour, edge):
    width, height = NAME_PICTURE
    return (art.Canvas(width, height).box(0, 0, width, height, edge, colour, 8)
            .text(width / 2, height / 2, words, 16, colour).picture())


def build_shared(content):
    """What both screens use: call it from one area only."""
    for code, up, down, description, _ in ROWS:
        content.ui_picture(JOB_PICTURE.format(name=f"zz_jopb{up}"), name_picture(name(code), art.MIST, art.SLATE))
        content.ui_picture(JOB_PICTURE.format(name=f"zz_jopa{down}"),
                           name_picture(name(code), art.GOLD, art.darker(art.GOLD, 0.7)))
        content.texts(Text.ROLE_INTRO, {description - 1: name(code), description: DESCRIPTIONS[code]})
    for number, code in enumerate(BASE_CODES, 1):
        content.ui_picture(JOB_PICTURE.format(name=f"zz_{number}"),
                           name_picture(name(code), art.PAPER, art.darker(art.STEEL, 0.5)))
    for number, (shape, head, handle) in WEAPONS.items():
        add_accessory(content, WEAPON + number, weapon(shape), (head, handle, art.PAPER))
