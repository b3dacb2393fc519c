"""The world map: "worldmap.ini", the world's and the region's layouts, the detailed view, the player's marker
and the map icons. The transfer sign is that of the NPCs' icon rows (areas/world/units.py), and the pictures of the
maps come from their sceneries (areas/world/maps.py)."""
import math

from builder import art, editor
from builder.content import Text
from builder.layout import *

from areas import _function_icons as function_icons

REGION = "map/ui_ditu_vale.gui.xml"
# (map id, name, title picture, marker on the region layout, where the marker stands)
MAPS = ((1, "Greenhollow", "town", "town_marker", (150, 210)),
        (2, "Windmere", "field", "field_marker", (420, 150)))
# The buttons of regions and maps take touches only where their pictures are opaque, so these fill them.
REGION_PLAQUE = "big_picture/map/plaque_region.png"
MAP_PLAQUE = "big_picture/map/plaque_map.png"
ARROWS = {"but1": "▲", "but3": "▼", "but4": "◀", "but2": "▶", "but7": "▲", "but6": "▼"}


def world_ini():
    region = f"{len(MAPS)},The Vale of Dawn,1,vale,vale_marker,{REGION}"
    maps = {str(index): f"{name},{map_id},{picture},{marker}"
            for index, (map_id, name, picture, marker, _) in enumerate(MAPS, 1)}
    return {"Content": {"1": "The world map cannot be opened here."}, "num": {"number": 1},
            "1": {"0": region, **maps}, "ReturnTripUnaccessable": {"1": "1"}}


def title(words):
    return art.caption(words, 22, art.GOLD)


def marker_frames():
    frames = []
    for frame in range(8):
        lift = 4 * math.sin(frame / 8 * math.tau)
        canvas = art.Canvas(28, 36)
        canvas.oval(14, 32, 8, 3, art.rgba(art.NIGHT, 0.5))
        canvas.polygon([(14, 28 - lift), (5, 12 - lift), (23, 12 - lift)], art.RED, art.WHITE)
        canvas.oval(14, 11 - lift, 9, 9, art.RED, art.WHITE, 2)
        frames.append(canvas.picture())
    return frames


def world_layout():
    """The whole world: a button for the region, over a landscape."""
    return screen(window(
        "World map", "close",
        stack(canvas("map", canvas("vale_marker", w=1, h=1).at(350, 160),
                     skin=centred("big_picture/map/world.png"), w=756, h=340),
              button("ditu2", "The Vale of Dawn", userTag=1, skin=centred(REGION_PLAQUE), w=200, h=44).at(250, 170),
              w=756, h=340),
        row(space().grow(), button("but", "Back", visible=False), button("but1", "Legend", visible=False)),
        w=780, h=460))


def region_layout():
    markers = [canvas(marker, w=1, h=1).at(*place) for _, _, _, marker, place in MAPS]
    buttons = [button("ditu_detail", name, userTag=map_id, skin=centred(MAP_PLAQUE), w=170, h=40).at(place[0] - 85, place[1] + 10)
               for map_id, name, _, _, place in MAPS]
    return screen(window(
        "", "close",
        label("mingzi", w=300, h=30, anchor="C_C").at(228, 4),
        stack(canvas("map", *markers, skin=centred("big_picture/map/vale.png"), w=756, h=320), *buttons,
              w=756, h=320),
        row(button("but", "World"), space().grow(), button("but1", "Legend", visible=False)),
        w=780, h=460))


def detailed_layout():
    arrows = {name: image(name, f"big_picture/map/arrow_{name}.png", w=24, h=24) for name in ARROWS}
    map_view = stack(scroll("kuang2", w=520, h=300, EnableScrollH=True, EnableScrollV=True, ShowSlider=False),
                     arrows["but1"].pin(0.5, 0), arrows["but3"].pin(0.5, 1), arrows["but4"].pin(0, 0.5),
                     arrows["but2"].pin(1, 0.5), w=520, h=300)
    entry = toggle("xuanzhong", w=220, h=44)
    elements = stack(scroll("kuang1", entry, w=220, h=250), arrows["but7"].pin(0.5, 0),
                     arrows["but6"].pin(0.5, 1), w=220, h=250)
    # The map's title picture is the window's title, and the PvP mark stands at the left of its line.
    return screen(window(
        "", "close",
        image("pk", "big_picture/map/pk.png", w=60, h=26).at(16, 17),
        row(map_view, column(elements, row(button("but8", "Nearby", w=106), button("but9", "Return", w=106)))),
        row(button("but5", "Region"), space().grow()),
        title_name="text1", w=780, h=426))


def region_picture(width, height):
    picture = art.landscape(width, height, sky=art.GREEN, land="#6f8f4a")
    canvas = art.Canvas(width, height).paste(picture, 0, 0)
    (x1, y1), (x2, y2) = MAPS[0][4], MAPS[1][4]
    canvas.line([(x1, y1), (x2, y2)], art.PAPER, 4)
    return canvas.picture()


def build(content):
    content.ini("worldmap.ini", world_ini())
    content.layout("map/ui_ditu1.gui.xml", world_layout())
    content.layout(REGION, region_layout())
    content.layout("map/ui_ditu2.gui.xml", detailed_layout())

    content.ui_picture("big_picture/map/world.png", art.landscape(756, 340))
    content.ui_picture("big_picture/map/vale.png", region_picture(756, 320))
    content.ui_picture(REGION_PLAQUE, art.plate(200, 44, edge=art.GOLD, radius=10, thickness=2))
    content.ui_picture(MAP_PLAQUE, art.plate(170, 40, edge=art.PAPER, radius=8, thickness=2))
    content.ui_picture("big_picture/map/pk.png", art.caption("PvP", 16, art.RED))
    for name, symbol in ARROWS.items():
        content.ui_picture(f"big_picture/map/arrow_{name}.png", art.icon(symbol, art.GOLD, 24, round_=True))
    for _, name, picture, _, _ in MAPS:
        content.ui_picture(f"big_picture/map/dt{picture}.png", title(name))
    content.ui_picture("big_picture/map/dtvale.png", title("The Vale of Dawn"))
    function_icons.add(content)

    content.resource("uieffect/wm_user/irow.xml", editor.flipbook("gif", marker_frames(), origin=(14, 32)))
    content.texts(Text.MENU, {219: "Go back to town for {0%d} gold?"})
