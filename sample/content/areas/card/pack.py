"""The blood-soul card cells of the pack and the equipped panel, and the card info box."""
from areas.card._cards import NAMES
from builder import art
from builder.content import Text
from builder.layout import *

PICTURES = "xuehun"


def figure(words, name, w=120, picture=None):
    caption = image(picture, f"{PICTURES}/{picture}.png", 96, 22) if picture else label("", words, 15, art.MIST, w=96)
    return row(caption, canvas(name, w=w, h=24), gap=6)


def info_box():
    card = column(canvas("skill21", w=96, h=96, skin=SLOT), text_box("mingzi", "", w=150, h=30, touch=False),
                  gap=6, align=0.5, fills=False)
    cost = row(image("shengjixiaohao", f"{PICTURES}/shengjixiaohao.png", 96, 22),
               image("hunneng2", f"{PICTURES}/hunneng.png", 22, 22), canvas("xianshi5", w=92, h=24), gap=6)
    facts = column(figure("Level", "xianshi1"), figure("Power", "xianshi2"),
                   figure("", "xianshi6", picture="suipian"), figure("Now", "xianshi3", 220),
                   figure("", "xianshi4", 220, picture="xiayidengji"), cost, gap=6, fills=False)
    actions = row(button("but0", "Equip", w=92), button("but2", "Take off", w=92), button("but1", "Level up", w=92),
                  button("huahun", "Dissolve", w=92), toggle("suoding", "Lock", w=80), button("but3", "Buy", w=80, visible=False),
                  gap=4)
    return screen(window("Blood-soul card", "close", row(card, facts, gap=14), actions, w=600, h=330, gap=10))


def build(content):
    content.layout("xuehun/ui_xuehun1.gui.xml", info_box())
    content.ui_picture(f"{PICTURES}/suipian.png", art.caption("Fragments", 15, art.MIST))
    content.ui_picture(f"{PICTURES}/xiayidengji.png", art.caption("Next level", 15, art.MIST))
    content.ui_picture(f"{PICTURES}/shengjixiaohao.png", art.caption("Level-up cost", 15, art.MIST))
    content.ui_picture(f"{PICTURES}/hunneng.png", art.icon("S", art.PURPLE, 22, round_=True))
    content.ui_picture("big_picture/xh4.png", art.icon("✕", art.STEEL, 28, round_=True))
    content.ui_picture("big_picture/a53.png", art.gradient(64, 64, art.rgba(art.NIGHT, 0.8), art.rgba(art.NIGHT, 0.8)))
    # White, so that the code can tint them in the card's colour.
    content.file("fonts/zi/number/num.png", art.digits(16, 23, art.WHITE))
    content.file("fonts/zi/number/lv.png", art.caption("Lv", 14, art.WHITE))
    for number, words in NAMES.items():
        content.file(f"fonts/zi/name/{number}.png", art.caption(words, 15, art.WHITE))
