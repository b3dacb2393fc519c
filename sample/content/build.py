#!/usr/bin/python3
"""usage: build.py FOLDER

Builds the sample content from areas/ into FOLDER. README.md says what is written where."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from builder import pipeline
from builder.content import ContentError

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        pipeline.build(Path(__file__).resolve().parent, Path(sys.argv[1]))
    except ContentError as error:
        sys.exit(f"sample content: error: {error}")
