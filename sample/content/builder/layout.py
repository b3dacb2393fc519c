"""Layouts from rows, columns and named components, positioned here and skinned in the one theme.

    screen(window("Warehouse", "guanbi",
        row(panel("beibao").grow(), column(label("jinbi", "0"), button("zhengli", "Sort")))))

A component has a natural size unless `w` and `h` fix it; `.grow()` gives it the room left along its row or
column, and a container fills the room across. A row or column without a name only arranges: its members
become children of the nearest component. Any other keyword is written as an attribute (`userTag=21`)."""
from dataclasses import dataclass

from . import art
from .content import ContentError
from .markup import element

SCREEN = (800, 480)
FONT_SIZE = 16
GAP = 8
EDITOR_CLASS = "com.g2d.studio.ui.edit.gui."


def argb(colour):
    red, green, blue, alpha = art.rgba(colour)
    return f"0x{alpha:02x}{red:02x}{green:02x}{blue:02x}"


@dataclass(frozen=True)
class Skin:
    """A background: a picture under "ui_edit/res/" in one of the editor's styles, or a plain colour."""
    picture: str = None
    style: str = "IMAGE_STYLE_ALL_9"
    clip: int = 8
    colour: str = None

    def xml(self, tag):
        if self.colour:
            return element(tag, style="COLOR", bgc=argb(self.colour), bdc=argb(self.colour))
        return element(tag, style=self.style, img=self.picture, clip=self.clip)


def centred(picture):
    return Skin(picture, "IMAGE_STYLE_BACK_4_CENTER", 0)


def stretched(picture):
    return Skin(picture, "IMAGE_STYLE_BACK_4", 0)


# areas/theme.py draws these.
WINDOW = Skin("theme/window.png", clip=12)
PANEL = Skin("theme/panel.png")
PARCHMENT = Skin("theme/paper.png")  # A light panel, for words that the game writes in black.
WORDS = Skin("theme/words.png")  # A panel of a middle tone, for words of black on one screen and cyan on another.
FIELD = Skin("theme/field.png")
SLOT = Skin("theme/slot.png")
SHADE = Skin("theme/shade.png")
BUTTON = Skin("theme/button.png")
BUTTON_DOWN = Skin("theme/button_down.png")
BUTTON_OFF = Skin("theme/button_off.png")
TAB = Skin("theme/tab.png")
TAB_DOWN = Skin("theme/tab_down.png")
TRACK = Skin("theme/track.png", clip=3)
SLIDER = Skin("theme/slider.png", clip=2)
BARS = {name: Skin(f"theme/bar_{name}.png", "IMAGE_STYLE_BACK_4") for name in ("red", "green", "blue", "gold")}


