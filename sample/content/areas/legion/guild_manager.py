"""The guild's position names and the texts of its operations at the guild NPC, and the labels of the guild
NPC dialog's entries."""
from builder.content import Text

POSITIONS = {0: "Leader", 1: "Deputy", 2: "Elder", 3: "Captain", 4: "Veteran", 5: "Member", 6: "Recruit"}

TEXTS = {
    101: "Disband your guild? Its members, buildings and skills are lost for good.",
    111: "The declaration cannot be read just now.",
    117: "You have left your guild.",
    121: "Your guild is disbanded.",
}

ENTRIES = {17: "Browse the guilds", 18: "Found a guild", 19: "Guild declaration", 22: "Leave the guild",
           24: "The guilds"}


def build(content):
    content.ini("legion.ini", {"Legion": POSITIONS | TEXTS})
    content.texts(Text.DOWNLOAD, ENTRIES)
