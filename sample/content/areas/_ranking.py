"""The columns of a ranking row, and the heading over them. The code puts the medal of the first three places
on the row at (the width of the place column "1", (its height - the medal's) / 2 + 7); the place column is
shaped so that the medal comes to stand in its middle, where the other places show their numbers, in a row
whose columns stand in the middle of its height."""
from builder import art
from builder.layout import *

# Less than the rows of every ranking that shows the medals, so that they stand inside them.
MEDAL = 24
# The medal stands this much below the middle of the place column.
MEDAL_DROP = 7


def _place_column(width, pad):
    """The room before the place column, and its width, within a column of `width` after the row's `pad`,
    such that the medal, which begins at the place column's width, has the same middle as that column."""
    inner = round((width + pad - MEDAL / 2) * 2 / 3)
    return width - inner, inner


def ranking_cells(columns, height, pad=0, size=15):
    """The labels of a row `height` high, centred in it, for columns of (label, caption, width); the place
    column is "1"."""
    for name, _, width in columns:
        if name == "1":
            before, inner = _place_column(width, pad)
            yield space(w=before)
            yield label(name, "", size, anchor="C_C", w=inner, h=height - 2 * MEDAL_DROP)
        else:
            yield label(name, "", size, anchor="C_C", w=width)


def ranking_heading(columns, pad=0, size=15):
    """The captions over the rows' columns, the place's over its numbers."""
    for name, words, width in columns:
        if name == "1":
            before, inner = _place_column(width, pad)
            yield space(w=before)
            yield label("", words, size, art.GOLD, "C_C", w=inner)
        else:
            yield label("", words, size, art.GOLD, "C_C", w=width)
