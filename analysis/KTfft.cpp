/*
 * Computes a complex DFT by scattering the input into bit-reversed order and then running log2(N)
 * butterfly passes in place on the output arrays. Only the copy reads the input; each pass
 * combines pairs of half-blocks that the pass before it finished, so the block size must grow from
 * 2 to N in order. No state survives a call, and bad arguments end the process before an array is
 * touched.
 */
#include "analysis/KTfft.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// n & (n - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 leaves 4. Zero would pass that test
// too, so the lower bound shuts it out along with 1.
bool isPowerOfTwo(unsigned n) {
    return n >= 2 && (n & (n - 1)) == 0;
}

// For a power of two this is its base-2 logarithm: 8 gives 3. n must not be zero, or the loop
// would find no bit to stop at.
unsigned lowestSetBit(unsigned n) {
    unsigned position = 0;
    while ((n & (1u << position)) == 0)
        ++position;
    return position;
}

// Index 3 of 8 (011) builds up 1, 3, 6 and so lands at 110.
unsigned reverseBits(unsigned index, unsigned bits) {
    unsigned reversed = 0;
    for (unsigned i = 0; i < bits; ++i, index >>= 1)
        reversed = (reversed << 1) | (index & 1u);
    return reversed;
}

void bitReversedCopy(unsigned n, unsigned bits, const float* realIn, const float* imagIn,
                     float* realOut, float* imagOut) {
    for (unsigned i = 0; i < n; ++i) {
        const unsigned j = reverseBits(i, bits);
        // Writes jump ahead of the reads, so the output arrays must not overlap the input.
        realOut[j] = realIn[i];
        imagOut[j] = imagIn ? imagIn[i] : 0.0f;
    }
}

// One pass over all blocks of size blockSize. The twiddle factor e^(-i m
// theta) comes from the three-term recurrence f(x) = 2 cos(theta)
// f(x + theta) - f(x + 2 theta), started at 2 theta and theta so that m = 0
// gives cos 0 and sin 0; the pass needs four trigonometric calls and no
// table. theta > 0 makes the forward transform (e^-), theta < 0 the inverse.
void butterflyPass(unsigned n, unsigned blockSize, double angle, float* realOut, float* imagOut) {
    const unsigned half = blockSize / 2;
    const double theta = angle / blockSize;
    const double s2 = std::sin(2 * theta), s1 = std::sin(theta);
    const double c2 = std::cos(2 * theta), c1 = std::cos(theta);
    const double w = 2 * c1;
    for (unsigned block = 0; block < n; block += blockSize) {
        double cr2 = c2, cr1 = c1, ci2 = s2, ci1 = s1;
        for (unsigned m = 0; m < half; ++m) {
            const double cr0 = w * cr1 - cr2;
            cr2 = cr1;
            cr1 = cr0;
            const double ci0 = w * ci1 - ci2;
            ci2 = ci1;
            ci1 = ci0;
            const unsigned j = block + m, k = j + half;
            const double tr = cr0 * realOut[k] - ci0 * imagOut[k];
            const double ti = cr0 * imagOut[k] + ci0 * realOut[k];
            // k is written first because both results need the old value at j; tr and ti already
            // hold what is needed of the old k.
            realOut[k] = static_cast<float>(realOut[j] - tr);
            imagOut[k] = static_cast<float>(imagOut[j] - ti);
            realOut[j] = static_cast<float>(realOut[j] + tr);
            imagOut[j] = static_cast<float>(imagOut[j] + ti);
        }
    }
}

} // namespace

void checkPointer(const void* pointer, const char* name) {
    if (pointer)
        return;
    std::fprintf(stderr, "Error in checkPointer():  %s == NULL\n", name);
    std::exit(1);
}

void KTfft(unsigned numSamples, int inverseTransform, const float* realIn, const float* imagIn,
           float* realOut, float* imagOut) {
    if (!isPowerOfTwo(numSamples)) {
        std::fprintf(stderr, "Error in KTfft():  NumSamples=%u is not power of two\n", numSamples);
        std::exit(1);
    }
    checkPointer(realIn, "RealIn");
    checkPointer(realOut, "RealOut");
    checkPointer(imagOut, "ImagOut");

    const unsigned bits = lowestSetBit(numSamples);
    bitReversedCopy(numSamples, bits, realIn, imagIn, realOut, imagOut);
    const double angle = inverseTransform ? -kTwoPi : kTwoPi;
    // Eight points take three passes, with blocks of 2, 4 and 8.
    for (unsigned pass = 1; pass <= bits; ++pass)
        butterflyPass(numSamples, 1u << pass, angle, realOut, imagOut);

    if (inverseTransform) {
        for (unsigned i = 0; i < numSamples; ++i) {
            realOut[i] = static_cast<float>(realOut[i] / static_cast<double>(numSamples));
            imagOut[i] = static_cast<float>(imagOut[i] / static_cast<double>(numSamples));
        }
    }
}
