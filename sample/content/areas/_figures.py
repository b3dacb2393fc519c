"""Figures for the map. A model is a list of simple solids for a pose, so one description gives every view.

    picture = render(person(walk(0.25), Look(coat=art.RED, weapon=sword)), RIGHT)
    add_actor(content, 2001, lambda pose: person(pose, look), MONSTER_MOTIONS)

A point is (to the figure's right, ahead of it, up), in pixels from between its feet.
"""
import math
from dataclasses import dataclass, replace

from PIL import Image, ImageDraw

from builder import art, editor

# The views in the order of a group of animations, as the degrees by which the figure turns from the eye.
DOWN, RIGHT, UP = VIEWS = (18, 78, 165)
SIZE = (240, 224)
ORIGIN = (120, 176)  # Where the feet are in a rendered picture.

SKIN = "#f0c49a"
LEATHER = "#7a5236"
IRON = "#c3ccd9"
INK = "#221c26"

_FINE = 2  # Drawn this much larger, for smooth edges.
_GROUND_SLOPE = 0.4  # How far down the screen a step towards the eye leads.


# Solids

@dataclass(frozen=True)
class Solid:
    """A chain of balls joined smoothly or, without radii, a flat polygon."""
    points: tuple
    radii: tuple
    colour: object
    layer: str = "body"
    nearer: float = 0  # Moves it in the drawing order only.
    plain: bool = False  # Neither outlined nor shaded.


def ball(at, radius, colour, **options):
    return Solid((at,), (radius,), colour, **options)


def limb(points, radii, colour, **options):
    """`radii` is one number, or one for each point."""
    return Solid(tuple(points), radii if isinstance(radii, tuple) else (radii,) * len(points), colour, **options)


def sheet(points, colour, **options):
    return Solid(tuple(points), (), colour, **options)


def add(point, right=0, ahead=0, up=0):
    return point[0] + right, point[1] + ahead, point[2] + up


def reach(point, length, degrees, right=0):
    """The end of a bone that hangs straight down at 0 degrees, points ahead at 90 and up at 180."""
    return add(point, right, length * math.sin(math.radians(degrees)), -length * math.cos(math.radians(degrees)))


def mapped(solids, move, size=1):
    return [replace(solid, points=tuple(map(move, solid.points)), radii=tuple(r * size for r in solid.radii))
            for solid in solids]


def moved(solids, right=0, ahead=0, up=0):
    return mapped(solids, lambda point: add(point, right, ahead, up))


def scaled(solids, size):
    return mapped(solids, lambda point: tuple(value * size for value in point), size)


def pitched(solids, degrees, height=0):
    """Tipped forwards about a line from left to right at that height."""
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return mapped(solids, lambda p: (p[0], p[1] * cos + (p[2] - height) * sin,
                                     height + (p[2] - height) * cos - p[1] * sin))


def turned(solids, degrees):
    """Turned to its own left."""
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return mapped(solids, lambda p: (p[0] * cos - p[1] * sin, p[1] * cos + p[0] * sin, p[2]))


def on_layer(layer, solids):
    return [replace(solid, layer=layer) for solid in solids]


# Drawing

def _stroke(draw, points, radii, colour):
    for (x, y), radius in zip(points, radii):
        draw.ellipse((x - radius, y - radius, x + radius, y + radius), colour)
    for (x1, y1), (x2, y2), r1, r2 in zip(points, points[1:], radii, radii[1:]):
        length = math.hypot(x2 - x1, y2 - y1) or 1
        nx, ny = (y1 - y2) / length, (x2 - x1) / length
        draw.polygon([(x1 + nx * r1, y1 + ny * r1), (x2 + nx * r2, y2 + ny * r2),
                      (x2 - nx * r2, y2 - ny * r2), (x1 - nx * r1, y1 - ny * r1)], colour)


def _paint(draw, solid, points, erase):
    colour = art.rgba(solid.colour)
    edge, shade = art.mix(colour, INK, 0.75), art.mix(colour, "#30284a", 0.3)
    if erase:
        colour = edge = shade = (0, 0, 0, 0)
    radii = [radius * _FINE for radius in solid.radii]
    if not radii:
        draw.polygon(points, colour)
        if not solid.plain:
            draw.line([*points, *points[:2]], edge, _FINE, "curve")
    elif solid.plain:
        _stroke(draw, points, radii, colour)
    else:
        _stroke(draw, points, [radius + _FINE for radius in radii], edge)
        _stroke(draw, points, radii, shade)
        lit = [(x - radius * 0.12, y - radius * 0.14) for (x, y), radius in zip(points, radii)]
        _stroke(draw, lit, [radius * 0.8 for radius in radii], colour)


