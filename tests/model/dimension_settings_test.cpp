// The dimension settings under their names: each field of the packed image
// at its offset, the fields kept in the command records, the panel's
// unstored switches, and the value style above 60.

#include "model/dimension_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dimension_settings_test {

namespace {

using namespace model::sunpo_offset;

// The settings live in records shared by the whole process, so they are cleared both before and
// after a test. Neither an earlier test nor a failed one can leave values that a later one would
// read.
class DimensionSettings : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        model::ResetMainSettingsRecords();
        model::ProgramWideRecords().SunpoSet = {};
    }
};

struct ByteCase {
    const char* name;
    // A pointer to member lets one loop write and read each field through s.*c.field. A new field
    // then needs only a row in the table.
    uint8_t RSunpoSettei::*field;
    int offset;
};
const ByteCase kBytes[] = {
    {"strNo", &RSunpoSettei::strNo, 0},
    {"PenNo", &RSunpoSettei::PenNo, 1},
    {"TenNo", &RSunpoSettei::TenNo, 2},
    {"Kanma", &RSunpoSettei::Kanma, 20},
    {"SyosuTen", &RSunpoSettei::SyosuTen, 21},
    {"Tanbustori", &RSunpoSettei::Tanbustori, 22},
    {"Tani", &RSunpoSettei::Tani, 23},
    {"SyosuKeta", &RSunpoSettei::SyosuKeta, 24},
    {"KakuHyouZi", &RSunpoSettei::KakuHyouZi, 129},
    {"Kakuketa", &RSunpoSettei::Kakuketa, 130},
    {"Pen7_Ban", &RSunpoSettei::Pen7_Ban, 131},
    {"Pen8_Ban", &RSunpoSettei::Pen8_Ban, 132},
    {"Pen9_Ban", &RSunpoSettei::Pen9_Ban, 133},
    {"Pen10_Ban", &RSunpoSettei::Pen10_Ban, 134},
};

struct SingleCase {
    const char* name;
    float RSunpoSettei::*field;
    int offset;
};
// Each single takes four bytes, so the offsets step by four: 3, 7, 11, 15 and 25 to 45. They are
// not aligned to four, and the last one ends at byte 48.
const SingleCase kSingles[] = {
    {"Ataiaki", &RSunpoSettei::Ataiaki, 3},     {"AtaiDe", &RSunpoSettei::AtaiDe, 7},
    {"YaNagasa", &RSunpoSettei::YaNagasa, 11},  {"YaKakudo", &RSunpoSettei::YaKakudo, 15},
    {"a_left", &RSunpoSettei::a_left, 25},      {"a_Ycenter", &RSunpoSettei::a_Ycenter, 29},
    {"a_right", &RSunpoSettei::a_right, 33},    {"a_down", &RSunpoSettei::a_down, 37},
    {"a_Tcenter", &RSunpoSettei::a_Tcenter, 41}, {"a_up", &RSunpoSettei::a_up, 45},
};

