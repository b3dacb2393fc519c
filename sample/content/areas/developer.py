"""The pictures of the developers' picture test."""
from builder import art


def build(content):
    content.file("1.png", art.icon("T", art.BLUE, 128))
