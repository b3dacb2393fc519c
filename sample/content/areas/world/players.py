"""Player characters: a sprite for each thing worn or ridden, and what shows and sounds around them.

Each shape is rendered once in three key colours, and every look is a dyed copy of its sheet."""
import copy
import functools
import math
from dataclasses import replace

from PIL import Image

from builder import art, editor, sound
from builder.content import Text

from areas import _figures as figures
from areas._figures import (INK, IRON, LEATHER, ORIGIN, SKIN, VIEWS, Look, Motion, Pose, add, ball, keyed, limb, reach,
                       sheet)

MAIN, TRIM, THIRD = "#ff0000", "#00ff00", "#0000ff"
GENDERS = MALE, FEMALE = 0, 1
SECOND_FORM = 100000  # Added to the number of a woman's sprite, and of a mount's near half.
CLOTHES, TROUSERS, HAIR, WEAPON, SHIELD, FACE, BACK, MOUNT = 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000



# Motions, by group of animations

def stance(time):
    breath = math.sin(time * math.tau)
    return Pose(stride=0.45, rise=breath - 1, lean=6, right_arm=38 + 3 * breath, left_arm=40, wrist=65, sway=breath)


def conjure(time):
    return Pose(stride=keyed(time, 0.4, 0, 0.7, 0.5), lean=keyed(time, 4, -8, 14, 6), lunge=keyed(time, 0, -2, 6, 0),
                right_arm=keyed(time, 40, 110, 70, 40), left_arm=keyed(time, 40, 20, 85, 40),
                wrist=keyed(time, 65, -10, -20, 65))


def thrust(time):
    return Pose(stride=keyed(time, 0.4, -0.2, 0.9, 0.5), lean=keyed(time, 6, -6, 18, 6),
                lunge=keyed(time, 0, -5, 14, 0), right_arm=keyed(time, 38, -25, 80, 38),
                left_arm=keyed(time, 40, 50, -30, 40), wrist=keyed(time, 65, 100, -5, 65))


def shoot(time):
    return Pose(stride=0.5, lean=keyed(time, 4, -4, -6, 3, 4), right_arm=keyed(time, 45, 76, 76, 76, 45),
                left_arm=keyed(time, 40, 75, 25, -15, 40), wrist=keyed(time, 60, 15, 15, 15, 60))


def channel(time):
    return Pose(rise=2 * math.sin(time * math.tau + 1), lean=-5, right_arm=85, left_arm=120, wrist=10)


def seated(motion):
    return lambda time: replace(motion(time), seated=True, stride=0, lunge=0)


def gallop(time):
    return replace(figures.ride(time), stride=math.sin(time * math.tau), rise=1.5 * math.cos(2 * time * math.tau),
                   lean=8)


def strike(motion):
    return Motion(motion, 6, 2)


STANDING, WALKING, SLASHING, THRUSTING, RIDING = 0, 1, 5, 6, 13
MOTIONS = {
    STANDING: Motion(figures.stand, 4, 6, loops=True), WALKING: figures.WALK, 2: Motion(stance, 4, 4, loops=True),
    3: strike(conjure), 4: strike(figures.fire), SLASHING: strike(figures.attack), THRUSTING: strike(thrust),
    7: strike(shoot), 8: strike(shoot), 9: Motion(channel, 2, 5, loops=True),
    RIDING: Motion(figures.ride, 4, 6, loops=True), 14: Motion(gallop, 6, 2, loops=True),
    15: strike(seated(figures.attack)), 16: strike(seated(shoot)),
}


def animated(draw, first_group=0, images=None):
    """A sprite with three animations for each group. `draw(pose, view)` gives a picture."""
    sprite = editor.Sprite("", images or master_images())
    part = functools.cache(lambda pose, view: sprite.part(draw(replace(pose, power=0), view), ORIGIN))
    for group in range(max(MOTIONS) + 1):
        motion = MOTIONS.get(group) if group >= first_group else None
        for view in VIEWS:
            sprite.animate([part(pose, view) for pose in motion.poses() for _ in range(motion.hold)] if motion else [])
    return sprite