def render(solids, view, only=None, size=SIZE, origin=ORIGIN):
    """A picture of `size`. With `only`, a set of layers, it holds just what shows of those: the solids of
    other layers hide them but leave no mark, so such pictures can be stacked in any order."""
    sin, cos = math.sin(math.radians(view)), math.cos(math.radians(view))
    placed = []
    for solid in solids:
        seen = [(ahead * sin - right * cos, ahead * cos + right * sin, up) for right, ahead, up in solid.points]
        depth = sum(near + 0.05 * up for _, near, up in seen) / len(seen) + solid.nearer
        placed.append((depth, solid, [((origin[0] + x) * _FINE, (origin[1] + near * _GROUND_SLOPE - up) * _FINE)
                                      for x, near, up in seen]))
    picture = Image.new("RGBA", (size[0] * _FINE, size[1] * _FINE))
    draw = ImageDraw.Draw(picture)
    for _, solid, points in sorted(placed, key=lambda entry: entry[0]):
        _paint(draw, solid, points, only is not None and solid.layer not in only)

    result = Image.new("RGBA", size)
    if box := picture.getbbox():
        left, top, right, bottom = box[0] // _FINE, box[1] // _FINE, -(-box[2] // _FINE), -(-box[3] // _FINE)
        drawn = picture.crop((left * _FINE, top * _FINE, right * _FINE, bottom * _FINE))
        result.paste(drawn.reduce(_FINE), (left, top))
    return result


# Poses. A motion gives the pose for a time from 0 to 1.

@dataclass(frozen=True)
class Pose:
    """Angles are as for `reach`. Models that are not people read what suits them."""
    stride: float = 0  # From -1 to 1: which foot is ahead.
    rise: float = 0
    lunge: float = 0  # Pixels ahead.
    lean: float = 0
    right_arm: float = 12
    left_arm: float = 6
    wrist: float = 75  # The weapon against the forearm.
    sway: float = 0  # From -1 to 1, for tails, capes and wings.
    power: float = 0  # From 0 to 1: gathered magic, or an open mouth.
    fall: float = 0  # From 0 to 1.
    seated: bool = False


def keyed(time, *values):
    """Passes through `values` at even intervals."""
    index = min(int(time * (len(values) - 1)), len(values) - 2)
    return values[index] + (values[index + 1] - values[index]) * (time * (len(values) - 1) - index)


def stand(time):
    breath = math.sin(time * math.tau)
    return Pose(rise=breath, right_arm=12 + 3 * breath, left_arm=6 + 3 * breath, sway=breath * 0.6)


def walk(time):
    step = math.sin(time * math.tau)
    return Pose(stride=step, rise=1.5 * math.cos(2 * time * math.tau), lean=5, right_arm=10 - 28 * step,
                left_arm=32 * step, sway=step)


def attack(time):
    return Pose(stride=keyed(time, 0, -0.4, 0.8, 0.7, 0), lunge=keyed(time, 0, -5, 12, 10, 0),
                lean=keyed(time, 0, -10, 16, 12, 0), right_arm=keyed(time, 40, 165, 50, 20, 12),
                left_arm=keyed(time, 6, 40, -30, -20, 6), wrist=keyed(time, 75, 40, 15, 25, 75),
                power=keyed(time, 0, 0.3, 0.3, 0, 0))


def cast(time):
    return Pose(stride=0.3 * time, lean=-6 * time, right_arm=12 + 70 * time, left_arm=6 + 80 * time,
                power=time)


def fire(time):
    return Pose(stride=keyed(time, 0.3, 0.8, 0.8, 0), rise=keyed(time, 0, 9, 0, 0), lunge=keyed(time, 0, 6, 9, 0),
                lean=keyed(time, -6, -8, 18, 0), right_arm=keyed(time, 82, 160, 70, 12),
                left_arm=keyed(time, 86, 150, 80, 6), wrist=keyed(time, 75, 20, 15, 75),
                power=keyed(time, 1, 1, 0.6, 0))


def die(time):
    return Pose(fall=time * time, lunge=14 * time, right_arm=keyed(time, 12, 90, 10), left_arm=keyed(time, 6, 70, 0),
                wrist=keyed(time, 75, 40, -55))


