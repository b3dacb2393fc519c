"""usage: make_channel_doubles.py CONTRACT.md FOLDER

Writes a Java double for each class in the contract's table, and prints the files as a CMake list. A double
notes each call and returns null or false.
"""

import re
import sys
from pathlib import Path

RETURNS = {"void": "", "String": " return null;", "boolean": " return false;"}


def members(cell, native):
    for result, name, types in re.findall(r"`(?:(\w+) )?(\w+)\((.*?)\)`", cell):
        result = result or "void"
        parameters = {f"p{index}": kind for index, kind in enumerate(re.findall(r"\w+", types))}
        head = f"{result} {name}({', '.join(f'{kind} {key}' for key, kind in parameters.items())})"
        if native:
            yield f"public static native {head};"
        else:
            yield f"public static {head} {{ testing.Calls.note({', '.join(parameters)});{RETURNS[result]} }}"


def write_class(folder, name, lines):
    package, _, simple_name = name.rpartition(".")
    source = "\n".join([f"package {package};", f"public final class {simple_name} {{", *lines, "}\n"])
    path = folder / (name.replace(".", "/") + ".java")
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != source:
        path.write_text(source)
    return str(path)


def main(contract, folder):
    table = contract.read_text().partition("## The contract")[2]
    classes = {f"com.tolvar.{name}": [*members(called, False), *members(natives, True)]
               for name, called, natives in re.findall(r"^\| `([\w.]+)` \|(.*)\|(.*)\|$", table, re.M)}
    listed = ", ".join(f"{name}.class" for name in classes)
    classes["testing.Channels"] = [f"public static final Class<?>[] ALL = {{{listed}}};"]
    print(";".join(write_class(folder, name, lines) for name, lines in classes.items()), end="")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
