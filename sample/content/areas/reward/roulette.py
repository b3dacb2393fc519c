"""The roulette: twenty sectors round the spin button and the counters, and the last ten wins beside them."""
from builder import art, editor
from builder.layout import *

CELL = 56
STEP = CELL + 6
COLUMNS, ROWS = 7, 5


def ring():
    """The places of sectors 1 to 20, clockwise from the top left corner."""
    places = [(column, 0) for column in range(COLUMNS)]
    places += [(COLUMNS - 1, line) for line in range(1, ROWS)]
    places += [(column, ROWS - 1) for column in range(COLUMNS - 2, -1, -1)]
    places += [(0, line) for line in range(ROWS - 2, 0, -1)]
    return places


def counter(name, words):
    return row(label("", words, 14, art.MIST, w=96), label(name, "0", 15, art.GOLD, w=56), gap=4)


def wheel():
    sectors = [slot(str(number), CELL, touch=True).at(column * STEP, line * STEP)
               for number, (column, line) in enumerate(ring(), 1)]
    spin = stack(button("anniu", "Spin", w=120), button("anniu1", "Spinning", w=120, touch=False, visible=False),
                 w=120, h=38)
    middle = column(spin, counter("tx1", "Spins today"), counter("tx2", "Free spins"),
                    counter("tx3", "Coupons"), gap=6).pin(0.5, 0.5)
    return canvas("nk1", *sectors, middle, w=COLUMNS * STEP - 6, h=ROWS * STEP - 6)


def wins():
    return column(label("", "Last wins", 15, art.GOLD, "C_C", w=112),
                  grid(2, [slot(f"a{n}", 48, touch=True) for n in range(1, 11)]), gap=6)


def marker(bright):
    size = CELL + 8
    glow = art.rgba(art.GOLD, 0.35 if bright else 0.15)
    canvas = art.Canvas(size, size).box(1, 1, size - 2, size - 2, glow, art.GOLD, 8, 4 if bright else 3)
    return canvas.picture()


def build(content):
    content.layout("zhuanpan/ui_zhuanpan.gui.xml", screen(window(
        "Roulette", "close", row(wheel(), wins(), gap=24, justify=0.5), w=640, h=400)))
    size = CELL + 8
    content.resource("uieffect/lunpan/effect_000247/effect.xml",
                     editor.flipbook("000247", [marker(True), marker(False)], origin=(size / 2, size / 2)))