def greet(time):
    return Pose(left_arm=keyed(time, 6, 150, 115, 150, 115, 6), lean=keyed(time, 0, -4, 0), sway=keyed(time, 0, 1, 0))


def ride(time):
    """Seated, with the hips still at their standing height."""
    return replace(stand(time), seated=True, right_arm=35, left_arm=45)


@dataclass(frozen=True)
class Motion:
    """`pictures` poses, each shown for `hold` updates of 0.05 s."""
    pose: object
    pictures: int
    hold: int = 1
    loops: bool = False

    def poses(self):
        return [self.pose(index / (self.pictures - (not self.loops))) for index in range(self.pictures)]


STAND, WALK = Motion(stand, 6, 4, loops=True), Motion(walk, 8, 2, loops=True)
ATTACK, CAST, FIRE, DIE = Motion(attack, 9), Motion(cast, 4, 2), Motion(fire, 7, 2), Motion(die, 6, 2)
GREET = Motion(greet, 11, 2)
MONSTER_MOTIONS = (STAND, WALK, ATTACK, CAST, FIRE, DIE)


def animate(sprite, model, motion, views=VIEWS, only=None):
    """Adds one animation for each view. `model` gives the solids of a pose."""
    models = [model(pose) for pose in motion.poses()]
    for view in views:
        parts = [sprite.part(render(solids, view, only), ORIGIN) for solids in models]
        sprite.animate([part for part in parts for _ in range(motion.hold)])


def add_actor(content, number, model, motions, views=VIEWS):
    name = f"{number:06d}"
    sprite = editor.Sprite(name, editor.Images(name))
    for motion in motions:
        animate(sprite, model, motion, views)
    content.resource(f"g2d/actor/actor_{name}/output/actor.bin", sprite)


# Weapons, as the solids for a hand and the angle in which they point.

def sword(hand, angle, colour=IRON):
    guard = reach(hand, 5, angle)
    return [limb([guard, reach(hand, 34, angle), reach(hand, 42, angle)], (3, 2.6, 0.4), colour),
            limb([reach(guard, 6, angle - 90, -3), reach(guard, 6, angle + 90, 3)], 1.6, art.GOLD, nearer=3)]


def club(hand, angle, colour=LEATHER):
    return [limb([reach(hand, -4, angle), reach(hand, 30, angle)], (2, 6.5), colour)]


def spear(hand, angle, colour=IRON):
    upright = angle + 55
    return [limb([reach(hand, -30, upright, -6), reach(hand, 48, upright, 10)], 1.4, LEATHER),
            limb([reach(hand, 48, upright, 10), reach(hand, 62, upright, 13)], (3.4, 0.3), colour)]


def staff(hand, angle, colour="#6fd6f0"):
    upright = angle + 60
    return [limb([reach(hand, -32, upright, -7), reach(hand, 44, upright, 10)], (1.4, 2), LEATHER),
            ball(reach(hand, 49, upright, 11), 5.5, colour, nearer=2)]


def bow(hand, angle, colour=LEATHER):
    bend = [reach(reach(hand, along, angle + 70), -along * along / 70, angle - 20) for along in range(-27, 28, 9)]
    return [limb([bend[0], bend[-1]], 0.4, art.PAPER, plain=True), limb(bend, 1.5, colour)]


# What is worn or grows on a head, as the solids for its centre.

def long_hair(head, colour):
    return [limb([add(head, side * 8, -7, 0), add(head, side * 12, -9, -25)], (10, 5), colour, nearer=3)
            for side in (-1, 1)]


def beard(head, colour):
    return [limb([add(head, 0, 11, -10), add(head, 0, 13, -23)], (6.5, 1.5), colour)]


def pointed_hat(head, colour):
    brim = [add(head, 23 * math.cos(step * math.tau / 14), 20 * math.sin(step * math.tau / 14), 12)
            for step in range(14)]
    return [sheet(brim, art.darker(colour, 0.15), nearer=14),
            limb([add(head, 0, 0, 18), add(head, 0, -3, 29), add(head, 0, -10, 38)], (10, 5, 1), colour, nearer=18)]


def helmet(head, colour):
    return [limb([add(head, -4, 0, 11), add(head, 4, 0, 11)], 11, colour, nearer=14),
            limb([add(head, 0, 3, 24), add(head, 0, -13, 22)], (4, 2), art.RED, nearer=20)]


def horns(head, colour):
    return [limb([add(head, side * 11, 2, 9), add(head, side * 20, 4, 16), add(head, side * 19, 7, 28)],
                 (4, 3, 0.5), colour, nearer=6) for side in (-1, 1)]


