"""The forge's frame: a tab for each way to improve a piece of equipment, above the page of the tab on show."""
from builder.content import Text
from builder.layout import *

from areas._frames import tabbed_window

TABS = (("refiningbutton", "Refine", 0), ("punchedbutton", "Sockets", 1), ("setbutton", "Gems", 2),
        ("enchantbutton", "Awaken", 4))


def build(content):
    content.layout("qianghua/ui_qianghuawaikuang.gui.xml", tabbed_window(*TABS))
    content.texts(Text.WAKE_UP, {
        19: "This item cannot be awakened.",
        20: "This item's awakening has not been opened yet.",
    })
