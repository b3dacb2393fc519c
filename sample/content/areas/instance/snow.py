"""The snow battle's skill choice and its result; its panel over the map is the battlefield's."""
from builder import art
from builder.content import Text
from builder.layout import *

FOLDER = "big_picture/xueqiu/"
SKILLS = {"b1": ("❄", art.BLUE, "Frost ball"), "b2": ("☄", art.ORANGE, "Snow storm"), "b3": ("▦", art.GREEN, "Ice wall")}
OUTCOMES = {"zhankuang": ("Your side wins", art.GOLD), "zhankuang1": ("A draw", art.MIST),
            "zhankuang2": ("Your side lost", art.RED)}


def skill(name, symbol, colour, words):
    return column(button(name, skin=centred(f"{FOLDER}{name}.png"), w=72, h=72), label("", words, 15, anchor="C_C"),
                  gap=4)


def choice_layout():
    skills = row(*(skill(name, *look) for name, look in SKILLS.items()), gap=28, justify=0.5)
    # The box takes the whole screen, as the world is hidden behind it.
    return screen(window("Choose your skill", "close", space().grow(), canvas("djs", w=120, h=120), skills,
                         space().grow(), w=760, h=450, align=0.5))


def reward(number):
    frame = canvas(f"{number}1", row(slot(f"{number}2", touch=True), label(f"{number}3", w=150), gap=8),
                   visible=False)
    return frame


def result_layout():
    pictures = stack(*(image(name, f"{FOLDER}{name}.png", w=260, h=40, visible=False) for name in OUTCOMES), h=40)
    # The server lists the player's side first, two to a side.
    def side(heading, lines):
        return column(label("", heading, 15, art.MIST),
                      *(row(label(str(line), w=160), label(str(line + 4), w=80), gap=8) for line in lines), gap=4)

    scores = row(side("Your side", (1, 2)), side("Other side", (3, 4)), gap=24)
    rewards = stack(row(reward(1), reward(2), gap=16), reward(3))
    return screen(window("Snow battle over", "close", pictures, scores, rewards, row(space(), button("b4", "Leave")),
                         w=600, h=440))


def build(content):
    content.layout("huodong/ui_xueqiu1.gui.xml", choice_layout())
    content.layout("huodong/ui_xueqiu2.gui.xml", result_layout())
    for name, (symbol, colour, _) in SKILLS.items():
        content.ui_picture(f"{FOLDER}{name}.png", art.icon(symbol, colour, 72, round_=True))
    for name, (words, colour) in OUTCOMES.items():
        content.ui_picture(f"{FOLDER}{name}.png", art.caption(words, 28, colour))
    content.texts(Text.MENU, {1101: "Your side: {0%d}", 1102: "Other side: {0%d}"})
