"""The town and the field, the marker of the transfer points between them, and the halls of the event maps that
have a scenery of their own: a floor of the tower of fate, the arena's ring and the dungeons' halls. The tiles at
which the stand-in server puts units, in WorldAtlas.cpp, Tower.cpp, Arena.cpp and DungeonLayouts.cpp, must stay
free."""
import math

from builder import art, editor, particles
from builder.content import Text

from areas.world import _props as props
from areas.world._scenery import DIRT, PAVING, Scenery

EMBERS, SMOKE, FIREFLIES, SPRAY = range(9101, 9105)
RED_ROOF, BLUE_ROOF, THATCH = "#c2583f", "#5679ab", "#c9a552"
PORTAL = "#7fe3ff"


def add_house(scenery, place, roof, width=5, smoking=False):
    scenery.put(props.house(width, roof), place, width=width, depth=4)
    if smoking:
        scenery.effect(SMOKE, place, props.HOUSE_HEIGHT, props.CHIMNEY_OFFSET)


def add_fires(scenery, look, height, *places):
    for place in places:
        scenery.put(look, place)
        scenery.effect(EMBERS, place, height)


def town():
    scenery = Scenery(1, 60, 45)
    scenery.lay(DIRT, (42, 21, 59, 24), (6, 23, 19, 25), (35, 9, 37, 16), (24, 9, 46, 10), (21, 29, 23, 35),
                (9, 34, 23, 35))
    scenery.lay(PAVING, (20, 17, 42, 28))
    scenery.pond(31, 37, 6.4, 3.4)
    scenery.reserve((18, 17, 59, 32))

    add_house(scenery, (30, 16), BLUE_ROOF, width=7)
    add_house(scenery, (22, 16), RED_ROOF, smoking=True)
    add_house(scenery, (16, 22), BLUE_ROOF, smoking=True)
    for place, roof in (((41, 16), THATCH), ((47, 20), RED_ROOF), ((9, 22), THATCH), ((11, 33), RED_ROOF),
                        ((17, 33), THATCH), ((47, 34), BLUE_ROOF), ((28, 8), THATCH), ((43, 8), RED_ROOF)):
        add_house(scenery, place, roof)

    # The garden's wall, and the town's with its gate.
    scenery.wall((26, 30, 34, 30), (55, 3, 55, 20), (55, 26, 55, 42))
    add_fires(scenery, props.brazier(), 60, (54, 20), (54, 26), (26, 17), (34, 17))
    scenery.put(props.fountain(), (40, 27), width=3, depth=2)
    scenery.effect(SPRAY, (40, 27), 86)
    scenery.effect(FIREFLIES, (31, 37), 20)
    scenery.put(props.barrel(), (25, 16), (19, 21), (19, 20), (44, 16), (50, 20))
    scenery.put(props.bush("#f0a3c0"), (27, 32), (33, 32), (38, 30), (19, 28))
    scenery.put(props.tree("#e39ab4"), (42, 32), (17, 16))

    trees = [props.tree(), props.tree("#57994a"), props.tree(fruit="#d9483b")]
    scenery.hem([*trees[:2], props.pine()])
    scenery.scatter([*trees, props.bush(), props.bush("#fdf6e3")], 46)
    return scenery


def field():
    scenery = Scenery(2, 60, 45, grass=("#789a47", "#93b057"))
    scenery.lay(DIRT, (0, 21, 12, 23), (11, 22, 21, 24), (20, 21, 29, 23), (28, 22, 42, 24), (28, 16, 35, 19),
                (31, 20, 32, 21))
    scenery.lay(PAVING, (42, 18, 51, 26))
    scenery.pond(15, 32, 6.4, 3.4)
    scenery.pond(18, 12, 4.4, 2.8)
    scenery.pond(40, 36, 5.4, 2.8)
    scenery.reserve((2, 18, 52, 29))

    # The raiders' camp, and the ruin in which their chief sits.
    scenery.put(props.tent(), (28, 16), (35, 16), width=3, depth=2)
    add_fires(scenery, props.campfire(), 30, (32, 17))
    scenery.put(props.barrel(), (37, 17), (26, 17))
    scenery.wall((41, 17, 46, 17), (49, 17, 52, 17), (41, 18, 41, 20), (52, 18, 52, 27), (41, 26, 41, 28),
                 (42, 28, 47, 28))
    add_fires(scenery, props.brazier(), 60, (43, 18), (50, 18))
    scenery.put(props.rock(), (22, 29), (20, 29), (14, 17), (5, 27), (36, 29))
    for place in ((15, 32), (18, 12)):
        scenery.effect(FIREFLIES, place, 20)

    trees = [props.pine(), props.pine("#3d7a45"), props.tree("#c98f3a")]
    scenery.hem(trees[:2])
    scenery.scatter([*trees, props.tree(), props.rock(), props.bush()], 90)
    return scenery


