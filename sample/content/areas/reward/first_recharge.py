"""The first-recharge offer: the reward of a first recharge, the time that the offer still runs, and the way
to the recharge screen. Its effects twinkle over the reward."""
import math

from builder import art
from builder.editor import flipbook
from builder.layout import *

EFFECTS = {"001001": art.GOLD, "001002": art.ORANGE, "001003": art.WHITE, "001004": art.BLUE, "001008": art.GREEN}


def twinkle(colour, size=64, frames=8):
    """The frames of a four-pointed spark that swells, turns and fades away: a glint on what is offered."""
    pictures = []
    for frame in range(frames):
        swell = math.sin(math.pi * (frame + 0.5) / frames)
        canvas = art.Canvas(size, size).oval(size / 2, size / 2, size / 2 * swell, fill=art.rgba(colour, 0.18 * swell))
        canvas.star(size / 2, size / 2, size / 2 * swell, art.rgba(colour, swell), 4, 0.22, 45 * frame / frames)
        pictures.append(canvas.star(size / 2, size / 2, size / 5 * swell, art.rgba(art.WHITE, swell), 4, 0.3).picture())
    return pictures


def offer(framed):
    reward = canvas("1", column(
        label("", "Recharge once and receive:", 18, art.GOLD),
        row(image("", "chongzhi/reward.png", 96, 96), column(
            label("", "Ember Blade", 17, art.ORANGE),
            label("", "500 bound diamonds", 15),
            label("", "A stack of greater potions", 15), gap=6), gap=14),
        gap=12, pad=10), w=400 if framed else 440, h=260, skin=PANEL)
    if framed:
        reward = row(reward, canvas("sc", w=64, h=64, skin=SLOT), gap=8)
    side = column(
        label("", "The offer ends in", 15, art.MIST),
        label("2", "", 18, art.GREEN, anchor="C_C", w=200),
        button("b2", "Reward detail", w=180),
        button("b1", "Recharge now", w=180),
        gap=12, align=0.5)
    return screen(window("First Recharge", "close", canvas("totalcontainers", row(reward, side, gap=20, pad=10)),
                         w=760, h=380))


def build(content):
    content.layout("chongzhi/ui_shouchong.gui.xml", offer(False))
    content.layout("chongzhi/ui_shouchong1.gui.xml", offer(True))
    content.ui_picture("chongzhi/reward.png", art.icon("⚔", art.ORANGE, 96))
    for effect, colour in EFFECTS.items():
        content.resource(f"uieffect/shouchong/effect_{effect}/effect.xml", flipbook(effect, twinkle(colour)))
