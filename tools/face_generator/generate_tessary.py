#!/usr/bin/env python3
"""Writes the built-in face Tessary, a split-flap desk clock, as SVG.

    generate_tessary.py [--output PATH]

Without --output the face goes to assets/tessary.svg of this repository. The output
depends on nothing but this directory's code, so every run writes the same bytes.
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True

from fitted_face import fitted_face_text  # noqa: E402

DEFAULT_OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "tessary.svg"


def main():
    parser = argparse.ArgumentParser(description="Write the built-in face Tessary.")
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT,
                        help="where to write the face (default: %(default)s)")
    arguments = parser.parse_args()
    try:
        text = fitted_face_text()
        arguments.output.write_bytes(text.encode("utf-8"))
    except (OSError, ValueError) as error:
        print(f"generate_tessary: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
