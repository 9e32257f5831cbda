#include "mainwin/AboutMaths.h"

#include "core/text/ValueHelpers.h"

#include <cmath>
#include <utility>

namespace {
constexpr double kPi = 3.14159265358979;

double Rad(double degrees) { return degrees / 180.0 * kPi; }

using Vec3 = std::array<double, 3>;

Vec3 Mul(const Matrix3& m, const Vec3& v) {
    Vec3 out{};
    for (int i = 0; i < 3; ++i)
        out[size_t(i)] = m[size_t(i)][0] * v[0] + m[size_t(i)][1] * v[1] + m[size_t(i)][2] * v[2];
    return out;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vec3 Unit(const Vec3& v) {
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len == 0) return v;
    return {v[0] / len, v[1] / len, v[2] / len};
}
}  // namespace

void CombineRows(Matrix3& m, Matrix3& companion, int target, const std::array<double, 3>& weights) {
    std::array<double, 3> row{}, crow{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            row[size_t(c)] += weights[size_t(r)] * m[size_t(r)][size_t(c)];
            crow[size_t(c)] += weights[size_t(r)] * companion[size_t(r)][size_t(c)];
        }
    m[size_t(target)] = row;
    companion[size_t(target)] = crow;
}

bool InvertMatrix(const Matrix3& source, Matrix3& inverse) {
    Matrix3 m = source;
    inverse = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int col = 0; col < 3; ++col) {
        // Bring the largest remaining entry of the column to the diagonal.
        int pivot = col;
        for (int r = col + 1; r < 3; ++r)
            if (std::fabs(m[size_t(r)][size_t(col)]) > std::fabs(m[size_t(pivot)][size_t(col)])) pivot = r;
        if (m[size_t(pivot)][size_t(col)] == 0) return false;
        if (pivot != col) {
            std::swap(m[size_t(pivot)], m[size_t(col)]);
            std::swap(inverse[size_t(pivot)], inverse[size_t(col)]);
        }
        std::array<double, 3> scale{};
        scale[size_t(col)] = 1.0 / m[size_t(col)][size_t(col)];
        CombineRows(m, inverse, col, scale);
        for (int r = 0; r < 3; ++r) {
            if (r == col || m[size_t(r)][size_t(col)] == 0) continue;
            std::array<double, 3> w{};
            w[size_t(r)] = 1;
            w[size_t(col)] = -m[size_t(r)][size_t(col)];
            CombineRows(m, inverse, r, w);
        }
    }
    return true;
}

SunShadowResult SunShadow(double longitude, double latitude, double dayNumber, double timeOfDay) {
    const double eps = Rad(23.45), phi = Rad(latitude), lambda = Rad(longitude);
    const double n = std::floor(dayNumber) - 36881;
    const double d = std::fmod(n, 365.0);  // keeps the sign of n
    const double v = d / 365.256 * 2 * kPi;
    const double o = v + lambda - (timeOfDay - 0.5) * 2 * kPi;
    const Vec3 z = {std::sin(o) * std::cos(phi), std::sin(phi), -std::cos(o) * std::cos(phi)};
    const Matrix3 r1 = {{{1, 0, 0}, {0, std::cos(eps), -std::sin(eps)}, {0, std::sin(eps), std::cos(eps)}}};
    const Matrix3 r2 = {{{std::cos(v), 0, std::sin(v)}, {0, 1, 0}, {-std::sin(v), 0, std::cos(v)}}};
    const Vec3 s = Mul(r2, Mul(r1, z));
    const Vec3 north = Mul(r2, Mul(r1, {0, 1, 0}));
    SunShadowResult result;
    result.sunUp = s[2] < 0;
    const Vec3 w = Unit(Cross(s, north));
    const Vec3 vv = Unit(Cross(w, s));
    const Matrix3 m = {{{w[0], vv[0], s[0]}, {w[1], vv[1], s[1]}, {w[2], vv[2], s[2]}}};
    Matrix3 inverse{};
    // A sun exactly on the horizon, or a singular frame, throws no shadow.
    if (!InvertMatrix(m, inverse) || inverse[2][2] == 0) {
        result.sunUp = false;
        return result;
    }
    const double x = inverse[0][2], y = inverse[1][2], zz = inverse[2][2];
    result.shadowX = ClampSng(float(-x / zz), -1000, 1000);
    result.shadowY = ClampSng(float(-y / zz), -1000, 1000);
    return result;
}

const std::array<std::array<double, 3>, 4>& PyramidVertices() {
    static const std::array<std::array<double, 3>, 4> vertices = {{
        {0, 0, 0},
        {1, 0, 0},
        {0.5, std::sqrt(0.75), 0},
        {0.5, std::sqrt(1.0 / 12.0), std::sqrt(2.0 / 3.0)},
    }};
    return vertices;
}

int FaceVertex(int face, int k) {
    // Face 1: D A B, face 2: D B C, face 3: D C A.
    static const int table[4][4] = {{0, 0, 0, 0}, {0, 3, 0, 1}, {0, 3, 1, 2}, {0, 3, 2, 0}};
    return table[face][k];
}

void PyramidView::Project(double p, double q, double r, double& sx, double& sy) const {
    sx = originX + rowX[0] * p + rowX[1] * q + rowX[2] * r;
    sy = originY + rowY[0] * p + rowY[1] * q + rowY[2] * r;
}

PyramidView MakePyramidView(double cx, double cy, double rx, double ry, double frameTop, double frameHeight,
                            double angleDegrees) {
    PyramidView v;
    v.x[0] = int(std::lround(cx));
    v.y[0] = int(std::lround(frameTop + 0.15 * frameHeight));
    for (int k = 1; k <= 3; ++k) {
        const double theta = Rad(120.0 * k + angleDegrees);
        v.x[size_t(k)] = int(std::lround(cx + rx * std::cos(theta)));
        v.y[size_t(k)] = int(std::lround(cy + ry * std::sin(theta)));
    }
    v.front[1] = v.x[2] < v.x[1];
    v.front[2] = v.x[3] < v.x[2];
    v.front[3] = v.x[1] < v.x[3];
    v.originX = v.x[1];
    v.originY = v.y[1];
    const double h = std::sqrt(2.0 / 3.0);
    v.rowX = {double(v.x[2] - v.x[1]), v.x[3] - (v.x[1] + v.x[2]) / 2.0, (v.x[0] - cx) / h};
    v.rowY = {double(v.y[2] - v.y[1]), v.y[3] - (v.y[1] + v.y[2]) / 2.0, (v.y[0] - cy) / h};
    return v;
}

bool MengerSolid(int x, int y, int z) {
    for (int j = 0; j < 4; ++j) {
        const int ones = (x % 3 == 1) + (y % 3 == 1) + (z % 3 == 1);
        if (ones >= 2) return false;
        x /= 3;
        y /= 3;
        z /= 3;
    }
    return true;
}
