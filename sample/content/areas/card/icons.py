"""The animated icons of the blood-soul cards: a scene for each card colour, with one animation for each icon."""
from builder import art
from builder.editor import flipbook

COLOURS = (art.STEEL, art.MIST, art.BLUE, art.PURPLE, art.ORANGE, art.GOLD)
SYMBOLS = "✦✧❖✶✷✸✹✺❂☀☽★"
SIZE = 56


def frames(symbol, colour):
    """A card face that brightens and dims again."""
    return [art.icon(symbol, art.lighter(colour, share), SIZE, round_=True) for share in (0, 0.15, 0.3, 0.15)]


def build(content):
    for number, colour in enumerate(COLOURS):
        icons = (flipbook(f"{icon:06d}", frames(symbol, colour)) for icon, symbol in enumerate(SYMBOLS, 1))
        content.resource(f"uieffect/ninghun/{number:06d}/output/scene.xml", *icons)
