#pragma once
// The project's own complex FFT: out-of-place, iterative radix-2
// decimation in time over float arrays, with twiddle factors in double.
// KTFourier falls back on it where FFTW cannot plan a transform.

// Transforms numSamples complex values (realIn, imagIn) into (realOut,
// imagOut). inverseTransform 0 gives the unscaled forward DFT,
// X[k] = sum x[n] e^(-2 pi i n k / N); any other value the inverse, scaled by
// 1/N. imagIn may be null (all zeros); the inputs are left unchanged.
// A size that is not a power of two (at least 2) or a missing array is a
// programming error: the message goes to stderr and the process exits with 1.
void KTfft(unsigned numSamples, int inverseTransform, const float* realIn, const float* imagIn,
           float* realOut, float* imagOut);

// Returns when pointer is not null; otherwise names it on stderr and exits
// the process with status 1.
void checkPointer(const void* pointer, const char* name);
