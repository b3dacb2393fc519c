"""The role list and role creation: their backdrops, the heroes' portraits and silhouettes, and what the
preview model shows off."""
import functools
import math
import random
from dataclasses import dataclass, replace

from PIL import Image, ImageFilter

from builder import art, editor, sound
from builder.content import Text
from builder.layout import *

from areas import _figures as figures
from areas.login.login import GLASS, MAIN_BUTTON, PROFESSIONS

HUMAN, DEMON = RACES = 1, 2
GENDERS = 0, 1
RACE_COLOURS = {HUMAN: "#5b9be0", DEMON: "#c0508a"}
# Where the preview model's feet are on the screen.
STAGE = (547, 292)


@dataclass(frozen=True)
class Calling:
    profession: int
    symbol: str
    colour: str
    motto: str
    look: figures.Look
    pose: figures.Pose
    first_card: int
    effects: tuple


# In the order of the carousel.
CALLINGS = [
    Calling(1, "⚔", art.RED, "First into the fray, and last to leave it.",
            figures.Look(coat=art.RED, shoulders=figures.IRON, cape="#7a2430", weapon=figures.sword),
            figures.Pose(stride=0.5, right_arm=36, left_arm=-14, wrist=42, sway=1), 1, (4, 6, 9, 10)),
    Calling(11, "⚜", "#7f86c9", "Strikes from beyond a sword's reach.",
            figures.Look(coat="#5b5f86", trim=figures.IRON, shoulders="#b07a45", weapon=figures.spear),
            figures.Pose(stride=0.6, right_arm=30, left_arm=30, wrist=72), 5, (11, 19, 14, 25)),
    Calling(31, "✦", art.BLUE, "Calls down fire, frost and storm.",
            figures.Look(coat=art.BLUE, trim=art.PAPER, robe=True, weapon=figures.staff),
            figures.Pose(right_arm=28, left_arm=70, wrist=70, power=0.9), 9, (28, 36, 30, 35)),
    Calling(21, "➶", art.GREEN, "One arrow is usually enough.",
            figures.Look(coat=art.GREEN, trousers="#5c4a35", cape="#2c5e3d", weapon=figures.bow),
            figures.Pose(stride=0.5, right_arm=55, left_arm=10, wrist=35, sway=1), 13, (39, 46, 41, 48)),
]


# Heroes

def hero(calling, race, gender, pose, scale=1, **frame):
    hair = "#2a2038" if race == DEMON else ("#5b3a26", "#a5522d")[gender]
    head = [(figures.long_hair, hair)] * gender + [(figures.horns, art.PAPER)] * (race == DEMON)
    look = replace(calling.look, hair=hair, head=tuple(head), build=(1, 0.88)[gender],
                   skin="#b9a0d8" if race == DEMON else figures.SKIN)
    solids = figures.scaled(figures.person(pose, look), scale)
    return figures.render([replace(solid, nearer=solid.nearer * scale) for solid in solids], 28, **frame)


@functools.cache
def portrait(calling, race, gender):
    """The hero at large, before a glow in the colour of the calling."""
    size, feet = (400, 430), (200, 385)
    picture = art.Canvas(*size).oval(*feet, 95, 22, art.rgba(art.NIGHT, 0.45)).picture()
    picture = picture.filter(ImageFilter.GaussianBlur(4))
    picture.alpha_composite(art.glow(400, art.lighter(calling.colour, 0.45)), (0, 10))
    picture.alpha_composite(hero(calling, race, gender, calling.pose, 3, size=size, origin=feet))
    return picture