class Box:
    """A component, or with no kind a mere arrangement. `axis` is 0 for a row, 1 for a column and None for
    members that lie on top of each other. `align` places members across the axis and `justify` along it:
    0 at the start, 0.5 in the middle, 1 at the end."""

    def __init__(self, kind, name="", members=(), w=None, h=None, natural=(0, 0), fills=False, axis=1, gap=GAP,
                 pad=0, align=0.5, justify=0, skin=None, skins=None, visible=True, touch=False, **attributes):
        self.kind, self.name, self.members = kind, name, [member for member in members if member]
        self.fixed, self.natural, self.fills = (w, h), natural, fills
        self.axis, self.gap, self.pad, self.align, self.justify = axis, gap, pad, align, justify
        self.skins = {"layout": skin, **(skins or {})}
        self.attributes = {"visible": visible, "enable": touch, **attributes}
        self.share, self.place = 0, None

    def grow(self, share=1):
        self.share = share
        return self

    def at(self, x, y):
        """Takes it out of the flow and puts its top left corner here in its container."""
        return self.pin(0, 0, x, y)

    def pin(self, across, down, dx=0, dy=0):
        """Takes it out of the flow and aligns it in its container: (1, 0) is the top right corner."""
        self.place = ((across, down), (dx, dy))
        return self

    def size(self):
        return tuple(self._needed(axis) if self.fixed[axis] is None else self.fixed[axis] for axis in (0, 1))

    def _flow(self):
        return [member for member in self.members if not member.place]

    def _needed(self, axis):
        lengths = [member.size()[axis] for member in self._flow()]
        if not lengths:
            return self.natural[axis]
        inner = sum(lengths) + self.gap * (len(lengths) - 1) if axis == self.axis else max(lengths)
        return inner + 2 * self.pad

    def _spans(self, axis, length):
        """{member: (start, length)} along one axis."""
        room, flow, spans = length - 2 * self.pad, self._flow(), {}
        if axis == self.axis and flow:
            spare = length - self._needed(axis)
            shares = sum(member.share for member in flow)
            start = self.pad + (0 if shares else spare * self.justify)
            for member in flow:
                own = member.size()[axis] + (max(spare, 0) * member.share / shares if shares else 0)
                spans[member] = (start, own)
                start += own + self.gap
        else:
            for member in flow:
                own = room if member.fills and member.fixed[axis] is None else member.size()[axis]
                spans[member] = (self.pad + (room - own) * self.align, own)
        for member in self.members:
            if member.place:
                own = member.size()[axis]
                spans[member] = ((length - own) * member.place[0][axis] + member.place[1][axis], own)
        return spans

    def _check_fit(self, where, size):
        for axis, measure in enumerate(("wide", "high")):
            if self.kind != "UEScrollPan" and round(size[axis]) < self._needed(axis) and self._flow():
                raise ContentError(f"{where} is {size[axis]:.0f} {measure} but holds {self._needed(axis)}")
        words = self.attributes.get("text")
        if words and art.text_width(words, self.attributes["textFontSize"]) > size[0]:
            raise ContentError(f'{where} is too narrow for "{words}"')

    def _elements(self, where, x, y, width, height):
        where = f"{where}/{self.name}" if self.name else where
        self._check_fit(where, (width, height))
        left, top = (0, 0) if self.kind else (x, y)
        across, down = self._spans(0, width), self._spans(1, height)
        children = [child for member in self.members for child in member._elements(
            where, left + across[member][0], top + down[member][0], across[member][1], down[member][1])]
        if not self.kind:
            return children
        backgrounds = (skin.xml(tag) for tag, skin in self.skins.items() if skin)
        common = {"name": self.name, "x": round(x), "y": round(y), "width": round(width), "height": round(height),
                  "lock": False, "enable_childs": True}
        return [element(EDITOR_CLASS + self.kind, *backgrounds, element("childs", *children),
                        **{**common, **self.attributes})]

    def to_layout(self, name):
        root = self if self.kind == "UERoot" else Box("UERoot", "root", [self], axis=None)
        return root._elements(name, 0, 0, *root.size())[0]


def screen(*members, anchor="CENTER", **options):
    """The root of a full screen; its members lie on top of each other, centred. It is modal, unless
    `touch=False` lets touches through. `content.layout` gives any other box a root of the box's own size."""
    defaults = {"name": "root", "w": SCREEN[0], "h": SCREEN[1], "axis": None, "uiAnchor": anchor, "touch": True}
    return Box("UERoot", members=members, **{**defaults, **options})


def _arrangement(axis, members, name="", **options):
    kind = "UECanvas" if name or options.get("skin") else None
    return Box(kind, name, members, **{"axis": axis, "fills": True, **options})


def row(*members, **options):
    return _arrangement(0, members, **options)


def column(*members, **options):
    return _arrangement(1, members, **options)


def stack(*members, **options):
    return _arrangement(None, members, **options)


def grid(columns, members, gap=GAP, **options):
    members = list(members)
    rows = (row(*members[start:start + columns], gap=gap) for start in range(0, len(members), columns))
    return column(*rows, **{"gap": gap, "fills": False, **options})


def space(w=0, h=0):
    """An empty stretch; without a size, all the room that is left."""
    return Box(None, w=w, h=h).grow(0 if w or h else 1)


def canvas(name, *members, **options):
    """A bare rectangle: a column of members, or a place that the screen's code fills."""
    return Box("UECanvas", name, members, **{"fills": True, **options})


def panel(name, *members, **options):
    return canvas(name, *members, **{"skin": PANEL, "pad": GAP, **options})


def slot(name, size=56, **options):
    return canvas(name, **{"w": size, "h": size, "skin": SLOT, **options})


def window(title, close, *members, name="window", title_name="", w=780, h=460, **options):
    """A framed column under a title line. `close` names the button in the corner, or is None."""
    heading = row(space(36) if close else None, label(title_name, title, 20, art.GOLD, "C_C", h=36).grow(),
                  close_button(close) if close else None)
    return canvas(name, heading, *members, **{"w": w, "h": h, "fills": False, "skin": WINDOW, "pad": 12, **options})


def _lettering(words, size, anchor):
    return {"text": words, "textFont": f"song,{size},0", "textFontSize": size, "text_anchor": anchor,
            "textBorderColor": argb(art.NIGHT)}


