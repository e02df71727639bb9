"""The Tessary document, part by part in its fixed order."""

import functools

import card_artwork as art
import face_layout as layout
from digit_outlines import DIGITS
from frame_pictures import FRAME_SETS
from label_outlines import LABELS
from outline_geometry import evened, filled
from sprite_formulas import sprite_formula
from svg_text import number, path_data, tag

DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>\n'
ROOT_START = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
              f' viewBox="0 0 {number(layout.WIDTH)} {number(layout.HEIGHT)}"'
              f' width="{number(layout.WIDTH)}" height="{number(layout.HEIGHT)}">\n')
ROOT_END = "</svg>\n"


def lines(*parts):
    return "".join(part + "\n" for part in parts)


def metadata():
    entries = [tag("option", [("name", name), ("value", value)]) for name, value in layout.OPTIONS]
    for id_, glyphs, marker, role, plate, slot in layout.SPRITES:
        attributes = [("id", id_), ("glyphs", glyphs), ("at", marker)]
        if role == "flap":
            attributes.append(("fade", str(layout.FLAP_FADE_MS)))
        formula = sprite_formula(role, layout.symbol_count(glyphs), plate, slot)
        entries.append(tag("sprite", attributes + [("value", formula)]))
    entries += [tag("show", [("id", ids), ("value", value)]) for ids, value in layout.SHOW_RULES]
    vantrel = tag("vantrel", [("size", layout.SIZE_FORMULA), ("bounds", layout.BOUNDS_FORMULA)],
                  ["\n" + lines(*entries)])
    return lines("<metadata>", vantrel, "</metadata>")


@functools.cache
def outline_contours():
    """Every outline's contours, densely sampled: id -> contours."""
    outlines = [(f"digit_{d}", make) for d, make in enumerate(DIGITS)] + LABELS
    return tuple((id_, tuple(filled(make()))) for id_, make in outlines)


def outline_paths(step):
    """The digit and label outlines, their curves written every step units or closer."""
    return lines(*(tag("path", [("id", id_), ("d", path_data([evened(c, step) for c in contours]))])
                   for id_, contours in outline_contours()))


def clip_paths():
    reach = 200
    return [tag("clipPath", [("id", "clip_upper")],
                [tag("rect", [("x", -reach), ("y", -reach), ("width", 2 * reach),
                              ("height", number(reach - art.GAP))])]),
            tag("clipPath", [("id", "clip_lower")],
                [tag("rect", [("x", -reach), ("y", number(art.GAP)), ("width", 2 * reach),
                              ("height", number(reach - art.GAP))])])]


def bounds_rects():
    return [tag("rect", [("id", "bounds"), ("x", "0"), ("y", "0"), ("width", number(layout.WIDTH)),
                         ("height", number(layout.HEIGHT))]),
            tag("rect", [("id", "bounds_compact"), ("x", "0"), ("y", "0"),
                         ("width", number(layout.COMPACT_WIDTH)), ("height", number(layout.HEIGHT))])]


def definitions(outlines):
    return (lines("<defs>", *bounds_rects(), art.shadow_filter(), *art.paints(), *clip_paths(),
                  *art.half_shapes(), *art.faces(), art.plate_body())
            + outlines + lines("</defs>"))


def halos_and_bases():
    halos = [art.halo("light", layout.WIDTH, "halo"),
             art.halo("light_compact", layout.COMPACT_WIDTH, "halo_compact")]
    bases = [tag("g", [("id", id_), ("transform", transform)], [art.use("plate_body")])
             for id_, transform in layout.BASES]
    return lines(*halos, *bases)


def markers():
    return lines(*(tag("circle", [("id", id_), ("cx", number(x)), ("cy", number(y)), ("r", "1"),
                                  ("fill", "lime")])
                   for id_, x, y in layout.MARKERS))


def frame_sets():
    groups = []
    for prefix, n, row, spacing, scale in layout.FRAME_SETS:
        pictures = FRAME_SETS[prefix]
        frames = [tag("g", [("id", f"{prefix}_{frame}"),
                            ("transform", f"translate({spacing * (frame + 1)} {row}) scale({number(scale)})")],
                      pictures.picture(frame))
                  for frame in range(11 * n)]
        groups.append(tag("g", [("id", f"{prefix}_frames")], ["\n" + lines(*frames)]))
    return lines(*groups)


def document(comment, outlines):
    """The whole face, given its comment and the text of its outline paths."""
    return "".join([DECLARATION, ROOT_START, comment, metadata(), definitions(outlines),
                    halos_and_bases(), markers(), frame_sets(), ROOT_END])
