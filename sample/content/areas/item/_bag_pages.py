"""The paged grids of item slots that the bag and the warehouse share: pages of twenty slots named "1" to
"20", side by side in a pane that turns horizontally."""
from builder.layout import *

SLOTS_PER_PAGE = 20
COLUMNS = 5
SLOT = 56
SLOT_GAP = 6
PAGE = (COLUMNS * SLOT + (COLUMNS - 1) * SLOT_GAP,
        SLOTS_PER_PAGE // COLUMNS * SLOT + (SLOTS_PER_PAGE // COLUMNS - 1) * SLOT_GAP)


def page(name):
    slots = [slot(str(number), SLOT) for number in range(1, SLOTS_PER_PAGE + 1)]
    return canvas(name, grid(COLUMNS, slots, gap=SLOT_GAP), w=PAGE[0], h=PAGE[1])


def pages(pane, drop_area, names):
    """The pane of the pages, inside the canvas that takes the drops of the grid."""
    width, height = PAGE
    return canvas(drop_area, scroll(pane, *(page(name) for name in names), horizontal=True, gap=0, w=width, h=height),
                  w=width, h=height, touch=True)


def page_toggles(names, userTags=False, **options):
    """With `userTags`, each toggle carries its page number from 1 as its editor user tag."""
    return row(*(toggle(name, str(number), w=34, h=28, **({"userTag": number} if userTags else {}))
                 for number, name in enumerate(names, 1)), gap=4, **options)
