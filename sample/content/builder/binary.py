"""Little-endian fields, as the packages and the editor output have them."""
import struct


def pack(layout, *values):
    return struct.pack("<" + layout, *values)


def string(text):
    data = text.encode()
    return pack("H", len(data)) + data


def counted(records):
    records = list(records)
    return pack("i", len(records)) + b"".join(records)
