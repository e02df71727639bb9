"""The fixed structure of the Tessary face: sizes, markers, sprites, options, rules."""

WIDTH = 999.33
HEIGHT = 354
COMPACT_WIDTH = 800.16

# Marker id -> (x, y): the middle of the hinge of a plate or of one symbol slot, in
# the order the drawing holds them. Elements are drawn in the order of their markers,
# so each plate lists the markers of its resting halves first, then those of its
# flaps: the plate's own flap first, then one for the flap of every slot, at the same
# point as the slot's marker. Every flap then falls over every half of its plate.
MARKERS = [
    ("hour_single_at", 205.54, 168),
    ("hour_tens_at", 126.27, 168),
    ("hour_ones_at", 284.81, 168),
    ("ampm_at", 68.78, 168),
    ("hour_at", 205.54, 168),
    ("hour_single_flap_at", 205.54, 168),
    ("hour_tens_flap_at", 126.27, 168),
    ("hour_ones_flap_at", 284.81, 168),
    ("ampm_flap_at", 68.78, 168),
    ("minute_tens_at", 515.35, 168),
    ("minute_ones_at", 673.89, 168),
    ("minute_at", 594.62, 168),
    ("minute_tens_flap_at", 515.35, 168),
    ("minute_ones_flap_at", 673.89, 168),
    ("second_tens_at", 854.28, 244.68),
    ("second_ones_at", 927.21, 244.68),
    ("second_at", 890.74, 244.68),
    ("second_tens_flap_at", 854.28, 244.68),
    ("second_ones_flap_at", 927.21, 244.68),
]

# The still part of each plate: group id and its placement.
BASES = [
    ("hour_base", "translate(205.54 168)"),
    ("minute_base", "translate(594.62 168)"),
    ("second_base", "translate(890.74 244.68) scale(0.46)"),
]

# Frame sets in document order: prefix, symbol count n, row y, spacing of the frames
# to the right, scale of every frame group.
FRAME_SETS = [
    ("plate", 1, 1200, 400, 1),
    ("small_plate", 1, 1584, 200, 0.46),
    ("digit", 11, 1968, 200, 1),
    ("small_digit", 11, 2352, 100, 0.46),
    ("ampm", 3, 2736, 100, 1),
]

FLAP_FADE_MS = 44

# Sprites in document order: id, frame set, marker, role, plate, slot.
SPRITES = [
    ("hour_single_upper", "digit", "hour_single_at", "upper", "hour", "single"),
    ("hour_tens_upper", "digit", "hour_tens_at", "upper", "hour", "tens"),
    ("hour_ones_upper", "digit", "hour_ones_at", "upper", "hour", "ones"),
    ("ampm_upper", "ampm", "ampm_at", "upper", "hour", "ampm"),
    ("hour_single_lower", "digit", "hour_single_at", "lower", "hour", "single"),
    ("hour_tens_lower", "digit", "hour_tens_at", "lower", "hour", "tens"),
    ("hour_ones_lower", "digit", "hour_ones_at", "lower", "hour", "ones"),
    ("ampm_lower", "ampm", "ampm_at", "lower", "hour", "ampm"),
    ("hour_flap", "plate", "hour_at", "flap", "hour", "plate"),
    ("hour_single_flap", "digit", "hour_single_flap_at", "flap", "hour", "single"),
    ("hour_tens_flap", "digit", "hour_tens_flap_at", "flap", "hour", "tens"),
    ("hour_ones_flap", "digit", "hour_ones_flap_at", "flap", "hour", "ones"),
    ("ampm_flap", "ampm", "ampm_flap_at", "flap", "hour", "ampm"),
    ("minute_tens_upper", "digit", "minute_tens_at", "upper", "minute", "tens"),
    ("minute_ones_upper", "digit", "minute_ones_at", "upper", "minute", "ones"),
    ("minute_tens_lower", "digit", "minute_tens_at", "lower", "minute", "tens"),
    ("minute_ones_lower", "digit", "minute_ones_at", "lower", "minute", "ones"),
    ("minute_flap", "plate", "minute_at", "flap", "minute", "plate"),
    ("minute_tens_flap", "digit", "minute_tens_flap_at", "flap", "minute", "tens"),
    ("minute_ones_flap", "digit", "minute_ones_flap_at", "flap", "minute", "ones"),
    ("second_tens_upper", "small_digit", "second_tens_at", "upper", "second", "tens"),
    ("second_ones_upper", "small_digit", "second_ones_at", "upper", "second", "ones"),
    ("second_tens_lower", "small_digit", "second_tens_at", "lower", "second", "tens"),
    ("second_ones_lower", "small_digit", "second_ones_at", "lower", "second", "ones"),
    ("second_flap", "small_plate", "second_at", "flap", "second", "plate"),
    ("second_tens_flap", "small_digit", "second_tens_flap_at", "flap", "second", "tens"),
    ("second_ones_flap", "small_digit", "second_ones_flap_at", "flap", "second", "ones"),
]

OPTIONS = [
    ("backgroundcolor", "#000000"),
    ("seconds", "true"),
    ("timeformat", "24"),
    ("wave", "false"),
    ("size", "90"),
]

SHOW_RULES = [
    ("second_tens_upper second_ones_upper second_tens_lower second_ones_lower "
     "second_flap second_tens_flap second_ones_flap second_base light", "$seconds"),
    ("light_compact", "not $seconds"),
]

SIZE_FORMULA = "$size"
BOUNDS_FORMULA = 'if($seconds, "bounds", "bounds_compact")'


def symbol_count(prefix):
    return next(n for name, n, *_ in FRAME_SETS if name == prefix)
