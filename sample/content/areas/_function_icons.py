"""The small icons of the "ditu" set that stand for what NPCs and places offer, in lists and on the world map."""
from builder import art

ICONS = {22: ("☠", art.RED), 55: ("★", art.GOLD), 72: ("♥", art.RED)}


def add(content):
    content.atlas("ditu", {tile: art.icon(*sign, 32, round_=True) for tile, sign in ICONS.items()})
