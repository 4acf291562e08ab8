#include "exchange/dxf/dxf_kinds.h"

#include "exchange/dxf/dxf_ocs.h"
#include "model/file_inventory.h"

#include <array>

namespace dxf {

// The makers of the kinds' readers, each defined in the kind's own file.
std::unique_ptr<EntityReader> MakeLineReader();
std::unique_ptr<EntityReader> MakeCircleReader();
std::unique_ptr<EntityReader> MakeArcReader();
std::unique_ptr<EntityReader> MakePointReader();
std::unique_ptr<EntityReader> MakeTextReader();
std::unique_ptr<EntityReader> MakeMTextReader();
std::unique_ptr<EntityReader> MakeAttribReader();
std::unique_ptr<EntityReader> MakeAttdefReader();
std::unique_ptr<EntityReader> MakeLwPolylineReader();
std::unique_ptr<EntityReader> MakePolylineReader();
std::unique_ptr<EntityReader> MakeVertexReader();
std::unique_ptr<EntityReader> MakeSeqendReader();
std::unique_ptr<EntityReader> MakeBlockReader();
std::unique_ptr<EntityReader> MakeEndBlkReader();
std::unique_ptr<EntityReader> MakeInsertReader();
std::unique_ptr<EntityReader> MakeDimensionReader();
std::unique_ptr<EntityReader> MakeArcDimensionReader();
std::unique_ptr<EntityReader> MakeLargeRadialDimensionReader();
std::unique_ptr<EntityReader> MakeSolidReader();
std::unique_ptr<EntityReader> MakeTraceReader();
std::unique_ptr<EntityReader> MakeFaceReader();
std::unique_ptr<EntityReader> MakeEllipseReader();
std::unique_ptr<EntityReader> MakeSplineReader();
std::unique_ptr<EntityReader> MakeHatchReader();
std::unique_ptr<EntityReader> MakeLeaderReader();
std::unique_ptr<EntityReader> MakeMultiLeaderReader();
std::unique_ptr<EntityReader> MakeTableReader();
std::unique_ptr<EntityReader> MakeLayoutReader();
std::unique_ptr<EntityReader> MakeViewportReader();

namespace {

using P = KindPlane;
using A = KindAttributesRead;

// What a save makes of an entity of the kind drawn in the drawing. The
// insertions (blocks, dimensions, tables) are counted by what they draw,
// once the definitions are known.
constexpr int Held(model::Lack lack) { return int(lack); }

// LINE is the first row: the scan's loop reads its pairs in place.
constexpr KindRow kKindRows[] = {
    {"LINE", P::World, A::Figure, true, "", MakeLineReader},
    {"CIRCLE", P::Own, A::Figure, true, "", MakeCircleReader},
    {"ARC", P::Own, A::Figure, true, "", MakeArcReader},
    {"POINT", P::World, A::Figure, true, "", MakePointReader},
    {"TEXT", P::Own, A::Text, true, "", MakeTextReader},
    {"MTEXT", P::World, A::Text, true, "", MakeMTextReader, Held(model::Lack::MultilineTexts)},
    {"ATTRIB", P::Own, A::Text, true, "", MakeAttribReader},
    {"ATTDEF", P::Own, A::Text, true, "", MakeAttdefReader},
    {"LWPOLYLINE", P::Own, A::Figure, true, "", MakeLwPolylineReader, Held(model::Lack::PolylinesAsFigures)},
    {"POLYLINE", P::ItsOwnWay, A::Figure, false, "VERTEX", MakePolylineReader, Held(model::Lack::PolylinesAsFigures)},
    {"VERTEX", P::World, A::Figure, true, "", MakeVertexReader},
    {"SEQEND", P::World, A::Figure, true, "VERTEX", MakeSeqendReader},
    {"BLOCK", P::World, A::None, false, "", MakeBlockReader},
    {"ENDBLK", P::World, A::None, false, "", MakeEndBlkReader},
    {"INSERT", P::ItsOwnWay, A::Figure, false, "", MakeInsertReader},
    {"DIMENSION", P::World, A::Figure, false, "", MakeDimensionReader},
    {"SOLID", P::Own, A::Figure, true, "", MakeSolidReader},
    {"TRACE", P::Own, A::Figure, true, "", MakeTraceReader},
    {"3DFACE", P::World, A::Figure, true, "", MakeFaceReader},
    {"ELLIPSE", P::World, A::Figure, true, "", MakeEllipseReader},
    {"SPLINE", P::World, A::Figure, true, "", MakeSplineReader, Held(model::Lack::SplinesAsLines)},
    {"HATCH", P::Own, A::Figure, false, "", MakeHatchReader, Held(model::Lack::HatchesAsFigures)},
    {"LEADER", P::World, A::Figure, false, "", MakeLeaderReader, Held(model::Lack::LeadersAsFigures)},
    {"MULTILEADER", P::World, A::Figure, false, "", MakeMultiLeaderReader, Held(model::Lack::LeadersAsFigures)},
    // A table and the dimensions of other kinds are drawn from their block,
    // as a DIMENSION is; a table's block at its insertion point.
    {"ACAD_TABLE", P::World, A::Figure, false, "", MakeTableReader},
    {"ARC_DIMENSION", P::World, A::Figure, false, "", MakeArcDimensionReader},
    {"LARGE_RADIAL_DIMENSION", P::World, A::Figure, false, "", MakeLargeRadialDimensionReader},
    // No figures: what names a layout's sheet left out, and its scales.
    {"LAYOUT", P::World, A::None, false, "", MakeLayoutReader},
    {"VIEWPORT", P::World, A::None, false, "", MakeViewportReader},
};
constexpr int kKindCount = int(std::size(kKindRows));

// The rows by the length of their keyword: a value of code 0 is told by its
// length first, most are no keyword, and each keyword is then one
// comparison of a known length.
constexpr size_t kLongestKeyword = 22;
struct ByLength {
    std::array<std::array<int8_t, kKindCount>, kLongestKeyword + 1> rows{};
    std::array<uint8_t, kLongestKeyword + 1> count{};
};
constexpr ByLength kByLength = [] {
    ByLength t{};
    for (int i = 0; i < kKindCount; ++i) {
        const size_t n = kKindRows[i].keyword.size();
        t.rows[n][t.count[n]++] = int8_t(i);
    }
    return t;
}();
static_assert(kKindRows[kLineKind].keyword == "LINE");
static_assert(KindRowsHold(kKindRows), "a keyword of kKindRows is given twice, or a kind's "
                                       "attributesOf names no row that keeps its own");

} // namespace

EntityReader::~EntityReader() = default;

std::span<const KindRow> EntityKinds() { return kKindRows; }

int KindOf(QByteArrayView keyword)
{
    const auto n = size_t(keyword.size());
    if (n > kLongestKeyword)
        return -1;
    for (uint8_t i = 0; i < kByLength.count[n]; ++i) {
        const int row = kByLength.rows[n][i];
        if (Is(keyword, kKindRows[row].keyword))
            return row;
    }
    return -1;
}

KindReaders::KindReaders()
{
    readers_.reserve(size_t(kKindCount));
    slots_.reserve(size_t(kKindCount));
    for (int i = 0; i < kKindCount; ++i) {
        readers_.push_back(kKindRows[i].make());
        const std::string_view of = kKindRows[i].attributesOf;
        slots_.push_back(of.empty() ? i : RowOfKeyword(kKindRows, of));
    }
}

bool EntityScan::planeOf(Placement& at) const
{
    PlanMap plane;
    if (!hasNormal || !PlanOfNormal(normalX, normalY, normalZ, plane))
        return false;
    at = Placement::OnPlan(plane, elevation);
    return true;
}

void EntityScan::planePair()
{
    switch (code) {
    case 30: elevation = number(0); break;
    case 210: normalX = number(0); hasNormal = true; break;
    case 220: normalY = number(0); hasNormal = true; break;
    case 230: normalZ = number(1); hasNormal = true; break;
    default: break;
    }
}

} // namespace dxf
