"""The outcome effects that the arena's and the battlefield's results play before their windows show: an emblem
that swells in, gold for outcome 1, blue for outcome 2 and grey for a draw. The windows' own pictures say who
won, so the emblems carry no words."""
from builder import art
from builder.editor import flipbook

# File folder, sprite, symbol and colour.
EFFECTS = (("effect_004068", "effect_004068", "⚔", art.GOLD), ("effect_004069", "effect_004069", "⚔", art.BLUE),
           ("effect_004070", "effect", "⚖", art.MIST))
SIZES = (24, 34, 44, 54, 60, 60, 60, 60)


def add(content):
    for folder, sprite, symbol, colour in EFFECTS:
        frames = [art.icon(symbol, colour, size, round_=True) for size in SIZES]
        content.resource(f"uieffect/pvp/{folder}/effect.xml", flipbook(sprite, frames))
