"""The cards of the plates, the AM/PM tab, their paints, the still plate body and the
halo behind the plates. Coordinates are those of one plate with the middle of its
hinge at the origin; the seconds plate is the same drawing at a smaller scale.
"""

from face_layout import COMPACT_WIDTH, HEIGHT, WIDTH
from svg_text import number, tag

CARD_HALF_WIDTH = 174
CARD_HALF_HEIGHT = 137
GAP = 1.5  # half the hinge gap
SLOT_HALF_WIDTH = 79.27  # half the distance between the two digit slots of a plate
# How far the slice behind a turning digit reaches past the middle between the slots,
# so that the slices of both digits overlap there instead of leaving a hairline seam.
SLICE_OVERLAP = 0.75
TAB_HALF_WIDTH = 23
TAB_HALF_HEIGHT = 44
INK_HALF_HEIGHT = 100
LABEL_HALF_HEIGHT = 11
STACK_PAINT = "stack"  # the paint of the card stack behind the cards


def half_card_path(half_width, half_height, outer_radius, side, notch=None):
    """Half of a card, the upper (side -1) or the lower (side 1): round outer corners, a
    square hinge edge, and a small notch at each end of the hinge where the axle runs."""
    w, r = half_width, outer_radius
    edge, hinge = side * half_height, side * GAP
    sweep = "1" if side < 0 else "0"
    parts = [f"M{number(-w + r)},{number(edge)}H{number(w - r)}",
             f"A{number(r)},{number(r)} 0 0 {sweep} {number(w)},{number(edge - side * r)}"]
    if notch:
        depth, height = notch
        notch_edge = side * (GAP + height)
        parts += [f"V{number(notch_edge)}H{number(w - depth)}V{number(hinge)}",
                  f"H{number(-w + depth)}V{number(notch_edge)}H{number(-w)}"]
    else:
        parts += [f"V{number(hinge)}H{number(-w)}"]
    parts += [f"V{number(edge - side * r)}A{number(r)},{number(r)} 0 0 {sweep} "
              f"{number(-w + r)},{number(edge)}Z"]
    return "".join(parts)


def slice_path(side):
    s, edge, hinge = SLOT_HALF_WIDTH + SLICE_OVERLAP, side * CARD_HALF_HEIGHT, side * GAP
    return f"M{number(-s)},{number(edge)}H{number(s)}V{number(hinge)}H{number(-s)}Z"


def linear(id_, y1, y2, stops):
    return tag("linearGradient", [("id", id_), ("gradientUnits", "userSpaceOnUse"),
                                  ("x1", "0"), ("y1", number(y1)), ("x2", "0"), ("y2", number(y2))],
               [tag("stop", [("offset", offset), ("stop-color", color)] +
                    ([("stop-opacity", opacity)] if opacity is not None else []))
                for offset, color, opacity in stops])


def halo_gradient(id_, cx):
    cy = HEIGHT / 2
    return tag("radialGradient",
               [("id", id_), ("gradientUnits", "userSpaceOnUse"), ("cx", number(cx)),
                ("cy", number(cy)), ("r", "560"),
                ("gradientTransform", f"translate(0 {number(cy)}) scale(1 0.4) translate(0 {number(-cy)})")],
               [tag("stop", [("offset", "0"), ("stop-color", "#ffffff"), ("stop-opacity", "0.085")]),
                tag("stop", [("offset", "0.55"), ("stop-color", "#ffffff"), ("stop-opacity", "0.032")]),
                tag("stop", [("offset", "1"), ("stop-color", "#ffffff"), ("stop-opacity", "0")])])


def paints():
    """Gradients of the halo, the card faces, the tab, the digits and the plate body."""
    h = CARD_HALF_HEIGHT
    return [
        halo_gradient("halo", WIDTH / 2),
        halo_gradient("halo_compact", COMPACT_WIDTH / 2),
        linear("face_upper", -h, -GAP, [("0", "#3a3b40", None), ("0.5", "#2f3034", None),
                                         ("1", "#26272b", None)]),
        linear("face_lower", GAP, h, [("0", "#141517", None), ("0.06", "#212226", None),
                                      ("0.5", "#1f2023", None), ("1", "#18191c", None)]),
        linear("back_upper", -h, -GAP, [("0", "#2d2e32", None), ("1", "#1c1d20", None)]),
        linear("tab_upper", -TAB_HALF_HEIGHT, -GAP, [("0", "#45464c", None),
                                                     ("1", "#313237", None)]),
        linear("tab_lower", GAP, TAB_HALF_HEIGHT, [("0", "#1d1e21", None), ("0.12", "#2a2b2f", None),
                                                   ("1", "#222327", None)]),
        linear("ink", -INK_HALF_HEIGHT, INK_HALF_HEIGHT,
               [("0", "#f6f2ea", None), ("0.49", "#ebe6dc", None), ("0.51", "#dcd7cc", None),
                ("1", "#d0cbc0", None)]),
        linear("label_ink", -LABEL_HALF_HEIGHT, LABEL_HALF_HEIGHT,
               [("0", "#f2eee6", None), ("0.49", "#e6e1d7", None), ("0.51", "#d6d1c6", None),
                ("1", "#cbc6bb", None)]),
        linear(STACK_PAINT, -h - 4, h + 4, [("0", "#09090b", None), ("1", "#060607", None)]),
        linear("pin", -5, 5, [("0", "#6a6b70", None), ("0.45", "#3b3c40", None),
                              ("1", "#1e1f22", None)]),
    ]


