#pragma once
// Discrete Fourier transforms, in place, on arrays used from index 1.
//
// Complex sequence: N values z_0..z_(N-1) in elements 1..2N, real part of z_j in 2j + 1 and
// imaginary part in 2j + 2. Direction +1 computes X_k = sum_j z_j exp(+2 pi i jk/N), direction -1
// the same with exp(-2 pi i jk/N); neither is scaled.
//
// Packed spectrum of n real values (n a power of two, at least 2), H_k = sum_j h_j exp(+2 pi i jk/n):
// element 1 holds H_0, element 2 holds H_(n/2), elements 2k + 1 and 2k + 2 the real and imaginary
// parts of H_k for k = 1..n/2 - 1.
#include <vector>

namespace Numerics {

// Replaces elements 1..2N by the transform of the N complex values they hold. N must be a power of
// two and the array must reach element 2N; otherwise the array is left as it is.
void Fourier1(std::vector<double>& data, int N, int direction);

// direction 1: pads the real values in elements 1..n with zeros to the next power of two (the
// array keeps its new length) and replaces them by their packed spectrum, unscaled.
// Any other direction: replaces a packed spectrum by the real values it comes from (scaled by 2/n,
// so that it undoes the forward transform). Fewer than two values are left as they are.
void RealFFT(std::vector<double>& data, int direction);

// value * 2^count and value / 2^count on the magnitude, computed in unsigned 32-bit arithmetic
// (the left shift wraps, as integer doubling does); a count of 0 or less returns the value.
int BitwiseShiftLeft(int value, int count);
int BitwiseShiftRight(int value, int count);

} // namespace Numerics
