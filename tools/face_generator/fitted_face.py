"""The face at its exact size.

The face is FACE_SIZE bytes long. Everything in it is fixed except two things: how
closely the outlines of the digits and labels follow their curves, and the length of
the rule that closes the comment. The outline step is the finest (in millionths of a
unit) that still leaves room for the shortest rule; the rule then takes the rest.
"""

import math

from colophon import colophon, colophon_length
from face_document import document, outline_paths

FACE_SIZE = 496744
MIN_RULE = 24
MAX_RULE = 96
FINEST_STEP = 100000  # millionths of a unit
COARSEST_STEP = 1000000


def step_text(micro_step):
    """The step rounded up to four decimals, as the comment states it."""
    return f"{math.ceil(micro_step / 100) / 10000:.4f}"


class Fit:
    def __init__(self):
        self.fixed = len(document("", "").encode("utf-8"))

    def outlines(self, micro_step):
        return outline_paths(micro_step / 1e6)

    def size_without_rule(self, micro_step):
        outlines = self.outlines(micro_step)
        return self.fixed + len(outlines.encode("utf-8")) + colophon_length(step_text(micro_step), 0)

    def finest_fitting_step(self):
        """The finest step whose face still leaves room for the shortest rule."""
        low, high = FINEST_STEP, COARSEST_STEP
        limit = FACE_SIZE - MIN_RULE
        if self.size_without_rule(high) > limit:
            raise ValueError("the face is too large even with the coarsest outlines")
        while low < high:
            middle = (low + high) // 2
            if self.size_without_rule(middle) <= limit:
                high = middle
            else:
                low = middle + 1
        return low

    def text(self):
        micro_step = self.finest_fitting_step()
        rule = FACE_SIZE - self.size_without_rule(micro_step)
        if not MIN_RULE <= rule <= MAX_RULE:
            raise ValueError(f"the outline step {micro_step} leaves a rule of {rule} characters")
        face = document(colophon(step_text(micro_step), rule), self.outlines(micro_step))
        assert len(face.encode("utf-8")) == FACE_SIZE
        return face


def fitted_face_text():
    return Fit().text()
