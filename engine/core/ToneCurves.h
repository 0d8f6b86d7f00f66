#pragma once

namespace kestrova {

// The tone-curve functions. x is nominally 0..255, p a signed percentage;
// callers truncate the result to an integer. They are evaluated only while
// building 256-entry tables, never per pixel.
double curveE(double x, double p);  // exponent: p > 0 lifts, p < 0 darkens
double curveG(double x, double p);  // gain: scales towards black or white
double curveS(double x, double p);  // S-contrast around the middle grey
double curveL(double x, double p);  // linear contrast around the middle grey
double curveD(double x, double p);  // shadows: exponent applied mainly to dark tones
double curveH(double x, double p);  // highlights: exponent applied mainly to light tones

}  // namespace kestrova
