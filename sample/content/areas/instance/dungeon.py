"""The dungeon screen with its rows and guild view, the drops screen and the notice of a power too low. The
power that a run uses is called energy here, so that it is never taken for the power of the bag and the
boards, nor for the stamina of the hero's attributes."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

ROW = (230, 50)
PICTURES = {1: ("☗", art.STEEL), 2: ("♜", art.BLUE), 3: ("☠", art.RED), 4: ("❄", art.PURPLE),
            5: ("♨", art.ORANGE), 6: ("⚜", art.GOLD), 7: ("✠", art.GREEN), 8: ("⚔", art.GOLD)}
SHARE_EFFECT = "uieffect/fenxiangjiangli/ewaijiangli.xml"


def caption(name, words, w=110):
    """A caption drawn as a picture, in an image box the code shows or hides."""
    return image(name, f"fuben/{name}.png", w=w, h=24)


def fact(caption_words, name, w=120):
    return row(label("", caption_words, 15, art.MIST, w=110), label(name, "", 15, w=w), h=26, gap=4)


def dungeon_row():
    marks = canvas("6", row(*(image(f"6{k}", "fuben/mark.png", w=14, h=14) for k in (1, 2, 3)), gap=2),
                   w=46, h=14, fills=False, visible=False)
    # The chosen row wears the gold frame of a chosen tab; the week's featured dungeon a small gold star in
    # its corner, which tells it apart from the choice. The frame only shows the choice: the row takes the tap.
    return screen(canvas("", toggle("1", skin=None, down=TAB_DOWN, w=ROW[0], h=ROW[1], touch=False).at(0, 0),
                         image("21", "fuben/highlight.png", w=18, h=18, visible=False).at(ROW[0] - 24, 4),
                         label("3", "", 16, w=150).at(14, 4),
                         label("4", "", 13, art.MIST, w=100).at(14, 27),
                         marks.at(120, 30),
                         image("5", "fuben/waiting.png", w=40, h=20, visible=False).at(182, 26),
                         w=ROW[0], h=ROW[1]),
                  w=ROW[0], h=ROW[1], anchor="TOP_LEFT", touch=False)


def stars(prefix_names):
    return row(*(image(name, "fuben/star.png", w=20, h=20) for name in prefix_names), gap=2, h=22)


PANE = (448, 272)


def normal_pane():
    marks = canvas("tztg", row(label("", "Challenges", 14, art.MIST, w=80),
                               *(image(f"tz{k}", "fuben/mark.png", w=18, h=18) for k in (1, 2, 3)), gap=4),
                   w=170, h=22, fills=False, visible=False)
    counts = row(stack(caption("cishu", "Today"), caption("zongcishu", "All lists", w=110), w=110, h=24),
                 label("tx3", "", 15, w=120), h=26, gap=4)
    facts = column(
        fact("Required power", "tx1"), fact("Open", "tx2"), counts, fact("Your power", "tx4"), fact("Team", "tx5"),
        fact("Rating", "tx6"),
        row(label("", "Stars", 15, art.MIST, w=110),
            canvas("xingji", stars([""] * 5), w=110, h=22, fills=False), h=26, gap=4),
        marks, gap=2, w=250)
    kinds = row(image("ytg", "fuben/cleared.png", w=70, h=24, visible=False),
                stack(canvas("hfb1", label("", "Elite: daily", 13, art.ORANGE, w=100), w=100, h=24,
                             fills=False, visible=False),
                      canvas("hfb2", label("", "Heroic: shared", 13, art.ORANGE, w=100), w=100, h=24,
                             fills=False, visible=False), w=100, h=24), gap=4, h=24)
    return canvas("innerframe", facts.at(190, 0), kinds.at(0, 118), waiting_line().at(0, 246), w=PANE[0],
                  h=PANE[1], fills=False)


def guild_pane():
    facts = column(
        fact("Opens at", "tx2a"), fact("Cleared", "tx3a"), fact("Team", "tx5a"), fact("Rating", "tx6a"),
        row(label("", "Stars", 15, art.MIST, w=110), stars([f"{k}a" for k in range(1, 6)]), h=26, gap=4),
        gap=2, w=250)
    return canvas("innerframea", facts.at(190, 0), w=PANE[0], h=PANE[1], fills=False, visible=False)


def waiting_line():
    waiting = row(label("ppts", "Waiting for", 14, art.MIST, w=80, visible=False),
                  label("pptsfb", "", 14, art.GOLD, w=120, visible=False),
                  canvas("pptsfb1", w=236, h=24, fills=False, visible=False), h=26, gap=4)
    return stack(label("kfewjl", "", 14, art.GREEN, w=440), waiting, w=448, h=26)


def dungeon_screen():
    tabs = row(toggle("fb", "Dungeons", w=88), toggle("yfb", "Heroic", w=88), toggle("hfb", "Elite", w=88),
               toggle("hdfb", "Event", w=88), toggle("jtfb", "Guild", w=88), gap=4)
    power = row(label("", "Energy", 15, art.GOLD, w=58),
                canvas("powerframe", image("jindu", "fuben/power.png", w=112, h=14).at(0, 4), w=112, h=22,
                       fills=False, skin=SHADE),
                label("shuliang", "", 14, w=64), button("increasea", "+", w=36, h=30), gap=4)
    share = canvas("libaodonghua", label("", "Share", 13, art.GOLD, anchor="C_C", w=60), w=64, h=40,
                   fills=False, touch=True, visible=False)
    detail = stack(normal_pane(), guild_pane(), canvas("map1", w=180, h=110, fills=False, skin=PANEL).at(0, 0),
                   share.at(0, 150), w=PANE[0], h=PANE[1])
    buttons = row(button("diaoluo", "Drops", w=84), button("yaoqinganiu", "Invite", w=84),
                  stack(button("button", "Fast", w=84), button("shezhibut", "Settings", w=84, visible=False),
                        w=84, h=38),
                  stack(button("button1", "Team up", w=104), button("button3", "Stop", w=104, visible=False),
                        button("button1a", "Help", w=104, visible=False), w=104, h=38),
                  stack(button("button2", "Enter", w=84), button("button2a", "Enter", w=84, visible=False),
                        w=84, h=38),
                  button("yaoqinganiua", "Ranking", w=84, visible=False), gap=6)
    return screen(window("Dungeons", "close",
                         row(tabs, space().grow(), power, h=38),
                         row(scroll("taskbar1a", nested("1", "fuben/ui_fb_kuang_hang.gui.xml", *ROW, visible=False),
                                    w=ROW[0] + 16, h=298),
                             column(detail, label("hfts", "", 14, art.MIST, w=440), gap=4), gap=10),
                         row(space().grow(), buttons, h=40), gap=6))


def drops_screen():
    def cell(icon, name):
        return column(slot(icon, 48, touch=True), label(name, "", 14, w=150, anchor="C_C"), gap=2, w=150)

    # The frame of an item's quality reaches beyond its slot, so the row leaves room above it.
    item_row = screen(canvas("", row(cell("1", "2"), canvas("k2", cell("3", "4"), w=150, h=74, fills=False,
                                                           visible=False), gap=20).at(0, 10),
                             w=340, h=86), w=340, h=86, anchor="TOP_LEFT", touch=False)
    skill_row = screen(canvas("", row(slot("11", 48, touch=True),
                                      column(row(label("33", "", 15, art.GOLD, w=150), label("22", "", 14, w=80)),
                                             label("6", "", 13, art.MIST, w=236),
                                             label("8", "", 13, art.GREEN, w=236), gap=0), gap=8),
                              w=340, h=74), w=340, h=74, anchor="TOP_LEFT", touch=False)
    layout = screen(window("Drops", "close",
                           row(toggle("num1", "Items", w=110), toggle("num2", "Soul skills", w=130), gap=4),
                           # The two row templates leave the pane when the rows, copies of them, come in.
                           scroll("nrk", nested("li", "fuben/ui_dllb_hang.gui.xml", 340, 86),
                                  nested("hj", "fuben/ui_dllb_jineng.gui.xml", 340, 74), w=360,
                                  h=240),
                           w=400, h=360, gap=8))
    return item_row, skill_row, layout


def gs_notice():
    return screen(window("Too weak", "close",
                         row(label("", "Your power", 16, art.MIST, w=90), label("shilizhi", "", 18, art.GOLD, w=90)),
                         label("ts1", "", 15, w=330, h=60),
                         row(space().grow(), button("b1", "OK", w=100), space().grow()),
                         w=380, h=240, gap=10))


def build(content):
    content.layout("fuben/ui_fb_kuang_hang.gui.xml", dungeon_row())
    content.layout("fuben/ui_fb_kuang.gui.xml", dungeon_screen())
    item_row, skill_row, drops = drops_screen()
    content.layout("fuben/ui_dllb_hang.gui.xml", item_row)
    content.layout("fuben/ui_dllb_jineng.gui.xml", skill_row)
    content.layout("fuben/ui_dllb.gui.xml", drops)
    content.layout("fuben/ui_shilibuzu.gui.xml", gs_notice())

    # Drawn as the captions of the labels beside them are: plain, and from the left.
    for name, words in (("cishu", "Today"), ("zongcishu", "All lists")):
        content.ui_picture(f"fuben/{name}.png",
                           art.Canvas(110, 24).text(0, 12, words, 15, art.MIST, bold=False, anchor="lm").picture())
    content.ui_picture("fuben/mark.png", art.icon("✦", art.GOLD, 18, round_=True))
    content.ui_picture("fuben/star.png", art.icon("★", art.GOLD, 20))
    content.ui_picture("fuben/highlight.png", art.icon("✦", art.GOLD, 18, round_=True))
    content.ui_picture("fuben/waiting.png", art.caption("wait", 13, art.GREEN))
    content.ui_picture("fuben/cleared.png", art.caption("Cleared", 15, art.GREEN))
    content.ui_picture("fuben/power.png", art.plate(112, 14, art.GREEN, art.lighter(art.GREEN), radius=3))
    for number, (symbol, colour) in PICTURES.items():
        content.file(f"dungeon/{number}.png", art.icon(symbol, colour, 100))
    content.resource(SHARE_EFFECT, flipbook("unamed_Sprite", [art.icon("✉", art.GOLD, 30 + step, round_=True)
                                                              for step in (0, 2, 4, 2)]))

    content.texts(Text.MENU, {
        132: " players",
        224: "<f>Team ready in about {0%d} s.</f>",
        225: "<f>Your team is nearly ready.</f>",
        236: "The guild dungeon settings are saved.",
        237: "Join a guild to enter its dungeon.",
    })
    content.texts(Text.UTIL, {153: "No limit", 185: "Level ", 198: "extra "})
    content.texts(Text.WARNING, {
        63: "Enter {0%s}?",
        70: "You cannot clear a dungeon fast while you wait for a team.",
        71: "Clear {0%s} fast? It uses energy as a run would.",
        208: "Your team mates are asked to agree.",
        211: "<f>{0%s} asks for a power of<p/>{1%s}</f>",
        225: "The elite dungeons open at level 48.",
        256: " Its rewards can be taken once a day.",
        268: "+{1%d} energy in {0%s}",
        269: "Your energy is full.",
        324: "Level {0%d}",
        325: "Power {0%d}",
        510: "The heroic dungeons open at level 65.",
        537: "Your energy is full already.",
        # The level at which the dungeons open: that of the first, the Mossy Cellar.
        542: "5",
    })
