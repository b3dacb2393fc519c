"""What the forge's tabs share."""
from builder.layout import *


def results():
    """The two pictures that tell what a punching did, over the middle of a tab's page."""
    return column(image("jieguo", None, 320, 50), image("jieguo1", None, 320, 40), gap=4).pin(0.5, 0.4)
