"""The guild's texts in "legion.ini": the questions of the player menu's guild actions, and the captions of the
rows that turn the pages of the market's lists."""

TEXTS = {
    102: "Leave your guild?",
    106: "Expel this member from the guild?",
    122: "Hand the leadership of the guild to this member?",
    204: "Previous page",
    205: "Next page",
}


def build(content):
    content.ini("legion.ini", {"Legion": TEXTS})
