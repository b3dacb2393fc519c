"""The cards that the game turns over: the dungeon's reward cards, the wishing well's prize card and the pet
summon's cards share their pictures, which every screen draws at their own size and lays its lines out on at
shares of their height. So they are all one size: wide enough for a name of twelve letters, and tall enough
that a name, an icon and two lines under it stand apart. Twelve of them fill the dungeon's reward in two rows."""
from builder import art

CARD = (112, 160)


def card_back():
    card = art.Canvas(*CARD)
    card.box(0, 0, CARD[0], CARD[1], art.NIGHT, art.GOLD, 10, 3)
    card.star(CARD[0] / 2, CARD[1] / 2, 40, art.GOLD)
    return card.picture()


def card_face(edge=art.GOLD):
    card = art.Canvas(*CARD)
    card.box(0, 0, CARD[0], CARD[1], art.SLATE, edge, 10, 3)
    return card.picture()
