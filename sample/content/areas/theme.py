"""The skins that builder/layout.py names: once for the packages and once for the layouts in the assets."""
from builder.art import *


def check_box(ticked):
    canvas = Canvas(24, 24).box(0, 0, 24, 24, NIGHT, MIST, 4)
    return (canvas.line([(5, 12), (10, 18), (19, 6)], GOLD, 3) if ticked else canvas).picture()


def build(content):
    cross = Canvas(30, 30).oval(15, 15, 15, None, darker(RED), lighter(RED, 0.1), 1.5)
    bars = {"red": RED, "green": GREEN, "blue": BLUE, "gold": GOLD}
    skins = {
        "window": plate(48, 48, SLATE, GOLD, 10, 2),
        "panel": plate(32, 32, mix(NIGHT, SLATE, 0.35), STEEL),
        "paper": plate(24, 24, "#efe6cf", MIST, 6, 1),
        "words": plate(24, 24, "#5e6d82", MIST, 6, 1),
        "field": plate(32, 32, NIGHT, MIST, 4),
        "slot": plate(32, 32, NIGHT, STEEL, 5, 2),
        "shade": plate(32, 32, rgba(NIGHT, 0.7), None),
        "button": plate(32, 32, mix(STEEL, BLUE, 0.45), lighter(BLUE, 0.2)),
        "button_down": plate(32, 32, darker(GOLD, 0.4), GOLD),
        "button_off": plate(32, 32, "#3c4048", "#5a5f69"),
        "tab": plate(32, 32, mix(SLATE, STEEL), STEEL),
        "tab_down": plate(32, 32, darker(GOLD, 0.45), GOLD, 6, 2),
        "track": plate(12, 12, NIGHT, STEEL, 2),
        "slider": plate(6, 6, rgba(MIST, 0.7), None, 2),
        "close": cross.line([(10, 10), (20, 20)], PAPER, 2.5).line([(20, 10), (10, 20)], PAPER, 2.5).picture(),
        "ticked": check_box(True),
        "unticked": check_box(False),
        **{f"bar_{name}": gradient(8, 16, lighter(colour, 0.2), darker(colour)) for name, colour in bars.items()},
    }
    for name, picture in skins.items():
        content.ui_picture(f"theme/{name}.png", picture)
        content.ui_picture(f"res://theme/{name}.png", picture)
