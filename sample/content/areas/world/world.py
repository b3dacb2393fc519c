"""What the world layer itself says and shows."""
import math

from builder import art, editor
from builder.content import Text


def hearts(frame, frames=16):
    canvas = art.Canvas(80, 48)
    for index in range(4):
        angle = (frame / frames + index) * math.tau / 4
        x, y = 40 + 30 * math.sin(angle), 24 + 12 * math.cos(angle)
        for dx, dy, radius in ((-2.5, -2, 3.2), (2.5, -2, 3.2), (0, 1, 3.2), (0, 4, 1.5)):
            canvas.oval(x + dx, y + dy, radius, None, "#ff6f9c")
    return canvas.picture()


def build(content):
    content.resource("g2d/effect/effect_007892/output/effect.bin",
                     editor.flipbook("007892", [hearts(frame) for frame in range(16)], origin=(40, 28)))
    content.texts(Text.MENU, {226: "The vote is already over."})
    content.texts(Text.WARNING, {
        65: "That player cannot be attacked.",
        103: "No way could be found.",
        104: "Leaving the dungeon in ",
        125: "That item is not ready yet.",
        142: "There is no enemy nearby.",
        158: "You need a weapon for that.",
        175: ".",
        205: "Waiting for the others to answer.",
        330: "Your level is too low for that map.",
        331: "You cannot travel there from here.",
        579: "That skill has no uses left.",
    })