def label(name, words="", size=FONT_SIZE, colour=art.PAPER, anchor="L_C", outlined=False, kind="UELabel",
          **options):
    """One that the code fills needs a `w`, `.grow()` or `fills=True`."""
    defaults = {"natural": (art.text_width(words, size) + 4, round(size * 1.4)), "textColor": argb(colour),
                "textBorderAlpha": 100 if outlined else 0, **_lettering(words, size, anchor)}
    return Box(kind, name, **{**defaults, **options})


def button(name, words="", size=FONT_SIZE, skin=BUTTON, down=None, off=None, kind="UEButton", **options):
    """With a skin of its own and no `down`, it looks the same when pressed."""
    themed = skin == BUTTON
    skins = {"layout_down": down or (BUTTON_DOWN if themed else skin),
             "disable_layout": off or (BUTTON_OFF if themed else None)}
    defaults = {"natural": (max(88, art.text_width(words, size) + 28), 38), "axis": None, "touch": True,
                "skin": skin, "skins": skins, "unfocusTextColor": argb(art.PAPER),
                "focusTextColor": argb(art.WHITE), "enable_antialiasing": True, **_lettering(words, size, "C_C")}
    return Box(kind, name, **{**defaults, **options})


def close_button(name, **options):
    return button(name, skin=centred("theme/close.png"), **{"w": 36, "h": 36, **options})


def hotspot(name, **options):
    """A button that shows nothing."""
    return button(name, skin=None, **options)


def toggle(name, words="", checked=False, **options):
    """A tab, or any button that stays down. The screen does not find it among its buttons."""
    return button(name, words, kind="UEToggleButton", isChecked=checked, **{"skin": TAB, "down": TAB_DOWN, **options})


def tick(name, checked=False, **options):
    """A toggle that looks like a check box."""
    looks = {"skin": centred("theme/unticked.png"), "down": centred("theme/ticked.png"), "w": 32, "h": 32}
    return toggle(name, checked=checked, **{**looks, **options})


def checkbox(name, words="", checked=False, **options):
    defaults = {"natural": (art.text_width(words, FONT_SIZE) + 32, 32), "touch": True, "imageAnchor": "L_C",
                "imagePathChecked": "theme/ticked.png", "imagePathUnchecked": "theme/unticked.png"}
    return label(name, words, anchor="R_C", kind="UECheckBox", checked=checked, **{**defaults, **options})


def image(name, picture=None, w=48, h=48, scale=1, **options):
    return Box("UEImageBox", name, w=w, h=h, imagePath=picture, x_scaleX=100 * scale, x_scaleY=100 * scale,
               **options)


def gauge(name, value=0, colour="green", words="", **options):
    defaults = {"natural": (160, 16), "skin": TRACK, "skins": {"custom_layout_up": BARS[colour]}, "gaugeMin": 0,
                "gaugeMax": 100, "gaugeValue": value, "render_orientation": "LEFT_2_RIGHT"}
    return label(name, words, 12, anchor="C_C", outlined=True, kind="UEGauge", **{**defaults, **options})


def text_input(name, placeholder="", size=FONT_SIZE, **options):
    defaults = {"natural": (220, 34), "skin": FIELD, "touch": True, "textColor": argb(art.PAPER)}
    return Box("UETextInput", name, Text=placeholder, textFont=f"song,{size},0", **{**defaults, **options})


def text_box(name, words="", size=FONT_SIZE, colour=art.PAPER, **options):
    defaults = {"natural": (120, 48), "fills": True, "touch": True, "enable_antialiasing": True}
    return Box("UETextBox", name, Text=words, text_size=size, textColor=argb(colour), **{**defaults, **options})


def scroll(name, *members, horizontal=False, **options):
    """With members, give it a `h` (or a `w` when horizontal), or it grows to hold them all."""
    defaults = {"fills": True, "axis": 0 if horizontal else 1, "BorderSize": 0, "EnableScrollH": horizontal,
                "EnableScrollV": not horizontal, "ShowSlider": True, "EnableElasticity": True,
                "skins": {"layout_scroll_v": SLIDER, "layout_scroll_h": SLIDER}}
    return Box("UEScrollPan", name, members, **{**defaults, **options})


def nested(name, layout, w, h, **options):
    """Another layout file, whose size this must repeat."""
    return Box("UEFileNode", name, w=w, h=h, fileName=layout, **options)
