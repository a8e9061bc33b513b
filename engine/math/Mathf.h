// Scalar helpers with the game's conventions: Lerp clamps its factor, RoundToInt rounds halves to
// even, Sign(0) is 1. Angles are in degrees unless a name says otherwise.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = INFINITY;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    // The C library's float versions of these differ in the last bit between x86-64 and arm64;
    // its double versions agree, so a fight computes the same on a phone as on the build host.
    static float Atan2(float y, float x) { return static_cast<float>(std::atan2(double{y}, double{x})); }
    static float Acos(float f) { return static_cast<float>(std::acos(double{f})); }
    static float Asin(float f) { return static_cast<float>(std::asin(double{f})); }
    static float Tan(float f) { return static_cast<float>(std::tan(double{f})); }
    static float Floor(float f) { return std::floor(f); }
    static float Round(float f) { return std::nearbyint(f); }
    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as banker's rounding does.
    static int RoundToInt(float f) {
        float r = std::floor(f);
        float diff = f - r;
        if (diff > 0.5f) return static_cast<int>(r) + 1;
        if (diff < 0.5f) return static_cast<int>(r);
        int ri = static_cast<int>(r);
        return (ri % 2 == 0) ? ri : ri + 1;
    }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest signed difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

}  // namespace engine
