#!/usr/bin/python3
"""usage: build.py FOLDER [--contrary FOLDER2]

Builds the sample content from areas/ into FOLDER. README.md says what is written where. With --contrary, the
same content with each of the two contrary builds of its layouts (builder/contrary.py) goes into FOLDER2/on and
FOLDER2/off as well."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from builder import pipeline
from builder.content import ContentError

if __name__ == "__main__":
    arguments = sys.argv[1:]
    if len(arguments) not in (1, 3) or (len(arguments) == 3 and arguments[1] != "--contrary"):
        sys.exit(__doc__)
    contrary = Path(arguments[2]) if len(arguments) == 3 else None
    try:
        pipeline.build(Path(__file__).resolve().parent, Path(arguments[0]), contrary)
    except ContentError as error:
        sys.exit(f"sample content: error: {error}")
