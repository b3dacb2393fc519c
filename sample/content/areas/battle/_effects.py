"""What skill effects are drawn from. A painter takes a canvas and the time, from 0 to 1, and draws one frame."""

import math

from builder import art

SIZE = 160
FEET = (80, 124)
CHEST = (80, 82)


def frames(painter, count=10, size=(SIZE, SIZE)):
    canvases = [art.Canvas(*size) for _ in range(count)]
    for index, canvas in enumerate(canvases):
        painter(canvas, (index + 0.5) / count)
    return [canvas.picture() for canvas in canvases]


def fading(colour, time):
    """Solid for the first half of the time."""
    return art.rgba(colour, min(1, 2.1 * (1 - time)))


def around(centre, radius, angle, squash=1):
    return centre[0] + radius * math.cos(angle), centre[1] + radius * squash * math.sin(angle)


def together(*painters):
    def paint(canvas, time):
        for painter in painters:
            painter(canvas, time)
    return paint


def burst(colour, radius, rays=8, centre=CHEST):
    """A flash that throws sparks."""
    def paint(canvas, time):
        canvas.star(*centre, radius * (0.5 + 0.5 * time), art.rgba(colour, 1 - time), rays, 0.4, 20 * time)
        canvas.star(*centre, radius * 0.55 * (1 - time) + 1, fading(art.lighter(colour, 0.8), time), rays, 0.45)
        for ray in range(rays):
            spark = around(centre, radius * (0.4 + 0.7 * time), (ray + 0.5) * math.tau / rays)
            canvas.oval(*spark, 1 + 2.5 * (1 - time), fill=fading(art.lighter(colour, 0.5), time))
    return paint


def slash(colour, heading, radius=56):
    """A crescent that sweeps past the heading, in degrees clockwise from the right."""
    def paint(canvas, time):
        tip = math.radians(heading - 50 + 140 * time)
        steps = [(tip - 1.7 * step / 12, math.sin(math.pi * step / 12)) for step in range(13)]
        for width, shade in ((20, colour), (7, art.WHITE)):
            outer = [around(CHEST, radius, angle, 0.8) for angle, _ in steps]
            inner = [around(CHEST, radius - width * bulge, angle, 0.8) for angle, bulge in reversed(steps)]
            canvas.polygon(outer + inner, fading(shade, time))
    return paint


def shockwave(colour, radius=76):
    def paint(canvas, time):
        for share in (1, 0.7):
            reach = radius * share * (0.25 + 0.75 * time)
            canvas.oval(*FEET, reach, reach * 0.42, edge=fading(colour, time), thickness=5 * share)
    return paint


def motes(colour, count=9, height=100, radius=34):
    """Stars that rise round a figure. They loop."""
    def paint(canvas, time):
        for index in range(count):
            age = (time + index * 0.382) % 1
            x, y = around(FEET, radius, index * 2.4, 0.4)
            canvas.star(x, y - height * age, 1 + 7 * math.sin(age * math.pi), art.lighter(colour, 0.4), 4, 0.35)
    return paint


def circle(colour, half=None, radius=40):
    """A turning ring on the ground, which loops: whole, or only its "far" or "near" half."""
    def paint(canvas, time):
        start, span = {None: (0, 2), "near": (0, 1), "far": (1, 1)}[half]
        canvas.line([around(FEET, radius, math.pi * (start + span * step / 32), 0.42) for step in range(33)],
                    colour, 2.5)
        for index in range(6):
            x, y = around(FEET, radius, (index + time) * math.tau / 6, 0.42)
            if half is None or (y < FEET[1]) == (half == "far"):
                canvas.star(x, y, 6, art.lighter(colour, 0.6), 4, 0.4)
    return paint


def pillar(colour):
    def paint(canvas, time):
        strength, height = math.sin(time * math.pi), min(1, 3 * time) * 118
        for width in (30, 20, 9):
            canvas.box(FEET[0] - width, FEET[1] - height, 2 * width, height + 6,
                       art.rgba(art.lighter(colour, 1 - width / 32), 0.3 * strength), radius=width * 0.9)
    return paint


def comet(colour):
    """A projectile that flies to the right, about the middle of the canvas. It loops."""
    def paint(canvas, time):
        x, y = canvas.width / 2, canvas.height / 2
        for step in range(7, -1, -1):
            wobble = step * 0.5 * math.sin(time * math.tau + step)
            canvas.oval(x - 6 * step, y + wobble, 12 - 1.3 * step, fill=art.rgba(colour, 1 - step / 9))
        canvas.oval(x + 2, y, 7, fill=art.lighter(colour, 0.8))
    return paint
