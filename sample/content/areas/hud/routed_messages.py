"""The words of the messages that the world handles itself: gains and losses, invitations, results."""

from builder.content import Text

# The markup drops the spaces at the ends of a run: a space between two runs is a <p/> of its own.
GAIN = '<f {0%s}>{3}<p/></f><f {1%s}>{2%d}</f>'


def build(content):
    content.texts(Text.WARNING, {
        57: "Experience gained:<p/>",
        58: "You obtained<p/>",
        91: GAIN.replace("{3}", "Gold gained:"),
        92: GAIN.replace("{3}", "Gold spent:"),
        100: "You have been removed from the team.",
        105: "{0%s} invites you to a team.",
        106: "{0%s} would like to be your friend.",
        107: GAIN.replace("{3}", "Diamonds gained:"),
        108: GAIN.replace("{3}", "Diamonds spent:"),
        122: "{0%s} invites you to another team.",
        150: "Quiz over: %d right answers, %d experience.",
        167: "Decomposed into ",
        272: GAIN.replace("{3}", "Coupons gained:"),
        273: GAIN.replace("{3}", "Coupons spent:"),
        321: "A snow battle is about to start. Join it?",
        332: "{0%s} proposes a {1%s} wedding to you.",
        349: "The wedding begins in {0%s}.",
    })
    content.texts(Text.UTIL, {207: GAIN.replace("{3}", "Soul gained:")})
    content.texts(Text.TASK_LIST, {59: "OK", 60: "Not now", 82: "Later"})
    content.texts(Text.SOCIAL, {6: "simple", 7: "grand", 8: "royal"})
