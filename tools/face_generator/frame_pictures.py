"""The pictures of the frame sets. For a set of n symbols, frame
  s            the upper half of symbol s,
  n + s        its lower half,
  2n + 4s + k  its lower half with its upper half falling (14, 34, 56, 76 degrees),
  6n + 4s + k  its upper half with its lower half coming down (104, 124, 146, 166),
  10n + s      the whole symbol at rest,
for k = 0 to 3. Every frame draws around its own origin, the middle of the hinge.
"""

import math

from card_artwork import GAP, STACK_PAINT, use
from svg_text import number, tag

FALLING_DEGREES = (14, 34, 56, 76)
RISING_DEGREES = (104, 124, 146, 166)

MARK_COLOR = "#050506"
MARK_OPACITY = "0.6"
DIGIT_HINGE_END = 91.32
TAB_HINGE_END = 34.33
CARD_EDGE = 140
EDGE_MARK_HEIGHT = 1


def mark(x, y):
    return tag("rect", [("x", number(x)), ("y", number(y)), ("width", "3"), ("height", "3"),
                        ("fill", MARK_COLOR), ("opacity", MARK_OPACITY)])


def hinge_marks(hinge_end):
    """Two marks at the ends of the hinge: every frame of the set then measures the
    same from side to side, whatever it draws."""
    return [mark(-hinge_end, -GAP), mark(hinge_end - 3, -GAP)]


def edge_marks():
    """Two thin marks above and below the card, for a blank symbol at rest, which give
    its box the height of the card with its rim. They lie on the rim of the card stack,
    two units clear of the card's edge, in the stack's own paint: nothing of them
    shows."""
    return [edge_mark(-CARD_EDGE), edge_mark(CARD_EDGE - EDGE_MARK_HEIGHT)]


def edge_mark(y):
    return tag("rect", [("x", "-1.5"), ("y", number(y)), ("width", "3"),
                        ("height", number(EDGE_MARK_HEIGHT)), ("fill", f"url(#{STACK_PAINT})")])


class Symbol:
    """How one symbol of a set looks: its halves at rest, its halves while they turn
    (with whatever of the card they carry) and the outline their shading takes."""

    def __init__(self, rest_top, rest_bottom, turning_top, turning_bottom, shade_top, shade_bottom):
        self.rest_top = rest_top
        self.rest_bottom = rest_bottom
        self.turning_top = turning_top
        self.turning_bottom = turning_bottom
        self.shade_top = shade_top
        self.shade_bottom = shade_bottom


BLANK = Symbol([], [], [], [], None, None)


def clipped(outline, half, paint):
    return use(outline, ("clip-path", f"url(#clip_{half})"), ("fill", f"url(#{paint})"))


def plate_symbol():
    return Symbol([use("card_face_top")], [use("card_face_bottom")],
                  [use("card_face_top")], [use("card_face_bottom")], "card_top", "card_bottom")


def digit_symbol(digit):
    outline = f"digit_{digit}"
    top, bottom = clipped(outline, "upper", "ink"), clipped(outline, "lower", "ink")
    return Symbol([top], [bottom], [use("slice_face_top"), top], [use("slice_face_bottom"), bottom],
                  "slice_top", "slice_bottom")


def label_symbol(label):
    outline = f"label_{label}"
    top = [use("tab_face_top"), clipped(outline, "upper", "label_ink")]
    bottom = [use("tab_face_bottom"), clipped(outline, "lower", "label_ink")]
    return Symbol(top, bottom, top, bottom, "tab_top", "tab_bottom")


def shading(shape, degrees):
    """A falling half darkens as it tips towards the floor; a half coming down shows its
    back lit from above, lightest when it lies flattest."""
    squash = abs(math.cos(math.radians(degrees)))
    if degrees < 90:
        color, opacity = "#000000", 0.42 * (1 - squash)
    else:
        color, opacity = "#ffffff", 0.1 * (1 - squash)
    return use(shape, ("fill", color), ("opacity", number(opacity, 3)))


def turning(parts, shape, degrees):
    """A half turned about the hinge, seen foreshortened."""
    squash = abs(math.cos(math.radians(degrees)))
    if not parts:
        return []
    return [tag("g", [("transform", f"scale(1 {number(squash, 4)})")],
                parts + [shading(shape, degrees)])]


class FrameSet:
    def __init__(self, symbols, hinge_end):
        self.symbols = symbols
        self.hinge_end = hinge_end

    @property
    def n(self):
        return len(self.symbols)

    def picture(self, frame):
        """The drawing of one frame: its parts and marks."""
        n = self.n
        if frame < n:
            return self.rest(frame, lambda s: s.rest_top)
        if frame < 2 * n:
            return self.rest(frame - n, lambda s: s.rest_bottom)
        if frame < 6 * n:
            s, k = divmod(frame - 2 * n, 4)
            symbol = self.symbols[s]
            return (symbol.rest_bottom + turning(symbol.turning_top, symbol.shade_top, FALLING_DEGREES[k])
                    + self.marks(symbol, at_rest=False))
        if frame < 10 * n:
            s, k = divmod(frame - 6 * n, 4)
            symbol = self.symbols[s]
            return (symbol.rest_top + turning(symbol.turning_bottom, symbol.shade_bottom, RISING_DEGREES[k])
                    + self.marks(symbol, at_rest=False))
        return self.rest(frame - 10 * n, lambda s: s.rest_top + s.rest_bottom)

    def rest(self, s, parts):
        symbol = self.symbols[s]
        return parts(symbol) + self.marks(symbol, at_rest=True)

    def marks(self, symbol, at_rest):
        if self.hinge_end is None:
            return []
        blank = symbol is BLANK and at_rest
        return hinge_marks(self.hinge_end) + (edge_marks() if blank else [])


PLATE_FRAMES = FrameSet([plate_symbol()], None)
DIGIT_FRAMES = FrameSet([digit_symbol(d) for d in range(10)] + [BLANK], DIGIT_HINGE_END)
AMPM_FRAMES = FrameSet([label_symbol("AM"), label_symbol("PM"), BLANK], TAB_HINGE_END)

FRAME_SETS = {
    "plate": PLATE_FRAMES,
    "small_plate": PLATE_FRAMES,
    "digit": DIGIT_FRAMES,
    "small_digit": DIGIT_FRAMES,
    "ampm": AMPM_FRAMES,
}
