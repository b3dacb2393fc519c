"""The battlefield's panel over the map and its result: the outcome, both sides' tables and the best player."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

from areas.instance import _outcomes

FOLDER = "big_picture/zhanchang/"
ROW = (590, 30)
MARK = 58  # Room before the name for the best player's mark.
COLUMNS = [("1", "Name", 100), ("2", "Profession", 70), ("3", "Kills", 50), ("4", "Deaths", 56), ("5", "Help", 50),
           ("6", "Flags", 50), ("7", "Score", 60), ("8", "Honour", 64)]
OUTCOMES = {"zhankuang": ("Victory of the Dawn", art.GOLD), "zhankuang1": ("Victory of the Dusk", art.BLUE),
            "zhankuang2": ("A Draw", art.MIST)}


def mvp_frames(size=26):
    return [art.Canvas(size, size).paste(ring, 0, 0).paste(art.icon("★", art.GOLD, size - 8, round_=True), 4, 4)
            .picture() for ring in art.ripple(size, art.GOLD, 4)]


def result_row():
    cells = [label(name, "", 14, w=width, anchor="C_C" if name != "1" else "L_C") for name, _, width in COLUMNS]
    return canvas("", row(space(MARK), *cells, gap=2, pad=4), image("9", f"{FOLDER}own.png", w=ROW[0], h=ROW[1], visible=False)
                  .at(0, 0), w=ROW[0], h=ROW[1], skin=SHADE)


def headings():
    return row(space(MARK), *(label("", words, 13, art.GOLD, "C_C", w=width) for _, words, width in COLUMNS),
               gap=2, pad=4)


def side(pane, title, colour):
    return column(label("", title, 16, colour), headings(),
                  scroll(pane, nested("3" if pane == "2" else "6", "zhanchang/ui_zhanchang_jieshu_row.gui.xml",
                                      *ROW), w=ROW[0] + 16, h=90), align=0, gap=2)


def result_layout():
    pictures = stack(*(image(name, f"{FOLDER}{name}.png", w=300, h=40, visible=False) for name in OUTCOMES), h=40)
    return screen(window("Battle over", "close", pictures, side("2", "Dawn", art.GOLD), side("5", "Dusk", art.BLUE),
                         row(space(), button("b4", "Leave")), w=650, h=460))


def info_layout():
    """Both camps' scores and the time left at the display's top, above the large countdown."""
    def scores(name, suffix):
        return canvas(name, column(label(f"text0{suffix}", w=220, outlined=True),
                                   label(f"text1{suffix}", w=220, outlined=True),
                                   label(f"text2{suffix}", w=220, outlined=True), gap=2, pad=6),
                      w=232, h=96)
    # The second board serves a player in a transformation's form; the battlefield's panel hides the board it
    # does not use. The shade is the frame's, so that a board left empty shows nothing over the other.
    board = stack(scores("1", ""), scores("2", "1"))
    return screen(canvas("totalcontainers", board.at(0, 0), w=232, h=96, skin=SHADE).pin(0.5, 0, 0, 64),
                  canvas("daojishi", w=160, h=160).pin(0.5, 0.5), touch=False)


def build(content):
    content.layout("zhanchang/ui_zhanchang_jieshu.gui.xml", result_layout())
    content.layout("zhanchang/ui_zhanchang_jieshu_row.gui.xml", result_row())
    content.layout("zhanchang/ui_zhanchang_xinxi.gui.xml", info_layout())
    for name, (words, colour) in OUTCOMES.items():
        content.ui_picture(f"{FOLDER}{name}.png", art.caption(words, 28, colour))
    content.ui_picture(f"{FOLDER}own.png", art.plate(*ROW, art.rgba(art.BLUE, 0.3), art.BLUE))
    _outcomes.add(content)
    content.resource("uieffect/mvp/output/mvp.xml", flipbook("mvp", mvp_frames()))
    content.texts(Text.NPC_MENU, {58: "Battlefields"})
    content.texts(Text.MENU, {
        150: "About the battlefield", 151: "Leave the queue", 154: "You are in the queue.",
        155: "Expected wait: ", 156: "unknown", 159: "You were in no queue.",
        160: "Only the team leader may queue the team.", 161: "Your team is too large for this battlefield.",
        162: "Your level does not fit this battlefield.",
        157: " s", 158: " min", 167: "Time is up", 168: "The battle ends in {0%s}.",
        169: "Enemy camp: {0%d} / {1%d}", 170: "Your camp: {0%d} / {1%d}"})
