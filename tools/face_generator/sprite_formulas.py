"""The value formula of every sprite: the frame number it shows at each time.

For a set of n symbols the frames are: s upper half, n + s lower half, 2n + 4s + k the
first half of a turn (upper half falling), 6n + 4s + k the second half (lower half coming
down), 10n + s the whole symbol, k = 0 to 3.
"""

from expression_writer import arith, both, choose, compare, group, total

MILLISECOND = "$millisecond"
QUARTER = arith(MILLISECOND, "/", "24")  # the frame of a normal turn, 0 to 7


def shown_hour(x):
    """The hour as the face shows it: 0-23, or 1-12 in the 12-hour format."""
    twelve = choose(compare(arith(x, "%", "12"), "==", "0"), "12", arith(x, "%", "12"))
    return choose(compare("$timeformat", "==", "12"), twelve, x)


def hour_single(x):
    hour = shown_hour(x)
    return choose(compare(hour, "lt", "10"), hour, "10")


def hour_tens(x):
    hour = shown_hour(x)
    return choose(compare(hour, "lt", "10"), "10", arith(hour, "/", "10"))


def hour_ones(x):
    hour = shown_hour(x)
    return choose(compare(hour, "lt", "10"), "10", arith(hour, "%", "10"))


def ampm(x):
    return choose(compare("$timeformat", "==", "12"),
                  choose(compare(x, "lt", "12"), "0", "1"), "2")


def tens(x):
    return arith(x, "/", "10")


def ones(x):
    return arith(x, "%", "10")


def whole_plate(_x):
    return "0"


SLOTS = {
    ("hour", "single"): hour_single,
    ("hour", "tens"): hour_tens,
    ("hour", "ones"): hour_ones,
    ("hour", "ampm"): ampm,
    ("minute", "tens"): tens,
    ("minute", "ones"): ones,
    ("second", "tens"): tens,
    ("second", "ones"): ones,
}


def symbol_of(slot, value):
    """The symbol of the slot for a value, the value in parentheses, the whole too."""
    return group(slot(group(value)))


class Plate:
    """The values of one plate: now, before the last change, and its wave."""

    def __init__(self, now, before, wave_start=None, wave_step=None, wave_delay=0):
        self.now = now
        self.before = before
        self.wave_start = wave_start
        self.wave_step = wave_step
        self.wave_delay = wave_delay

    def wave_value(self, steps):
        return self.wave_step(self.wave_start, steps)


def earlier(value, modulus):
    return arith(arith(value, "+", str(modulus - 1)), "%", str(modulus))


HOUR = Plate(
    now="$hour",
    before=choose(both(compare("$minute", "==", "0"), compare("$second", "==", "0")),
                  earlier("$hour", 24), "$hour"),
    wave_start=choose(compare("$minute", "==", "0"), earlier("$hour", 24), "$hour"),
    wave_step=lambda start, j: arith(arith(start, "+", j), "%", "24"),
    wave_delay=0)

MINUTE = Plate(
    now="$minute",
    before=choose(compare("$second", "==", "0"), earlier("$minute", 60), "$minute"),
    wave_start=earlier("$minute", 60),
    wave_step=lambda start, j: arith(arith(start, "+", arith("11", "*", j)), "%", "60"),
    wave_delay=220)

SECOND = Plate(now="$second", before=earlier("$second", 60))

PLATES = {"hour": HOUR, "minute": MINUTE, "second": SECOND}


class Frames:
    """Frame numbers of one slot in a set of n symbols."""

    def __init__(self, n, slot):
        self.n = n
        self.slot = slot

    def symbol(self, value):
        return symbol_of(self.slot, value)

    def upper(self, value):
        return self.symbol(value)

    def lower(self, value):
        return arith(str(self.n), "+", self.symbol(value))

    def whole(self, value):
        return arith(str(10 * self.n), "+", self.symbol(value))

    def falling(self, value, step):
        """First half of a turn away from the value: 2n + 4s + step."""
        return total(str(2 * self.n), arith("4", "*", self.symbol(value)), step)

    def rising(self, value, step):
        """Second half of a turn onto the value: 6n + 4s + step."""
        return total(str(6 * self.n), arith("4", "*", self.symbol(value)), step)


def normal_part(role, frames, plate):
    turning = both(compare(plate.before, "!=", plate.now),
                   compare(MILLISECOND, "lt", "192"))
    if role == "upper":
        return frames.upper(plate.now)
    if role == "lower":
        return choose(turning, frames.lower(plate.before), frames.lower(plate.now))
    turn = choose(compare(QUARTER, "lt", "4"),
                  frames.falling(plate.before, QUARTER),
                  frames.rising(plate.now, arith(QUARTER, "-", "4")))
    return choose(turning, turn, frames.whole(plate.now))


def wave_clock(plate):
    """Milliseconds since the plate's wave began: negative before it starts."""
    clock = arith(arith("1000", "*", "$second"), "+", MILLISECOND)
    return arith(clock, "-", str(plate.wave_delay)) if plate.wave_delay else clock


def wave_part(role, frames, plate):
    clock = wave_clock(plate)
    step = arith(clock, "/", "88")
    next_step = arith(step, "+", "1")
    quarter = arith(arith(clock, "%", "88"), "/", "22")
    landing = arith(arith(clock, "-", "792"), "/", "24")
    start = plate.wave_start
    last = plate.wave_value("9")
    if role == "upper":
        before, spinning, turning_home, home = (
            frames.upper(start), frames.upper(plate.wave_value(next_step)),
            frames.upper(plate.now), frames.upper(plate.now))
    elif role == "lower":
        before, spinning, turning_home, home = (
            frames.lower(start), frames.lower(plate.wave_value(step)),
            frames.lower(last), frames.lower(plate.now))
    else:
        before = frames.whole(start)
        spinning = choose(
            compare(quarter, "lt", "2"),
            frames.falling(plate.wave_value(step), arith(arith("2", "*", quarter), "+", "1")),
            frames.rising(plate.wave_value(next_step), arith("2", "*", arith(quarter, "-", "2"))))
        turning_home = choose(compare(landing, "lt", "4"),
                              frames.falling(last, landing),
                              frames.rising(plate.now, arith(landing, "-", "4")))
        home = frames.whole(plate.now)
    return choose(compare(clock, "lt", "0"), before,
                  choose(compare(clock, "lt", "792"), spinning,
                         choose(compare(clock, "lt", "984"), turning_home, home)))


def sprite_formula(role, n, plate_name, slot_name):
    plate = PLATES[plate_name]
    slot = plate_slot(plate_name, slot_name)
    frames = Frames(n, slot)
    normal = normal_part(role, frames, plate)
    if plate.wave_start is None:
        return normal
    return f"if($wave and $second lt 3, {wave_part(role, frames, plate)}, {normal})"


def plate_slot(plate_name, slot_name):
    return whole_plate if slot_name == "plate" else SLOTS[(plate_name, slot_name)]
