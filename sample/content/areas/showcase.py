"""One of every kind of control and of resource, for the tests of the framework and of the rig itself."""
import math

from builder import art, editor, particles, sound
from builder.layout import *

MEADOW = ["..........~~",
          ".====.....~~",
          "....=....~~~",
          "....====..~~",
          ".......=...~"]
GROUND = {".": art.GREEN, "=": art.mix(art.GOLD, art.MIST), "~": art.BLUE}


def controls():
    return screen(window(
        "Showcase", "close",
        row(toggle("first", "First", checked=True), toggle("second", "Second"), space(),
            checkbox("agree", "Agree"), tick("remember")),
        row(column(canvas("stage", h=160, clipbounds=True),
                   row(image("picture", "showcase/gem.png"), slot("slot"), gauge("health", 60, "red", "60 / 100")),
                   text_box("story", "A text box wraps its words to as many lines as they need.").grow(), w=384),
            panel("side", text_input("name", "Your name", fills=True),
                  scroll("list", *(button(f"row{n}", f"Row {n}", fills=True) for n in range(12)), h=150),
                  nested("card", "showcase/ui_card.gui.xml", 200, 44)).grow()).grow(),
        row(label("status", "Ready").grow(), button("locked", "Locked", touch=False), button("go", "Go"))))


def chores():
    pages = (panel(f"page{n}", label("", f"Page {n}"), w=300, h=120) for n in (1, 2, 3))
    return screen(window(
        "Chores", "close",
        row(scroll("rows", nested("row", "showcase/ui_row.gui.xml", 322, 40), w=340, h=380),
            column(row(*(toggle(f"tab{n}", f"Tab {n}") for n in (1, 2, 3))),
                   scroll("pages", *pages, horizontal=True, gap=0, w=300, h=120),
                   panel("grid", button("cell", "Cell"), w=300, h=110), canvas("story", w=300, h=70)).grow())))


def walker():
    def pose(step):
        swing = 6 * math.sin(step * math.tau / 8)
        return (art.Canvas(32, 48).line([(16 + swing, 47), (16, 32), (16 - swing, 47)], art.NIGHT, 4)
                .box(9, 16, 14, 18, art.RED, art.NIGHT, 4).oval(16, 9, 7, None, art.PAPER, art.NIGHT).picture())

    return editor.flipbook("walker", [pose(0)], [pose(step) for step in range(8)], origin=(16, 48))


def meadow():
    tiles = editor.Images("ground", [art.plate(32, 32, fill, art.darker(fill, 0.1), 0) for fill in GROUND.values()])
    world = editor.World("meadow", [[editor.WALL if cell == "~" else 0 for cell in line] for line in MEADOW])
    cells = [[list(GROUND).index(cell) for cell in line] for line in MEADOW]
    world.place_map(editor.TileMap("ground", tiles, (32, 32), [cells]))
    world.place_sprite(walker(), 144, 96, animation=1)
    world.place_image(editor.Images("things", [art.icon("⚑", art.PURPLE, 24)]), 0, 48, 60)
    world.place_region(32, 32, 128, 32, "road")
    return world


def build(content):
    content.layout("showcase/ui_showcase.gui.xml", controls())
    content.layout("showcase/ui_card.gui.xml", panel("frame", label("note", "A nested layout"), w=200, h=44))
    content.ui_picture("showcase/gem.png", art.icon("◆", art.PURPLE))
    content.atlas("gems", {2: art.icon("◆", art.RED, 24)}, "showcase/output/atlas.xml")
    for form in ("bin", "xml"):
        content.resource(f"g2d/scene/showcase/output/scene.{form}", meadow(), group="030")
    content.resource("g2d/effect/showcase/output/effect.bin", editor.flipbook("spark", [art.glow(16, art.GOLD)]))
    content.particles(9000, particles.Effect("sparks", particles.Layer("showcase", "spark")))
    content.file("sound/ogg/showcase.mp3", sound.tune("C5 E5 G5"))
    content.layout("showcase/ui_chores.gui.xml", chores())
    content.layout("showcase/ui_row.gui.xml",
                   row(toggle("pick", "Pick"), label("title", w=180), canvas("badge", w=38), name="line", h=40))
