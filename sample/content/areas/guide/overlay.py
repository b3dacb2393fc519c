"""What the guide's overlay draws: the text bubble, the note box's frame, the note's "next" mark, and the
trails that other screens show round a target outside any guide. The arrow is the manor's pointing hand."""

from builder import art
from builder.art import Canvas
from builder.editor import flipbook

FOLDER = "new_player/"
# The bubble's picture: it stands 40 below the arrow's tip and reaches up by its height.
BUBBLE_SIZE = (240, 72)

# The trails are made for these sizes; the game scales them to their target.
TRAILS = {"uieffect/track/230_85/effect.xml": (246, 95), "uieffect/track/skill/effect.xml": (75, 80)}


def bubble():
    """A dark speech bubble for the white words of a step, its tail pointing up and left at the arrow."""
    canvas = Canvas(*BUBBLE_SIZE)
    canvas.polygon([(14, 16), (6, 0), (34, 16)], art.NIGHT, art.GOLD, 2)
    canvas.box(2, 14, 236, 56, art.rgba(art.NIGHT, 0.92), art.GOLD, 12, 2)
    return canvas.picture()


def note_frame():
    """Stretched in nine pieces; its border is 10 wide."""
    return Canvas(40, 40).box(1, 1, 38, 38, art.PAPER, art.GOLD, 8, 3).picture()


def next_mark(step):
    """A chevron that bobs down and up."""
    y = 6 + (step if step < 3 else 6 - step) * 2
    return Canvas(24, 24).polygon([(4, y), (20, y), (12, y + 9)], art.GOLD, art.NIGHT, 1).picture()


def trail(size, step, frames=6):
    """A frame of light round a target that brightens and fades."""
    width, height = size
    strength = 0.35 + 0.65 * (step if step < frames // 2 else frames - step) / (frames // 2)
    canvas = Canvas(width, height)
    for inset, share in ((1, 0.45), (4, 1.0)):
        canvas.box(inset, inset, width - 2 * inset, height - 2 * inset,
                   edge=art.rgba(art.GOLD, share * strength), radius=8, thickness=3)
    return canvas.picture()


def build(content):
    content.file(FOLDER + "rw3.png", bubble())
    content.ui_picture(FOLDER + "text_frame.png", note_frame())
    content.resource("uieffect/uieffect_000002/output/yindao.xml",
                     flipbook("yindao", [next_mark(step) for step in range(6)]))
    for path, size in TRAILS.items():
        content.resource(path, flipbook("gif", [trail(size, step) for step in range(6)]))