def long_ears(head, colour):
    return [limb([add(head, side * 14, -1, 0), add(head, side * 28, -5, 8)], (4.5, 0.5), colour) for side in (-1, 1)]


# Models

@dataclass(frozen=True)
class Look:
    coat: object = art.BLUE
    trousers: object = "#3b3f5c"
    boots: object = LEATHER
    trim: object = art.GOLD
    skin: object = SKIN
    eyes: object = INK
    hair: object = "#5b3a26"  # None is bald.
    robe: bool = False
    cape: object = None
    shoulders: object = None
    build: float = 1  # The breadth of trunk and limbs.
    weapon: object = None
    head: tuple = ()  # Pairs such as (beard, colour).
    magic: object = "#9fe8ff"


HIP_HEIGHT = 34


def eyes(head, radius, colour=INK, size=2):
    return [limb([add(head, side * radius * 0.36, radius * 0.86, height * size + radius * 0.2)
                  for height in (-0.5, 0.5)], size, colour, plain=True, layer="head") for side in (-1, 1)]


def _legs(pose, look):
    for side in (-1, 1):
        swing = side * pose.stride * 32
        hip = (side * 6 * look.build, 0, HIP_HEIGHT)
        knee = reach(hip, 15, 60, side * 9) if pose.seated else reach(hip, 15, swing + 5)
        ankle = reach(knee, 15, 0 if pose.seated else swing - 8 - max(0, -swing) * 0.8)
        yield limb([hip, knee, ankle], (5.5 * look.build, 4.6 * look.build, 4), look.trousers, nearer=-6)
        yield limb([add(ankle, up=4), ankle, add(ankle, 0, 5, -1)], 4.2, look.boots, nearer=-3)


def _trunk(pose, look):
    broad = look.build
    hem = 16 if look.robe and not pose.seated else HIP_HEIGHT + 3
    yield limb([(0, 0, hem), (0, 0, 42), (0, 0, 54)], ((14 if look.robe else 11) * broad, 10 * broad, 11.5 * broad),
               look.coat, nearer=2)
    ring = [(10.5 * broad * math.sin(step * math.tau / 10), 10.5 * broad * math.cos(step * math.tau / 10), 41)
            for step in range(11)]
    for piece in zip(ring, ring[1:]):
        yield limb(piece, 1.5, look.trim, plain=True)
    if look.cape:
        trail = -17 - 3 * pose.sway - pose.lean
        yield sheet([(-11, -8, 62), (11, -8, 62), (16, trail, 16), (0, trail - 4, 13), (-16, trail, 16)], look.cape,
                    layer="cape")


def _arms(pose, look):
    for side, angle in ((1, pose.right_arm), (-1, pose.left_arm)):
        shoulder = (side * 13 * look.build, 0, 57)
        elbow = reach(shoulder, 11, angle - 8, side * 3)
        hand = reach(elbow, 11, angle + 18, side)
        yield limb([shoulder, elbow, hand], (4.8 * look.build, 4 * look.build, 3.4), look.coat)
        yield ball(hand, 3.8 * look.build, look.skin, nearer=5)
        if look.shoulders:
            yield ball(add(shoulder, side, 0, 1), 6.5 * look.build, look.shoulders, nearer=5)
        if side == 1 and look.weapon:
            yield from on_layer("weapon", look.weapon(hand, angle + 18 + pose.wrist))
        if side == -1 and pose.power > 0.4:
            yield from _orb(add(hand, 0, 7, 5), pose.power, look.magic)


def _orb(at, power, colour):
    return [ball(at, 8 * power, colour, plain=True, nearer=6), ball(at, 4.5 * power, art.WHITE, plain=True, nearer=7)]


def _head(look):
    head = (0, 1, 78)
    yield ball(head, 15, look.skin, layer="head", nearer=3)
    yield from eyes(add(head, up=-1), 15, look.eyes)
    if look.hair:
        yield ball(add(head, 0, -4, 2), 15.5, look.hair, layer="hair", nearer=3)
        for side in (-1, 1):
            yield limb([add(head, side * 9, -2, 8), add(head, side * 7, -8, -3)], (8, 8.5), look.hair, layer="hair",
                       nearer=3)
        yield limb([add(head, -9, 4, 10), add(head, 1, 5, 13), add(head, 9, 3, 10)], (5.5, 6.5, 5.5), look.hair,
                   layer="hair", nearer=3)
    for part, colour in look.head:
        yield from on_layer("hair", part(head, colour))


