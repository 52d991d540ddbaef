"""Numbers for the checks' independent circuit models: 40-digit decimals,
far beyond the double precision of what they check, and complex numbers
made of them, so that a model's own rounding never hides a fault."""

from decimal import Decimal, getcontext

getcontext().prec = 40
PI = Decimal("3.141592653589793238462643383279502884197")


def D(x):
    """A number as a decimal; a float by its shortest text, so exactly."""
    return Decimal(repr(x)) if isinstance(x, float) else Decimal(x)


class Cx:
    """A complex number in decimals."""
    __slots__ = ("re", "im")

    def __init__(self, re, im=Decimal(0)):
        self.re, self.im = D(re), D(im)

    def __add__(self, o):
        return Cx(self.re + o.re, self.im + o.im)

    def __sub__(self, o):
        return Cx(self.re - o.re, self.im - o.im)

    def __mul__(self, o):
        return Cx(self.re * o.re - self.im * o.im, self.re * o.im + self.im * o.re)

    def __truediv__(self, o):
        d = o.re * o.re + o.im * o.im
        return Cx((self.re * o.re + self.im * o.im) / d, (self.im * o.re - self.re * o.im) / d)

    def abs2(self):
        return self.re * self.re + self.im * self.im
