"""The chat's choice of channel, and the entry of whom private messages go to."""
from builder import art
from builder.layout import *

# By button name, in the chat window's order of channels.
CHANNELS = {"pindao": "Local", "pindao1": "Nation", "pindao2": "Private", "pindao3": "Guild", "pindao4": "Team",
            "pindao5": "Horn"}


def everywhere():
    """Behind the pop-up: a tap beside it closes it."""
    return hotspot("totalcontainers", w=SCREEN[0], h=SCREEN[1]).at(0, 0)


def channel_list():
    buttons = column(*(button(name, words, w=140) for name, words in CHANNELS.items()), gap=6, fills=False)
    return screen(everywhere(), canvas("pindaolist", buttons, fills=False, skin=WINDOW, pad=12, touch=True))


def empty_hint():
    return art.Canvas(200, 26).text(100, 13, "Type a name", 15, art.MIST, bold=False).picture()


def name_entry():
    field = stack(image("mingzi", "liaotian/mingzi.png", w=200, h=26), text_input("shuru", w=220))
    buttons = row(button("xuanze", "Friends", w=110), button("queding", "OK", w=110), gap=16, justify=0.5)
    box = window("Whisper to", None, field, buttons, name="mingzikuang", w=300, h=160, gap=12, touch=True)
    return screen(everywhere(), box)


def build(content):
    content.ui_picture("liaotian/mingzi.png", empty_hint())
    content.layout("liaotian/ui_liaotian_pindao.gui.xml", channel_list())
    content.layout("liaotian/ui_liaotian_tanchu1.gui.xml", name_entry())
