"""The chat window: the tabs that filter the messages, the list, the input line with the channel it sends on,
and the talk button."""
from builder import art
from builder.content import Text
from builder.layout import *

TABS = {"z1": "All", "z2": "Nation", "z3": "Private", "z4": "Guild", "z5": "Team"}
SEND = ["Local", "Nation", "Private", "Guild", "Team", "Horn"]
TALK = (100, 48)


def voice_area():
    width, height = TALK
    pressed = image("yyan1", "liaotian/yyan_down.png", w=width, h=height)
    idle = image("yyan2", "liaotian/yyan_up.png", w=width, h=height // 2)
    return stack(canvas("yyan", stack(pressed, idle), w=width, h=height),
                 button("anzhusongkai", "Hold to talk", w=width, h=height))


def chat_window():
    tabs = row(*(toggle(name, words, checked=name == "z1") for name, words in TABS.items()), space().grow(),
               button("setup", "Channels"), button("setup2", "Voice"), name="uimenulist")
    channels = stack(*(button(f"channel{index}", words, w=80) for index, words in enumerate(SEND)))
    writing = row(channels, canvas("chatbox", w=230, h=36, skin=FIELD), button("expression", "Faces"),
                  button("insert", "Item"), button("speak", "Send"), voice_area())
    return screen(window("Chat", "close", tabs, scroll("lk1", w=740, h=280), writing, w=780, h=460))


def build(content):
    width, height = TALK
    content.ui_picture("liaotian/yyan_down.png", art.plate(width, height, art.darker(art.BLUE, 0.5), art.BLUE, 8, 2))
    content.ui_picture("liaotian/yyan_up.png", art.plate(width, height // 2, art.darker(art.STEEL, 0.5), art.STEEL, 8, 2))
    content.layout("liaotian/ui_liaotian_zhan.gui.xml", chat_window())
    content.texts(Text.WARNING, {19: "Type something first.", 78: "One item link per line.",
                                 276: "One pet link per line.", 315: "(from level 15)"})
