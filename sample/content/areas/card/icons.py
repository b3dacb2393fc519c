"""The animated icons of the blood-soul cards: a scene for each card colour, with one animation for each icon."""
from builder import art, editor

COLOURS = [art.MIST, art.PAPER, art.BLUE, art.PURPLE, art.ORANGE, art.RED]
ANIMATIONS = 3
ICON_SYMBOLS = ["◆", "✦", "❂"]


def icon_frames(symbol, colour):
    return [art.icon(symbol, art.lighter(colour) if frame % 2 else colour, 48, round_=True) for frame in range(2)]


def build(content):
    for colour, tint in enumerate(COLOURS):
        content.resource(f"uieffect/ninghun/{colour:06d}/output/scene.xml",
                         *(editor.flipbook(f"{number:06d}", icon_frames(ICON_SYMBOLS[number - 1], tint))
                           for number in range(1, ANIMATIONS + 1)))
