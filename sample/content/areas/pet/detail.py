"""A pet card's detail pop-up with its skills and actions, and the detail of one of its skills."""
from builder import art
from builder.content import Text
from builder.layout import *

PICTURES = "zhaohuan"
SKILLS = (360, 200)


def card_detail():
    def line(words, name, w=120):
        return row(label("", words, 14, art.MIST, w=56), label(name, "", 14, w=w), gap=4)

    card = column(slot("jineng", 64), label("tx1", "", 18, w=210, anchor="C_C"),
                  label("hsxl", "", 14, w=210, anchor="C_C"), line("Level", "tx2"), line("Attack", "tx3"),
                  line("Kind", "tx4"), canvas("tx5", w=210, h=54),
                  row(image("kjh", f"{PICTURES}/evolves.png", 96, 20), image("bkjh", f"{PICTURES}/top_form.png", 96, 20),
                      gap=4), gap=5, align=0.5, w=220, fills=False)
    skills = column(label("", "Skills", 16, art.GOLD),
                    scroll("nk1", label("ms1", "", 14, w=SKILLS[0] - 16), w=SKILLS[0], h=SKILLS[1]),
                    gap=4, fills=False)
    actions = column(row(toggle("but1", "Called out", w=116), toggle("but3", "Locked", w=116),
                         button("but2", "Skills", w=116), gap=6),
                     row(button("but4", "Upgrade", w=116), button("but5", "Evolve", w=116),
                         button("but8", "Magic skills", w=116), gap=6),
                     row(button("but6", "Choose this card", w=180), button("but7", "Link to chat", w=180, visible=False),
                         gap=6), gap=6, fills=False)
    body = row(card, column(skills, actions, gap=8, fills=False), gap=14)
    return screen(canvas("totalcontainers", window("Pet card", "close", body, w=640, h=440).at(80, 20),
                         w=SCREEN[0], h=SCREEN[1], touch=True).at(0, 0))


def skill_detail():
    heading = row(canvas("jineng", w=56, h=56, skin=SLOT),
                  column(label("tx1", "", 18, art.GOLD, w=260), label("tx2", "", 14, art.MIST, w=260),
                         row(label("", "Level", 14, art.MIST, w=50), label("tx4", "", 14, w=60), gap=4),
                         gap=3, fills=False), gap=10)
    cost = canvas("nk3", row(label("", "Learning costs", 15, art.MIST),
                             stack(image("hfjb", f"{PICTURES}/coin.png", 20, 20),
                                   image("hfzsb", f"{PICTURES}/diamond.png", 20, 20).at(0, 0), w=20, h=20),
                             label("tx5", "", 15, w=90), gap=6), w=400, h=30)
    note = label("nk4", "", 14, w=400, h=44)
    body = column(heading, canvas("ms1", w=400, h=90), stack(cost, note.at(0, 0), w=400, h=44),
                  row(space().grow(), button("but1", "Learn", w=110)), gap=8, fills=False)
    return screen(window("Skill", "close", body, w=440, h=340))


def build(content):
    content.layout("zhaohuan/ui_zhaohuan1.gui.xml", card_detail())
    content.layout("zhaohuan/ui_zhaohuan2.gui.xml", skill_detail())
    content.ui_picture(f"{PICTURES}/evolves.png", art.caption("Can evolve", 13, art.GREEN))
    content.ui_picture(f"{PICTURES}/top_form.png", art.caption("Final form", 13, art.GOLD))
    content.ui_picture(f"{PICTURES}/coin.png", art.disc(20, art.GOLD, art.darker(art.GOLD)))
    content.ui_picture(f"{PICTURES}/diamond.png", art.icon("◆", art.BLUE, 20, True))
    content.texts(Text.UTIL, {222: "(not learned)"})
    content.texts(Text.WARNING, {257: "Awakened"})
