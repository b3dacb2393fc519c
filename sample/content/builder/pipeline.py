"""Runs the areas that have changed, merges what all of them give, and writes what differs."""
import hashlib
import importlib
import io
import pickle
import posixpath
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor

from PIL import Image

from . import contrary, editor, package
from .content import ASSETS, Content, ContentError, describe

TEXTURE_FOLDER = "updates__etc_g3z"
SOUND_LIST = "sound/soundlist.txt"
PACKAGE_OF_FOLDER = {"ui_edit": "ui", "g2d": "world", "sound": "sound"}


def build(source, target, contrary_target=None):
    """With `contrary_target`, the contrary builds of the layouts go into its folders "on" and "off" too
    (builder/contrary.py)."""
    entries = merge(run_areas(source, target / "cache"))
    files = {path: value for (kind, path, *_), value in entries.items() if kind == "file"}
    files.update({path: value for (_, path), value in shared_files(entries).entries.items()})
    files[SOUND_LIST] = ("all", sound_list(files))
    write(target, arrange(files))
    if contrary_target:
        for side in contrary.SIDES:
            write(contrary_target / side, arrange(contrary.files(files, side)))


def run_area(module):
    content = Content()
    try:
        importlib.import_module(module).build(content)
    except ContentError as error:
        raise ContentError(f"{module}: {error}") from None
    return pickle.dumps(content.entries)


def run_areas(source, cache):
    """{area: its entries}. An area runs again when it, the builder or a shared "_*.py" has changed."""
    everything = sorted(source.glob("builder/*.py")) + sorted(source.glob("areas/**/*.py"))
    areas = [path for path in everything if path.parent.name != "builder" and not path.name.startswith("_")]
    common = b"".join(path.read_bytes() for path in everything if path not in areas)
    saved = {".".join(path.relative_to(source).with_suffix("").parts):
             cache / hashlib.sha1(common + path.read_bytes()).hexdigest() for path in areas}

    cache.mkdir(parents=True, exist_ok=True)
    for old in set(cache.iterdir()) - set(saved.values()):
        old.unlink()
    stale = [module for module, path in saved.items() if not path.exists()]
    with ProcessPoolExecutor() as pool:
        for module, entries in zip(stale, pool.map(run_area, stale)):
            replace(saved[module], entries)
    return {module: pickle.loads(path.read_bytes()) for module, path in saved.items()}


def merge(areas):
    merged, giver, clashes = {}, {}, []
    for area, entries in areas.items():
        for key, value in entries.items():
            first = giver.setdefault(key, area)
            if merged.setdefault(key, value) != value:
                words = f': "{merged[key]}" and "{value}"' if isinstance(value, str) else ""
                clashes.append(f"{first} and {area} disagree on {describe(key)}{words}")
    if clashes:
        raise ContentError("\n".join(clashes))
    return merged


def shared_files(entries):
    """The text tables, ini files and atlases, to which several areas add."""
    texts = defaultdict(list)
    inis = defaultdict(lambda: defaultdict(list))
    atlases = defaultdict(lambda: defaultdict(dict))
    for (kind, path, *place), value in sorted(entries.items()):
        if kind == "text":
            texts[path].append(f"{place[0]}={value}\n")
        elif kind == "ini":
            inis[path][place[0]].append(f"{place[1]}={value}\n")
        elif kind == "tile":
            atlases[path][place[0]][place[1]] = Image.open(io.BytesIO(value))

    content = Content()
    for path, lines in texts.items():
        content.file(path, "".join(lines))
    for path, sections in inis.items():
        content.file(path, "\n".join(f"[{name}]\n{''.join(lines)}" for name, lines in sections.items()))
    for path, sets in atlases.items():
        content.resource(path, *(editor.Images(name, tiles) for name, tiles in sets.items()))
    return content


def sound_list(files):
    """The sounds that the game copies out of the packages."""
    return package.listing((path, data) for path, (_, data) in sorted(files.items())
                           if path.endswith(".mp3") and not path.startswith(ASSETS))


def arrange(files):
    """{path under the target folder: bytes}."""
    output, packages = {}, defaultdict(dict)
    for path, (group, data) in files.items():
        if path.startswith(ASSETS):
            output["assets/" + path.removeprefix(ASSETS)] = data
        else:
            name = PACKAGE_OF_FOLDER.get(path.split("/")[0], "data")
            packages[f"{TEXTURE_FOLDER}/{group}/{name}.mpq"][path] = data

    listed = []
    for path, members in sorted(packages.items()):
        data = package.package(members)
        zipped = package.archive(posixpath.basename(path), data)
        listed += [(path, data), (path + ".zip", zipped)]
        output[f"installed/res/{path}"] = data
        output[f"packages/{path}.zip"] = zipped
    for folder in (f"packages/{TEXTURE_FOLDER}", "installed/res"):
        output[f"{folder}/update_version.txt"] = package.listing(listed)
    return output


def write(target, output):
    for folder in ("assets", "packages", "installed"):
        for old in (target / folder).rglob("*"):
            if old.is_file() and old.relative_to(target).as_posix() not in output:
                old.unlink()
    for name, data in output.items():
        path = target / name
        if not path.exists() or path.read_bytes() != data:
            replace(path, data)


def replace(path, data):
    """Whole or not at all, and without touching the old file, which a running game may have open."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(path.name + ".part")
    partial.write_bytes(data)
    partial.replace(path)
