"""The guild battle: the NPC's choices, the battle panel with its wait, and the result at its end."""
from builder import art
from builder.content import Text
from builder.layout import *

BANNER = "juntuan/battle_banner.png"
NAME_W, VALUE_W = 120, 96
RESULTS = (700, 84)


def numbered(prefix, count):
    return [f"{prefix}{index}" for index in range(1, count + 1)]


def ranked(names, values, heading, banner=None):
    lines = [row(label(name, "-", 16, w=NAME_W), label(value, "-", 16, art.GOLD, w=VALUE_W), h=28)
             for name, value in zip(names, values)]
    top = row(image(banner, BANNER, w=28, h=28) if banner else None, label("", heading, 17, art.MIST), h=30)
    return column(top, *lines, w=NAME_W + VALUE_W + 20, align=0, gap=4, pad=6, skin=PANEL)


def panel():
    groups = row(ranked(numbered("tx", 3), numbered("t", 3), "Leading guilds"),
                 ranked(numbered("gr", 3), numbered("gzj", 3), "Best fighters", banner="xnkimg"),
                 ranked(numbered("nm", 3), numbered("ls", 3), "Fiercest hands"), gap=10, align=0)
    figures = row(label("", "Guilds in the field", 16, art.MIST), label("zj", "-", 16, art.GOLD, w=70),
                  label("", "Fighters", 16, art.MIST), label("zj1", "-", 16, art.GOLD, w=70), space().grow(), h=30)
    results = column(label("", "Your battles since you logged in", 16, art.MIST),
                     # The lines keep off the panel's edge: its view lies inside a border.
                     scroll("xnk", w=RESULTS[0], h=RESULTS[1], skin=PANEL, BorderSize=6), align=0, gap=4)
    # The caption and the seconds go together when the wait is over.
    actions = row(label("djs1", "Seconds to wait:", 16, art.MIST), label("djs", "", 18, art.GOLD, w=60), space().grow(), button("qcan", "Clear the wait", w=150),
                  button("jl", "Join the battle", w=160), button("jl1", "Join the battle", skin=BUTTON_OFF, w=160),
                  h=40)
    return screen(window("Guild battle", "close", groups, figures, results, actions, w=760, h=450, gap=8))


def result():
    def line(caption, name):
        return row(label("", caption, 17, art.MIST, w=190), label(name, "0", 18, art.GOLD, w=110), h=30)

    body = column(label("tx11", "", 20, art.GOLD, anchor="C_C", w=340), line("Points won", "tx1"),
                  line("Points from your guild", "tx2"), label("tx22", "", 17, anchor="C_C", w=340),
                  line("Honour", "tx4"), line("Contribution", "tx3"), gap=6)
    # The heading that the game writes is the box's title: a title line above it would say it twice.
    return screen(canvas("window", body,
                         row(space().grow(), button("but1", "Leave the battle", w=180), space().grow()),
                         w=400, h=None, fills=False, skin=WINDOW, pad=12, gap=10))


def build(content):
    content.layout("juntuan/ui_juntuanzhan.gui.xml", panel())
    content.layout("juntuan/ui_juntuanzhan_js.gui.xml", result())
    content.ui_picture(BANNER, art.icon("⚔", art.RED, 28, round_=True))
    content.texts(Text.NPC_MENU, {35: "How goes the battle?", 36: "Battle rankings", 37: "About the guild battle"})
    content.texts(Text.UTIL, {
        232: "Join at once for {0%d} diamonds?",
        233: "A streak of {0%d} wins, {1%d} points",
        235: "{0%d} defeated",
        236: "{0%d} points",
        237: "The guild battle has ended",
        238: "Best streak: {0%d} wins",
        239: "No streak this time",
        240: "Each evening the guilds meet on the battlefield. Defeat rivals to win points for your guild; "
             "whoever must wait before joining may pay to join at once.",
    })
