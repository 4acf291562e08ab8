#pragma once
// The models of the steel section catalogue's families, column by column:
// from a row's dimensions, the values of its stored columns in the table's
// order, with the significant digits each column is stored with. The table
// generator writes the tables from them; the table test recomputes every
// row with them.

#include "members/steel_section_models.h"

#include <vector>

namespace catalogue_models {

struct Family {
    const char* name;      // the table's name in tables/
    const char* rowType;   // its row struct
    int firstNumber;       // the section number of its first row
    int dimensionCount;    // the dimensions at the start of a row
    // The significant digits of each stored column after the dimensions;
    // 0: a value the model does not give (stored as the sizes have it).
    std::vector<int> digits;
    std::vector<double> (*model)(const std::vector<double>& dims);
};

inline std::vector<double> RolledH(const std::vector<double>& d)
{
    const auto v = members::BuiltUpHModel(d[0], d[1], d[2], d[3], d[4]);
    return {v.A, v.Ax, v.Ay, v.Ix, v.Iy, v.Zx, v.Zy, v.ix, v.iy, v.ib, v.eta, v.Zpx, v.Zpy, v.Wg, 0};
}
inline std::vector<double> ISection(const std::vector<double>& d)
{
    const auto v = members::ISectionModel(d[0], d[1], d[2], d[3], d[4], d[5]);
    return {v.A, v.Ix, v.Iy, v.Zx, v.Zy, v.ix, v.iy, 0.785 * v.A};
}
inline std::vector<double> Tee(const std::vector<double>& d)
{
    const auto v = members::TeeModel(d[0], d[1], d[2], d[3], d[4]);
    return {v.A, v.Ix, v.Iy, v.Zx, v.Zy, v.ix, v.iy, v.cx, 0, 0.785 * v.A};
}
inline std::vector<double> SquareTube(const std::vector<double>& d, double radiusPerT)
{
    const auto v = members::BoxTubeModel(d[0], d[1], d[2], d[2] * radiusPerT);
    return {v.A, v.Ix, v.Zx, v.ix, v.Zpx, v.Wg};
}
inline std::vector<double> Square(const std::vector<double>& d) { return SquareTube(d, 2.0); }
inline std::vector<double> Bcr(const std::vector<double>& d) { return SquareTube(d, 2.5); }
inline std::vector<double> Bcp(const std::vector<double>& d) { return SquareTube(d, 3.5); }
inline std::vector<double> RectTube(const std::vector<double>& d)
{
    const auto v = members::BoxTubeModel(d[0], d[1], d[2], d[2] * 2.0);
    return {v.A, v.Ix, v.Iy, v.Zx, v.Zy, v.ix, v.iy, v.Zpx, v.Zpy, v.Wg};
}
inline std::vector<double> Channel(const std::vector<double>& d)
{
    const auto v = members::ChannelModel(d[0], d[1], d[2], d[3], d[4], d[5]);
    return {v.A, v.Ix, v.Iy, v.Zx, v.Zy, v.ix, v.iy, 0, v.cy, 0.785 * v.A};
}
inline std::vector<double> Pipe(const std::vector<double>& d)
{
    const auto v = members::PipeModel(d[0], d[1]);
    return {v.A, v.Wg, v.I, v.Z, v.i, v.Zp};
}
inline std::vector<double> LippedChannel(const std::vector<double>& d)
{
    const auto v = members::LippedChannelModel(d[0], d[1], d[2], d[3]);
    return {0.785 * v.A, v.A, v.Ix, v.Iy, v.Zx, v.Zy, v.ix, v.iy, 0, v.cy, v.sx, 0};
}
inline std::vector<double> EqualAngle(const std::vector<double>& d)
{
    const auto v = members::AngleModel(d[0], d[1], d[2], d[3], d[4]);
    return {0.785 * v.A, v.A, v.Ix, v.Iu, v.Iv, v.Zx, v.ix, v.iu, v.iv, v.cx, v.cy};
}
inline std::vector<double> UnequalAngle(const std::vector<double>& d)
{
    const auto v = members::AngleModel(d[0], d[1], d[2], d[3], d[4]);
    return {0.785 * v.A, v.A, v.Ix, v.Iy, v.Iu, v.Iv, v.Zx, v.Zy, v.ix, v.iy, v.iu, v.iv, v.cx, v.cy};
}

// Every family in the order of its section numbers; the shear centre sx of
// the lipped channels is the one column checked to 5 % instead of 1 %.
inline const std::vector<Family>& Families()
{
    static const std::vector<Family> families = {
        {"RolledHRows", "RolledHRow", 1, 5, {4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}, RolledH},
        {"SquareTubeRows", "SquareTubeRow", 100, 3, {4, 3, 3, 3, 3, 3}, Square},
        {"RectTubeRows", "RectTubeRow", 135, 3, {4, 3, 3, 3, 3, 3, 3, 3, 3, 3}, RectTube},
        {"BcrRows", "SquareTubeRow", 164, 3, {4, 3, 3, 3, 3, 3}, Bcr},
        {"BcpRows", "SquareTubeRow", 206, 3, {4, 3, 3, 3, 3, 3}, Bcp},
        {"PipeRows", "PipeRow", 350, 2, {4, 3, 3, 3, 3, 3}, Pipe},
        {"LippedChannelRows", "LippedChannelRow", 500, 4, {3, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         LippedChannel},
        {"EqualAngleRows", "EqualAngleRow", 550, 5, {3, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3}, EqualAngle},
        {"ChannelRows", "ChannelRow", 600, 6, {4, 3, 3, 3, 3, 3, 3, 3, 3, 3}, Channel},
        {"ISectionRows", "ISectionRow", 650, 6, {4, 3, 3, 3, 3, 3, 3, 3}, ISection},
        {"UnequalAngleRows", "UnequalAngleRow", 670, 5, {3, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         UnequalAngle},
        {"TeeRows", "TeeRow", 720, 5, {4, 3, 3, 3, 3, 3, 3, 3, 3, 3}, Tee},
    };
    return families;
}

} // namespace catalogue_models
