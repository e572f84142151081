/*
 * Checks KTfft in three ways: against a slow DFT summed directly in double, against inputs whose
 * spectrum is known in advance, and by transforming forward and back. The helpers supply
 * repeatable random input and collect the two output arrays in one Spectrum. The death tests at
 * the end cover bad arguments, for which KTfft ends the whole process instead of returning an
 * error, so each such call has to run in a child process.
 */
#include "analysis/KTfft.h"

#include <complex>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

struct Spectrum {
    std::vector<float> re, im;
    explicit Spectrum(unsigned n) : re(n), im(n) {}
};

// Both outputs are sized from `re`, so `im`, when given, must be as long as `re`. A null `im` is
// passed on as a null pointer, not replaced by zeros.
Spectrum transform(const std::vector<float>& re, const std::vector<float>* im, int inverse) {
    Spectrum out(static_cast<unsigned>(re.size()));
    KTfft(static_cast<unsigned>(re.size()), inverse, re.data(), im ? im->data() : nullptr,
          out.re.data(), out.im.data());
    return out;
}

// A fixed seed gives the same signal in every run, so a failure can be repeated. Callers use
// different seeds for the real and imaginary parts to keep the two independent.
std::vector<float> randomSignal(unsigned n, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    std::vector<float> v(n);
    for (float& x : v)
        x = uniform(generator);
    return v;
}

// Direct evaluation of the DFT in double, with the sign and scaling of the
// forward (unscaled, e^-i) and inverse (1/N, e^+i) transforms.
std::vector<std::complex<double>> directDft(const std::vector<float>& re,
                                            const std::vector<float>& im, bool inverse) {
    const size_t n = re.size();
    const double sign = inverse ? 1.0 : -1.0;
    // The elements start at zero, which the summing below relies on.
    std::vector<std::complex<double>> out(n);
    for (size_t k = 0; k < n; ++k) {
        // Taking j * k modulo n drops whole turns, which leaves the factor the same but keeps the
        // angle below one turn, where double is more exact.
        for (size_t j = 0; j < n; ++j)
            out[k] += std::complex<double>(re[j], im[j]) *
                      std::polar(1.0, sign * 6.283185307179586 * double(j * k % n) / double(n));
        if (inverse)
            out[k] /= double(n);
    }
    return out;
}

struct DirectCase {
    unsigned size;
    int inverseTransform;
};

class FftDirectTest : public ::testing::TestWithParam<DirectCase> {};

TEST_P(FftDirectTest, MatchesDirectDftWithItsSignAndScaling) {
    const auto [size, inverse] = GetParam();
    const std::vector<float> re = randomSignal(size, 1), im = randomSignal(size, 2);
    const Spectrum out = transform(re, &im, inverse);
    const auto expected = directDft(re, im, inverse != 0);
    // Forward sums are not divided by N, so their rounding error may grow with the size: 256
    // points allow 256 * 8e-6, about 0.002, while the inverse allows 8e-6.
    const double tolerance = (inverse ? 1e-6 : 1e-6 * size) * 8;
    for (unsigned k = 0; k < size; ++k) {
        EXPECT_NEAR(out.re[k], expected[k].real(), tolerance) << "bin " << k;
        EXPECT_NEAR(out.im[k], expected[k].imag(), tolerance) << "bin " << k;
    }
}

// The flag 7 shows that any nonzero value, not just 1, must select the inverse transform.
INSTANTIATE_TEST_SUITE_P(Sizes, FftDirectTest,
                         ::testing::Values(DirectCase{2, 0}, DirectCase{4, 0}, DirectCase{256, 0},
                                           DirectCase{256, 1}, DirectCase{1024, 7}),
                         [](const auto& info) {
                             // Size and flag together keep the names distinct, as gtest requires:
                             // 256 occurs twice, as Size256Forward and Size256Inverse1.
                             const DirectCase& c = info.param;
                             return "Size" + std::to_string(c.size) +
                                    (c.inverseTransform
                                         ? "Inverse" + std::to_string(c.inverseTransform)
                                         : std::string("Forward"));
                         });

