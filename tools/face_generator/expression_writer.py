"""A small writer of face formulas: every operation is spelled out with its operands.

Arithmetic and "and" are wrapped in parentheses; a comparison stands bare, so it reads
naturally as the condition of an if() or as one side of an "and".
"""


def group(text):
    return f"({text})"


def arith(left, operator, right):
    return f"({left} {operator} {right})"


def compare(left, operator, right):
    return f"{left} {operator} {right}"


def both(left, right):
    return f"({left} and {right})"


def choose(condition, if_true, if_false):
    return f"if({condition}, {if_true}, {if_false})"


def total(*terms):
    """The sum of the terms, grouped from the left: ((a + b) + c)."""
    text = terms[0]
    for term in terms[1:]:
        text = arith(text, "+", term)
    return text
