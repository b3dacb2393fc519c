"""The contrary builds of the layouts: every attribute that the screens' code sets for itself as they are
built takes a value other than the sample's, so that a screen which leaves a step to the layout shows it.
There are two, whose defaults are opposite, because a sample that already has a flag as one build sets it
agrees with that build and hides a missing step there:

- "on": every root, canvas and scroll pane takes touches, every pane scrolls both ways, and every component
  that the layout hides shows, as the code that is to hide it again would find it;
- "off": no root, canvas or scroll pane takes touches and no pane scrolls; what the layout hides stays
  hidden, as the code that is to show it would find it.

In both, the main root of every layout that a screen opens is a new root above the sample's, named otherwise, of another size and
off the screen's centre, which keeps the sample's root where it stood, taking no touches: a screen that finds its main root by
the name "root", or places on the surface what belongs on the main root, shows it. Every text takes a face of
its build's, so that a label whose face the code sets keeps that face, and one that it leaves shows the
build's. All is by kind and attribute, never by screen."""
import xml.etree.ElementTree as ET

from .layout import EDITOR_CLASS
from .markup import document

SIDES = ("on", "off")
ROOT = EDITOR_CLASS + "UERoot"
TOUCHED_KINDS = {EDITOR_CLASS + kind for kind in ("UERoot", "UECanvas", "UEScrollPan")}
SCROLL_PANE = EDITOR_CLASS + "UEScrollPan"
FILE_NODE = EDITOR_CLASS + "UEFileNode"
# The new main root: its name, which no screen asks for, and how much larger than the sample's root it is. It
# stands at the screen's bottom right, so that its corner and its centre lie beyond the screen's top left and
# centre, and the sample's root, the screen's size, lies inside it where the screen was.
OUTER_ROOT = "outerroot"
OUTER_GROWTH = (40, 24)
OUTER_ANCHOR = "BOTTOM_RIGHT"
FACES = {"on": "contrary-on", "off": "contrary-off"}


def is_layout(path):
    return path.startswith("ui_edit/") and path.endswith(".gui.xml")


def flip(component, side):
    attributes = component.attrib
    on = side == "on"
    if component.tag in TOUCHED_KINDS:
        attributes["enable"] = str(on).lower()
    if component.tag == SCROLL_PANE:
        attributes["EnableScrollH"] = attributes["EnableScrollV"] = str(on).lower()
    if on and attributes.get("visible") == "false":
        attributes["visible"] = "true"
    if "textFont" in attributes:
        face, *rest = attributes["textFont"].split(",")
        attributes["textFont"] = ",".join([FACES[side], *rest])


def outer_root(root, side):
    """A root around the sample's, which stays where it was on the screen."""
    width, height = (int(root.get(size, "0")) + growth for size, growth in zip(("width", "height"), OUTER_GROWTH))
    outer = ET.Element(ROOT, {"name": OUTER_ROOT, "x": "0", "y": "0", "width": str(width), "height": str(height),
                              "lock": "false", "enable_childs": "true", "visible": "true",
                              "enable": str(side == "on").lower(), "uiAnchor": OUTER_ANCHOR})
    root.set("x", str(OUTER_GROWTH[0]))
    root.set("y", str(OUTER_GROWTH[1]))
    # No longer a root of the layout, it takes no touches of its own, as no layout's inner component over the
    # whole screen does: a screen that switches its main root off lets the touches through.
    root.set("enable", "false")
    ET.SubElement(outer, "childs").append(root)
    return outer


def layout(data, side, nested=False):
    """The bytes of a layout file, contrary on that side. A layout that others hold keeps its root: it is no
    screen's main root, and its size is the size of the place it fills."""
    root = ET.fromstring(data)
    for component in root.iter():
        if component.tag.startswith(EDITOR_CLASS):
            flip(component, side)
    return document(outer_root(root, side) if root.tag == ROOT and not nested else root)


def nested_layouts(files):
    """The paths of the layouts that a file node of another layout holds."""
    return {"ui_edit/" + node.get("fileName") for path, (_, data) in files.items() if is_layout(path)
            for node in ET.fromstring(data).iter(FILE_NODE) if node.get("fileName")}


def files(files, side):
    """{path: (group, bytes)} with every layout among them contrary on that side."""
    nested = nested_layouts(files)
    return {path: (group, layout(data, side, path in nested) if is_layout(path) else data)
            for path, (group, data) in files.items()}
