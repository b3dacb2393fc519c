"""The blood-soul card cells of the pack and the equipped panel, and the card info box."""
from areas._level_mark import level_mark_files
from areas.card._cards import NAME_SIZE, NAMES
from builder import art
from builder.content import Text
from builder.layout import *

PICTURES = "xuehun"
CAPTION = 122
# The captions that the box hides with their figures are pictures.
CAPTIONS = {"suipian": "Fragments", "xiayidengji": "Next level", "shengjixiaohao": "Level-up cost"}


def caption(name):
    width = art.text_width(CAPTIONS[name], 15, True) + 6
    return row(image(name, f"{PICTURES}/{name}.png", width, 22), space(CAPTION - width, 22), gap=0)


def figure(words, name, w=120, picture=None):
    words = caption(picture) if picture else label("", words, 15, art.MIST, w=CAPTION)
    return row(words, canvas(name, w=w, h=24), gap=6)


def info_box():
    card = column(canvas("skill21", w=96, h=96, skin=SLOT), text_box("mingzi", "", w=110, h=30, touch=False),
                  gap=6, align=0.5, fills=False)
    cost = row(caption("shengjixiaohao"), image("hunneng2", f"{PICTURES}/hunneng.png", 22, 22),
               canvas("xianshi5", w=92, h=24), gap=6)
    facts = column(figure("Level", "xianshi1"), figure("Power", "xianshi2"),
                   figure("", "xianshi6", picture="suipian"), figure("Now", "xianshi3", 220),
                   figure("", "xianshi4", 220, picture="xiayidengji"), cost, gap=6, fills=False)
    # A card is either in the pack or equipped, so equipping and taking off share a place.
    actions = row(stack(button("but0", "Equip", w=92), button("but2", "Take off", w=92).at(0, 0)),
                  button("but1", "Level up", w=92),
                  button("huahun", "Dissolve", w=92), toggle("suoding", "Lock", w=80), button("but3", "Buy", w=80, visible=False),
                  gap=4)
    return screen(window("Blood-soul card", "close", row(card, facts, gap=14), actions, w=600, h=330, gap=10))


def build(content):
    content.layout("xuehun/ui_xuehun1.gui.xml", info_box())
    for name, words in CAPTIONS.items():
        content.ui_picture(f"{PICTURES}/{name}.png", art.caption(words, 15, art.MIST))
    content.ui_picture(f"{PICTURES}/hunneng.png", art.icon("S", art.PURPLE, 22, round_=True))
    content.ui_picture("big_picture/xh4.png", art.icon("✕", art.STEEL, 28, round_=True))
    # Over a cell that cannot be chosen now, and on a free slot while a card swallows others.
    content.ui_picture("big_picture/a53.png", art.gradient(64, 64, art.rgba(art.NIGHT, 0.8), art.rgba(art.NIGHT, 0.8)))
    level_mark_files(content)
    for number, words in NAMES.items():
        content.file(f"fonts/zi/name/{number}.png", art.caption(words, NAME_SIZE, art.WHITE))
