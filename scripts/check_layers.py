#!/usr/bin/env python3
"""The one rule of direction (docs/architecture.md): a file under src/ includes headers of its own
subsystem or of a lower layer only. Prints every include that points up or sideways and fails."""
import pathlib
import re
import sys

# Subsystem folder -> layer. A folder not listed takes the layer of its parent folder.
LAYERS = {
    "workbook": 0,
    "workbook/io": 1,
    "workbook/view": 1,
    "data": 2,
    "ui": 3,  # the message, status and file-dialog interfaces, above the data they report for
    "ui/widgets": 4,  # the dialog kit
    "geometry": 4,
    "report": 5,
    "wind": 6,
    "coefficients": 6,
    "wind/gui": 7,
    "geometry/gui": 7,  # the geometry dialog and chart: windows, like the design dialogs
    "coefficients/gui": 8,
    "app": 9,
}


def subsystem(rel_dir: str) -> str:
    parts = rel_dir.split("/")
    while parts:
        key = "/".join(parts)
        if key in LAYERS:
            return key
        parts.pop()
    raise KeyError(rel_dir)


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent / "src"
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    bad = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(root)
        try:
            own = subsystem(str(rel.parent))
        except KeyError:
            bad.append(f"{rel}: folder without a layer in scripts/check_layers.py")
            continue
        for target in include.findall(path.read_text(encoding="utf-8", errors="replace")):
            if "/" not in target:
                continue  # a header beside the file
            try:
                other = subsystem(str(pathlib.PurePosixPath(target).parent))
            except KeyError:
                continue  # not one of ours
            if other == own:
                continue
            if LAYERS[other] >= LAYERS[own]:
                bad.append(f"{rel}: includes {target} ({other}, layer {LAYERS[other]}) "
                           f"from {own} (layer {LAYERS[own]})")
    for line in bad:
        print(line)
    print(f"check_layers: {len(bad)} include(s) against the rule of direction")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
