"""The chat window: the tabs that filter the messages, the list, the input line with the channel it sends on,
and the talk button."""
from builder import art
from builder.content import Text
from builder.layout import *

TABS = {"z1": "All", "z2": "Nation", "z3": "Private", "z4": "Guild", "z5": "Team"}
SEND = ["Local", "Nation", "Private", "Guild", "Team", "Horn"]
# The talk button, at rest its lower half: as high again as the buttons beside it, so that at rest it lines up
# with them and, held, grows upwards by as much.
TALK = (100, 76)


def voice_area():
    width, height = TALK
    pressed = image("yyan1", "liaotian/yyan_down.png", w=width, h=height)
    # The idle look lies where the button shrinks to: the lower half.
    idle = column(space(h=height - height // 2), image("yyan2", "liaotian/yyan_up.png", w=width, h=height // 2), gap=0)
    # The button itself shows nothing: it changes its size as it is held, and the looks say what it does.
    area = stack(canvas("yyan", stack(pressed, idle), w=width, h=height), hotspot("anzhusongkai", w=width, h=height))
    # The room below the area lifts it by half its height in the row, whose buttons stand in its middle.
    return column(area, space(h=height // 2), gap=0)


def chat_window():
    tabs = row(*(toggle(name, words, checked=name == "z1") for name, words in TABS.items()), space().grow(),
               button("setup", "Channels"), button("setup2", "Voice"), name="uimenulist")
    channels = stack(*(button(f"channel{index}", words, w=80) for index, words in enumerate(SEND)))
    # The box is wide enough that the nation's level hint, centred in it, clears the channel's prefix.
    writing = row(channels, canvas("chatbox", w=300, h=36, skin=FIELD), button("expression", "Faces", w=70),
                  button("insert", "Item", w=70), button("speak", "Send", w=70), voice_area())
    return screen(window("Chat", "close", tabs, scroll("lk1", w=740, h=224), writing, w=780, h=460))


def build(content):
    width, height = TALK
    for picture, size, words, colour in (("yyan_down", (width, height), "Release", art.BLUE),
                                         ("yyan_up", (width, height // 2), "Hold to talk", art.STEEL)):
        plate = art.Canvas(*size).box(0, 0, *size, art.darker(colour, 0.5), colour, 8, 2)
        content.ui_picture(f"liaotian/{picture}.png", plate.text(size[0] / 2, size[1] / 2, words, 13).picture())
    content.layout("liaotian/ui_liaotian_zhan.gui.xml", chat_window())
    content.texts(Text.WARNING, {19: "Type something first.", 78: "One item link per line.",
                                 276: "One pet link per line.", 315: "(from level 15)"})
