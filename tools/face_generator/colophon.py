"""The comment that names the design and says how its frames are numbered."""

LINES = [
    "Tessary: a split-flap desk clock.",
    "",
    "Three plates stand side by side, the hours, the minutes and a smaller plate for the",
    "seconds. Each plate is a dark card split at its hinge and carries light digits; when",
    "its value changes, the upper half of the card falls over the hinge and shows the new",
    "value, in eight frames of 24 ms. A small tab left of the hours shows AM or PM in the",
    "12-hour format.",
    "",
    "The frame sets lie below the page, one row each: plate, small_plate, digit,",
    "small_digit and ampm. For a set of n symbols, frame s is the upper half of symbol s,",
    "n + s its lower half, 2n + 4s + k its upper half falling, 6n + 4s + k its lower half",
    "coming down, and 10n + s the whole symbol at rest (k = 0 to 3). Every frame is drawn",
    "around the middle of its hinge.",
    "",
    "The outlines of the digits and labels are polygons whose vertices lie at most {step}",
    "units apart along their curves.",
]

RULE = "="


def colophon(step, rule_length):
    """The comment, closed by a rule of rule_length characters."""
    text = "\n".join("  " + line if line else "" for line in LINES).format(step=step)
    return "<!--\n" + text + "\n  " + RULE * rule_length + "\n-->\n"


def colophon_length(step, rule_length):
    return len(colophon(step, rule_length).encode("utf-8"))
