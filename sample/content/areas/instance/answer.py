"""The quiz map: its panel of question, time, hearts and reward, the tile mark of the right answer, and the
result of the quiz."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

FOLDER = "big_picture/dati"
HEART = f"{FOLDER}/heart.png"
EMPTY = f"{FOLDER}/heart_empty.png"
MEDAL = f"{FOLDER}/medal.png"


def heart(number):
    return stack(image(f"k{number}", EMPTY, w=26, h=26, visible=False), image(f"h{number}", HEART, w=26, h=26))


def panel_layout():
    figures = row(label("", "Time", 15, art.GOLD, w=40), label("1", w=50, h=24),
                  label("", "Reward", 15, art.GOLD, w=56), label("5", w=90, h=24),
                  row(*(heart(number) for number in (1, 2, 3)), gap=2),
                  label("6", "Out of lives", 15, art.RED, w=100, visible=False), gap=6)
    body = column(figures, canvas("2", w=460, h=64), gap=4, pad=6)
    return screen(canvas("totalcontainers", body, w=480, h=112, skin=SHADE).pin(0.5, 0, 0, 76), touch=False)


def figure(caption, name):
    return row(label("", caption, 16, art.GOLD, w=170), label(name, w=90, outlined=True), gap=6)


def result_layout():
    verdict = stack(image("11", MEDAL, w=200, h=36), label("12", "Better luck next time", 18, art.MIST, "C_C", w=200))
    figures = column(figure("Right answers", "1"), figure("Experience", "2"), figure("Lives left", "3"),
                     figure("Gold", "4"), gap=4)
    return screen(window("Quiz over", None, verdict, figures, row(space(), button("hc", "Leave")), w=400, h=300))


def build(content):
    content.layout("dati/ui_datihuodong.gui.xml", panel_layout())
    content.layout("dati/ui_datijieguo.gui.xml", result_layout())
    content.ui_picture(HEART, art.icon("♥", art.RED, 26, round_=True))
    content.ui_picture(EMPTY, art.grey(art.icon("♥", art.RED, 26, round_=True)))
    content.ui_picture(MEDAL, art.caption("Quiz champion", 22, art.GOLD))
    content.resource("uieffect/right/output/right.xml", flipbook("right", art.ripple(64, art.GREEN)))
    content.texts(Text.WARNING, {329: "The quiz is about to begin"})
