"""The voice bubble of the chat window, with its speaker, and the texts of voice messages."""
from builder import art
from builder.content import Text
from builder.editor import flipbook

BUBBLE = (120, 36)
SPEAKER = 24


def bubble():
    """A pale rounded bubble that the clip's length is written on."""
    width, height = BUBBLE
    return art.Canvas(width, height).box(0, 0, width, height, "#e8f4ff", art.STEEL, radius=10, thickness=2).picture()


def speaker(waves):
    """A loudspeaker with `waves` arcs in front of it; the last frame, with all of them, is its rest."""
    canvas = art.Canvas(SPEAKER + 12, SPEAKER)
    mid = SPEAKER / 2
    canvas.polygon([(2, mid - 4), (8, mid - 4), (14, mid - 10), (14, mid + 10), (8, mid + 4), (2, mid + 4)],
                   art.BLUE)
    for wave in range(waves):
        canvas.arc(14, mid, 6 + 5 * wave, -50, 50, art.BLUE, 2)
    return canvas.picture()


def build(content):
    content.atlas("liaotian", {110: bubble()})
    content.resource("uieffect/liaotian/effect.xml", flipbook("004059", [speaker(waves) for waves in range(4)]))
    content.texts(Text.WARNING, {20: "Choose whom to whisper to first."})