def enclose(scenery, left, top, right, bottom):
    scenery.wall((left, top, right, top), (left, bottom, right, bottom), (left, top + 1, left, bottom - 1),
                 (right, top + 1, right, bottom - 1))


def tower_floor():
    """A hall of the tower: flagstones between walls and pillars, lit by braziers. The climber enters on the
    west side, and the guardians wait on the east."""
    scenery = Scenery(61, 36, 30, grass=("#34323f", "#3f3c4d"))
    scenery.lay(PAVING, (3, 3, 32, 26))
    enclose(scenery, 2, 2, 33, 27)
    scenery.wall((8, 7, 8, 8), (27, 7, 27, 8), (8, 21, 8, 22), (27, 21, 27, 22))
    add_fires(scenery, props.brazier(), 60, (5, 5), (30, 5), (5, 24), (30, 24), (22, 11), (22, 19))
    return scenery


def arena_ring():
    """The arena: a ring of sand inside a wall, with the braziers of the two sides."""
    scenery = Scenery(43, 30, 24, grass=("#8a7a5e", "#97876a"))
    scenery.lay(DIRT, (4, 4, 25, 19))
    enclose(scenery, 2, 2, 27, 21)
    add_fires(scenery, props.brazier(), 60, (4, 4), (25, 4), (4, 19), (25, 19))
    scenery.put(props.barrel(), (6, 4), (23, 4), (6, 19), (23, 19))
    return scenery


def dungeon_hall(number, floor, ground, *, fires=(), rocks=(), barrels=(), trees=(), pool=None):
    """A dungeon's hall: a walled room entered from the west, whose monsters wait a few steps in. Whatever
    stands in it keeps to the walls, clear of the entry (9, 9) and of the tiles 12-18 by 5-13, where
    DungeonLayouts.cpp puts the monsters."""
    scenery = Scenery(number, 24, 18, grass=floor)
    if ground:
        scenery.lay(ground, (3, 3, 20, 14))
    enclose(scenery, 2, 2, 21, 15)
    if pool:
        scenery.pond(*pool)
    add_fires(scenery, props.brazier(), 60, *fires)
    scenery.put(props.rock(), *rocks)
    scenery.put(props.barrel(), *barrels)
    for look, place in trees:
        scenery.put(look, place)
    return scenery


CORNERS = ((4, 4), (4, 13), (19, 4), (19, 13))


def dungeon_halls():
    return [
        # The Mossy Cellar: damp stone, moss and old barrels.
        dungeon_hall(40, ("#2f3d37", "#3a4a42"), None, fires=CORNERS[2:], rocks=((17, 4), (3, 12)),
                     barrels=((3, 4), (4, 3), (18, 14)), trees=((props.bush(), (6, 13)),)),
        # The Sunken Hall: paving round a black pool beside the entry.
        dungeon_hall(71, ("#243845", "#2d4656"), PAVING, fires=CORNERS, pool=(5, 9, 1.8, 2.6),
                     rocks=((3, 3),)),
        # The Ember Forge: scorched ground lit by many fires.
        dungeon_hall(72, ("#4a2a22", "#5a3328"), DIRT, fires=(*CORNERS, (17, 3), (17, 14)),
                     barrels=((3, 6), (3, 12))),
        # The Frost Keep: pale flagstones under pines.
        dungeon_hall(73, ("#c9d6e0", "#dde7ee"), PAVING, fires=CORNERS[:2],
                     trees=((props.pine("#5d8a86"), (19, 5)), (props.pine("#5d8a86"), (19, 12)))),
        # The Lost Archive: a mossy floor and the stacks' fallen stones.
        dungeon_hall(74, ("#3e4a3a", "#4a5845"), None, fires=CORNERS[2:],
                     rocks=((3, 4), (3, 13), (17, 3), (17, 14), (20, 9))),
        # Fire Maw: a cave of dark rock and fire.
        dungeon_hall(75, ("#2a2024", "#35282c"), DIRT, fires=(*CORNERS, (20, 9)), rocks=((3, 3), (3, 14), (17, 4))),
        # The Grain Vault: packed earth and the vault's barrels of grain.
        dungeon_hall(80, ("#6a5a3a", "#7a6a46"), DIRT, fires=CORNERS[2:],
                     barrels=((3, 4), (3, 5), (3, 13), (4, 14), (18, 3), (18, 14))),
    ]


