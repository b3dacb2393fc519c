"""The face picker of the chat and of the plaza's boards: twenty faces, a cell each, by their number."""
from builder import art
from builder.layout import *

# The faces as the chat draws them (face/mu210.png and on); these are their cells' pictures.
FACES = "☺☹♥★☀☁☂☃♪♫✔✘✿❄☎✉⚑⚔♛☕"
COLOURS = [art.GOLD, art.BLUE, art.RED, art.ORANGE, art.GREEN]
CELL = 44


def face_picker():
    cells = (button("usertag", skin=centred(f"liaotian/face{number}.png"), w=CELL, h=CELL, userTag=number)
             for number in range(len(FACES)))
    box = window("Faces", "close", grid(5, cells, gap=6), name="biaoqing", w=290, h=262, touch=True)
    return screen(hotspot("totalcontainers", w=SCREEN[0], h=SCREEN[1]).at(0, 0), box)


def build(content):
    for number, glyph in enumerate(FACES):
        content.ui_picture(f"liaotian/face{number}.png", art.icon(glyph, COLOURS[number % len(COLOURS)], 36))
    content.layout("liaotian/ui_charubiaoqing.gui.xml", face_picker())
