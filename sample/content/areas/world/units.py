"""The monsters, pets, NPCs and gatherables of the sample maps, by actor id, and what all units share."""
import math
from functools import partial

from builder import art, editor

from areas._figures import *


def slime(pose, colour):
    spread = 5 + 2 * pose.rise - 3 * abs(pose.stride) + 14 * pose.fall
    radius = 19 - 0.5 * pose.rise + 4 * pose.power - 12 * pose.fall
    centre = (0, 0, radius - 3 + 9 * abs(pose.stride) + max(0, pose.rise - 2))
    spread = max(2, spread)
    foot = [add(centre, spread * math.sin(step * math.tau / 6), spread * math.cos(step * math.tau / 6), -2)
            for step in range(7)]
    solids = [limb([*foot, centre, add(centre, 0, -2 - pose.sway * 2, radius * 1.25)],
                   (radius * 0.85,) * 7 + (radius * 0.9, 2), colour)]
    if pose.fall < 0.5:
        solids += [*eyes(add(centre, up=-1), radius * 0.85, size=2.4),
                   ball(add(centre, 0, radius * 0.8, -5), 1.5 + 4 * pose.power, "#7d2a3a", plain=True)]
    return moved(solids, ahead=0 if pose.fall else 1.6 * pose.lunge)


def flyer(pose, colour, wing, eye=INK):
    beat = pose.stride + pose.sway * 1.2 + pose.power
    centre = (0, 0, (44 + 3 * pose.rise) * (1 - pose.fall) + 9 * pose.fall)
    solids = [ball(centre, 12, colour), *eyes(centre, 12, eye)]
    for side in (-1, 1):
        lift = 10 * beat * (1 - pose.fall)
        outline = [(8, 0, 5), (21, -5, 14 + lift), (38, -14, 5 + lift * 1.5), (29, -11, -4 + lift),
                   (22, -8, -1 + lift * 0.6), (17, -5, -8 + lift * 0.3), (8, -1, -5)]
        solids += [sheet([add(centre, side * right, ahead, up) for right, ahead, up in outline], wing),
                   limb([add(centre, side * 6, 0, 9), add(centre, side * 9, -1, 20)], (3.5, 0.5), colour, nearer=-2)]
    return moved(solids, ahead=0 if pose.fall else 1.8 * pose.lunge)


def someone(size=1, **look):
    return lambda pose: scaled(person(pose, Look(**look)), size)


def animal(size=1, **breed):
    return lambda pose: scaled(beast(pose, Breed(**breed)), size)


GOBLIN, OGRE, BONE = "#86b84f", "#b5705a", "#e4e0d0"

FIGHTERS = {
    2001: partial(slime, colour="#5cc8e0"),
    2002: animal(fur="#7f8a9e", eyes="#ffd23c"),
    2003: animal(fur="#86573a", pale="#d9a08a", legs=15, girth=17, length=26, neck=0, skull=13, snout=9, ears=7,
                 tail=1.5, mane="#3d2a22", tusks=BONE),
    2004: someone(0.8, skin=GOBLIN, coat=LEATHER, trousers=GOBLIN, trim=INK, hair=None, eyes="#a01818",
                  weapon=club, head=((long_ears, GOBLIN),)),
    2005: someone(skin=BONE, coat="#4b2f6e", trim="#a879e0", hair="#39235a", eyes="#d02060", robe=True,
                  weapon=partial(staff, colour="#d866f0"), magic="#d866f0"),
    2006: someone(1.2, skin=OGRE, coat="#5a2f2f", trousers="#3a2a2a", hair=None, eyes="#ffe14a", build=1.4,
                  shoulders="#59606e", weapon=partial(club, colour="#6d7380"), head=((horns, BONE),),
                  magic=art.ORANGE),
    # The events' own: a caravan's or a guild's sworn guard, a thrower of the snow field, a shade of the
    # endless trial, a spirit bound in the guild's dungeon and a sentinel of the tower.
    2007: someone(coat="#8a6a3a", trousers="#4a3a2a", shoulders=IRON, weapon=spear, head=((helmet, IRON),)),
    2008: someone(coat="#e8f0ff", trim="#7fb0e0", trousers="#c0d0e8", hair="#5b3a26",
                  head=((pointed_hat, "#7fb0e0"),)),
    2009: someone(skin="#4a4060", coat="#2a2238", trim="#7a6aa8", hair="#1a1424", eyes="#e0d0ff", robe=True,
                  weapon=partial(staff, colour="#b8a0ff"), magic="#b8a0ff"),
    2010: partial(flyer, colour="#bfefff", wing="#e8faff"),
    2011: someone(1.1, coat="#5a6a8a", shoulders="#8a9ab8", cape=art.PURPLE, build=1.2, weapon=sword,
                  head=((helmet, "#8a9ab8"),)),
    # Pets. The last is the one that stands in for other players' pets on weak settings.
    3001: animal(0.75, fur="#ec8a3a", legs=16, length=24, girth=11, skull=14, snout=7, ears=14, tail=9),
    1082: partial(flyer, colour="#f3d774", wing="#f6f0e0"),
}

