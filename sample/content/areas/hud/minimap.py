"""The minimap's frame, dial, arrow, dots and clock digits."""
from builder import art

FOLDER = "big_picture/bui/"
DIAL = 100
DIAL_TOP = 20
DOTS = {"zjm67": "#ffd84a", "zjm69": "#ff5a4d", "zjm70": "#d57bff", "zjm71": "#5cb4ff", "zjm72": "#62f07a"}


def frame():
    """The ring, between the plates for the map's name and for the clock. The game centres the name a little
    right of the frame's middle, so the narrower the frame, the further from the HUD's function buttons a name
    begins. The sample's names of maps are all short enough to fit on the plate between the Auto button and
    the screen's edge: "Greenhollow" is as long as one may be. The clock lies beneath the frame, so its plate
    is only a film that lets the digits show through; the dial ends above the clock's full height of 24."""
    width, radius = 140, DIAL / 2
    return (art.Canvas(width, 150).oval(width - radius, DIAL_TOP + radius, radius, edge=art.GOLD, thickness=3)
            .box(12, 0, width - 1, 26, art.SLATE, art.GOLD, 8)
            .box(width - 84, 121, 64, 28, art.rgba(art.SLATE, 0.15), art.GOLD, 8).picture())


def dial():
    middle, faint = DIAL / 2, art.rgba(art.MIST, 0.3)
    return (art.Canvas(DIAL, DIAL).oval(middle, middle, middle - 1, fill=art.rgba(art.NIGHT, 0.75))
            .oval(middle, middle, middle / 2, edge=faint)
            .line([(middle, 2), (middle, DIAL - 2)], faint).line([(2, middle), (DIAL - 2, middle)], faint).picture())


def build(content):
    arrow = art.Canvas(14, 14).polygon([(7, 0), (13, 13), (7, 10), (1, 13)], art.WHITE, art.NIGHT).picture()
    pictures = {"zjm55": frame(), "zjm36": dial(), "zjm68": arrow,
                **{name: art.disc(8, colour, art.NIGHT, 1) for name, colour in DOTS.items()}}
    for name, picture in pictures.items():
        content.ui_picture(f"{FOLDER}{name}.png", picture)
    content.file("res://fonts/fps_images.png", art.digits(16, 24, first=".", count=12))