def portal_frame(phase):
    canvas = art.Canvas(112, 160)
    canvas.oval(56, 132, 52, 24, art.rgba(art.BLUE, 0.45), PORTAL, 3).oval(56, 132, 34, 15, edge=art.WHITE)
    for index in range(3):
        rise = (index + phase) / 3
        canvas.oval(56, 128 - 110 * rise, 42 - 16 * rise, 17 - 7 * rise, edge=art.rgba(PORTAL, 0.9 * (1 - rise)),
                    thickness=3)
    for index in range(6):
        angle = (index + phase) * math.tau / 6
        canvas.star(56 + 43 * math.cos(angle), 132 + 19.5 * math.sin(angle), 5, art.WHITE, points=4)
    return canvas.picture()


def add_effects(content):
    spots = [art.glow(14, "#ffb347"), art.glow(40, "#e4e4e4"), art.glow(14, "#eaff9a"), art.glow(12, "#d8f1ff")]
    content.resource("g2d/effect/scenery/output/effect.bin", editor.flipbook("spots", spots))
    looks = {
        EMBERS: dict(every=4, radius=6, speed=1.1),
        SMOKE: dict(age=(60, 80), every=8, additive=False, angle=-75, spread=10, speed=0.6, alpha=(0.9, 0),
                    size=(0.5, 1.5)),
        FIREFLIES: dict(age=(60, 100), every=8, radius=140, spread=180, speed=0.3, size=(0.6, 1.3)),
        SPRAY: dict(every=1, radius=1, spread=28, speed=2, gravity=0.2, alpha=(1, 0.3)),
    }
    for tile, (number, look) in enumerate(looks.items()):
        layer = particles.Layer("scenery", "spots", tile, **look)
        content.particles(number, particles.Effect(str(number), layer, reach=layer.radius + 70))


def build(content):
    sceneries = [town(), field(), tower_floor(), arena_ring(), *dungeon_halls()]
    # Barrow Hill, where the client fights the monsters itself, the duel ground of the hall of heroes, the
    # guild battle's ground, and the maps of the battlefield, the world boss, the seal battle, the snow battle,
    # the endless trial, the quiz and the caravans' ambush lie on the field's scenery.
    worlds = {2: (3, 41, 42, 44, 45, 46, 47, 48, 49, 50)}
    # The harder modes of the Mossy Cellar, the Ember Forge, the Sunken Hall and the Frost Keep lie in their halls,
    # and the runs of the guild dungeons in the Lost Archive's.
    worlds.update({40: (76,), 72: (77,), 71: (78,), 73: (79,), 74: (81,)})
    for scenery in sceneries:
        scenery.publish(content, worlds.get(scenery.number, ()))
    content.file("g2d/project.g2d.save/scenes/scene.list",
                 "".join(f"{each.number}.xml?name=scene({each.number})\n" for each in sceneries))
    add_effects(content)

    content.resource("txtimg/telepot/output/effect.xml",
                     editor.flipbook("telepot", [portal_frame(frame / 12) for frame in range(12)], origin=(56, 132)))
    content.texts(Text.UTIL, {189: "Safe haven", 190: "Wilderness"})
    content.texts(Text.WARNING, {
        94: "Attacking a player ends your protection. Attack all the same?",
        102: "There is no way to that place.",
        242: "This character cannot be inspected.",
        538: "There is no target nearby.",
    })
