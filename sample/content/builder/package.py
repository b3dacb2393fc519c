"""Resource packages (".mpq"), their archives, and the list that names them."""
import io
import zipfile

from .binary import pack, string

MASK = 0xFFFFFFFF
NAME_SEED = 0xEE6B27EB


def name_hash(name):
    """MurmurHash64B."""
    data = name.encode()

    def times(value):
        return value * 0x5BD1E995 & MASK

    state = [NAME_SEED ^ len(data), 0]
    whole = len(data) // 4
    for index in range(whole):
        word = times(int.from_bytes(data[4 * index:4 * index + 4], "little"))
        state[index % 2] = times(state[index % 2]) ^ times(word ^ word >> 24)
    high, low = state
    if tail := data[4 * whole:]:
        low = times(low ^ int.from_bytes(tail, "little"))
    high = times(high ^ low >> 18)
    low = times(low ^ high >> 22)
    high = times(high ^ low >> 17)
    low = times(low ^ high >> 19)
    return high << 32 | low


def package(files, version=1):
    """The package of {path: bytes}."""
    records, offset = [], 0
    for number, (path, data) in enumerate(sorted(files.items())):
        name = "/" + path
        records.append(pack("Qi", name_hash(name), number) + string(name) + pack("i", 0) + string("")
                       + pack("iiq", offset, len(data), version) + string(""))
        offset += len(data)
    body = b"".join([b"QVET", pack("i", len(records)), *records, b"QVTK",
                     *(data for _, data in sorted(files.items())), b"QVED"])
    return b"QVFS" + pack("q", 12 + len(body)) + body


def archive(name, data):
    """A zip of one file. It carries no date, so equal content gives equal bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as writer:
        writer.writestr(zipfile.ZipInfo(name), data, zipfile.ZIP_DEFLATED, 1)
    return buffer.getvalue()


def listing(files):
    """"update_version.txt" for (path, bytes) pairs: each package followed by its archive."""
    lines = [f"{zipfile.crc32(data):08x}:{len(data)}:{path}" for path, data in files]
    return "\n".join(["......Begin......!", *lines, "......End......!", ""]).encode()
