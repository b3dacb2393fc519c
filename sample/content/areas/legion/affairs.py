"""The guild's own pages: skills and manor (one layout), missions, the log, and the leader's tax and chat-group
settings."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page
from areas.quest._mission_detail import amounts, SLOT_SIZE

ITEM_ROW = (PAGE[0] - 40, 96)
ICON = 65
BUTTON_W = 120
# Each button shows for the state that the server gives: 1 acts, 2 only tells.
ROW_BUTTONS = (("3", "Research"), ("4", "Study"), ("5", "Top level"), ("6", "Learned"), ("7", "Upgrade"),
               ("8", "Top level"))
PICTURES = ((1, "♥", art.RED), (2, "⚔", art.STEEL), (3, "➶", art.GREEN), (4, "⌂", art.GOLD),
            (5, "✉", art.BLUE), (6, "$", art.GOLD))

MISSION_ROW = (370, 44)
DETAIL_WIDTH = 330
# Without item rewards the story's frame moves left over them.
REWARDS_WIDTH = 111

LOG_ROW = (560, 40)
TAX_LEVELS = ("No tax", "Low tax: 5%", "Fair tax: 10%", "High tax: 20%")


def item_row():
    width, height = ITEM_ROW
    texts_width = width - ICON - BUTTON_W - 40
    buttons = (button(name, words, w=BUTTON_W, h=40).at(width - BUTTON_W - 8, (height - 40) // 2)
               for name, words in ROW_BUTTONS)
    return canvas("", canvas("1", w=ICON, h=ICON).at(8, (height - ICON) // 2),
                  canvas("2", w=texts_width, h=78).at(ICON + 24, 12), *buttons,
                  w=width, h=height, skin=PANEL)


def figure(name, caption):
    return row(label("", caption, 17, art.MIST, w=90), label(name, "0", 17, w=80), h=30)


def works():
    figures = row(figure("mc1", "Funds"), figure("my1", "Prosperity"), figure("jf1", "Renown"),
                  # The player's own figure, which the manor leaves out.
                  row(image("grgx", w=24, h=24, skin=centred("big_picture/bui/juntuan_jineng/juntuan_gx.png")),
                      label("grgx1", "0", 17, w=80), h=30),
                  gap=12, h=30)
    rows = scroll("nrk", nested("1", "juntuan/ui_juntuan12_row.gui.xml", *ITEM_ROW), w=PAGE[0] - 20, h=340)
    return page(canvas("totalcontainers", figures, rows, fills=True, gap=10).grow())


def mission_row():
    return canvas("", toggle("1", w=MISSION_ROW[0], h=MISSION_ROW[1]).at(0, 0),
                  label("2", "", 16, w=MISSION_ROW[0] - 20, h=MISSION_ROW[1]).at(10, 0), w=MISSION_ROW[0], h=MISSION_ROW[1])


def mission_detail():
    top = 116
    return [label("", "Goal", 16, art.GOLD).at(0, 0),
            label("miaoshu", "", 16, w=DETAIL_WIDTH, h=22).at(0, 24),
            # The guild's detail shows the fourth amount over the first.
            amounts(top="big_picture/renwu_diamond.png").at(0, 52),
            label("", "Rewards", 16, art.GOLD, w=100).at(0, top),
            slot("jl1", SLOT_SIZE).at(0, top + 24),
            slot("jl2", SLOT_SIZE).at(0, top + 32 + SLOT_SIZE),
            canvas("neikuang", label("", "About", 16, art.GOLD).at(0, 0),
                   canvas("miaoshu1", w=DETAIL_WIDTH - REWARDS_WIDTH, h=20).at(0, 26),
                   w=DETAIL_WIDTH - REWARDS_WIDTH, h=46, skin=Skin(colour=art.SLATE)).at(REWARDS_WIDTH, top)]


def missions():
    rows = scroll("libiao", nested("1", "juntuan/ui_juntuan14_row.gui.xml", *MISSION_ROW), w=MISSION_ROW[0] + 16,
                  h=380)
    detail = scroll("liebiao1", *mission_detail(), w=DETAIL_WIDTH + 24, h=324)
    buttons = row(space().grow(), button("fq", "Abandon", visible=False), button("js", "", w=120, imageAnchor="C_C"))
    return page(canvas("totalcontainers", row(rows, column(detail, buttons, align=0).grow(), align=0), fills=True)
                .grow())


def log_row():
    width, height = LOG_ROW
    return canvas("", label("left", "", 16, art.MIST, w=180, h=height).at(8, 0),
                  label("right", "", 16, w=width - 204, h=height).at(196, 0), w=width, h=height,
                  skin=PANEL)


def log():
    rows = scroll("nrk", nested("11", "juntuan/ui_rizhi_row.gui.xml", *LOG_ROW), w=LOG_ROW[0] + 16, h=320)
    return screen(window("Guild log", "close", rows, w=LOG_ROW[0] + 40, h=400, gap=10))


def tax():
    levels = (toggle(f"check{index + 1}", words, w=260) for index, words in enumerate(TAX_LEVELS))
    return screen(window("Guild tax", "close", column(*levels, gap=8), row(space().grow(), button("button5", "Set")),
                         w=320, h=330, gap=10))


def build(content):
    content.layout("juntuan/ui_juntuan12_row.gui.xml", item_row())
    content.layout("juntuan/ui_juntuan12.gui.xml", works())
    content.layout("juntuan/ui_juntuan14_row.gui.xml", mission_row())
    content.layout("juntuan/ui_juntuan14.gui.xml", missions())
    content.layout("juntuan/ui_rizhi_row.gui.xml", log_row())
    content.layout("juntuan/ui_rizhi.gui.xml", log())
    content.layout("juntuan/ui_shuilv.gui.xml", tax())
    for number, symbol, colour in PICTURES:
        content.ui_picture(f"big_picture/bui/juntuan_jineng/juntuan_jnx{number}.png", art.icon(symbol, colour, 60))
    content.ui_picture("big_picture/bui/juntuan_jineng/juntuan_gx.png", art.icon("★", art.GOLD, 22, round_=True))
    content.ini("legion.ini", {"Legion": {206: "Level:", 207: "Funds:", 208: "Renown:", 210: "Contribution:"}})
    content.texts(Text.TASK_LIST, {83: "[Guild] ", 84: "[Reward] ", 85: " (ready to publish)", 87: " (level too low)"})
    content.texts(Text.LEGION, {5: "Guild chat group", 6: "Group number", 7: "Save", 18: "Give the group's number."})
