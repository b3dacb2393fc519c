"""The voice bubble of the chat window, the recording overlay, the HUD's talk buttons, and the texts of voice
messages."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

BUBBLE = (120, 36)
SPEAKER = 24
BARS = 5
BAR = (10, 34)
OVERLAY = (220, 170)
TALK = 56  # The HUD buttons, round.
# By the pictures' stem: the channel's symbol and colour.
TALK_BUTTONS = {"slyy": ("✉", art.PURPLE), "jtyy": ("⚑", art.GREEN), "dwyy": ("♟", art.BLUE)}


def bubble():
    """A pale rounded bubble that the clip's length is written on."""
    width, height = BUBBLE
    return art.Canvas(width, height).box(0, 0, width, height, "#e8f4ff", art.STEEL, radius=10, thickness=2).picture()


def speaker(waves, colour=art.BLUE, size=SPEAKER):
    """A loudspeaker with `waves` arcs in front of it; the last frame, with all of them, is its rest."""
    canvas = art.Canvas(size + size // 2, size)
    mid, unit = size / 2, size / 24
    canvas.polygon([(2 * unit, mid - 4 * unit), (8 * unit, mid - 4 * unit), (14 * unit, mid - 10 * unit),
                    (14 * unit, mid + 10 * unit), (8 * unit, mid + 4 * unit), (2 * unit, mid + 4 * unit)], colour)
    for wave in range(waves):
        canvas.arc(14 * unit, mid, (6 + 5 * wave) * unit, -50, 50, colour, 2)
    return canvas.picture()


def microphone():
    canvas = art.Canvas(48, 64).box(14, 2, 20, 36, art.PAPER, radius=10)
    canvas.arc(24, 26, 16, 0, 180, art.PAPER, 3).line([(24, 42), (24, 54)], art.PAPER, 3)
    return canvas.line([(14, 56), (34, 56)], art.PAPER, 3).picture()


def undo_arrow():
    canvas = art.Canvas(64, 64).arc(32, 34, 20, 200, 520, art.RED, 5)
    return canvas.polygon([(6, 30), (18, 16), (24, 34)], art.RED).picture()


def level_bar(number):
    width, height = BAR
    top = height - (number + 1) * height // BARS
    return art.Canvas(width, height).box(0, top, width, height - top, art.GREEN, radius=2).picture()


def talk_button(symbol, colour, pressed):
    fill = art.lighter(colour, 0.35) if pressed else colour
    canvas = art.Canvas(TALK, TALK).oval(TALK / 2, TALK / 2, TALK / 2 - 1, None, fill, art.GOLD, 2)
    canvas.text(TALK / 2, TALK / 2 - 6, symbol, 20, art.PAPER)
    return canvas.paste(speaker(3, art.PAPER, 14), TALK // 2 - 10, TALK - 20).picture()


def recording_overlay():
    bars = row(*(image(str(4 + number), f"liaotian/yysr_bar{number}.png", w=BAR[0], h=BAR[1])
                 for number in range(BARS)), gap=4)
    recording = canvas("2", row(image("", "liaotian/yysr_mic.png", w=48, h=64), bars, gap=16, justify=0.5),
                       label("", "Slide up to cancel", size=15, anchor="C_C"), fills=False, gap=10)
    cancelling = canvas("11", image("", "liaotian/yysr_cancel.png", w=64, h=64),
                        label("", "Let go to cancel", size=15, colour=art.RED, anchor="C_C"), fills=False, gap=10)
    box = canvas("yysr", stack(recording, cancelling), label("djs", "20", size=18, colour=art.GOLD, anchor="C_C"),
                 w=OVERLAY[0], h=OVERLAY[1], skin=SHADE, pad=12, gap=6)
    return screen(box, touch=False)


def build(content):
    content.atlas("liaotian", {110: bubble()})
    content.resource("uieffect/liaotian/effect.xml", flipbook("004059", [speaker(waves) for waves in range(4)]))
    content.ui_picture("liaotian/yysr_mic.png", microphone())
    content.ui_picture("liaotian/yysr_cancel.png", undo_arrow())
    for number in range(BARS):
        content.ui_picture(f"liaotian/yysr_bar{number}.png", level_bar(number))
    content.layout("liaotian/ui_liaotian_yysr.gui.xml", recording_overlay())
    for stem, (symbol, colour) in TALK_BUTTONS.items():
        content.ui_picture(f"big_picture/bui/{stem}1.png", talk_button(symbol, colour, False))
        content.ui_picture(f"big_picture/bui/{stem}2.png", talk_button(symbol, colour, True))
    content.texts(Text.WARNING, {20: "Choose whom to whisper to first."})