NPCS = {
    1001: someone(coat="#e8e2d2", hair="#dcdcdc", robe=True, weapon=staff, head=((beard, "#eeeeee"),)),
    1002: someone(coat="#3f9a6a", hair="#b5502e", trim=art.PAPER, robe=True, head=((long_hair, "#b5502e"),)),
    1003: someone(coat="#8794ab", shoulders=IRON, cape=art.RED, weapon=spear, head=((helmet, IRON),)),
    1004: someone(coat="#5a4fb0", robe=True, hair="#2c2c44", head=((pointed_hat, "#5a4fb0"),)),
    1005: someone(coat=LEATHER, trim=INK, hair=None, build=1.25, weapon=partial(club, colour="#6d7380"),
                  head=((beard, "#8a3c1e"),)),
    1006: someone(coat="#c2457a", trim=art.GOLD, hair="#6b3a1e", robe=True, head=((long_hair, "#6b3a1e"),)),
    1007: someone(coat="#7a2f4f", trim=art.GOLD, hair="#2c2c44", robe=True, head=((long_hair, "#2c2c44"),)),
    # The town's other people, each of a look of their own.
    1008: someone(coat="#6b5a3a", trim=art.GOLD, hair="#3a2a1e", head=((beard, "#3a2a1e"),)),
    1009: someone(coat="#3a6a8a", trim=art.PAPER, hair="#c8a060"),
    1010: someone(coat="#8a3a3a", trim=IRON, shoulders=IRON, hair="#2c1c14", weapon=spear,
                  head=((long_hair, "#2c1c14"),)),
    1011: someone(coat="#4f6b3a", trim=art.GOLD, hair="#9a9a9a", robe=True, head=((long_hair, "#9a9a9a"),)),
    1012: someone(coat="#2f4a7a", shoulders=art.GOLD, cape=art.BLUE, weapon=sword, head=((helmet, art.GOLD),)),
    1013: someone(coat="#7a6a4a", robe=True, hair="#e0e0e0", head=((beard, "#e0e0e0"),)),
    1014: someone(coat="#5a2f2f", trim=INK, shoulders=IRON, hair=None, build=1.3,
                  weapon=partial(club, colour="#6d7380"), head=((beard, INK),)),
    1015: someone(coat="#8794ab", shoulders=IRON, cape=art.PURPLE, weapon=sword, hair="#2a2038",
                  head=((long_hair, "#2a2038"),)),
    # The statue: a champion of stone on its plinth's ground.
    1016: someone(coat="#9a9a94", trousers="#8a8a84", boots="#7a7a74", trim="#b0b0a8", skin="#a8a8a0",
                  eyes="#6a6a64", hair="#8a8a84", cape="#8a8a84", weapon=partial(sword, colour="#b0b0a8")),
}


def herb(size, sway):
    solids = []
    for index in range(7):
        angle = index * math.tau / 7
        leaf = [(reach_out * math.sin(angle) + sway * up / 12, reach_out * math.cos(angle), up)
                for reach_out, up in ((2, 2), (13, 14), (25, 12))]
        solids.append(limb(leaf, (1.5, 5, 0.5), art.mix(art.GREEN, "#b6e06a", index % 3 / 4)))
    for right, ahead, height in ((-10, 2, 32), (1, -2, 44), (11, 3, 29)):
        bloom = (right + 3 * sway, ahead, height)
        solids.append(limb([(0, 0, 4), bloom], 1, art.GREEN))
        solids += [ball(add(bloom, 5 * math.sin(petal * math.tau / 5), 0, 5 * math.cos(petal * math.tau / 5)), 3.4,
                        "#f08ac0", nearer=12) for petal in range(5)]
        solids.append(ball(bloom, 2.6, "#ffe66a", nearer=14))
    return scaled(solids, size)


def ore(size, sway):
    rocks = [ball(at, radius, "#7b7f8c") for at, radius in (((0, -3, 12), 17), ((-17, 5, 6), 10), ((16, 7, 5), 9))]
    crystals = [limb([(right, 6, 12), (right * 2, 8, height - 8), (right * 2.3, 8, height)], (4, 5, 0.4),
                     art.lighter("#45b4f0", 0.2 + 0.18 * sway)) for right, height in ((-7, 34), (8, 31), (0, 46))]
    return scaled(rocks + crystals, size)


