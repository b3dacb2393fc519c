"""The level mark of the divination cards and the soul skills: "Lv" and the digits after it, both white so that
the code can tint them. The code ends the picture of "Lv" this far to the right of where the digits begin, so
that much of the picture is left clear."""
from builder import art

DIGITS_UNDER_MARK = 8


def level_mark_files(content):
    words = art.caption("Lv", 14, art.WHITE)
    mark = art.blank(words.width + DIGITS_UNDER_MARK, words.height)
    mark.alpha_composite(words)
    content.file("fonts/zi/number/lv.png", mark)
    content.file("fonts/zi/number/num.png", art.digits(16, 23, art.WHITE))
