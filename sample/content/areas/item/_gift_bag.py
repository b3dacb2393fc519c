"""The VIP levels' gift bag as an item slot draws it, which the VIP screen's gift bags show alike."""
from builder import art

SIZE = 48


def gift_bag(canvas, colour):
    """A bag of its level's colour, its handles above and a red band round it."""
    canvas.polygon([(14, 16), (34, 16), (41, 40), (7, 40)], colour, art.darker(colour, 0.55))
    canvas.line([(18, 16), (20, 8), (28, 8), (30, 16)], art.darker(colour, 0.55), 2).box(7, 24, 34, 4, art.RED)
    canvas.star(24, 28, 6, art.RED)


def picture(colour):
    canvas = art.Canvas(SIZE, SIZE)
    gift_bag(canvas, colour)
    return canvas.picture()
