"""What an area's `build(content)` is given: the place where it puts its files, texts and layouts."""
import enum
import io
import posixpath

from . import editor, markup

ASSETS = "res://"
GAME_ATLAS = "atlas_game/output/game1.xml"


class ContentError(Exception):
    pass


class Text(enum.Enum):
    """The text tables, in the order of their file numbers."""
    MENU = "txt/menu.txt"
    UTIL = "txt/utilext.txt"
    NPC_MENU = "txt/npcmenu.txt"
    ATTRIBUTE = "txt/attribute.txt"
    SHOP = "txt/shop.txt"
    TASK_LIST = "txt/tasklist.txt"
    WARNING = "txt/warning.txt"
    SOCIAL = "txt/social.txt"
    ROLE_INTRO = "txt/roleintro.txt"
    DOWNLOAD = "res://download.txt"
    SINGLE = "txt/single.txt"
    VIP = "txt/vip.txt"
    MANOR = "txt/manor.txt"
    FACE = "txt/face.txt"
    GIFT_CODE = "txt/cdkey-exchange.txt"
    LOADING_RES = "res://txt/loadingres.txt"
    CONTACT = "txt/contact.txt"
    TEST = "txt/test.txt"
    LOADING_STRING = "res://txt/loadingString.txt"
    SQUARE = "txt/square.txt"
    WAKE_UP = "txt/wakeup.txt"
    PET_CARD = "txt/petcard.txt"
    LEGION = "txt/legion.txt"


def encode(path, data):
    """The bytes of a file given as bytes, text or a picture."""
    if isinstance(data, bytes):
        return data
    if isinstance(data, str):
        return data.encode()
    buffer = io.BytesIO()
    if path.endswith(".jpg"):
        data.convert("RGB").save(buffer, "JPEG", quality=85)
    else:
        data.save(buffer, "PNG", compress_level=3)
    return buffer.getvalue()


def under(folder, path):
    """Puts `folder` between a path's scheme and the rest."""
    scheme = ASSETS if path.startswith(ASSETS) else ""
    return scheme + folder + path.removeprefix(scheme)


class Content:
    """Paths are written as the game asks for them: "res://..." is a packaged asset, any other goes into a
    package of `group`. Text tables, ini files and atlases are shared: each area adds its own entries."""

    def __init__(self):
        self.entries = {}  # (kind, file, place in the file...) -> value

    def file(self, path, data, group="all"):
        """`data` is bytes, a string or a picture."""
        self._add(("file", path), (group, encode(path, data)))

    def ui_picture(self, name, picture):
        """A picture that layouts name, which lies under "ui_edit/res/"."""
        self.file(under("ui_edit/res/", name), picture)

    def layout(self, name, root):
        self.file(under("ui_edit/", name), markup.document(root.to_layout(name)))

    def texts(self, table, texts):
        """`table` is a `Text` or its file number, `texts` is {id: words}."""
        table = list(Text)[table] if isinstance(table, int) else table
        for number, words in texts.items():
            if "\n" in words:
                raise ContentError(f"text {number} of {table.value} is more than one line")
            self._add(("text", table.value, number), words)

    def ini(self, path, sections):
        """`sections` is {section: {key: value}}."""
        for section, values in sections.items():
            for key, value in values.items():
                self._add(("ini", path, section, key), markup.text_of(value))

    def atlas(self, image_set, tiles, path=GAME_ATLAS):
        """Adds {index: picture} to an image set of a user-interface atlas."""
        for index, picture in tiles.items():
            self._add(("tile", under("ui_edit/res/", path), image_set, index), encode(".png", picture))

    def resource(self, path, *sets, group="all"):
        """Editor output, binary or XML as `path` ends, with the pictures of its image sets beside it."""
        output = editor.Output(sets)
        self.file(path, output.binary() if path.endswith(".bin") else output.xml(), group)
        for name, picture in output.pictures():
            self.file(posixpath.join(posixpath.dirname(path) + "/", name), picture, group)

    def particles(self, number, effect, project="g2d"):
        """A `particles.Effect`, for the game's project or that of the layouts ("ui_edit/res/effect")."""
        self.file(f"{project}/project.g2d.save/objects/teffect.obj/{number}.xml", effect.xml(number))

    def _add(self, key, value):
        if self.entries.setdefault(key, value) != value:
            raise ContentError(f"{describe(key)} is given twice, differently")


def describe(key):
    kind, path, *place = key
    return f"{kind} {'/'.join(map(str, place))} of {path}" if place else path