def concept_art(calling, race, gender):
    width, height = 336, 450
    picture = art.gradient(width, height, art.darker(RACE_COLOURS[race], 0.72), art.darker(calling.colour, 0.55))
    picture.alpha_composite(portrait(calling, race, gender), source=(40, 28, 40 + width, 430))
    picture.alpha_composite(art.gradient(width, 84, art.rgba(art.NIGHT, 0), art.NIGHT), (0, height - 84))
    name = PROFESSIONS[calling.profession // 10][0]
    picture.alpha_composite(art.Canvas(width, 64).text(width / 2, 18, name, 26, art.GOLD, art.NIGHT).text(
        width / 2, 47, calling.motto, 14, bold=False).picture(), (0, height - 68))
    # It slides in from the left, so only its right corners are round.
    outline = {"width": width + 20, "height": height, "radius": 14}
    picture.putalpha(art.plate(**outline).getchannel("A").crop((20, 0, width + 20, height)))
    picture.alpha_composite(art.plate(**outline, fill=None, edge=art.GOLD, thickness=2), source=(20, 0))
    return picture


def silhouette(calling, race, gender):
    shape = hero(calling, race, gender, replace(calling.pose, power=0), size=(134, 140), origin=(67, 132))
    picture = Image.new("RGBA", shape.size, art.rgba(art.NIGHT))
    picture.putalpha(shape.getchannel("A").point(lambda level: level * 0.8))
    return picture


def heroes(content):
    for index, calling in enumerate(CALLINGS):
        for race in RACES:
            for gender in GENDERS:
                who = calling, race, gender
                card = calling.first_card + 2 * (race - 1) + gender
                content.ui_picture(f"big_picture/card/card{card}a.png", portrait(*who))
                content.ui_picture(f"big_picture/create/create{2 * index + race}{'ab'[gender]}.png", concept_art(*who))
                content.ui_picture(f"big_picture/roleshadow/{race - 1}{2 * index + gender}.png", silhouette(*who))
        for stage in range(5):
            content.ui_picture(f"big_picture/bui/pro/{calling.profession + stage}.png",
                               art.icon(calling.symbol, calling.colour, 36, round_=True))


def flourish(colour, step):
    """A ring that spreads over the ground and sparks that rise from it, more of them at each step."""
    frames, sparks = [], 5 + 2 * step
    for time in (frame / 12 for frame in range(1, 13)):
        fading, radius = art.rgba(art.lighter(colour, 0.5), 1.05 - time), 22 + 46 * time
        frame = art.Canvas(150, 170).oval(75, 138, radius, radius * 0.4, edge=fading, thickness=3)
        for spark in range(sparks):
            angle = math.tau * spark / sparks + (2 + step) * time
            frame.star(75 + radius * math.cos(angle), 132 + 0.4 * radius * math.sin(angle) - 95 * time, 7, fading, 4, 0.3)
        frames.append(frame.picture())
    return frames


def showing_off(content):
    for calling in CALLINGS:
        for step, number in enumerate(calling.effects):
            content.resource(f"g2d/effect/effect_{number:06}/output/effect.bin",
                             editor.flipbook(f"{number:06}", flourish(calling.colour, step), origin=(75, 138)))
    for number, notes in {5: "G3 C4", 13: "C4 G4", 9: "D4 A4", 12: "A3 D4", 15: "E5 B5", 16: "B4 E5"}.items():
        content.file(f"sound/tone/{number}.mp3", sound.tune(notes, 0.08))


# Screens

def homeland(race):
    """A terrace at dusk, before the hills of the race's home."""
    width, height = SCREEN
    sky, land = (art.BLUE, art.GREEN) if race == HUMAN else ("#a8386e", "#5a2a4a")
    picture = art.gradient(width, height, art.NIGHT, art.NIGHT)
    picture.paste(art.landscape(width, 280, sky, land).transpose(Image.FLIP_LEFT_RIGHT))
    dice = random.Random(race)
    stars = art.Canvas(width, 110)
    for _ in range(50):
        stars.oval(dice.uniform(0, width), dice.uniform(0, 110), dice.uniform(0.7, 1.4), fill=art.lighter(sky, 0.7))
    picture.alpha_composite(stars.picture())

    stone, top = art.mix("#8b8a94", sky, 0.25), 256
    picture.paste(art.gradient(width, height - top, stone, art.darker(stone, 0.75)), (0, top))
    joints = art.Canvas(width, 120)
    for x in range(-1200, 2000, 110):
        joints.line([(400 + (x - 400) * 0.55, 0), (x, 120)], art.NIGHT)
    for y in (1, 10, 24, 43, 70, 108):
        joints.line([(0, y), (width, y)], art.NIGHT)
    joints = joints.picture().resize((width, height - top), Image.BICUBIC)
    joints.putalpha(joints.getchannel("A").point(lambda level: level * 0.3))
    picture.alpha_composite(joints, (0, top))
    return picture


def emblem(race):
    colour = RACE_COLOURS[race]
    outline = [(14, 14), (52, 6), (90, 14), (90, 52), (78, 80), (52, 99), (26, 80), (14, 52)]
    return art.Canvas(104, 104).polygon(outline, art.darker(colour, 0.45), art.GOLD, 3).text(
        52, 48, "☀" if race == HUMAN else "☾", 52, art.GOLD).picture()


def shared_pictures(content):
    for race in RACES:
        content.ui_picture(f"roles/home{race}.png", homeland(race))
    content.atlas("denglu_ui", {35: emblem(HUMAN), 36: emblem(DEMON)}, "atlas_login/output/denglu_ui.xml")
    arrow = art.Canvas(40, 56).polygon([(30, 6), (8, 28), (30, 50), (24, 28)], art.GOLD, art.NIGHT, 2).picture()
    content.ui_picture("roles/previous.png", arrow)
    content.ui_picture("roles/next.png", arrow.transpose(Image.FLIP_LEFT_RIGHT))


def backdrops():
    return [image(f"beijing{race}", f"roles/home{race}.png", *SCREEN, visible=race == HUMAN) for race in RACES]


def arrows(left, right, y):
    return [button(name, skin=centred(f"roles/{picture}.png"), w=48, h=64).at(x, y)
            for name, picture, x in (("button", "previous", left), ("button2", "next", right))]


def role_list(content):
    details = window(
        "Your hero", "close",
        image("zhenying", w=104, h=104),
        label("text1", "", 24, art.WHITE, "C_C", fills=True),
        row(image("text3", w=36, h=36), label("text4", "", 18, art.GOLD, w=110), label("text2", "", 18, anchor="R_C", w=90),
            justify=0.5),
        label("text5", "", 15, anchor="C_C", fills=True),
        space(),
        button("jinruyouxi", "Enter the world", 20, w=256, h=54, **MAIN_BUTTON),
        row(button("shanchujiaose", "Delete", 14, h=34), button("sdk", "Community", 14, h=34, visible=False).pin(1, 0),
            justify=0.5),
        w=320, h=430, skin=GLASS, pad=14)
    content.layout("denglu_ui/ui_juesexuanze.gui.xml", screen(
        *backdrops(), canvas("jiaose", w=300, h=400).at(80, 50),
        scroll("kuang", horizontal=True, w=450, h=420).at(0, 60), *arrows(20, 392, 220),
        stack(canvas("text", w=170, h=24), skin=GLASS, w=200, h=38).at(14, 12), details.pin(1, 0.5, -20)))

    spinner = art.Canvas(48, 48)
    for dot in range(12):
        angle = math.tau * dot / 12
        spinner.oval(24 + 19 * math.cos(angle), 24 + 19 * math.sin(angle), 3.5, fill=art.rgba(art.PAPER, (dot + 1) / 12))
    content.file("load.png", spinner.picture())


def role_creation(content):
    def race(name, words, checked):
        """The game checks the race that is not chosen."""
        return toggle(name, words, checked, size=18, w=130, h=42, skin=MAIN_BUTTON["skin"], down=TAB)

    def picture_of(name, words, **options):
        picture = art.Canvas(art.text_width(words, 15) + 2, 22).text(0, 11, words, 15, bold=False, anchor="lm",
                                                                    **options).picture()
        content.ui_picture(f"roles/{name}.png", picture)
        return image(name, f"roles/{name}.png", *picture.size)

    naming = column(
        row(label("nicheng2", "Name").at(0, 0), label("", "Name", 15, w=62), text_input("kuang", w=180, h=36),
            canvas("canvas1", w=24, h=24), space(), button("suiji", "Random", w=120, h=36)),
        row(space(62), text_box("text1", touch=False, w=180, h=24)),
        row(row(picture_of("mjjjh", "Invitation"), w=70),
            stack(text_input("nkk1", w=180, h=36), picture_of("mmhhgg1", "Code, if you have one", colour=art.MIST)),
            space(), button("button1", "Create", 20, w=120, h=44, **MAIN_BUTTON), gap=0),
        skin=GLASS, pad=12, gap=2, w=444, fills=False)
    x, y = STAGE
    content.layout("denglu_ui/ui_juesechuangjian.gui.xml", screen(
        *backdrops(), canvas("framebody", skin=centred("roles/stage.png"), w=150, h=60).at(x - 75, y - 30),
        scroll("huadong", horizontal=True, w=800, h=360).at(0, y - 322),
        canvas("jiaose", w=134, h=200).at(x - 67, y - 218), canvas("yuanhua", w=336, h=450).at(0, 15),
        *arrows(338, 708, y - 84),
        row(race("renzu", "Human", False), race("mozu", "Demon", True), fills=False).at(x - 134, 16),
        close_button("close").pin(1, 0, -12, 18), naming.pin(1, 1, -10, -15)))
    content.ui_picture("roles/stage.png", art.Canvas(150, 60).oval(75, 30, 62, 23, art.rgba(art.GOLD, 0.25), art.GOLD, 2)
                       .oval(75, 30, 48, 17, edge=art.lighter(art.GOLD)).picture())
    content.ui_picture("big_picture/a69.png", art.Canvas(180, 36).box(0, 0, 180, 36, None, art.GOLD, 6, 2).text(
        90, 18, "Name your hero", 15, art.GOLD, bold=False).picture())


def build(content):
    for part in (heroes, showing_off, shared_pictures, role_list, role_creation):
        part(content)
    content.texts(Text.WARNING, {90: "Level {0%d}", 136: "Please give your hero a name.",
                                 137: "There is no hero to delete.", 197: "Create a hero first."})
    content.texts(Text.UTIL, {201: "Delete a hero", 203: "This cannot be undone. To go on, type the name {0%s}",
                              204: "The hero's name", 205: "Delete", 206: "That is not the hero's name."})
