#!/usr/bin/env python3
"""Makes the seed inputs of every fuzz target from the sample content that the build writes.

usage: seeds.py CONTENT OUT

OUT/<target>/ receives files of the kinds that the target reads: the content's small packages, archives and
lists, the entries of its packages by their endings, for the texture containers, which the samples do not
use, a few small files of each kind, and the inputs kept in corpus/<target>/.
"""

import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

# The inputs on which a target once stopped, one folder for each target; the unit tests read them too.
KEPT = pathlib.Path(__file__).parent / "corpus"

# Longer seeds only slow the fuzzer down.
MAX_SEED_BYTES = 64 * 1024

# The first byte of a texture input picks the file's ending, in the order of targets/Texture.cpp.
TEXTURE_ENDINGS = [".m3z", ".g3z", ".pvr", ".atc", ".ktx", ".dds", ".png", ".jpg"]

MARKUP = [
    '<f color="ff63ff02">+5<p/><l link="id=7|">Sword</l></f>',
    '<f size="20" face="hei">Big<br/><f img="icon/1.png">x</f></f>',
]


def package_entries(path):
    """The (name, bytes) of every entry of a resource package (see quivanelab/file/FileSystemStream.h)."""
    data = path.read_bytes()
    offset = 4 + 8 + 4
    (count,) = struct.unpack_from("<i", data, offset)
    offset += 4

    def string():
        nonlocal offset
        (length,) = struct.unpack_from("<H", data, offset)
        offset += 2 + length
        return data[offset - length : offset].decode("utf-8", "replace")

    records = []
    for _ in range(count):
        offset += 8 + 4
        name = string()
        offset += 4
        string()
        start, size = struct.unpack_from("<ii", data, offset)
        offset += 4 + 4 + 8
        string()
        records.append((name, start, size))
    area = offset + 4
    return [(name, data[area + start : area + start + size]) for name, start, size in records]


def words(*values, big=False):
    return b"".join(struct.pack(">I" if big else "<I", value) for value in values)


def ktx(width, height, blocks):
    etc1, rgb = 0x8D64, 0x1907
    header = words(0x04030201, 0, 1, 0, etc1, rgb, width, height, 0, 0, 1, 1, 4)
    return b"\xabKTX 11\xbb\r\n\x1a\n" + header + b"skip" + words(len(blocks)) + blocks


def pvr(width, height, kind, data):
    return words(52, height, width, 0, kind, len(data), 0, 0, 0, 0, 1) + b"PVR!" + words(1) + data


def atc(width, height, code):
    header = bytearray(160)
    header[12:16] = words(height)
    header[16:20] = words(width)
    header[84:88] = code
    return bytes(header)


def m3z(trunks):
    """A picture of 48 x 24 in data of 64 x 32, with a trunk of each (kind, data)."""
    name = b"\x02\x00ab"
    file = b"QV3Z" + words(256, 48, 24) + b"\x01" + name + words(len(trunks))
    for kind, data in trunks:
        file += kind + b"\x00" + words(64, 32, 48, 24) + name + words(len(data)) + data
    return file


def compressed_textures():
    blank_ktx = ktx(64, 32, bytes(1024))
    pvrtc = pvr(64, 32, 25, bytes(1024))
    container = m3z([(b"ETC1", blank_ktx), (b"PVR4", pvrtc), (b"ETCA", blank_ktx)])
    return {
        ".m3z": [container, m3z([(b"ATC3", atc(64, 32, b"ATCA"))])],
        ".g3z": [words(0, len(container)) + zlib.compress(container)],
        ".pvr": [pvr(8, 8, 25, bytes(32)), pvr(2, 2, 18, bytes(16))],
        ".atc": [atc(8, 8, b"ATC ")],
        ".ktx": [ktx(8, 8, bytes(32))],
        ".dds": [b"DDS " + bytes(124)],
    }


def seven_zip(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, data in files:
            (root / "in" / name).parent.mkdir(parents=True, exist_ok=True)
            (root / "in" / name).write_bytes(data)
        subprocess.run(["7z", "a", "-bso0", "-bsp0", str(root / "a.7z"), "."], cwd=root / "in", check=True)
        return (root / "a.7z").read_bytes()


def main(content, out):
    seeds = {}

    def add(target, name, data):
        if len(data) <= MAX_SEED_BYTES:
            folder = out / target
            folder.mkdir(parents=True, exist_ok=True)
            (folder / name.strip("/").replace("/", "_")).write_bytes(data)
            seeds[target] = seeds.get(target, 0) + 1

    def add_texture(name, ending, data):
        add("Texture", name, bytes([TEXTURE_ENDINGS.index(ending)]) + data)

    for package in sorted(content.glob("installed/**/*.mpq")):
        add("PackageReader", str(package.relative_to(content)), package.read_bytes())
        for name, data in package_entries(package):
            if name.endswith(".gui.xml"):
                add("Layout", name, data)
            elif "/output/" in name and name.endswith(".xml"):
                add("EditorXml", name, data)
            elif name.endswith(".bin"):
                add("EditorBinary", name, data)
            elif name.endswith("list.txt"):
                add("PackageList", name, data)
            elif name.endswith(".txt"):
                add("Markup", name, data)
            elif name.endswith(".png"):
                add_texture(name, ".png", data)
    for archive in sorted(content.glob("packages/**/*.zip")):
        add("ZipArchive", str(archive.relative_to(content)), archive.read_bytes())
    for listing in sorted(content.glob("**/update_version.txt")):
        add("PackageList", str(listing.relative_to(content)), listing.read_bytes())
    for picture in sorted(content.glob("assets/**/*.jpg")):
        add_texture(str(picture.relative_to(content)), ".jpg", picture.read_bytes())
    for layout in sorted(content.glob("assets/**/*.gui.xml")):
        add("Layout", str(layout.relative_to(content)), layout.read_bytes())
    for index, text in enumerate(MARKUP):
        add("Markup", f"markup{index}", text.encode())
    for ending, files in compressed_textures().items():
        for index, data in enumerate(files):
            add_texture(f"made{index}{ending}", ending, data)

    world = package_entries(next(content.glob("installed/**/world.mpq")))
    small = [(name.lstrip("/"), data) for name, data in world if len(data) < 4096][:4]
    add("SevenZipArchive", "a.7z", seven_zip(small + [("folder/empty.txt", b"")]))
    for kept in sorted(KEPT.glob("*/*")):
        add(kept.parent.name, "kept-" + kept.name, kept.read_bytes())
    for target, count in sorted(seeds.items()):
        print(f"{target}: {count} seeds")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