def wheat(size, sway):
    """A sheaf of wheat standing on its cut ends, bound about its middle, its ears nodding outwards."""
    straw, ear = "#d9b24a", "#f0cf6a"
    solids = []
    for index in range(9):
        angle = index * math.tau / 9
        out = 3 + 2 * (index % 3)
        top = (out * 2.2 * math.sin(angle) + sway * 4, out * 2.2 * math.cos(angle), 40 + 4 * (index % 2))
        solids.append(limb([(out * math.sin(angle), out * math.cos(angle), 0), (0, 0, 16), top],
                           (1.8, 1.2, 1.2), straw))
        tip = add(top, 3 * math.sin(angle) + sway * 2, 3 * math.cos(angle), 9)
        solids.append(limb([top, tip], (2.6, 1.2), art.mix(ear, "#c08a2a", index % 3 / 4), nearer=4))
    solids.append(limb([(-7, 0, 16), (7, 0, 16)], 3.2, "#8a5a2a", nearer=8))
    return scaled(solids, size)


GATHERABLES = {4001: herb, 4002: ore, 4003: wheat}
# Idle twice, being gathered, gathered and reappearing; a pose is a size and a sway.
GATHERABLE_MOTIONS = (Motion(lambda time: (1, math.sin(time * math.pi)), 5, 4, loops=True),
                      Motion(lambda time: (1, -math.sin(time * math.pi)), 5, 4, loops=True),
                      Motion(lambda time: (1 - 0.7 * time, math.sin(time * 12)), 5, 2),
                      Motion(lambda time: (0.3, 0), 1, loops=True),
                      Motion(lambda time: (0.3 + 0.7 * time, 0), 5, 2))


def sparkles(frame, frames=16):
    canvas = art.Canvas(64, 64)
    for index, x in enumerate((8, 24, 41, 55)):
        age = (frame / frames + index * 0.37) % 1
        canvas.star(x, 56 - 48 * age, 1 + 5 * math.sin(age * math.pi), "#fff6b0", points=4, inner=0.3)
    return canvas.picture()


def teleport_sign(frame, frames=8):
    canvas = art.Canvas(34, 34).oval(17, 17, 16, None, art.darker(art.PURPLE, 0.4), art.lighter(art.PURPLE), 1.5)
    for ring, radius in enumerate((12, 8, 4)):
        start = frame * 360 / frames + ring * 120
        canvas.arc(17, 17, radius, start, start + 220, "#bfe9ff", 2)
    return canvas.picture()


# The signs of an NPC's services, by their tile in the atlas: the fights and their boards (arena, battlefields,
# guild battle), the warehouse, the guild's affairs, the trades for coin (market, exchange, supplies), the goods
# of a shop, and repairs. A sign shows what the service is, so that no coin stands for a fight.
SERVICES = {20: ("⚔", art.RED), 21: ("⌂", art.STEEL), 23: ("⚑", art.BLUE), 24: ("⚖", art.GOLD),
            25: ("▣", art.GREEN), 26: ("⚒", art.ORANGE)}


def build(content):
    for number, model in FIGHTERS.items():
        add_actor(content, number, model, MONSTER_MOTIONS)
    for number, model in NPCS.items():
        add_actor(content, number, model, (STAND, GREET), [DOWN])
    for number, model in GATHERABLES.items():
        add_actor(content, number, lambda pose: model(*pose), GATHERABLE_MOTIONS, [DOWN])

    # The monster whose look follows its HP: a goblin that turns into an ogre when it is hurt.
    content.ini("diffdisplay.ini", {
        "CONFIG": {"LEVELCOUNT": 2},
        "LEVEL0": {"fileID": "002006", "show": "002006", "minHP": 0, "maxHP": 50},
        "LEVEL1": {"fileID": "002004", "show": "002004", "minHP": 50, "maxHP": 101}})

    content.file("shadow/shadow-1.png", art.Canvas(56, 22).oval(28, 11, 27, 10, art.rgba("#000000", 0.16))
                 .oval(28, 11, 21, 7.5, art.rgba("#000000", 0.18)).picture())
    content.resource("txtimg/light/output/effect.xml",
                     editor.flipbook("light", [sparkles(frame) for frame in range(16)], origin=(32, 64)))
    content.resource("uieffect/wm_transfer/chuansong.xml",
                     editor.flipbook("chuansong", [teleport_sign(frame) for frame in range(8)]))
    content.atlas("ditu", {tile: art.icon(*sign, 32, round_=True) for tile, sign in SERVICES.items()})
