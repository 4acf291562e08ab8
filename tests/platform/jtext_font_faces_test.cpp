/*
 * Checks how Windows face names become installed IPA font families, first as plain name mapping,
 * then through the QFont that Qt really resolves. A leading @ marks a vertical face; it is
 * reported on its own and does not change the family.
 */
#include "platform/font_faces.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace jtext_font_faces_test {

namespace {

TEST(JTextFontFaces, WindowsFacesMapOntoTheIpaFamilies)
{
    struct Row {
        const char16_t* face;
        const char* family;
    };
    // The second row differs from the first only in its full-width space. Lower case matches too,
    // and a bare "@" gives the same family as an empty name, IPAGothic.
    const Row rows[] = {
        {u"ＭＳ ゴシック", "IPAGothic"},   {u"ＭＳ　ゴシック", "IPAGothic"},
        {u"ＭＳ Ｐゴシック", "IPAPGothic"}, {u"ＭＳ 明朝", "IPAMincho"},
        {u"ＭＳ Ｐ明朝", "IPAPMincho"},     {u"@ＭＳ ゴシック", "IPAGothic"},
        {u"@ＭＳ 明朝", "IPAMincho"},       {u"MS PGothic", "IPAPGothic"},
        {u"ms mincho", "IPAMincho"},        {u"MS UI Gothic", "IPAPGothic"},
        {u"HG明朝E", "IPAMincho"},          {u"HGPゴシックE", "IPAPGothic"},
        {u"Meiryo UI", "IPAGothic"},        {u"", "IPAGothic"},
        {u"@", "IPAGothic"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(platform::FontFamilyForFace(r.face), QString::fromUtf8(r.family))
            << QString::fromUtf16(r.face).toStdString();
}

TEST(JTextFontFaces, VerticalPrefix)
{
    EXPECT_TRUE(platform::IsVerticalFace(u"@ＭＳ ゴシック"));
    EXPECT_FALSE(platform::IsVerticalFace(u"ＭＳ ゴシック"));
    EXPECT_FALSE(platform::IsVerticalFace(u""));
    EXPECT_EQ(platform::HorizontalFace(u"@ＭＳ 明朝"), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(platform::HorizontalFace(u"ＭＳ 明朝"), QStringLiteral("ＭＳ 明朝"));
}

TEST(JTextFontFaces, FontsResolveToTheInstalledFamilies)
{
    // Qt's font database needs the GUI application, so this comes before any QFontInfo, which
    // reports the family matched rather than the one requested.
    EnsureGuiApp();
    struct Row {
        const char16_t* face;
        const char* family;
    };
    const Row rows[] = {
        {u"ＭＳ ゴシック", "IPAGothic"}, {u"ＭＳ　ゴシック", "IPAGothic"}, {u"ＭＳ Ｐゴシック", "IPAPGothic"},
        {u"ＭＳ 明朝", "IPAMincho"},     {u"ＭＳ Ｐ明朝", "IPAPMincho"},    {u"@ＭＳ ゴシック", "IPAGothic"},
        {u"No Such Face 42", "IPAGothic"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(QFontInfo(platform::FontForFace(r.face)).family(), QString::fromUtf8(r.family))
            << QString::fromUtf16(r.face).toStdString();
}

// An unknown name would give IPAGothic, so getting IPAPMincho back shows that the installed name
// was recognised.
TEST(JTextFontFaces, AnInstalledFaceOutsideTheTableIsTakenAsItIs)
{
    EnsureGuiApp();
    // IPA fonts are installed under their Japanese names too.
    EXPECT_EQ(platform::FontFamilyForFace(u"IPAPMincho"), "IPAPMincho");
}

} // namespace

} // namespace jtext_font_faces_test
