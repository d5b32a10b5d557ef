/*
 * Computes the length of a quadratic curve in closed form and solves cubic equations by Cardano's
 * method. The length is the antiderivative of the speed at the end of the curve minus that at its
 * start. The solver shifts the unknown to remove the squared term, takes two cube roots from
 * CardanoTerms, combines them into three roots and undoes the shift, narrowing to float only at
 * the end.
 */
#include "util/maths/bezier.hpp"

namespace kelbot::Bezier {
namespace {

struct Complex {
    double Real = 0;
    double Imaginary = 0;

    double SqrMagnitude() const { return Real * Real + Imaginary * Imaginary; }
    double Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Complex Conjugate() const { return {Real, -Imaginary}; }

    Complex CubeRoot() const {
        const double magnitude = std::cbrt(Magnitude());
        const double angle = std::atan2(Imaginary, Real) / 3;
        return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
    }

    Complex operator+(Complex z) const { return {Real + z.Real, Imaginary + z.Imaginary}; }
    Complex operator*(Complex z) const {
        return {Real * z.Real - Imaginary * z.Imaginary, Real * z.Imaginary + Imaginary * z.Real};
    }
};

float TwiceRootOfProduct(float x, float y) {
    // Rounding can push y, a squared speed, slightly below 0 where the curve almost stops; without
    // the clamp the root would be NaN.
    return 2 * static_cast<float>(std::sqrt(static_cast<double>(x) * std::max(y, 0.0f)));
}

/// Cardano's u and v for t^3 + p t + q.
std::pair<Complex, Complex> CardanoTerms(double p, double q) {
    const double discriminant = 12 * p * p * p + 81 * q * q;
    const double middle = -9 * q / 18;
    const double spread = std::sqrt(std::abs(discriminant)) / 18;
    if (discriminant >= 0) return {{std::cbrt(middle + spread)}, {std::cbrt(middle - spread)}};
    // A negative discriminant means three distinct real roots. As u and v are conjugates, their
    // imaginary parts cancel in each sum. For t^3 - t, p = -1 and q = 0 give u = (0.5, 0.289), and
    // the roots come out as 1, -1 and 0.
    const Complex u = Complex{middle, spread}.CubeRoot();
    return {u, u.Conjugate()};
}

}  // namespace

float CalcBezierCurve2DLength(Vector2 a, Vector2 b, Vector2 c) {
    // The integral over 0..1 of the speed, sqrt(A t^2 + B t + C).
    const Vector2 v = a - 2 * b + c;
    const Vector2 w = 2 * (b - a);
    const float A = 4 * Vector2::Dot(v, v);
    const float B = 4 * Vector2::Dot(w, v);
    const float C = Vector2::Dot(w, w);
    // A near 0 means that b lies about midway between a and c, so the speed is constant and the
    // length is the straight distance. The formula below would divide by almost 0.
    if (A < 1e-5f) return Vector2::Distance(a, c);

    const float S = TwiceRootOfProduct(A, A + B + C);
    const float T = TwiceRootOfProduct(A, C);
    const float K = B * B - 4 * A * C;
    // For points in a line K is 0 and so may be the argument; the term then vanishes.
    const auto logTerm = [K](float x) { return x > 0 ? K * std::log(x) : 0; };
    return ((B + 2 * A) * S - logTerm(B + 2 * A + S) - (B * T - logTerm(B + T))) / (8 * A * std::sqrt(A));
}

void CubicEqualtion(float a, float b, float c, float d, Vector2& result0, Vector2& result1, Vector3& result2) {
    // Putting t = s - shift leaves s^3 + p s + q. Everything is divided by a, which must therefore
    // not be 0.
    const double shift = b / (3.0 * a);
    const double linear = static_cast<double>(c) / a;
    const double p = linear - 3 * shift * shift;
    const double q = 2 * shift * shift * shift - shift * linear + static_cast<double>(d) / a;
    const auto [u, v] = CardanoTerms(p, q);

    const auto root = [shift](Complex z) {
        return Vector2(static_cast<float>(z.Real - shift), static_cast<float>(z.Imaginary));
    };
    constexpr Complex thirdOfTurn{-0.5, 0.8660254037844386};
    result0 = root(u + v);
    result1 = root(thirdOfTurn * u + thirdOfTurn.Conjugate() * v);
    result2 = root(thirdOfTurn.Conjugate() * u + thirdOfTurn * v);
}

}  // namespace kelbot::Bezier
