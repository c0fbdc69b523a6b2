#include "Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double silence = -70.0;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting (a high shelf for the head, a high pass), made for any rate
// by the bilinear transform of their analogue forms.
std::vector<double> kWeighted(const std::vector<float>& in, int rate) {
    double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                 (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                 (1.0 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1.0 + k / q + k * k;
    Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    std::vector<double> out(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = highPass.run(shelf.run(in[i]));
    return out;
}

double lufs(double meanSquare) {
    return meanSquare > 0 ? std::max(silence, -0.691 + 10.0 * std::log10(meanSquare)) : silence;
}

// Interpolation filters for the three in-between points of 4x oversampling: 16 taps each, a
// Hann-windowed sinc.
constexpr int halfTaps = 8;
using Phase = std::array<double, 2 * halfTaps>;
const std::array<Phase, 3>& interpolators() {
    static const std::array<Phase, 3> table = [] {
        std::array<Phase, 3> t{};
        for (int p = 1; p <= 3; ++p)
            for (int n = 0; n < 2 * halfTaps; ++n) {
                double x = (n - halfTaps + 1) - p / 4.0;
                double sinc = std::sin(pi * x) / (pi * x);
                double window = 0.5 + 0.5 * std::cos(pi * x / halfTaps);
                t[size_t(p - 1)][size_t(n)] = sinc * window;
            }
        return t;
    }();
    return table;
}

} // namespace

std::vector<float> Loudness::peakEnvelope(const std::vector<float>& s) {
    const auto& phases = interpolators();
    std::vector<float> peak(s.size());
    auto at = [&](long i) { return i < 0 || i >= long(s.size()) ? 0.0 : double(s[size_t(i)]); };
    for (long i = 0; i < long(s.size()); ++i) {
        double m = std::abs(s[size_t(i)]);
        for (const Phase& taps : phases) {
            double v = 0;
            for (int n = 0; n < 2 * halfTaps; ++n)
                v += taps[size_t(n)] * at(i + n - halfTaps + 1);
            m = std::max(m, std::abs(v));
        }
        peak[size_t(i)] = float(m);
    }
    return peak;
}

Loudness::Figures Loudness::measure(const std::vector<float>& samples, int rate) {
    Figures f;
    if (samples.empty()) return f;
    std::vector<double> k = kWeighted(samples, rate);
    // Mean squares of 400 ms windows, a new one every 100 ms.
    size_t window = size_t(rate) * 4 / 10, step = size_t(rate) / 10;
    std::vector<double> blocks;
    if (k.size() < window) {
        double sum = 0;
        for (double v : k)
            sum += v * v;
        blocks.push_back(sum / double(k.size()));
    } else {
        std::vector<double> prefix(k.size() + 1, 0.0);
        for (size_t i = 0; i < k.size(); ++i)
            prefix[i + 1] = prefix[i] + k[i] * k[i];
        for (size_t start = 0; start + window <= k.size(); start += step)
            blocks.push_back((prefix[start + window] - prefix[start]) / double(window));
    }
    double loudest = 0, sum = 0;
    int counted = 0;
    for (double b : blocks) {
        loudest = std::max(loudest, b);
        if (lufs(b) > silence) {
            sum += b;
            ++counted;
        }
    }
    f.momentaryMax = lufs(loudest);
    if (counted > 0) {
        // The relative gate: windows 10 LU below the ungated loudness do not count.
        double gate = lufs(sum / counted) - 10.0, gatedSum = 0;
        int gated = 0;
        for (double b : blocks)
            if (lufs(b) > silence && lufs(b) > gate) {
                gatedSum += b;
                ++gated;
            }
        f.integrated = gated > 0 ? lufs(gatedSum / gated) : silence;
    }
    float peak = 0;
    for (float p : peakEnvelope(samples))
        peak = std::max(peak, p);
    f.truePeak = peak > 0 ? 20.0 * std::log10(double(peak)) : -120.0;
    return f;
}

namespace {

// A gain curve that is at most ceiling / peak at every sample, falls over `attack` samples
// before a peak and recovers slowly after it, so the limiting is heard as little as possible.
void limit(std::vector<float>& s, double ceiling, int rate) {
    std::vector<float> peak = Loudness::peakEnvelope(s);
    size_t n = s.size(), attack = size_t(rate) / 400 + 1; // 2.5 ms
    std::vector<double> need(n);
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        need[i] = peak[i] > ceiling ? ceiling / peak[i] : 1.0;
        any = any || need[i] < 1.0;
    }
    if (!any) return;
    // Smallest need in the window ahead (a monotonic queue keeps this linear).
    std::vector<double> ahead(n);
    std::deque<size_t> q;
    for (size_t i = n; i-- > 0;) {
        while (!q.empty() && need[q.back()] >= need[i])
            q.pop_back();
        q.push_back(i);
        while (q.front() >= i + attack)
            q.pop_front();
        ahead[i] = need[q.front()];
    }
    double release = std::exp(-1.0 / (0.08 * rate)), held = 1.0;
    for (size_t i = 0; i < n; ++i) {
        held = std::min(ahead[i], 1.0 - (1.0 - held) * release);
        ahead[i] = held;
    }
    // The average over the attack window ends at or below every need inside it.
    double run = 0;
    for (size_t i = 0; i < n; ++i) {
        run += ahead[i] - (i >= attack ? ahead[i - attack] : 1.0);
        double gain = (run + double(attack)) / double(attack);
        s[i] = float(s[i] * std::min(1.0, gain));
    }
}

} // namespace

Loudness::Figures Loudness::level(std::vector<float>& samples, int rate, double target, Basis basis,
                                  double ceiling) {
    Figures f = measure(samples, rate);
    double linearCeiling = std::pow(10.0, ceiling / 20.0);
    // Limiting takes a little loudness away, so measure and scale again.
    for (int pass = 0; pass < 3; ++pass) {
        double now = basis == Basis::INTEGRATED ? f.integrated : f.momentaryMax;
        if (now <= silence) return f;
        if (std::abs(now - target) < 0.05 && f.truePeak <= ceiling) break;
        float gain = float(std::pow(10.0, (target - now) / 20.0));
        for (float& v : samples)
            v *= gain;
        limit(samples, linearCeiling, rate);
        f = measure(samples, rate);
    }
    return f;
}
