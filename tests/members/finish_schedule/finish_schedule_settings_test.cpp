// The finish schedule's settings and word lists: section "NSiage_set" read
// with its defaults (the heights kept when missing), registered in its key
// order and read back; the titles with their empty-value rule; the word
// lists of "NSiage_mei"; and the registration text with its markers.

#include "members/finish_schedule/finish_schedule_settings.h"

#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace finish_schedule_settings_test {

namespace {

using namespace members;

// Every call truncates the same "rycad.ini" in the folder, so a second call in one test replaces
// what the first wrote. The file is opened without text mode, which keeps the "\r\n" of the
// literals as given. The folder must outlive the returned IniFile's use of the path.
platform::IniFile IniWith(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("rycad.ini"));
    QFile f(path);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    // Closed before the IniFile is made, so that buffered text is on disk when the path is read.
    f.close();
    return platform::IniFile(path);
}

} // namespace

TEST(FinishScheduleSettings, ReadWithDefaultsAndRegisteredInKeyOrder)
{
    QTemporaryDir dir;
    RSiageSettei s;
    EXPECT_EQ(s.TitleH, -8) << "the initial values, for a start without the keys";
    EXPECT_EQ(s.Gyokan, -7);
    // Values unlike the initial -8 and -7, so that keeping them can be told from falling back to
    // the initial ones.
    s.TitleH = -12;
    s.Gyokan = -9;
    ReadSiageSettei(IniWith(dir, "[NSiage_set]\r\nGpencol=300\r\nHan_Kabe=0\r\n"), s);
    EXPECT_EQ(s.Zentai_w, 530);
    EXPECT_EQ(s.Zentai_H, 340) << "the key's default is positive";
    EXPECT_EQ(s.TitleH, -12) << "kept when missing";
    EXPECT_EQ(s.Gyokan, -9);
    EXPECT_EQ(s.Title_w[3], 70);
    // 300 is limited to 255; plain narrowing to a byte would give 44.
    EXPECT_EQ(s.Gpencol, 255) << "brought into its byte";
    EXPECT_EQ(s.TMoziNo, 3);
    EXPECT_TRUE(s.Han_tenzyo);
    EXPECT_FALSE(s.Han_Kabe);

    s.Zentai_H = -234;
    s.Title_w[1] = 31;
    s.Han_Mfuchi = false;
    SiageTitles titles = DefaultSiageTitles();
    titles[4] = QStringLiteral("幅木");
    platform::IniFile ini = IniWith(dir, "");
    WriteSiageSettei(ini, s, titles);
    // Latin-1 maps each byte to one character, which is enough here: only key names and numbers
    // are compared, and the Japanese titles are not read from this string.
    const QString written = QString::fromLatin1(ini.toBytes()).remove(u'\r');
    QStringList keys;
    for (const QString& line : written.split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'['))
            keys << line.section(u'=', 0, 0);
    const QStringList order{"Zentai_w", "Zentai_H", "TitleH",     "Gyokan",     "Title_w0",
                            "Title_w1", "Title_w2", "Title_w3",   "Title_w4",   "Title_w5",
                            "Title_w6", "Title_w7", "Title_w8",   "Gpencol",    "Tpencol",
                            "Npencol",  "LayNo",    "TMoziNo",    "SMoziNo",    "Gyokansensu",
                            "Han_tenzyo", "Han_Kabe", "Han_Mfuchi", "M1",       "M2",
                            "M3",       "M4",       "M5",         "M6",         "M7",
                            "M8",       "M9",       "M10"};
    EXPECT_EQ(keys, order);
    EXPECT_TRUE(written.contains(QStringLiteral("Zentai_H=-234")));
    EXPECT_TRUE(written.contains(QStringLiteral("Han_Mfuchi=0")));
    // A fresh record starts with TitleH at -8, so the -12 found below can only have come from the
    // file.
    RSiageSettei back;
    ReadSiageSettei(ini, back);
    EXPECT_EQ(back.Zentai_H, -234);
    EXPECT_EQ(back.Title_w[1], 31);
    EXPECT_EQ(back.TitleH, -12);
    EXPECT_FALSE(back.Han_Mfuchi);
    EXPECT_EQ(ReadSiageTitles(ini)[4], QStringLiteral("幅木"));
}

