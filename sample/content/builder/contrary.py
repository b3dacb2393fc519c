"""The contrary build of the layouts: every attribute that the screens' code sets for itself as they are
built takes the other value, so that a screen which leaves a step to the layout shows it.

By kind and attribute, never by screen:
- every root, canvas and scroll pane takes touches;
- every scroll pane scrolls both ways;
- every component that the layout hides shows, as the code that is to hide it again would find it."""
import xml.etree.ElementTree as ET

from .layout import EDITOR_CLASS
from .markup import document

TOUCHED_KINDS = {EDITOR_CLASS + kind for kind in ("UERoot", "UECanvas", "UEScrollPan")}
SCROLL_PANE = EDITOR_CLASS + "UEScrollPan"


def is_layout(path):
    return path.startswith("ui_edit/") and path.endswith(".gui.xml")


def flip(component):
    attributes = component.attrib
    if component.tag in TOUCHED_KINDS:
        attributes["enable"] = "true"
    if component.tag == SCROLL_PANE:
        attributes["EnableScrollH"] = attributes["EnableScrollV"] = "true"
    if attributes.get("visible") == "false":
        attributes["visible"] = "true"


def layout(data):
    """The bytes of a layout file, contrary."""
    root = ET.fromstring(data)
    for component in root.iter():
        if component.tag.startswith(EDITOR_CLASS):
            flip(component)
    return document(root)


def files(files):
    """{path: (group, bytes)} with every layout among them contrary."""
    return {path: (group, layout(data) if is_layout(path) else data) for path, (group, data) in files.items()}