TEST(FftTest, UnitImpulseGivesFlatSpectrum) {
    std::vector<float> impulse(8192, 0.0f);
    impulse[0] = 1.0f;
    const Spectrum out = transform(impulse, nullptr, 0);
    // ASSERT stops at the first wrong bin, so a broken transform does not print thousands of
    // failures.
    for (unsigned k = 0; k < 8192; ++k) {
        ASSERT_FLOAT_EQ(out.re[k], 1.0f) << "bin " << k;
        ASSERT_FLOAT_EQ(out.im[k], 0.0f) << "bin " << k;
    }
}

TEST(FftTest, ConstantInputGoesToBinZero) {
    const float c = 0.25f;
    const Spectrum out = transform(std::vector<float>(8192, c), nullptr, 0);
    // The forward transform is a plain sum, so bin 0 holds 8192 * 0.25 = 2048; in every other bin
    // the factors go round whole turns and cancel.
    EXPECT_NEAR(out.re[0], 8192 * c, 1e-3);
    EXPECT_NEAR(out.im[0], 0.0, 1e-3);
    for (unsigned k = 1; k < 8192; ++k) {
        ASSERT_NEAR(out.re[k], 0.0, 1e-3) << "bin " << k;
        ASSERT_NEAR(out.im[k], 0.0, 1e-3) << "bin " << k;
    }
}

TEST(FftTest, ForwardThenInverseGivesInputBackAndLeavesInputsAlone) {
    const std::vector<float> re = randomSignal(8192, 3), im = randomSignal(8192, 4);
    const std::vector<float> reCopy = re, imCopy = im;
    const Spectrum forward = transform(re, &im, 0);
    EXPECT_EQ(re, reCopy);
    EXPECT_EQ(im, imCopy);
    // No scaling is needed here because the inverse already divides by N.
    const Spectrum back = transform(forward.re, &forward.im, 1);
    for (unsigned i = 0; i < 8192; ++i) {
        ASSERT_NEAR(back.re[i], re[i], 1e-5) << "sample " << i;
        ASSERT_NEAR(back.im[i], im[i], 1e-5) << "sample " << i;
    }
}

TEST(FftTest, MissingImaginaryInputStandsForZeros) {
    const std::vector<float> re = randomSignal(512, 5), zeros(512, 0.0f);
    const Spectrum withNull = transform(re, nullptr, 0);
    const Spectrum withZeros = transform(re, &zeros, 0);
    // Compared exactly, without a tolerance: a null pointer must give the very same values as an
    // array of zeros.
    EXPECT_EQ(withNull.re, withZeros.re);
    EXPECT_EQ(withNull.im, withZeros.im);
}

class FftDeathTest : public ::testing::Test {
protected:
    // The "threadsafe" style starts the test program afresh for each child instead of only forking
    // it.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    // Members are initialised in the order they are declared, so `a` must come first for the
    // others to copy its eight zeros.
    std::vector<float> a = std::vector<float>(8), b = a, c = a, d = a;
};

TEST_F(FftDeathTest, SizeThatIsNoPowerOfTwoEndsTheProcess) {
    for (unsigned size : {0u, 1u, 3u, 6000u}) {
        // One element more than the size keeps data() from being null at size 0, so that the size
        // message is the one tested.
        std::vector<float> in(size + 1), out1(size + 1), out2(size + 1);
        EXPECT_EXIT(KTfft(size, 0, in.data(), nullptr, out1.data(), out2.data()),
                    ::testing::ExitedWithCode(1),
                    "^Error in KTfft\\(\\):  NumSamples=" + std::to_string(size) +
                        " is not power of two\n$");
    }
}

// Each call has a valid size and exactly one null pointer, so the message can only name that
// array. ImagIn is left out because null is allowed there.
TEST_F(FftDeathTest, MissingArrayEndsTheProcessNamingIt) {
    EXPECT_EXIT(KTfft(8, 0, nullptr, b.data(), c.data(), d.data()), ::testing::ExitedWithCode(1),
                "^Error in checkPointer\\(\\):  RealIn == NULL\n$");
    EXPECT_EXIT(KTfft(8, 0, a.data(), b.data(), nullptr, d.data()), ::testing::ExitedWithCode(1),
                "^Error in checkPointer\\(\\):  RealOut == NULL\n$");
    EXPECT_EXIT(KTfft(8, 1, a.data(), b.data(), c.data(), nullptr), ::testing::ExitedWithCode(1),
                "^Error in checkPointer\\(\\):  ImagOut == NULL\n$");
}

} // namespace
