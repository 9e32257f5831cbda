#pragma once
// The maths behind the pictures of the about and thanks windows: where the sun
// stands at a place and time and where it throws the shadow of a point, the
// Sierpinski pyramid's projection onto the screen, and the cells of a Menger
// sponge of level 4.
#include <array>
#include <cstdint>

// The shadow of a point (p, q, r) falls at (p + shadowX * r, q + shadowY * r, 0).
struct SunShadowResult {
    bool sunUp = false;
    float shadowX = 0;
    float shadowY = 0;
};
// The sun at the longitude and latitude (degrees) on the day number (days from
// 30 December 1899) at the time of day (fraction of a day).
SunShadowResult SunShadow(double longitude, double latitude, double dayNumber, double timeOfDay);

// One Gauss-Jordan step: row target becomes the weighted sum of the three rows,
// in the matrix and in its companion (the unit matrix that becomes the inverse).
using Matrix3 = std::array<std::array<double, 3>, 3>;
void CombineRows(Matrix3& m, Matrix3& companion, int target, const std::array<double, 3>& weights);
// The inverse by Gauss-Jordan elimination; false for a singular matrix.
bool InvertMatrix(const Matrix3& m, Matrix3& inverse);

// The pyramid on the screen: apex (corner 0) and base corners 1 to 3, which of
// the three side faces are in front, and the projection of a pyramid point.
struct PyramidView {
    std::array<int, 4> x{}, y{};
    std::array<bool, 4> front{};  // faces 1 to 3
    double originX = 0, originY = 0;
    std::array<double, 3> rowX{}, rowY{};
    void Project(double p, double q, double r, double& sx, double& sy) const;
};
// Places the pyramid in the oval (centre, half axes already shrunk) and the frame,
// turned by the start angle in degrees.
PyramidView MakePyramidView(double cx, double cy, double rx, double ry, double frameTop, double frameHeight,
                            double angleDegrees);
// The vertices A, B, C (base) and D (apex) of the regular tetrahedron of edge 1.
const std::array<std::array<double, 3>, 4>& PyramidVertices();
// The vertex of face (1 to 3) numbered k (1 to 3): 0 A, 1 B, 2 C, 3 D.
int FaceVertex(int face, int k);

// A cell of the level-4 Menger sponge (each coordinate 0 to 80) is solid unless
// at some base-3 digit at least two of its three digits are 1.
bool MengerSolid(int x, int y, int z);
// The pixel place of a cell in the isometric view.
inline int MengerG(int x, int z) { return 2 * x - 2 * z + 230; }
inline int MengerL(int x, int y, int z) { return x + z - 3 * y + 280; }
