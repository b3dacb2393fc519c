"""The guide's skip button, in the corner above whatever a step darkens: a cross on a dark disc, lit when held."""
from builder.art import GOLD, NIGHT, PAPER, Canvas, lighter, rgba

FOLDER = "new_player/"


def skip_button(pressed):
    ring = lighter(GOLD, 0.25) if pressed else GOLD
    # It stands two thirds of its size into the bubble's corner: any larger, and it reaches over the words.
    canvas = Canvas(28, 28).oval(14, 14, 12, None, rgba(NIGHT, 0.85), ring, 2)
    return canvas.line([(9, 9), (19, 19)], PAPER, 2).line([(19, 9), (9, 19)], PAPER, 2).picture()


def build(content):
    content.file(FOLDER + "close_normal.png", skip_button(False))
    content.file(FOLDER + "close_select.png", skip_button(True))
