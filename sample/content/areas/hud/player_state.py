"""What the player's state has to say: why a map allows no other activity, the offer of further packages, and
the chat's faces and refusals."""
from builder import art
from builder.content import Text

MAP_RULES = {
    109: "You cannot do that in a dungeon.",
    156: "You cannot do that on a battlefield.",
    232: "You cannot do that while waiting for an arena match.",
    243: "You cannot do that during the seal battle.",
    254: "You cannot do that in the hall of heroes.",
    274: "You cannot do that while fighting the world boss.",
    275: "You cannot do that during the endless trial.",
    280: "You cannot do that while escorting a caravan.",
    284: "You cannot do that during a guild battle.",
    326: "You cannot do that during the snow battle.",
    327: "You cannot do that during the quiz.",
    343: "You cannot do that during this event.",
}

CHAT_REFUSALS = {
    72: "You are not in a team.",
    73: "You are not in a guild.",
    8: "You are sending messages too quickly.",
    9: "Your level is too low for this channel.",
    10: "You have been muted.",
    11: "You lack the item that this channel needs.",
    12: "That message is too long.",
    13: "There is no such player.",
    14: "That player is offline.",
    15: "That player does not take your messages.",
    16: "You cannot whisper to yourself.",
    17: "You cannot whisper while you are muted.",
    18: "That player belongs to another nation.",
}

FIRST_FACE = 210
FACES = "☺☹♥★☀☁☂☃♪♫✔✘✿❄☎✉⚑⚔♛☕"
FACE_COLOURS = [art.GOLD, art.BLUE, art.RED, art.ORANGE, art.GREEN]


def build(content):
    content.texts(Text.WARNING, MAP_RULES | CHAT_REFUSALS)
    content.texts(Text.DOWNLOAD, {
        37: "This map needs further content. Download it now?",
        38: "At level {0%d} you need further content. Download it now?",
    })
    # Menu text 76 is both the one glyph a chat face stands on and the day unit after a mail's remaining
    # time ("Kept for another 30d"), so it stays a single letter.
    content.texts(Text.MENU, {76: "d", 1011: "WW", 99: "[", 100: "]"})
    for index, glyph in enumerate(FACES):
        colour = FACE_COLOURS[index % len(FACE_COLOURS)]
        content.file(f"face/mu{FIRST_FACE + index}.png", art.icon(glyph, colour, 24))