# Dyeing

def master_images():
    """An image set that is laid out only once, however many dyed copies there are."""
    images = editor.Images("item")
    full_colour = images.sheet
    images.clips = functools.cache(images.clips)
    images.sheet = functools.cache(lambda: full_colour().quantize(method=Image.FASTOCTREE))
    return images


def dye(picture, colours):
    """Turns the key colours in the palette into `colours`, and leaves the ink of the outlines as it is."""
    ink = art.rgba(INK)[:3]
    matrix = []
    for level, targets in zip(ink, zip(*map(art.rgba, colours))):
        offset = (255 * level - sum(share * target for share, target in zip(ink, targets))) / (255 - sum(ink))
        matrix += [*((target - offset) / 255 for target in targets), offset]
    entries = bytes(picture.getpalette("RGBA"))
    palette = Image.frombytes("RGBA", (len(entries) // 4, 1), entries)
    tinted = palette.convert("RGB").convert("RGB", matrix)
    tinted.putalpha(palette.getchannel("A"))
    dyed = picture.copy()
    dyed.putpalette(tinted.tobytes(), "RGBA")
    return dyed


def named(sprite, number, images, append=()):
    twin = copy.copy(sprite)
    twin.name, twin.images, twin.append = f"{number:06d}", images, list(append)
    return twin


def add_item(content, file, sprites, colours, append=()):
    """`sprites` is {number: sprite}; they share one image set."""
    master = next(iter(sprites.values())).images
    images = copy.copy(master)
    images.sheet = lambda: dye(master.sheet(), colours)
    content.resource(f"g2d/avatar/item_{file:06d}/output/item.bin",
                     *(named(sprite, number, images, append) for number, sprite in sprites.items()))


def add_garment(content, number, gender, sprite, colours):
    add_item(content, number + gender * SECOND_FORM, {number + gender * SECOND_FORM: sprite}, colours)


def add_accessory(content, number, sprite, colours, append=()):
    add_item(content, number, {number: sprite, number + SECOND_FORM: sprite}, colours, append)


# Shapes. Each is hidden by the bare body where that is nearer, so the layers stack in any order.

BODY = Look(coat=MAIN, trim=TRIM, skin=THIRD, hair=None, build=0.92, trousers="#ff0001", boots="#ff0002")


def is_leg(solid):
    return solid.colour in (BODY.trousers, BODY.boots)


def layered(look, *shown):
    def draw(pose, view):
        solids = [replace(solid, layer="legs") if is_leg(solid) else solid for solid in figures.person(pose, look)]
        return figures.render(solids, view, set(shown))
    return animated(draw)


def legs(pose, view):
    """Whole, since all clothes are drawn over them."""
    return figures.render([replace(solid, colour=MAIN if solid.colour == BODY.trousers else TRIM)
                           for solid in figures.person(pose, BODY) if is_leg(solid)], view)


@functools.cache
def clothes(cut):
    look = replace(BODY, robe=cut == "robe", shoulders=TRIM if cut == "plate" else None)
    return layered(look, "body", "head")


def spikes(head, colour):
    return [limb([add(head, right, ahead, 12), add(head, right * 1.5, ahead - 5, 23)], (5, 0.6), colour, nearer=3)
            for right, ahead in ((-8, -2), (0, 3), (8, -2), (0, -8))]


def tresses(head, colour):
    return [*figures.long_hair(head, colour),
            *(limb([add(head, side * 13, 4, 4), add(head, side * 14, 5, -15)], (4, 2), colour) for side in (-1, 1)),
            ball(add(head, 11, 4, 13), 3.5, TRIM, nearer=16)]


@functools.cache
def hair(*parts):
    return layered(replace(BODY, hair=MAIN, head=parts), "hair")


@functools.cache
def demon_hair(*parts):
    """The demons' hair with the head and hands of their skin, the second colour: it covers the bare head and
    hands that the clothes draw in a human's skin."""
    look = replace(BODY, hair=MAIN, trim="#ff0003", skin=TRIM, head=parts)

    def draw(pose, view):
        solids = [replace(solid, layer="skin") if solid.colour == TRIM and solid.layer == "body" else solid
                  for solid in figures.person(pose, look)]
        return figures.render([replace(solid, layer="legs") if is_leg(solid) else solid for solid in solids], view,
                              {"hair", "head", "skin"})
    return animated(draw)


def on_head(part):
    return layered(replace(BODY, head=((part, MAIN),)), "hair")


def visor(head, colour):
    return [limb([add(head, 13 * math.sin(turn / 2), 14 * math.cos(turn / 2), 2) for turn in range(-2, 3)], 2.6,
                 colour, nearer=8)]


def sword(hand, angle):
    return [replace(solid, colour=MAIN if index == 0 else TRIM)
            for index, solid in enumerate(figures.sword(hand, angle))]


def glaive(hand, angle):
    return [limb([reach(hand, -20, angle), reach(hand, 30, angle)], 1.5, TRIM),
            limb([reach(hand, 30, angle), reach(hand, 36, angle), reach(hand, 50, angle)], (1.5, 4, 0.3), MAIN)]


def bow(hand, angle):
    bend = [reach(reach(hand, along, angle + 70), -along * along / 70, angle - 20) for along in range(-27, 28, 9)]
    return [limb([bend[0], bend[-1]], 0.4, THIRD, plain=True), limb(bend, 1.7, MAIN)]


def staff(hand, angle):
    shaft, orb = figures.staff(hand, angle, MAIN)
    return [replace(shaft, colour=TRIM), orb]


@functools.cache
def weapon(shape):
    return layered(replace(BODY, weapon=shape), "weapon")


def shield():
    def draw(pose, view):
        body = figures.person(pose, BODY)
        hand = min((solid.points[0] for solid in body if solid.colour == THIRD and solid.layer == "body"))
        rim = [add(hand, -3 + 7 * math.cos(step * math.tau / 10), 4 + 8 * math.cos(step * math.tau / 10),
                   12 * math.sin(step * math.tau / 10)) for step in range(10)]
        parts = [sheet(rim, MAIN, nearer=6), ball(add(hand, -3, 4), 3, TRIM, nearer=7)]
        return figures.render([*body, *figures.on_layer("shield", parts)], view, {"shield"})
    return animated(draw)


HORSE = figures.Breed(fur=MAIN, pale=MAIN, mane=TRIM, saddle=THIRD, legs=36, length=42, girth=16, neck=22, skull=10,
                      snout=14, ears=8, tail=5)


def mount_halves():
    """The whole animal, which is drawn behind the rider, and what of it is nearer than the saddle."""
    def solids(pose):
        return figures.beast(replace(pose, lean=0), HORSE)

    def near_half(pose, view):
        towards = math.cos(math.radians(view))
        is_near = lambda solid: min(ahead * towards for _, ahead, _ in solid.points) > 14
        return figures.render([replace(solid, layer="near" if is_near(solid) else "far") for solid in solids(pose)],
                              view, {"near"})

    far = animated(lambda pose, view: figures.render(solids(pose), view), RIDING)
    return far, animated(near_half, RIDING, far.images)


# The looks, by id. The first twelve are those that the four classes wear at their stages.

NAVY, BRONZE, SNOW = "#343a58", "#b07a45", "#e9f2fb"
OUTFITS = {  # Cut, cloth, trim, trousers.
    0: ("tunic", art.RED, LEATHER, NAVY), 4: ("plate", art.RED, IRON, NAVY), 5: ("plate", "#8d2733", art.GOLD, INK),
    2: ("tunic", "#5b5f86", IRON, NAVY), 6: ("plate", "#474a73", BRONZE, NAVY), 7: ("plate", "#35304f", IRON, INK),
    3: ("tunic", art.GREEN, LEATHER, "#5c4a35"), 8: ("plate", "#3f8a55", BRONZE, "#5c4a35"),
    9: ("plate", "#256b4c", art.GOLD, NAVY),
    1: ("robe", art.BLUE, art.PAPER, NAVY), 10: ("robe", art.PURPLE, art.GOLD, NAVY),
    11: ("robe", art.PAPER, art.GOLD, art.BLUE),
    # Armour to be found, and the snow battle's.
    21: ("plate", IRON, art.BLUE, art.STEEL), 22: ("plate", art.GOLD, art.PAPER, "#7a2f2f"),
    23: ("robe", "#d9588c", art.PAPER, art.PAPER),
}
SNOW_OUTFITS = {MALE: 115, FEMALE: 112}
# Look 0 is the humans' own hair and look 1 the demons', which a role of either race wears while it has no other.
HUMAN_HAIR, DEMON_HAIR = 0, 1
HAIR_COLOURS = {HUMAN_HAIR: "#5b3a26", 2: "#b5452f", 3: "#d8c27a"}
DEMON_LOOK = ("#2a2038", "#b9a0d8", art.PAPER)  # Hair, skin and horns, as the role portraits have them.
SNOW_HAIR = {MALE: 116, FEMALE: 112}
WEAPONS = {  # Shape, head, handle.
    1: (sword, IRON, LEATHER), 11: (sword, IRON, art.GOLD), 21: (sword, "#ffd977", art.RED),
    4: (glaive, IRON, NAVY), 12: (glaive, IRON, LEATHER), 22: (glaive, "#8fe3ff", art.GOLD),
    8: (bow, BRONZE, LEATHER), 14: (bow, LEATHER, LEATHER), 24: (bow, art.GOLD, LEATHER),
    16: (staff, "#6fd6f0", LEATHER), 26: (staff, "#ff7a59", art.GOLD),
}
SHIELDED_WEAPON = 21
FACES = {1: art.RED, 119: art.BLUE}
CAPES = {1: art.PURPLE, 113: SNOW}
# Their riders sit 30 pixels higher. Fur, mane and saddle: the brown and the white horse, one in the coat of
# each mount of the stable, as its icon shows it, and the mall's dragon steed.
MOUNTS = {1: ("#a9703f", "#46301f", art.RED), 2: (SNOW, art.MIST, art.BLUE),
          **{look: (coat, art.darker(coat, 0.5), saddle) for look, coat, saddle in (
              (3, art.ORANGE, art.STEEL), (4, art.BLUE, art.GOLD), (5, art.GREEN, LEATHER),
              (6, art.PURPLE, art.GOLD), (7, art.RED, INK), (8, art.GOLD, art.RED), (9, art.STEEL, art.BLUE))},
          # The mall's dragon steed, crimson with a golden mane.
          10: ("#a3262b", art.GOLD, INK)}


def garments(content):
    trousers = animated(legs)
    for gender in GENDERS:
        outfits = {**OUTFITS, SNOW_OUTFITS[gender]: ("robe", SNOW, art.RED, art.RED)}
        for look, (cut, cloth, trim, leggings) in outfits.items():
            cloth = art.lighter(cloth, 0.12) if gender == FEMALE else cloth
            add_garment(content, CLOTHES + look, gender, clothes(cut), (cloth, trim, SKIN))
            add_garment(content, TROUSERS + look, gender, trousers, (leggings, LEATHER, LEATHER))
        cut = (tresses if gender == FEMALE else spikes, MAIN)
        style = hair(cut)
        for look, colour in {**HAIR_COLOURS, SNOW_HAIR[gender]: SNOW}.items():
            add_garment(content, HAIR + look, gender, style, (colour, "#f06a8a", SKIN))
        add_garment(content, HAIR + DEMON_HAIR, gender, demon_hair(cut, (figures.horns, THIRD)), DEMON_LOOK)


def accessories(content):
    for look, (shape, head, handle) in WEAPONS.items():
        add_accessory(content, WEAPON + look, weapon(shape), (head, handle, art.PAPER),
                      [f"shield={SHIELD + 1}"] if look == SHIELDED_WEAPON else [])
    add_accessory(content, SHIELD + 1, shield(), (art.BLUE, art.GOLD, art.GOLD))
    for base, shape, looks in ((FACE, on_head(visor), FACES), (BACK, layered(replace(BODY, cape=MAIN), "cape"), CAPES)):
        for look, colour in looks.items():
            add_accessory(content, base + look, shape, (colour,) * 3)
    far, near = mount_halves()
    for look, colours in MOUNTS.items():
        add_item(content, MOUNT + look, {MOUNT + look: far, MOUNT + look + SECOND_FORM: near}, colours)


# Effects

def weapon_trails():
    """A streak behind the blade: the thrust's in the place of standing, the slash's in that of walking."""
    sprite = editor.Sprite("unamed_Sprite", editor.Images("effect"))

    def tip(pose):
        return next(solid for solid in figures.person(pose, replace(BODY, weapon=sword))
                    if solid.layer == "weapon").points[-1]

    for group in (THRUSTING, SLASHING):
        motion = MOTIONS[group]
        for view in VIEWS:
            frames = []
            for picture in range(motion.pictures):
                times = [(picture - 1 + step / 5) / (motion.pictures - 1) for step in range(6)]
                streak = [limb([tip(motion.pose(time)) for time in times], (0.2, 0.8, 1.4, 2, 2.4, 1.5), "#e6f6ff",
                               plain=True)] if picture in (2, 3) else []
                frames += [figures.render(streak, view)] * motion.hold
            sprite.animate(frames, origin=ORIGIN)
    return sprite


def guide_arrow(colour):
    points = [(10, 2), (22, 2), (22, 14), (30, 14), (16, 30), (2, 14), (10, 14)]
    return [art.Canvas(32, 64).polygon([(x, y + 4 + 4 * math.sin(frame * math.tau / 12)) for x, y in points], colour,
                                       INK).picture() for frame in range(12)]


def effects(content):
    for gender in GENDERS:
        content.resource(f"atteff/{gender}/output/effect.xml", weapon_trails())
    content.resource("uieffect/irow/irow.xml",
                     editor.flipbook("gif", guide_arrow(art.GOLD), guide_arrow(art.GREEN), origin=(16, 48)))
    content.resource("g2d/effect/effect_004009/output/effect.xml",
                     editor.flipbook("004009", art.ripple(130, art.PURPLE, 12), origin=(65, 110)))

    # The dead are all alike: a pale figure that sinks to the ground.
    pale = Look(coat=art.MIST, trousers=art.STEEL, boots=art.STEEL, trim=IRON, skin="#d5dbe6", hair=art.STEEL)
    dead = editor.Sprite("dead", editor.Images("dead"))
    figures.animate(dead, lambda pose: figures.person(pose, pale), figures.DIE, views=[figures.RIGHT])
    tap_mark = [ring.resize((56, 30)) for ring in art.ripple(56, "#9dff8a")]
    absorbing = editor.flipbook("xihun", art.ripple(140, "#8fe3ff", 10)[::-1], origin=(70, 120))
    for sprite in (dead, editor.flipbook("pointeffect", tap_mark), absorbing):
        content.resource(f"g2d/effect/{sprite.name}/output/effect.bin", sprite)


def sounds(content):
    for letter, octave in (("m", 3), ("f", 4)):
        for name, notes in {"att1": "G A", "att2": "A G", "hit1": "E", "hit2": "D", "die": "G E C"}.items():
            tune = " ".join(f"{note}{octave}" for note in notes.split())
            content.file(f"sound/ogg/{letter}{name}.mp3", sound.tune(tune, 0.08))
    for index in range(5):
        content.file(f"sound/tone/{1001 + index}.mp3", sound.noise(0.14, 0.3 + 0.1 * index))


def build(content):
    garments(content)
    accessories(content)
    effects(content)
    sounds(content)
    content.texts(Text.WARNING, {
        33: "You are still casting.", 61: "Auto-fighting", 116: "Not enough mana.", 117: "Not enough health.",
        118: "That skill is not ready yet.", 119: "That skill has no uses left.",
        120: "You cannot use skills right now.", 121: "You are not in control of yourself.",
        198: "You cannot use items right now.", 524: "Gathering", 525: "Travelling"})
    content.texts(Text.UTIL, {188: "Absorbing the soul", 251: " (transformed)"})
