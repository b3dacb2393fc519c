"""The texts of the gift-code page of the reward hub; its layout is the one-line input's."""
from builder.content import Text


def build(content):
    content.texts(Text.GIFT_CODE, {
        1: "Gift code",
        2: "Type your code here",
        3: "A gift code from an event or a partner turns into items once.",
        4: "Exchange",
    })
