// A partner's JWW drawing saved, opened from that save and saved again gives the
// same bytes as a second save without the reopen: what the open makes of
// the program's own file is the drawing it was written from.

#include "exchange/jww_drawing_fixtures.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

namespace jww_saved_again_test {

namespace {

using namespace jwwdraw;

void Open(const QByteArray& bytes, Drawing& d)
{
    QString why;
    ASSERT_TRUE(OpenJwwBytes(bytes, d.target(), {}, &why)) << why.toStdString();
}

// Arcs as a partner's JWW file holds them: a start below zero, a start and a sweep
// whose degrees do not turn back into the same radians, a clockwise sweep,
// quarter and half turns, and starts across the whole turn.
TEST(JwwSavedAgain, ArcsComeBackFromTheProgramsOwnFileAsTheyWereWritten)
{
    JwwDocument doc = NewDoc();
    const auto arc = [&](double start, double sweep) {
        CDataEnko e = Enko(10, 20, 5, 0, 0);
        e.m_radKaishiKaku = start;
        e.m_radEnkoKaku = sweep;
        doc.JwwEnko.push_back(e);
    };
    arc(-1.9634954084936207, 1.5707963267948966);
    arc(3.0670723462833047, 0.20881686317645903);
    arc(3.009140336774702, 0.2667488726850617);
    arc(1.0, -0.75);
    arc(0.1, 3.141592653589793);
    for (int i = 0; i < 200; ++i)
        arc(-3.2 + i * 0.0473, 0.013 + i * 0.0311);
    Drawing read;
    Open(FileOf(doc), read);
    const QByteArray first = SavedBytes(read);
    EXPECT_TRUE(SavedBytes(read) == first) << "a save changes nothing of the drawing";

    Drawing again;
    Open(first, again);
    EXPECT_TRUE(SavedBytes(again) == first) << "the reopened save is saved as it was written";

    // And the arcs are the file's, to the last few places.
    JwwDocument back;
    ASSERT_TRUE(ReadJwwBytes(first, back));
    ASSERT_EQ(back.JwwEnko.size(), doc.JwwEnko.size());
    for (size_t i = 0; i < doc.JwwEnko.size(); ++i) {
        SCOPED_TRACE(i);
        const CDataEnko& was = doc.JwwEnko[i];
        const CDataEnko& now = back.JwwEnko[i];
        const double start = was.m_radEnkoKaku >= 0 ? was.m_radKaishiKaku : was.m_radKaishiKaku + was.m_radEnkoKaku;
        const double turns = (now.m_radKaishiKaku - start) / (2 * M_PI);
        EXPECT_NEAR(turns, std::round(turns), 1e-14);
        EXPECT_NEAR(now.m_radEnkoKaku, std::abs(was.m_radEnkoKaku), 1e-13);
    }
}


// Every JWW drawing of the tests' data, of each version the program reads:
// from the second save on, the file is the same, byte for byte.
TEST(JwwSavedAgain, EveryDrawingOfTheTestsDataIsAFixedPointFromTheSecondSave)
{
    const QDir folder(test_support::TestData(QStringLiteral("jww")));
    const QStringList files = folder.entryList({QStringLiteral("*.jww")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QFile in(folder.filePath(file));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        QByteArray saves[3];
        for (QByteArray& save : saves) {
            Drawing d;
            Open(bytes, d);
            if (HasFatalFailure())
                return;
            save = SavedBytes(d);
            bytes = save;
        }
        EXPECT_TRUE(saves[2] == saves[1]) << "the second save is the third";
    }
}

} // namespace
} // namespace jww_saved_again_test
