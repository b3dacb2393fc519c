"""The check at start-up and the download scenes. All they show lies in the assets, as no package is there yet."""
import math

from PIL import Image

from builder import art, editor
from builder.content import Text
from builder.layout import *

from areas._figures import Look, horns, long_hair, person, pointed_hat, render, stand, staff, sword

MESSAGES = {
    3: "Cancel", 4: "Checking", 5: "Unpacking", 6: "Unpacked", 7: "Downloading", 8: "Fetching the list",
    11: "Ready to download", 12: "Ready to unpack", 21: "Loading", 26: "OK", 28: "Exit", 30: "Copying",
    25: "This version is too old. Please update the game.",
    29: "A new version is out. Update now?",
    31: "The download has failed. Start the game again to continue it.",
    33: "The service is closed for maintenance.",
    35: "The service does not answer. Please try again later.",
    36: "The list of game content did not arrive. Please try again later.",
}

TIPS = ["Long ago, Dawn and Dusk shared one crown.", "The crown broke, and the land with it.",
        "Now monsters roam the roads between the towns.", "Both nations are calling for heroes.",
        "Will you answer?"]
MORE_TIPS = ["Train a pet.", "Forge your own blade.", "Found a guild.", "Your story begins here."]

PROGRESS = {
    7: "Time left: {0%s}", 8: " s", 9: " min", 10: " h", 11: "OK", 12: "Cancel",
    17: "Leave the game? The download continues the next time.",
    18: "There is not enough storage. The game needs %d MB.",
    19: "Some game content is damaged or could not be saved. Fetch it again?",
    20: "The list of game content is damaged. Fetch it again?",
    # Markup drops an ordinary space before an element.
    21: "Network:\u00a0", 24: "Speed:\u00a0", 26: "Wi-Fi", 27: "mobile data",
    22: '<f size="18">Still to download:\u00a0<a color="FFD9B25F">{0%s}</a></f>',
    23: "Download over mobile data? Your carrier may charge for it.",
    28: "You are downloading over mobile data.",
}

NATIONS = {"human": ("Dawn", art.BLUE, {}),
           "demon": ("Dusk", art.PURPLE, {"skin": "#b79ad1", "head": ((horns, art.PAPER),)})}
PROFESSIONS = {
    "Warrior": {"coat": art.RED, "weapon": sword, "shoulders": art.MIST},
    "Mage": {"coat": art.BLUE, "weapon": staff, "robe": True, "head": ((pointed_hat, art.BLUE),)},
    "Healer": {"coat": art.PAPER, "weapon": staff, "robe": True, "head": ((long_hair, art.GOLD),)},
}

ROAD = [(70 + 19 * step, 150 + 62 * math.sin(step / 3.2)) for step in range(21)]
# The tips take 27 s to pass, and the animation has a frame every 0.1 s.
FRAMES_PER_STEP = 12


def portrait(nation, sky, profession, look):
    figure = render(person(stand(0), Look(**look)), 20)
    figure = figure.crop(figure.getbbox())
    figure = figure.resize((figure.width * 2, figure.height * 2), Image.LANCZOS)
    canvas = art.Canvas(800, 480).paste(art.landscape(800, 480, sky), 0, 0)
    canvas.paste(figure, 250 - figure.width / 2, 330 - figure.height)
    return canvas.text(500, 210, f"{profession} of {nation}", 30, art.GOLD, art.NIGHT).picture()


def journey():
    """A map on which a road is drawn step by step."""
    sheet = art.Canvas(520, 290).box(0, 0, 520, 290, art.mix(art.PAPER, art.GOLD, 0.35), art.GOLD, 14, 4)
    for x, y in ((60, 60), (110, 80), (170, 55), (330, 235), (390, 250), (450, 225)):
        sheet.polygon([(x - 26, y + 20), (x, y - 22), (x + 26, y + 20)], art.MIST, art.STEEL, 2)
    for x, y in (ROAD[0], ROAD[-1]):
        sheet.star(x, y, 20, art.BLUE)

    sprite = editor.Sprite("tiles", editor.Images("map"))
    paper, dot = sheet.picture(), art.disc(10, art.RED, art.RED)
    parts = [sprite.part(paper, (260, 180))] + [sprite.part(dot, (round(265 - x), round(185 - y))) for x, y in ROAD]
    sprite.animate([parts[step::-1] for step in range(1, len(parts)) for _ in range(FRAMES_PER_STEP)])
    return sprite


def layouts(content):
    content.layout("res://ui_gonggao.gui.xml", screen(window(
        "Notice", "close", panel("well", scroll("neirong").grow()).grow(),
        row(button("enter", "Forum", w=130), button("ok", "OK", w=130), gap=60, justify=0.5), w=600, h=400)))
    content.layout("res://ui_ziyuangengxin.gui.xml", screen(window(
        "New game content", "close",
        panel("well", label("1", h=36, fills=True), label("2", h=60, fills=True), pad=16).grow(),
        row(button("b1", "Download", w=150), button("b2", "Wi-Fi settings", w=150, visible=False), gap=60,
            justify=0.5), w=520, h=280)))


def reward_window(content):
    """The reward for fetching the rest of the game in play, which lies in a package."""
    items = (column(slot(f"{i}2"), label(f"{i}3", h=22, w=110, anchor="C_C"), gap=4) for i in range(1, 7))
    content.layout("kuang/ui_gengxinyouli.gui.xml", screen(window(
        "Download reward", "close",
        label("", "Fetch the whole game, and this is yours:", h=30, fills=True),
        panel("well", grid(3, items, gap=12), pad=16).grow(),
        # Only one of the two buttons shows at a time.
        row(stack(button("b2", "Download", w=150), button("b1", "Claim", w=150, visible=False), w=150, h=40),
            justify=0.5),
        w=520, h=400)))
    content.texts(Text.MENU, {228: "Download the rest of the game, {0%d} MB? You will leave the map while it loads."})


def build(content):
    reward_window(content)
    content.texts(Text.DOWNLOAD, MESSAGES)
    content.texts(Text.LOADING_RES, dict(enumerate(TIPS, 1)) | PROGRESS)
    content.texts(Text.LOADING_STRING, dict(enumerate(TIPS + MORE_TIPS, 1)))
    layouts(content)

    for race, (nation, sky, features) in NATIONS.items():
        for profession, outfit in PROFESSIONS.items():
            content.file(f"res://uieffect/loadingScene/{race}{profession}.jpg",
                         portrait(nation, sky, profession, outfit | features))
    content.resource("res://uieffect/loadingRes/maploading.xml", journey())
    stars = [art.Canvas(28, 28).star(14, 14, 13, art.PAPER, turn=12 * frame).picture() for frame in range(6)]
    content.resource("res://load/jinduxingxing/output/effect.xml", editor.flipbook("star", stars, origin=(14, 19)))

    # The game asks for these groups before it enters a map, so each has at least one package.
    for group in ("030", "050", "060"):
        content.file(f"txt/group{group}.txt", f"The content of group {group}.\n", group)
