"""The looks and sounds of the skills and buffs of the stand-in server's modules/Skills.cpp."""

from builder import art, sound
from builder.editor import flipbook

from areas.battle._effects import *

FIRE, FROST, LIFE, SHADOW, STEEL, SOUL = "#ff7a2a", "#6cc8ff", "#6fe07a", "#b866f0", "#cfe2ff", "#7fb0ff"

ICON_SIZE = 45
ICONS = {1: ("⚔", art.STEEL), 2: ("☽", art.RED), 3: ("☄", art.ORANGE), 4: ("❄", art.BLUE), 5: ("✚", art.GREEN),
         6: ("⚑", art.GOLD), 7: ("☯", art.PURPLE), 8: ("⚡", art.PURPLE), 9: ("☠", art.STEEL),
         10: ("✦", art.BLUE), 11: ("❖", art.GREEN), 12: ("☀", art.ORANGE)}
BUFF_ICONS = {11: ("⚑", art.GOLD), 12: ("❄", art.BLUE), 13: ("☠", art.PURPLE)}

# In the order of an effect's animations: facing down, right and up.
HEADINGS = (90, 0, -90)


def facing(colour):
    """The six animations of a swing: three behind the figure and three in front. Upwards, it is behind."""
    swings, nothing = [frames(slash(colour, heading), 6) for heading in HEADINGS], [art.blank()]
    return [nothing, nothing, swings[2], swings[0], swings[1], nothing]


def aura(colour):
    behind, in_front = frames(circle(colour, "far")), frames(together(circle(colour, "near"), motes(colour, 4)))
    return [behind] * 3 + [in_front] * 3


def effects():
    """The animations of each effect that stands on the ground."""
    return {
        8001: facing(STEEL),
        8002: facing(FIRE),
        8003: aura(FIRE),
        8004: aura(art.GOLD),
        8005: aura(SHADOW),
        8006: aura(SOUL),
        8007: [frames(circle(FROST, radius=28))],
        8009: [frames(circle(LIFE, radius=20), 6)] * 3,
        # Two animations are too few to face a direction.
        8008: [frames(circle(LIFE, radius=16), 4)] * 2,
        8010: [frames(burst(STEEL, 26, 4), 5)],
        8011: [frames(burst(FIRE, 52), 8)],
        8012: [frames(burst(FROST, 40, 6), 8)],
        8013: [frames(burst(SHADOW, 44, 7), 8)],
        8014: [frames(together(shockwave(FROST), motes(FROST, 10, 50, 58)))],
        8015: [frames(together(pillar(LIFE), motes(LIFE)), 14)],
        8016: [frames(shockwave(art.GOLD))],
        8017: [frames(together(pillar(SHADOW), shockwave(SHADOW), burst(SOUL, 60)), 12)],
    }


PROJECTILES = {8020: FIRE, 8021: SHADOW}


def build(content):
    for number, (symbol, colour) in ICONS.items():
        icon = art.icon(symbol, colour, ICON_SIZE, round_=True)
        content.file(f"skillicon/{number}.png", icon)
        content.file(f"skillicongray/{number}.png", art.grey(icon))
    for number, (symbol, colour) in BUFF_ICONS.items():
        content.file(f"skilliconbuff/{number}.png", art.icon(symbol, colour, 20))

    sprites = [flipbook(f"{number:06}", *animations, origin=FEET) for number, animations in effects().items()]
    sprites += [flipbook(f"{number:06}", frames(comet(colour), 6, (104, 40)))
                for number, colour in PROJECTILES.items()]
    for sprite in sprites:
        content.resource(f"g2d/effect/effect_{sprite.name}/output/effect.bin", sprite)

    sounds = {8001: sound.noise(0.15, 0.4), 8002: sound.noise(0.3, 0.93), 8003: sound.tune("C4 E4 G4 C5", 0.1),
              8004: sound.tune("E6 B5 G6 E6", 0.05), 8005: sound.tune("G5 B5 D6", 0.09),
              8006: sound.tune("C4 - C4 G4", 0.08)}
    for number, data in sounds.items():
        content.file(f"sound/tone/{number}.mp3", data)
