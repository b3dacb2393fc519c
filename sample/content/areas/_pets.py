"""The pictures of the pet cards: each kind of pet drawn as the maps draw their animals, standing on a disc of
its element's colour, by the icon number that the cards name."""
from functools import partial

from PIL import Image

from builder import art

from areas._figures import *
from areas.world.units import animal, flyer, slime

SIZE = 48
_DRAWN = (160, 160)
_FEET = (80, 130)

FIRE, EARTH, WIND, WATER, ICE, SHADOW, LIGHT = art.ORANGE, art.GREEN, art.BLUE, "#3f8fd0", "#9fd8ef", art.PURPLE, art.GOLD

# By icon number: the element's colour and the model of the pet.
PORTRAITS = {
    1: (FIRE, animal(fur="#ec8a3a", legs=16, length=24, girth=11, skull=14, snout=7, ears=14, tail=9)),  # Ember Fox
    2: (EARTH, partial(slime, colour="#6f9a4a")),  # Moss Turtle
    3: (WIND, partial(flyer, colour="#8a6a4a", wing="#d8c8a8")),  # Storm Hawk
    4: (WATER, animal(fur="#6aa6d8", legs=12, length=22, girth=12, skull=13, snout=6, ears=7, tail=4)),  # Tide Pup
    5: (FIRE, animal(fur="#5a4a4a", eyes="#ff7a2a", ears=12, tail=7)),  # Cinder Wolf
    6: (ICE, partial(flyer, colour="#e8eef4", wing="#b8c8d8", eye="#f0c020")),  # Frost Owl
    7: (EARTH, partial(slime, colour="#8a8f98")),  # Stone Golem
    8: (SHADOW, animal(fur="#3c3450", eyes="#ffe14a", legs=16, length=26, girth=10, skull=12, snout=5, ears=10,
                       tail=4)),  # Shade Cat
    9: (EARTH, animal(fur="#86573a", pale="#d9a08a", legs=15, girth=17, length=26, neck=0, skull=13, snout=9, ears=7,
                      tail=1.5, mane="#3d2a22", tusks="#e4e0d0")),  # Thorn Boar
    10: (LIGHT, partial(flyer, colour="#f3d774", wing="#f6f0e0")),  # Glow Moth
    11: (WIND, partial(slime, colour="#4fb0c8")),  # Sky Serpent
    12: (LIGHT, animal(fur="#d8a848", mane="#a8682a", legs=20, length=30, girth=15, skull=14, snout=8, ears=6,
                       tail=4)),  # Sun Lion
    13: (SHADOW, partial(flyer, colour="#4a2f6e", wing="#8a6ab8", eye="#ff4a8a")),  # Void Drake
    14: (WATER, partial(slime, colour="#d85a3a")),  # Reef Crab
    15: (EARTH, partial(flyer, colour="#4a4048", wing="#7a6878", eye="#ff3030")),  # Cave Bat
    16: (EARTH, partial(slime, colour="#5a6878")),  # Iron Beetle
    17: (WATER, animal(fur="#c8b8a0", legs=28, length=28, girth=11, skull=11, snout=10, ears=12, tail=3)),  # Mist Deer
    18: (FIRE, partial(flyer, colour="#2c2830", wing="#5a4a50", eye="#ff8a2a")),  # Ash Raven
    19: (EARTH, partial(slime, colour="#c8a858")),  # Sand Viper
    20: (EARTH, partial(slime, colour="#5aa84a")),  # Bramble Sprite
    # The summoned kinds.
    21: (EARTH, partial(flyer, colour="#9ad86a", wing="#e0f8c8")),  # Reed Sprite
    22: (EARTH, animal(fur="#6a5a4a", legs=8, length=22, girth=11, skull=11, snout=8, ears=3, tail=2)),  # Dust Mole
    23: (FIRE, animal(fur="#e8602a", eyes="#ffe14a", legs=7, length=26, girth=8, skull=9, snout=8, ears=2,
                      tail=5)),  # Ember Newt
    24: (WATER, animal(fur="#7a5a3a", pale="#c8a880", legs=9, length=28, girth=10, skull=11, snout=6, ears=4,
                       tail=6)),  # Brook Otter
    25: (EARTH, animal(fur="#b89a7a", legs=14, length=20, girth=10, skull=11, snout=5, ears=16, tail=3)),  # Thorn Hare
    26: (WATER, partial(slime, colour="#e08a5a")),  # Pebble Crab
    27: (WIND, partial(flyer, colour="#c8a050", wing="#f0e8d8", eye="#3050c0")),  # Storm Griffin
}


def portrait(number):
    """The picture of icon `number`, SIZE pixels wide and high."""
    element, model = PORTRAITS[number]
    figure = render(model(stand(0)), DOWN, size=_DRAWN, origin=_FEET)
    figure = figure.crop(figure.getbbox())
    room = SIZE - 10
    scale = room / max(figure.size)
    figure = figure.resize((max(1, round(figure.width * scale)), max(1, round(figure.height * scale))),
                           Image.LANCZOS)
    picture = art.disc(SIZE, art.darker(element, 0.45), art.lighter(element), 2)
    picture.alpha_composite(figure, ((SIZE - figure.width) // 2, SIZE - 5 - figure.height))
    return picture