def half_shapes():
    """Paths of the card, slice and tab halves, without paint: the faces and the shading
    of the turning halves both draw them."""
    shapes = []
    for side, half in ((-1, "top"), (1, "bottom")):
        for name, d in (("card", half_card_path(CARD_HALF_WIDTH, CARD_HALF_HEIGHT, 12, side, (3, 7))),
                        ("slice", slice_path(side)),
                        ("tab", half_card_path(TAB_HALF_WIDTH, TAB_HALF_HEIGHT, 5, side))):
            shapes.append(tag("path", [("id", f"{name}_{half}"), ("d", d)]))
    return shapes


def use(href, *attributes):
    return tag("use", [("xlink:href", "#" + href)] + list(attributes))


def bevel(half_width, y, height, color, opacity):
    return tag("rect", [("x", number(-half_width)), ("y", number(y)), ("width", number(2 * half_width)),
                        ("height", number(height)), ("fill", color), ("opacity", opacity)])


def faces():
    """The painted halves: a card, a slice of a card behind one digit, and the tab."""
    h, s = CARD_HALF_HEIGHT, SLOT_HALF_WIDTH
    card_edge = CARD_HALF_WIDTH - 12
    return [
        tag("g", [("id", "card_face_top")], [
            use("card_top", ("fill", "url(#face_upper)")),
            bevel(card_edge, -h + 0.4, 1.1, "#ffffff", "0.09"),
            bevel(CARD_HALF_WIDTH - 3, -GAP - 2.5, 2.5, "#000000", "0.22")]),
        tag("g", [("id", "card_face_bottom")], [
            use("card_bottom", ("fill", "url(#face_lower)")),
            bevel(card_edge, h - 1.2, 0.8, "#ffffff", "0.035")]),
        tag("g", [("id", "slice_face_top")], [
            use("slice_top", ("fill", "url(#face_upper)")),
            bevel(s, -h + 0.4, 1.1, "#ffffff", "0.09"),
            bevel(s, -GAP - 2.5, 2.5, "#000000", "0.22")]),
        tag("g", [("id", "slice_face_bottom")], [
            use("slice_bottom", ("fill", "url(#face_lower)")),
            bevel(s, h - 1.2, 0.8, "#ffffff", "0.035")]),
        tag("g", [("id", "tab_face_top")], [
            use("tab_top", ("fill", "url(#tab_upper)"), ("stroke", "#0b0b0d"), ("stroke-width", "0.8")),
            bevel(TAB_HALF_WIDTH - 5, -TAB_HALF_HEIGHT + 0.5, 0.8, "#ffffff", "0.12")]),
        tag("g", [("id", "tab_face_bottom")], [
            use("tab_bottom", ("fill", "url(#tab_lower)"), ("stroke", "#0b0b0d"), ("stroke-width", "0.8"))]),
    ]


def shadow_filter():
    return tag("filter", [("id", "soft_shadow"), ("x", "-0.1"), ("y", "-0.15"), ("width", "1.2"),
                          ("height", "1.3")],
               [tag("feGaussianBlur", [("stdDeviation", "8")])])


def plate_body():
    """What stays of a plate while its cards turn: shadow, card stack, the resting card
    behind the flap and the ends of the hinge axle."""
    w, h = CARD_HALF_WIDTH, CARD_HALF_HEIGHT
    return tag("g", [("id", "plate_body")], [
        tag("rect", [("x", number(-w + 4)), ("y", number(-h + 22)), ("width", number(2 * w - 8)),
                     ("height", number(2 * h - 4)), ("rx", "22"), ("fill", "#000000"),
                     ("opacity", "0.8"), ("filter", "url(#soft_shadow)")]),
        tag("rect", [("x", number(-w - 3)), ("y", number(-h - 4)), ("width", number(2 * w + 6)),
                     ("height", number(2 * h + 8)), ("rx", "15"), ("fill", f"url(#{STACK_PAINT})")]),
        tag("rect", [("x", number(-w)), ("y", number(h + 4)), ("width", number(2 * w)),
                     ("height", "0.6"), ("fill", "#1d1e21")]),
        tag("rect", [("x", number(-w + 3)), ("y", number(h + 4.6)), ("width", number(2 * w - 6)),
                     ("height", "0.4"), ("fill", "#111113")]),
        use("card_top", ("fill", "url(#back_upper)")),
        use("card_bottom", ("fill", "url(#face_lower)")),
        tag("rect", [("x", number(-w - 8)), ("y", "-5"), ("width", "10"), ("height", "10"),
                     ("rx", "2"), ("fill", "url(#pin)")]),
        tag("rect", [("x", number(w - 2)), ("y", "-5"), ("width", "10"), ("height", "10"),
                     ("rx", "2"), ("fill", "url(#pin)")]),
    ])


def halo(id_, width, paint):
    return tag("rect", [("id", id_), ("x", "0"), ("y", "0"), ("width", number(width)),
                        ("height", number(HEIGHT)), ("fill", f"url(#{paint})")])