def person(pose, look):
    """About 100 pixels tall. Its layers are "body", "head", "hair", "cape" and "weapon"."""
    upper = pitched([*_trunk(pose, look), *_arms(pose, look), *_head(look)], pose.lean, HIP_HEIGHT)
    whole = [*_legs(pose, look), *moved(upper, up=pose.rise)]
    if pose.fall:
        return turned(moved(pitched(whole, -86 * pose.fall), 0, 3 * pose.lunge, 8 * pose.fall), 45 * pose.fall)
    return moved(whole, ahead=pose.lunge)


@dataclass(frozen=True)
class Breed:
    fur: object
    pale: object = art.PAPER  # Muzzle and the tip of the tail.
    eyes: object = INK
    legs: float = 24
    length: float = 34
    girth: float = 13
    neck: float = 8
    skull: float = 11
    snout: float = 13
    ears: float = 11
    tail: float = 6  # Its thickness.
    mane: object = None
    tusks: object = None
    saddle: object = None


def back_height(breed):
    return breed.legs + breed.girth * 1.5


def _beast_head(pose, breed, head):
    nose = add(head, 0, breed.skull * 0.6 + breed.snout, -3)
    yield ball(head, breed.skull, breed.fur)
    yield limb([add(head, 0, breed.skull * 0.7, -3), nose], (breed.skull * 0.52, breed.skull * 0.36), breed.pale)
    yield ball(add(nose, 0, 2, 1.5), 2.4, INK, plain=True)
    if pose.power:
        jaw = add(head, 0, breed.skull * 0.5, -6)
        yield limb([jaw, reach(jaw, breed.snout, 85 - 45 * pose.power)], (4, 2.4), art.RED, nearer=-2)
    for side in (-1, 1):
        root = add(head, side * breed.skull * 0.6, -2, breed.skull * 0.7)
        yield limb([root, add(root, side * 3, -2, breed.ears)], (4.2, 0.6), art.darker(breed.fur, 0.2))
        yield ball(add(head, side * breed.skull * 0.55, breed.skull * 0.62, breed.skull * 0.42), 2 - pose.fall,
                   breed.eyes, plain=True, nearer=2)
        if breed.tusks:
            yield limb([add(nose, side * 5, -4, -2), add(nose, side * 9, 1, 9)], (2.2, 0.5), breed.tusks)


def beast(pose, breed):
    """Anything on four legs."""
    height = (breed.legs * (1 - pose.fall) + breed.girth * 0.5) + pose.rise * 0.7
    chest, rump = (0, breed.length / 2, height + 1), (0, -breed.length / 2, height)
    head = add(chest, 0, breed.girth, breed.neck * (1 - 1.3 * pose.fall) + 3 * (1 - pose.fall) - pose.lean * 0.4)
    solids = [limb([rump, chest], (breed.girth * 0.9, breed.girth), breed.fur),
              limb([add(chest, 0, 3, 2), head], (breed.girth * 0.75, breed.skull * 0.7), breed.fur, nearer=-2),
              *_beast_head(pose, breed, head)]
    for end, (_, ahead, _) in ((1, chest), (-1, rump)):
        for side in (-1, 1):
            swing = side * end * pose.stride * 30 + end * 75 * pose.fall
            top = (side * breed.girth * 0.6, ahead, height - breed.girth * 0.3)
            knee = reach(top, breed.legs * 0.5, swing - 6)
            solids.append(limb([top, knee, reach(knee, breed.legs * 0.5, swing * 1.1 + 6)],
                               (breed.girth * 0.42, 3.6, 3.4), art.darker(breed.fur, 0.15), nearer=-breed.length / 2))
    root = add(rump, 0, -breed.girth * 0.8, 3)
    bend = add(root, 4 * pose.sway, -10, 3 - 6 * pose.fall)
    solids.append(limb([root, bend, add(bend, 5 * pose.sway, -11, -4)], (2.5, breed.tail, 1), breed.mane or breed.fur))
    if breed.mane:
        solids.append(limb([add(head, 0, -breed.skull * 0.6, breed.skull * 0.7), add(chest, 0, -6, breed.girth)],
                           (4, 5), breed.mane))
    if breed.saddle:
        solids.append(limb([(0, -6, height + breed.girth * 0.7), (0, 5, height + breed.girth * 0.7)], 7,
                           breed.saddle, nearer=3))
    return moved(pitched(solids, min(0, pose.lean) * 1.5), ahead=0 if pose.fall else pose.lunge)
