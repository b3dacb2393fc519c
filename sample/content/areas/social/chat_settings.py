"""The chat's channel subscriptions and its voice settings."""
from builder.content import Text
from builder.layout import *

# The channels that one may stop hearing, by the editor tag that names their bit (31 - tag).
CHANNELS = {1: "Local", 4: "Nation", 5: "Private", 2: "Guild", 3: "Team", 0: "Horn"}
VOICE = {"button3": "Play private voice messages", "button2": "Play guild voice messages",
         "button1": "Play team voice messages", "button4": "Show the talk button on the screen"}


def channel_settings():
    toggles = (toggle("button", words, w=150, userTag=tag) for tag, words in CHANNELS.items())
    body = canvas("framebody", grid(3, toggles), fills=False)
    hint = label("", "Lit channels are heard.", size=14, anchor="C_C")
    return screen(window("Channels", "close", body, hint, w=520, h=200, gap=10))


def voice_settings():
    boxes = row(column(*(checkbox(name, words) for name, words in VOICE.items()), gap=6, fills=False, align=0),
                justify=0.5)
    hint = label("", "Only one chat plays by itself at a time.", size=14, anchor="C_C")
    return screen(window("Voice", "close", boxes, hint, w=420, h=250, gap=10))


def build(content):
    content.layout("liaotian/ui_liaotian_she.gui.xml", channel_settings())
    content.layout("liaotian/ui_liaotian_she2.gui.xml", voice_settings())
    content.texts(Text.MENU, {57: "Channel settings ", 58: "saved.", 59: "could not be saved.",
                              231: "Voice settings changed."})