float SingleAt(const model::SunpoSetImage& image, int offset)
{
    uint32_t bits = 0;
    // The lowest byte comes first. For -12.375f the image holds 00 00 46 C1, which gives the bits
    // 0xC1460000.
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(image[static_cast<size_t>(offset + i)]) << (8 * i);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

TEST_F(DimensionSettings, EveryImageFieldWritesOnlyItsOwnBytes)
{
    // A reference, not a copy: Reset assigns into the same image, so it shows the present bytes in
    // every round.
    const auto& image = model::ProgramWideRecords().SunpoSet;
    for (const ByteCase& c : kBytes) {
        SCOPED_TRACE(c.name);
        Reset();
        // All settings are read, one is changed and all are written back. The unchanged fields
        // make the trip too and must leave their bytes at zero.
        RSunpoSettei s = model::SunpoSettei();
        s.*c.field = 0xA7;
        model::SetSunpoSettei(s);
        model::SunpoSetImage expected{};
        expected[static_cast<size_t>(c.offset)] = 0xA7;
        EXPECT_EQ(image, expected);
    }
    for (const SingleCase& c : kSingles) {
        SCOPED_TRACE(c.name);
        Reset();
        RSunpoSettei s = model::SunpoSettei();
        // -12.375 has an exact binary form, so the comparison below needs no tolerance.
        s.*c.field = -12.375f;
        model::SetSunpoSettei(s);
        EXPECT_EQ(SingleAt(image, c.offset), -12.375f);
        int nonZero = 0;
        for (uint8_t b : image)
            nonZero += b != 0;
        EXPECT_LE(nonZero, 4); // nothing beside the single's own four bytes
    }
}

TEST_F(DimensionSettings, EveryImageFieldReadsItsOffset)
{
    for (const ByteCase& c : kBytes) {
        SCOPED_TRACE(c.name);
        Reset();
        // Offset plus one is never zero and differs from field to field: 1 for strNo at 0, 135 for
        // Pen10_Ban at 134. A field that reads a neighbour's byte therefore shows up.
        model::SetSunpoByte(c.offset, static_cast<uint8_t>(c.offset + 1));
        const RSunpoSettei s = model::SunpoSettei();
        EXPECT_EQ(s.*c.field, c.offset + 1);
        // With one byte set, every other byte field must read zero, which catches two fields
        // sharing an offset.
        for (const ByteCase& other : kBytes) {
            if (other.field != c.field) {
                EXPECT_EQ(s.*other.field, 0) << other.name;
            }
        }
    }
    for (const SingleCase& c : kSingles) {
        SCOPED_TRACE(c.name);
        Reset();
        // The values run from 3.5 to 45.5, all exact as singles and each used once.
        model::SetSunpoSingle(c.offset, 0.5f + static_cast<float>(c.offset));
        const RSunpoSettei s = model::SunpoSettei();
        EXPECT_EQ(s.*c.field, 0.5f + static_cast<float>(c.offset));
        for (const SingleCase& other : kSingles) {
            if (other.field != c.field) {
                EXPECT_EQ(s.*other.field, 0.0f) << other.name;
            }
        }
    }
}

TEST_F(DimensionSettings, RecordFieldsAndSwitchesGoWhereTheyAreKept)
{
    // Made afresh instead of read from the records, so the image fields keep their defaults, which
    // must pack to an all-zero image.
    RSunpoSettei s;
    s.AtaiSen = 1;
    s.AsiAki = 4.5;
    s.Ruisun = 1;
    s.hankeimozi_type = 2;
    // Four characters go in, but the record has room for the first three only. The shortened text
    // is also what a later read returns.
    s.hankeimozimei = QStringLiteral(u"半径は=");
    s.senkankaku = 6;
    s.senkankaku1 = 12.5;
    s.RuisunHan = true;
    s.HikinobiHan = true;
    s.SiteiKakudo = 33.5;
    model::SetSunpoSettei(s);

    EXPECT_EQ(SakugaSettei.AtaiSen, 1);
    EXPECT_EQ(KomandoSettei.AsiAki, 4.5);
    EXPECT_EQ(KomandoSettei.Ruisun, 1);
    EXPECT_EQ(KomandoSettei.hankeimozi_type, 2);
    // Six bytes of code page 932 hold three full-width characters.
    EXPECT_EQ(KomandoSettei.hankeimozimei, QStringLiteral(u"半径は"));
    EXPECT_EQ(KomandoSettei.senkankaku, 6);
    EXPECT_EQ(KomandoSettei.senkankaku1, 12.5);
    // None of the fields set above has a place in the image, so it stays zero.
    EXPECT_EQ(model::ProgramWideRecords().SunpoSet, model::SunpoSetImage{});

    // Read back, including the unstored switches; the records written
    // elsewhere (the settings file) show through as well.
    KomandoSettei.AsiAki = 7;
    // AsiAki gives 7 and not the 4.5 set earlier: each read collects the values from the records
    // anew.
    const RSunpoSettei r = model::SunpoSettei();
    EXPECT_EQ(r.AtaiSen, 1);
    EXPECT_EQ(r.AsiAki, 7);
    EXPECT_EQ(r.Ruisun, 1);
    EXPECT_EQ(r.hankeimozi_type, 2);
    EXPECT_EQ(r.hankeimozimei, QStringLiteral(u"半径は"));
    EXPECT_EQ(r.senkankaku, 6);
    EXPECT_EQ(r.senkankaku1, 12.5);
    EXPECT_TRUE(r.RuisunHan);
    EXPECT_TRUE(r.HikinobiHan);
    EXPECT_EQ(r.SiteiKakudo, 33.5);

    // Program start turns the switches off again.
    model::ResetMainSettingsRecords();
    const RSunpoSettei fresh = model::SunpoSettei();
    EXPECT_FALSE(fresh.RuisunHan);
    EXPECT_FALSE(fresh.HikinobiHan);
    EXPECT_EQ(fresh.SiteiKakudo, 0);
}

TEST(DimensionValueStyle, AboveSixtyCountsAsSixty)
{
    struct Case {
        uint8_t in, out;
    };
    // 60 and 61 sit on both sides of the limit and 255 is the largest byte. The cast to int makes
    // a failure print a number instead of a character.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{60, 60}, Case{61, 60}, Case{200, 60},
                         Case{255, 60}})
        EXPECT_EQ(model::SunpoStyleNo(c.in), c.out) << int(c.in);
}

} // namespace

} // namespace dimension_settings_test
