#pragma once
// The listings of the steel section catalogue: for a section number, the
// lines the section-property dialog shows (name, an empty line, sizes, unit
// weights, an empty line, then the properties of the family). Pure: the
// dialog only shows the lines and copies them.
//
//     QStringList lines;
//     if (members::steel_catalogue::RolledHListing(3, lines)) ...  // 13 lines

#include <QString>
#include <QStringList>

namespace members::steel_catalogue {

// The typed-size entries of the catalogue's tree.
inline constexpr int BuiltUpHNumber = 63;
inline constexpr int BoxTubeNumber = 339;
inline constexpr int PipeNumber = 497;
inline constexpr int SolidRectangleNumber = 700;
inline constexpr int SolidCircleNumber = 701;

// Each writes the listing of section number `no` into `lines` and returns
// true when the number is the family's; otherwise it returns false and
// leaves `lines` alone. The families of a typed-size entry list it with
// zero values.
bool RolledHListing(int no, QStringList& lines);      // 1-62, 63
bool SquareTubeListing(int no, QStringList& lines);   // 100-134
bool RectTubeListing(int no, QStringList& lines);     // 135-163, 339
bool ColumnTubeListing(int no, QStringList& lines);   // 164-205 BCR, 206-338 BCP
bool PipeListing(int no, QStringList& lines);         // 350-496, 497
bool LippedChannelListing(int no, QStringList& lines); // 500-543
bool EqualAngleListing(int no, QStringList& lines);   // 550-591
bool UnequalAngleListing(int no, QStringList& lines); // 670-682
bool ChannelListing(int no, QStringList& lines);      // 600-615
bool ISectionListing(int no, QStringList& lines);     // 650-669
bool TeeListing(int no, QStringList& lines);          // 720-771

// Wn in N/m from Wg in kg/m, as every listing computes it.
double UnitWeightNewton(double Wg);

} // namespace members::steel_catalogue

namespace members::steel_catalogue {

// The tree caption of a catalogue size: the family's sign ("Ｈ－", "□－",
// "○－", "C－", "L－", "[－", "I－", "CT－") and the size as the catalogue
// writes it; empty for any other number.
QString SectionCaption(int no);

} // namespace members::steel_catalogue
