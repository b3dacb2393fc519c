"""The banner of a reached achievement: a dark plate that the notice's words are centred on."""
from builder import art


def build(content):
    content.ui_picture("big_picture/bui/zjm78.png", art.plate(360, 56, art.rgba(art.NIGHT, 0.9), art.GOLD, 10, 2))
