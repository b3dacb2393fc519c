"""The guide's skip button, in the corner above whatever a step darkens: a cross on a dark disc, lit when held."""
from builder.art import GOLD, NIGHT, PAPER, Canvas, lighter, rgba

FOLDER = "new_player/"


def skip_button(pressed):
    ring = lighter(GOLD, 0.25) if pressed else GOLD
    canvas = Canvas(40, 40).oval(20, 20, 18, None, rgba(NIGHT, 0.85), ring, 2)
    return canvas.line([(13, 13), (27, 27)], PAPER, 3).line([(27, 13), (13, 27)], PAPER, 3).picture()


def build(content):
    content.file(FOLDER + "close_normal.png", skip_button(False))
    content.file(FOLDER + "close_select.png", skip_button(True))
