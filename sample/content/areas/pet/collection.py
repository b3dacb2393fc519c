"""The pet card collection: the list of cards, the called card beside it, and the cards' pictures."""
from builder import art

# The pictures of the stand-in's pet cards beyond the four that the chat's pick list draws, by icon number.
PET_ICONS = {5: ("W", art.ORANGE), 6: ("O", art.BLUE), 7: ("G", art.STEEL), 8: ("C", art.PURPLE),
             9: ("B", art.GREEN), 10: ("M", art.GOLD), 11: ("S", art.BLUE), 12: ("L", art.GOLD),
             13: ("D", art.PURPLE), 14: ("K", art.RED), 15: ("V", art.PURPLE), 16: ("I", art.STEEL),
             17: ("E", art.GREEN), 18: ("R", art.RED), 19: ("N", art.ORANGE), 20: ("Y", art.GREEN)}


def build(content):
    for number, (symbol, colour) in PET_ICONS.items():
        content.file(f"peticon/{number}.png", art.icon(symbol, colour, 48))
