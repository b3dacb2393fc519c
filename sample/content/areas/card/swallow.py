"""The swallow panel, where pack cards are fed to one card, and its two dialogs: the amount of an automatic
upgrade, and the state of a running one with its speed-up."""
from builder import art, sound
from builder.content import Text
from builder.layout import *

PICTURES = "big_picture"
SLOT_SIZE = 62
BAR = (220, 16)


def slots():
    cells = [canvas(str(number), w=SLOT_SIZE, h=SLOT_SIZE, skin=SLOT) for number in range(1, 16)]
    return column(label("", "Cards to feed", 15, art.GOLD, "C_C", w=200), grid(5, cells, gap=8), gap=8)


def experience():
    filled = canvas("jingyan", image("", f"{PICTURES}/xh_exp.png", *BAR).at(0, 0), w=BAR[0], h=BAR[1])
    bar = stack(canvas("", w=BAR[0], h=BAR[1], skin=TRACK), filled.at(0, 0), canvas("expimage", w=BAR[0], h=BAR[1]).at(0, 0),
                w=BAR[0], h=BAR[1])
    return column(bar, label("xianshi2", "", 15, w=BAR[0], h=24), gap=4)


def target():
    heading = row(canvas("skill21", w=90, h=90, skin=SLOT),
                  column(label("mingzi", "", 16, w=130, h=28),
                         row(label("", "Level", 15, art.MIST, w=50), label("xianshi1", "", 15, w=60, h=24), gap=4),
                         gap=6), gap=10)
    return column(label("", "The card that feeds", 15, art.GOLD, "C_C", w=BAR[0]), heading, experience(),
                  label("xianshi3", "", 15, w=BAR[0], h=24), label("xianshi4", "", 15, w=BAR[0], h=24), gap=8)


def panel_layout():
    buttons = row(space().grow(), button("but7", "Upgrade by itself", w=170, visible=False),
                  button("but6", "Feed all", w=130), gap=12)
    body = column(row(slots(), target(), gap=30, align=0), buttons, gap=14)
    return screen(window("Feed cards", "close", body, w=660, h=380))


def auto_layout():
    amount = row(label("", "Gold to spend", 16, art.MIST, w=120), label("sr", "", 16, art.GOLD, w=140, h=34,
                                                                            skin=FIELD), gap=10)
    buttons = row(button("but1", "Cancel", w=120), button("but0", "Ask the price", w=150), gap=20, justify=0.5)
    body = column(canvas("shuoming", w=400, h=60), amount, buttons, gap=14)
    return screen(window("Upgrade by itself", None, body, w=460, h=270))


def speed_up_layout():
    def line(words, name, *extra):
        return row(label("", words, 16, art.MIST, w=150), *extra, label(name, "", 16, w=120, h=30), gap=6)

    speed_ups = stack(image("csms", f"{PICTURES}/xh_speedups.png", 150, 24),
                      image("csms1", f"{PICTURES}/xh_no_speedups.png", 150, 24, visible=False), w=150, h=30)
    left = row(speed_ups, label("cs", "", 16, w=120, h=30), gap=6)
    buttons = stack(button("but1", "Speed up", w=150), button("but2", "Speed up", skin=BUTTON_OFF, w=150,
                                                            visible=False), w=150, h=40)
    body = column(line("Time left", "tssj"), line("Finish at once for", "diamondshowed"), left,
                  row(space().grow(), buttons, space().grow()), gap=12)
    return screen(window("Upgrading by itself", "close", body, w=440, h=250))


def build(content):
    content.layout("xuehun/ui_xuehun_tunshi.gui.xml", panel_layout())
    content.layout("xuehun/ui_zidongtunshi.gui.xml", auto_layout())
    content.layout("xuehun/ui_xuehun_tanchu.gui.xml", speed_up_layout())
    # The lock picture a53 over a shut slot comes from the card pack's area.
    content.ui_picture(f"{PICTURES}/xh_exp.png", art.gradient(*BAR, art.GREEN, art.darker(art.GREEN)))
    content.ui_picture(f"{PICTURES}/xh_speedups.png", art.caption("Speed-ups left", 15, art.MIST))
    content.ui_picture(f"{PICTURES}/xh_no_speedups.png", art.caption("No speed-up left", 15, art.RED))
    content.file("sound/ogg/yijiants.mp3", sound.tune("C5 G5 C6", 0.07))
    content.texts(Text.WARNING, {
        241: "Enter the amount in digits.",
        247: "The card feeds by itself while you are away. The more gold, the sooner it is done.",
        248: "The gold is taken at once and not returned. Start the upgrade?",
    })