TEST(FinishScheduleSettings, AnEmptyTitleIsItsColumnsDefault)
{
    QTemporaryDir dir;
    // Title index n belongs to key M(n + 1). M3 is present but empty and M10 is missing; both give
    // the column's default, while M1 replaces its own.
    const SiageTitles t =
        ReadSiageTitles(IniWith(dir, "[NSiage_set]\r\nM3=\r\nM1=Floor\r\n"));
    EXPECT_EQ(t[2], QStringLiteral("天井高"));
    EXPECT_EQ(t[0], QStringLiteral("Floor"));
    EXPECT_EQ(t[9], QStringLiteral("備　考"));
}

TEST(FinishScheduleSettings, WordListsKeepTheirNonEmptyLinesEachFollowedByASemicolon)
{
    QTemporaryDir dir;
    platform::IniFile ini = IniWith(dir, "");
    SiageWordLists lists;
    // The empty entry is dropped on writing and the entry with a semicolon goes out as it stands.
    // Three entries therefore come back as three different ones, so a list survives unchanged only
    // without empty lines or semicolons.
    lists[0] = {QStringLiteral("居間"), QString(), QStringLiteral("寝室;和室")};
    lists[3] = {QStringLiteral("木製")};
    WriteSiageWordLists(ini, lists);
    EXPECT_EQ(ini.readString(QStringLiteral("NSiage_mei"), QStringLiteral("SituMei")),
              QStringLiteral("居間;寝室;和室;"));
    EXPECT_EQ(ini.readString(QStringLiteral("NSiage_mei"), QStringLiteral("yuka")), QString());
    const SiageWordLists back = ReadSiageWordLists(ini);
    EXPECT_EQ(back[0], (QStringList{"居間", "寝室", "和室"})) << "the \";\" splits the line";
    EXPECT_EQ(back[3], QStringList{"木製"});
    EXPECT_TRUE(back[1].isEmpty());
}

// Unlike the word lists in the ini file, this form has one entry per line, so an empty entry is
// kept and the lists come back equal. An empty list still writes both its markers, one straight
// after the other.
TEST(FinishScheduleSettings, TheRegistrationTextKeepsEachListBetweenItsMarkers)
{
    SiageWordLists lists;
    lists[0] = {QStringLiteral("居間"), QString()};
    lists[2] = {QStringLiteral("クロス")};
    const QStringList lines = SiageRegistrationLines(lists);
    EXPECT_EQ(lines, (QStringList{"#<siage1_begin>", "居間", "", "#<siage1_end>",
                                  "#<siage2_begin>", "#<siage2_end>", "#<siage3_begin>",
                                  "クロス", "#<siage3_end>", "#<siage4_begin>", "#<siage4_end>"}));
    EXPECT_EQ(ReadSiageRegistration(lines), lists);

    // Lines after an end marker stay in its list until the next begins;
    // other lists' end markers and lines before the first are as the
    // reading rule says.
    const SiageWordLists read = ReadSiageRegistration(
        {"前置き", "#<siage1_begin>", "居間", "#<siage1_end>", "後から", "#<siage2_end>",
         " #<siage2_begin>", "#<siage2_begin>", "フローリング", "#<Siage2_end>"});
    EXPECT_EQ(read[0], (QStringList{"居間", "後から", "#<siage2_end>", " #<siage2_begin>"}));
    EXPECT_EQ(read[1], (QStringList{"フローリング", "#<Siage2_end>"}));
}

} // namespace finish_schedule_settings_test
