"""The quest list, a page of the character's frame: the missions at the left, the selected one's detail at the
right with its action and abandon buttons."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import page
from areas.quest._mission_detail import detail_members, pictures

ROW = (300, 44)
DETAIL_WIDTH = 400


def row_layout():
    return canvas("", toggle("1", w=ROW[0], h=ROW[1]).at(0, 0), label("2", w=ROW[0] - 20, h=ROW[1]).at(10, 0),
                  w=ROW[0], h=ROW[1])


def list_layout():
    rows = scroll("libiao", nested("1", "renwu/ui_renwu_row.gui.xml", *ROW), w=ROW[0] + 16, h=380)
    # Without item rewards the story's frame rises 111 over them.
    detail = scroll("liebiao1", *detail_members(DETAIL_WIDTH, "neikuang", 236, 111), w=DETAIL_WIDTH + 24, h=324)
    buttons = row(space().grow(), button("fq", "Abandon", visible=False), button("js", "", w=120, imageAnchor="C_C"))
    return page(canvas("totalcontainers", row(rows, column(detail, buttons, align=0).grow(), align=0), fills=True)
                .grow())


def build(content):
    content.layout("renwu/ui_renwu_row.gui.xml", row_layout())
    content.layout("renwu/ui_renwu.gui.xml", list_layout())
    pictures(content)
    content.texts(Text.TASK_LIST, {
        31: "The mission could not be accepted.", 32: "Your level is too low for this mission.",
        33: "You carry too many missions.", 34: "Another mission must be finished first.",
        38: "The mission could not be abandoned.", 39: "This mission cannot be abandoned.",
        41: "The mission could not be handed in.", 42: "The mission is not complete yet.",
        43: "Your bag is too full for the rewards.",
        52: " (under way)", 61: "Abandon this mission? Its progress will be lost.",
    })
    # The captions of the action button.
    content.atlas("dongtai", {30: art.caption("Accept", 17, art.PAPER), 31: art.caption("Go", 17, art.PAPER),
                              33: art.caption("Hand in", 17, art.PAPER), 101: art.caption("Publish", 17, art.PAPER)})
