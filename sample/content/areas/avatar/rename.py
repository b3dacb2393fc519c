"""The texts of the rename dialog; its layout is the shared one-line input."""
from builder.content import Text


def build(content):
    content.texts(Text.MENU, {1103: "A new name", 1104: "Type the new name"})
