// The RC beam dialog: the first opening, a worked beam through "計算" with
// its counts, pitches and report, the shear capacities printed as the
// design used them, an empty concrete kind read as normal concrete, the
// refusals, counts beyond their range, a stored value that is no number,
// "K_List.ini" written by "閉じる" only, the materials' drop-down lists,
// and the figure switching to the sign guide.

#include "ui/dialogs/rc_beam_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "kernel/format.h"
#include "platform/clipboard.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/mainwindow/klist_file.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace dialogs_rc_beam_test {

namespace {

using namespace Qt::StringLiterals;
using ui::TFrchari1;

// Grid rows of the input: the mark, B, D, dt, ML left, centre, right, QL
// left, right, Mk left, right, Qk.
constexpr int kB = TFrchari1::kMarkRow + 1, kDt = kB + 2, kML0 = TFrchari1::kFirstLoadRow,
              kQk = TFrchari1::kMarkRow + 11;
// Judging by the report's order of bar sizes, rows 2 to 9 of the result grid hold the top bars
// from D13 to D25, and rows 11 to 18 the bottom bars in the same order. D19 is fifth in that
// order, hence 6 and 15. Row 10 is the heading of the bottom bars, and the two stirrup pitches
// follow at 19 and 20.
constexpr int kD19 = 6, kBottomD19 = 15, kPitch10 = 19, kPitch13 = 20; // the result grid

// The base fixture supplies the program folder and the `messages` recorder, so a refusal can be
// read back as a recorded box with its text.
class RcBeamDialog : public mainwindow_test::ProgramFolderTest {
protected:
    QString klist() const { return platform::ProgramFolder() + QLatin1String(ui::KListFileName); }
    // The dialog gets no parent, so the returned pointer is its sole owner and the end of the
    // caller's scope destroys it. It is shown because several tests depend on focus, on the
    // current cell or on what is painted.
    std::unique_ptr<TFrchari1> open(bool writable = true)
    {
        auto d = std::make_unique<TFrchari1>(nullptr, writable);
        d->show();
        return d;
    }
    // The cells of rows mark .. Qk, in order; the rest stay as they are.
    static void enter(TFrchari1& d, const QStringList& cells)
    {
        // A list shorter than the twelve input rows leaves the rows after it untouched. The
        // nine-cell calls further down therefore keep the Mk and Qk texts that an earlier call
        // entered.
        for (int i = 0; i < cells.size(); ++i)
            d.CtrlGrid1->SetCells(1, TFrchari1::kMarkRow + i, cells[i]);
    }
    // B 30, D 60, dt 7, ML 100, 60, 100, QL 80, 80, no seismic values.
    static void worked(TFrchari1& d)
    {
        // The three empty texts are written on purpose: they clear Mk left, Mk right and Qk, which
        // a shorter list would leave as they were.
        enter(d, {"G1", "30", "60", "7", "100", "60", "100", "80", "80", "", "", ""});
    }
    // Empty parts are kept by the split, so an index into the list is the line's index in the
    // report, and a final line break shows up as one empty last element.
    static QStringList report(const TFrchari1& d) { return d.Memo1->toPlainText().split(u'\n'); }
};

TEST_F(RcBeamDialog, FirstOpeningShowsEmptyEntriesTheDefaultMaterialsAndTheSection)
{
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ＲＣ梁の断面算定"));
    for (int r = TFrchari1::kMarkRow; r < TFrchari1::kMarkRow + TFrchari1::kInputRows; ++r)
        EXPECT_TRUE(d->CtrlGrid1->Cells(1, r).isEmpty()) << r;
    EXPECT_EQ(d->CtrlGrid1->Cells(0, kML0), QStringLiteral("長期左端曲げモーメントＭＬ(KN･m)"));
    EXPECT_EQ(d->CtrlGrid1->Cells(0, kQk), QStringLiteral("地震      せん断力      Ｑｋ(KN)"));
    // Rows 1 to 5 of the material grid are the concrete strength, the concrete kind, α, the main
    // bars' steel and the stirrups' steel. Four of them are texts of the form "code: name"; α is a
    // plain number.
    const QStringList materials{"2: Fc-21", "1: 普通", "2", "1: SD295", "1: SD295"};
    for (int i = 0; i < materials.size(); ++i)
        EXPECT_EQ(d->CtrlGrid3->Cells(1, 1 + i), materials[i]) << i;
    // The fields hold the number in front of the colon, so "2: Fc-21" gives 2 and "1: SD295" gives
    // 1.
    EXPECT_EQ(d->_fc, 2);
    EXPECT_EQ(d->_fcsyu, 1);
    EXPECT_EQ(d->_syutetu, 1);
    EXPECT_EQ(d->_sttetu, 1);
    EXPECT_FLOAT_EQ(d->_Qwari, 2);
    EXPECT_EQ(d->CtrlGrid2->Cells(0, 10), QStringLiteral("下ば筋"));
    EXPECT_EQ(d->CtrlGrid2->Cells(0, kPitch13), QStringLiteral("    D13"));
    EXPECT_TRUE(messages.boxes().empty());

    EXPECT_EQ(d->_eno, 0);
    // The figure's scale comes from the tighter side of the box: 277 / 150 is 1.85 pixels per unit
    // across, but 137 / 100 is 1.37 down, so 100 units become 137 pixels.
    EXPECT_EQ(d->PaintBox1->size(), QSize(277, 137));
    const QImage shot = d->PaintBox1->grab().toImage();
    EXPECT_EQ(d->Myveiw.ToPixel(100), 137) << "the 150 × 100 figure fills the box's height";
    // The figure's heights count upwards and the image's rows downwards, hence 100 - 35. At 1.37
    // pixels per unit the point lies near pixel 63 across and 89 down.
    EXPECT_EQ(shot.pixel(d->Myveiw.ToPixel(46.31588), d->Myveiw.ToPixel(100 - 35.0)), qRgb(0, 0, 0))
        << "the section's outline";

    // The clipboard is shared beyond this dialog, so a known text is put there first. If it is
    // still there after the click, the button copied nothing; without it, leftovers of another
    // test would decide the result.
    platform::Clipboard::System().SetText(QStringLiteral("before"));
    d->Button3Click();
    EXPECT_EQ(platform::Clipboard::System().GetText().value_or(QString()), QStringLiteral("before"))
        << "nothing to copy before a calculation";
}

TEST_F(RcBeamDialog, WorkedBeamGivesItsCountsPitchesAndReport)
{
    auto d = open();
    worked(*d);
    ASSERT_TRUE(d->Button1Click());
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(d->PageControl1->currentIndex(), 0) << "the page shown does not change";
    EXPECT_EQ(d->CtrlGrid2->Cells(1, kD19), QStringLiteral("4"));
    EXPECT_EQ(d->CtrlGrid2->Cells(3, kD19), QStringLiteral("4"));
    // Columns 1, 2 and 3 of the result grid are left, centre and right, while the record's arrays
    // count from 0, so column 2 is compared with index 1.
    EXPECT_EQ(d->CtrlGrid2->Cells(2, kBottomD19), QString::number(d->haridata.hon_d19[1]));
    // The shear of 80 kN stays below the capacity, which leaves the stirrup ratio at 0.20 %. For
    // D10 that gives 1420 / (0.20 · 30) = 236.7, cut to 236. For D13, 2540 / (0.20 · 30) would be
    // 423, and 250 is the widest pitch given.
    EXPECT_EQ(d->CtrlGrid2->Cells(1, kPitch10), QStringLiteral("236"));
    EXPECT_EQ(d->CtrlGrid2->Cells(1, kPitch13), QStringLiteral("250"));

    // d 53.0, j 46.38, C 1.19 N/mm² at the ends, γ 0.25, the top pt 0.69 %
    // and at 10.98 cm² at the ends with 4 × D19, pw 0.20; the shear
    // capacities as the design compared them: α 1.20 times fs·b·j, 0.070
    // kN/cm² · 30 · 46.375 raised to 97.39.
    const QStringList expected{
        u"符号【G1                  】 FC-21 [普通ｺﾝｸﾘｰﾄ] 主筋 SD295  ｽﾀｰﾗｯﾌﾟ SD295 "_qs,
        u"                                BxD[ 30x 60] d=53.0 j=46.38"_qs,
        u" "_qs,
        u"位置                     左端    中央    右端 位置     左端      中央      右端"_qs,
        u"長期曲げ   ML(KN･m)    100.00   60.00  100.00 主筋    9-D13     2-D13     9-D13"_qs,
        u"水平曲げ   Mk(KN･m)      0.00            0.00 上ば筋  7-D13,16  2-D13,16  7-D13,16"_qs,
        u"短期曲げ上 Ms(KN･m)      0.00            0.00         6-D16     2-D16     6-D16"_qs,
        u"短期曲げ下 Ms(KN･m)      0.00            0.00         5-D16,19  2-D16,19  5-D16,19"_qs,
        u"長期ｾﾝ断   QL(KN)       80.00           80.00         4-D19     2-D19     4-D19"_qs,
        u"水平ｾﾝ断   Qk(KN)        0.00            0.00         4-D19,22  2-D19,22  4-D19,22"_qs,
        u"短期ｾﾝ断   Qs(KN)        0.00            0.00         3-D22     2-D22     3-D22"_qs,
        u" QD=QL+2.0*Qk            0.00            0.00         3-D25     2-D25     3-D25"_qs,
        u"長期 C =ML/Bd2           1.19    0.71    1.19"_qs,
        u"短期 Cu=Ms/Bd2           0.00            0.00 主筋    3-D13     6-D13     3-D13"_qs,
        u"短期 Cd=Ms/BD2           0.00            0.00 下ば筋  2-D13,16  5-D13,16  2-D13,16"_qs,
        u"長期 γ                  0.25    0.20    0.25         2-D16     4-D16     2-D16"_qs,
        u"短期 γ(上)              0.00            0.00         2-D16,19  3-D16,19  2-D16,19"_qs,
        u"短期 γ(下)              0.00            0.00         2-D19     3-D19     2-D19"_qs,
        u"上ばPt(％)               0.69    0.09    0.69         2-D19,22  3-D19,22  2-D19,22"_qs,
        u"下ばPt(％)               0.18    0.41    0.18         2-D22     2-D22     2-D22"_qs,
        u"上ばat(cm2)             10.98    1.44   10.98         2-D25     2-D25     2-D25"_qs,
        u"下ばat(cm2)              2.87    6.52    2.87"_qs,
        u"付着 φ(cm)             12.33           12.33"_qs,
        u"長期 α                  1.20            1.20"_qs,
        u"短期 α                  0.00            0.00 PW(％)  0.20"_qs,
        u"長期 αfsbj(fsbj)      116.87(  97.39) 116.87 ST ﾋﾟｯﾁ(mm) 2-D10@236  (2-D13@250 )"_qs,
        u"短期 αfsbj(fsbj)        0.00( 146.09)   0.00"_qs,
        QString(),
    };
    // The comparison takes in the padding of each line, since the report sets two tables side by
    // side and a shifted column would break the layout. The empty last element of the expected
    // list stands for the line break at the end.
    EXPECT_EQ(report(*d), expected);

    d->Button3Click();
    EXPECT_EQ(platform::Clipboard::System().GetText().value_or(QString()), d->Memo1->toPlainText());
}

TEST_F(RcBeamDialog, SeismicValuesFillTheShortTermLinesWithQdAndQsAsLabelled)
{
    auto d = open();
    worked(*d);
    // The seismic moment acts in both directions. At the right, -20 + 50 gives 30 for the top bars
    // and -20 - 50 gives -70 for the bottom bars. At the left, 100 + 50 gives 150 at the top, and
    // 100 - 50 stays positive, so the bottom line shows 0.00.
    enter(*d, {"", "30", "60", "7", "100", "60", "-20", "80", "80", "50", "50", "20"});
    ASSERT_TRUE(d->Button1Click());
    const QStringList l = report(*d);
    const QStringList shortTerm{
        u"水平曲げ   Mk(KN･m)     50.00           50.00 上ば筋  7-D13,16  2-D13,16  2-D13,16"_qs,
        u"短期曲げ上 Ms(KN･m)    150.00           30.00         6-D16     2-D16     2-D16"_qs,
        u"短期曲げ下 Ms(KN･m)      0.00          -70.00         5-D16,19  2-D16,19  2-D16,19"_qs,
        u"長期ｾﾝ断   QL(KN)       80.00           80.00         4-D19     2-D19     2-D19"_qs,
        u"水平ｾﾝ断   Qk(KN)       20.00           20.00         4-D19,22  2-D19,22  2-D19,22"_qs,
        // Line "Qs" shows QL + Qk, line "QD" QL + α·Qk (α 2).
        u"短期ｾﾝ断   Qs(KN)      100.00          100.00         3-D22     2-D22     2-D22"_qs,
        u" QD=QL+2.0*Qk          120.00          120.00         3-D25     2-D25     2-D25"_qs,
    };
    EXPECT_EQ(l.mid(5, 7), shortTerm);
    // The short-term α is worked from Ms and Qs, not from the larger QD: 4 / (150 · 100 / (100 ·
    // 53) + 1) = 1.04 at the left, and 4 / (70 · 100 / (100 · 53) + 1) = 1.72 at the right. With
    // QD of 120 the left would come to 1.19.
    EXPECT_EQ(l[24], QStringLiteral("短期 α                  1.04            1.72 PW(％)  0.20"));
    // The mark was replaced by an empty text, and its field still keeps its full width of blanks,
    // which holds the rest of the line in place.
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("符号【                    】")));
}

// End shears typed with either sign design the same stirrups: the right
// end of a frame's beam usually carries the negative one. Worked by hand:
// d 53, j 46.375, fs·b·j R2(0.070·30·46.375) = 97.39; α = 4/(100·100/
// (250·53) + 1) = 2.28, kept at 2, so α·fs·b·j = 194.78; pw = ((250 −
// 194.78)·1000/(30·46.375)·2/19600 + 0.002)·100 = 0.605 %; pitches
// 1420/(0.605·30) = 78 and 2540/(0.605·30) = 139 mm.
TEST_F(RcBeamDialog, NegativeEndShearsDesignTheStirrupsOfPositiveOnes)
{
    auto d = open();
    d->activateWindow();
    // The cell editor is found through the application's focus widget, and that is null while no
    // window of the application is active. The wait has to come before the first key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    worked(*d);
    // Into a cell as the user types: F2 opens its editor on its text.
    const auto type = [&](int row, const QString& text) {
        d->CtrlGrid1->setFocus();
        d->CtrlGrid1->SetCurrent(1, row);
        QTest::keyClick(d->CtrlGrid1, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        // Selecting the old text first makes the typed keys replace it. Without this, "250" would
        // be typed into the text left from the pass before.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Pending events are handled before the cell is read, so that whatever the editor does
        // after Return is finished.
        QCoreApplication::processEvents();
        ASSERT_EQ(d->CtrlGrid1->Cells(1, row), text);
    };
    constexpr int kQL = kML0 + 3, kQR = kML0 + 4;
    QStringList positive;
    // The pair of positive shears has to stay first, because its report becomes the standard the
    // other two are held against.
    for (const auto& [left, right] : {std::pair{"250", "250"}, {"-250", "-250"}, {"250", "-250"}}) {
        SCOPED_TRACE(std::string(left) + " " + right);
        type(kQL, QString::fromLatin1(left));
        type(kQR, QString::fromLatin1(right));
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        EXPECT_TRUE(messages.boxes().empty());
        EXPECT_EQ(d->CtrlGrid2->Cells(1, kPitch10), QStringLiteral("78"));
        EXPECT_EQ(d->CtrlGrid2->Cells(1, kPitch13), QStringLiteral("139"));
        QStringList l = report(*d);
        // The lines up to index 25 are read next, so a shorter report must end the test here
        // instead of reaching past the list.
        ASSERT_GE(l.size(), 26);
        EXPECT_EQ(l[23], QStringLiteral("長期 α                  2.00            2.00"));
        // The printed ratio is rounded but the pitches come from the unrounded one: 1420 / (0.605
        // · 30) gives 78, whereas 0.61 would give 77, and 138 in place of 139 for D13.
        EXPECT_TRUE(l[24].endsWith(QStringLiteral("PW(％)  0.61"))) << l[24].toStdString();
        EXPECT_EQ(l[25], QStringLiteral(
                             "長期 αfsbj(fsbj)      194.78(  97.39) 194.78 ST ﾋﾟｯﾁ(mm) 2-D10@78   (2-D13@139 )"));
        // The rest of the report is the positive shears' but for their line.
        l.removeAt(8);
        // On the first pass the report is stored and then equal to itself; the later passes do the
        // real comparison.
        if (positive.isEmpty())
            positive = l;
        EXPECT_EQ(l, positive);
    }
}

TEST_F(RcBeamDialog, AnEmptyConcreteKindIsNormalConcreteForTheMaterialsAndTheDesign)
{
    auto d = open();
    worked(*d);
    // γ is listed beside the name because it depends on the kind, 0.25 for normal and 0.40 for
    // lightweight concrete under the same loads. It shows that the design used the same kind as
    // the one named in the record.
    const struct {
        const char16_t* kind;
        const char16_t* name;
        double gamma;
    } cases[] = {
        {u"", u"普通ｺﾝｸﾘｰﾄ", 0.25},
        {u"1: 普通", u"普通ｺﾝｸﾘｰﾄ", 0.25},
        {u"2: 軽量", u"１種軽量ｺﾝｸﾘｰﾄ", 0.40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.kind).toStdString());
        d->CtrlGrid3->SetCells(1, 2, QString::fromUtf16(c.kind));
        ASSERT_TRUE(d->Button1Click());
        EXPECT_EQ(d->haridata.consyu, QString::fromUtf16(c.name));
        EXPECT_NEAR(d->haridata.ganma_L[0], c.gamma, 1e-9);
    }
}

TEST_F(RcBeamDialog, RefusedInputsComputeNothing)
{
    // The grid is held as a pointer to a member of the dialog, so one table can address cells of
    // either grid in the fresh dialog each case opens. `page` is the tab that must be in front
    // after the refusal.
    const struct {
        TCtrlGrid* TFrchari1::*grid;
        int row;
        const char* text;
        const char* message;
        int page;
    } cases[] = {
        {&TFrchari1::CtrlGrid1, kB, "3O", "'3O' は数値ではありません。", 0},
        {&TFrchari1::CtrlGrid1, kDt, "", "断面に未入力個所があります。", 0},
        {&TFrchari1::CtrlGrid1, kB, "0", "断面に未入力個所があります。", 0},
        {&TFrchari1::CtrlGrid1, kML0 + 1, "1..2", "'1..2' は数値ではありません。", 0},
        {&TFrchari1::CtrlGrid1, kQk, "x", "'x' は数値ではありません。", 0},
        {&TFrchari1::CtrlGrid3, 1, "x: FC-21", "'x' は正しい整数ではありません。", 1},
        {&TFrchari1::CtrlGrid3, 3, "a", "'a' は数値ではありません。", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = open();
        worked(*d);
        // A successful calculation comes first, so that there are results, a report and a record
        // which the refused one could disturb.
        ASSERT_TRUE(d->Button1Click());
        const QString before = d->Memo1->toPlainText();
        const double bBefore = d->haridata.b;
        // This has to come before the case's own text: the case that refuses the concrete cell
        // writes to the same cell and must have the last word. For the other cases it is a valid
        // change whose effect on `_fc` is looked at below.
        d->CtrlGrid3->SetCells(1, 1, QStringLiteral("3: FC-24"));
        ((*d).*(c.grid))->SetCells(1, c.row, QString::fromUtf8(c.text));
        messages.clear();
        EXPECT_FALSE(d->Button1Click());
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(d->PageControl1->currentIndex(), c.page) << "the refused cell is in view";
        EXPECT_EQ(d->Memo1->toPlainText(), before);
        EXPECT_EQ(d->CtrlGrid2->Cells(1, kD19), QStringLiteral("4"));
        // The record keeps the breadth of the last good calculation, in contrast to the material
        // fields, which a refused section has already changed.
        EXPECT_DOUBLE_EQ(d->haridata.b, bBefore);
        if (c.grid == &TFrchari1::CtrlGrid1) {
            EXPECT_EQ(d->_fc, 3) << "the materials are taken before the section";
        }
    }
}

TEST_F(RcBeamDialog, CountsBeyondTheirRangeWarnOnceAndEmptyTheResults)
{
    auto d = open();
    worked(*d);
    ASSERT_TRUE(d->Button1Click());
    // Two values are driven out of range together: the left end moment exceeds the steel limit and
    // the left shear is a million. Mk and Qk stay empty from the first beam.
    enter(*d, {"G2", "30", "60", "7", "100000", "60", "100", "1000000", "80"});
    EXPECT_FALSE(d->Button1Click());
    QStringList texts;
    for (const auto& b : messages.boxes())
        texts << b.text;
    // Comparing the whole list fixes the number of the boxes and their order: the steel ratio
    // warning first, then the refusal for the bar counts.
    EXPECT_EQ(texts, (QStringList{"ｐｔが２％を超えています！  断面を変更してください。",
                                  "鉄筋本数が範囲を超えます。断面を変更してください。"}));
    EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
    // The loop crosses row 10 as well, where the heading stands in column 0 and the three value
    // columns are expected to be empty.
    for (int r = 2; r <= kPitch13; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_TRUE(d->CtrlGrid2->Cells(c, r).isEmpty()) << r << " " << c;
    EXPECT_EQ(d->haridata.fgo, QStringLiteral("G1")) << "the record keeps the last beam designed";
    EXPECT_DOUBLE_EQ(d->haridata.QL[0], 80);

    // A depth not above dt has no effective depth: refused the same way.
    messages.clear();
    // With D 7 and dt 7 the effective depth is 7 - 7 = 0. The last box alone is compared, as other
    // warnings may come before it.
    enter(*d, {"G3", "30", "7", "7", "100", "60", "100", "80", "80"});
    EXPECT_FALSE(d->Button1Click());
    ASSERT_FALSE(messages.boxes().empty());
    EXPECT_EQ(messages.boxes().back().text, QStringLiteral("鉄筋本数が範囲を超えます。断面を変更してください。"));
}

TEST_F(RcBeamDialog, AHugeCentreMomentWarnsOnceAndTheWholeReportIsThisBeams)
{
    auto d = open();
    worked(*d);
    ASSERT_TRUE(d->Button1Click());
    enter(*d, {"G2", "30", "60", "7", "100", "100000", "100", "80", "80"});
    // The steel ratio warning alone does not refuse the beam: the calculation returns true and
    // fills the report.
    ASSERT_TRUE(d->Button1Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("ｐｔが２％を超えています！  断面を変更してください。"));
    const QStringList l = report(*d);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("符号【G2")));
    // The centre is designed at the 2 % limit, and everything after it for
    // this beam: the bottom bars there, the bond, the shear.
    EXPECT_TRUE(l[19].startsWith(QStringLiteral("下ばPt(％)               0.18    2.00    0.18 ")));
    // At the limit the steel area is 2 % of b·d, that is 0.02 · 30 · 53 = 31.80 cm². One D13 bar
    // has about 1.27 cm², so 25 bars fall just short and the count becomes 26.
    EXPECT_EQ(l[21], QStringLiteral("下ばat(cm2)              2.87   31.80    2.87"));
    EXPECT_EQ(d->CtrlGrid2->Cells(2, 11), QStringLiteral("26")) << "31.80 cm² of D13 at the centre";
    EXPECT_EQ(l[22], QStringLiteral("付着 φ(cm)             12.33           12.33"));
    EXPECT_EQ(d->CtrlGrid2->Cells(1, kPitch10), QStringLiteral("236"));
}

TEST_F(RcBeamDialog, AStoredValueThatIsNoNumberIsReportedOnceAndReadsAsZero)
{
    {
        platform::IniFile ini(klist());
        ini.writeString("RCharikei", "Fugo", QStringLiteral("B1"));
        ini.writeString("RCharikei", "b", QStringLiteral("3O"));
        ini.writeString("RCharikei", "d", QStringLiteral("60"));
        // This is a second unreadable value, after the breadth. Only the first one met may raise a
        // box, yet both must read as zero.
        ini.writeString("RCharikei", "ML_1", QStringLiteral("?"));
        ini.writeString("RCharikei", "OK_1", QStringLiteral("12.5"));
        ini.writeString("RCharikei", "Fc", QStringLiteral("3: FC-24"));
        ini.writeString("RCharikei", "alfa", QStringLiteral("1.5"));
        // The file has to be complete before the dialog opens, since the dialog takes its cells
        // and its record from it at that moment.
        ASSERT_TRUE(ini.updateFile());
    }
    auto d = open();
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("'3O' は数値ではありません。"));
    EXPECT_DOUBLE_EQ(d->haridata.b, 0);
    EXPECT_DOUBLE_EQ(d->haridata.ML[1], 0);
    EXPECT_DOUBLE_EQ(d->haridata.d, 60);
    // Despite its name, the key "OK_1" holds the Qk row.
    EXPECT_FLOAT_EQ(d->haridata.Qk, 12.5f);
    EXPECT_EQ(d->haridata.fgo, QStringLiteral("B1"));
    EXPECT_EQ(d->CtrlGrid1->Cells(1, kB), QStringLiteral("3O")) << "the cell shows what was stored";
    EXPECT_EQ(d->_fc, 3);
    EXPECT_FLOAT_EQ(d->_Qwari, 1.5f);

    // The box from the opening is dropped, so the single box counted next belongs to the
    // calculation.
    messages.clear();
    EXPECT_FALSE(d->Button1Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(d->CtrlGrid1->Row(), kB) << "the user is sent to the value to correct";
    d->CtrlGrid1->SetCells(1, kB, QStringLiteral("30"));
    d->CtrlGrid1->SetCells(1, kML0 + 1, QStringLiteral("60"));
    enter(*d, {"B1", "30", "60", "7", "100", "60", "100", "80", "80"});
    EXPECT_TRUE(d->Button1Click());
    // The strength came from the file and was not entered again, so the name shows that the
    // unreadable section values did not reset the materials.
    EXPECT_EQ(d->haridata.conmei, QStringLiteral("FC-24"));
}

TEST_F(RcBeamDialog, CloseWritesTheCellTextsOtherClosesDoNot)
{
    {
        auto d = open();
        worked(*d);
        d->CtrlGrid1->SetCells(1, kQk, QStringLiteral("15"));
        d->CtrlGrid3->SetCells(1, 4, QStringLiteral("2: SD345"));
        // This click writes the file. The dialog is then destroyed at the end of the block, before
        // the file is read back.
        d->Button2Click();
    }
    {
        const platform::IniFile ini(klist());
        const struct {
            const char* key;
            const char16_t* value;
        } stored[] = {{"Fugo", u"G1"}, {"b", u"30"},     {"dt", u"7"},       {"ML_2", u"100"},
                      {"QL_1", u"80"}, {"MK_0", u""},    {"OK_1", u"15"},    {"Fc", u"2: Fc-21"},
                      {"Fc_syu", u"1: 普通"}, {"alfa", u"2"}, {"SD1", u"2: SD345"}, {"SD2", u"1: SD295"}};
        // The fallback "missing" tells an absent key from an empty one: "MK_0" must be present
        // with an empty value, as its cell was empty.
        for (const auto& s : stored)
            EXPECT_EQ(ini.readString("RCharikei", s.key, "missing"), QString::fromUtf16(s.value)) << s.key;
    }
    {
        auto d = open();
        EXPECT_EQ(d->CtrlGrid1->Cells(1, kB), QStringLiteral("30"));
        EXPECT_EQ(d->CtrlGrid1->Cells(1, kQk), QStringLiteral("15"));
        EXPECT_EQ(d->_syutetu, 2);
        EXPECT_DOUBLE_EQ(d->haridata.ML[2], 100);
        d->CtrlGrid1->SetCells(1, kB, QStringLiteral("45"));
        d->reject(); // the close box: nothing written
    }
    auto d = open();
    // 30 is the breadth from the first close. The 45 entered before the reject did not reach the
    // file.
    EXPECT_EQ(d->CtrlGrid1->Cells(1, kB), QStringLiteral("30"));
}

TEST_F(RcBeamDialog, NotWritableLeavesTheFileAlone)
{
    auto d = open(false);
    worked(*d);
    d->Button2Click();
    EXPECT_FALSE(QFile::exists(klist()));
}

TEST_F(RcBeamDialog, TheMaterialListsShowTheCodeOfTheirCellAndTheirChoiceIsDesigned)
{
    auto d = open();
    worked(*d);
    d->PageControl1->setCurrentIndex(1);
    d->CtrlGrid3->setFocus();
    // Entering the grid places the drop-down lists on their cells. The second call further down
    // must find them there and add none, so the count stays at four.
    d->CtrlGrid3Enter();
    for (int row : {1, 2, 4, 5})
        EXPECT_GE(d->CtrlGrid3->Ctrls().IndexOf(1, row), 0) << row;
    EXPECT_LT(d->CtrlGrid3->Ctrls().IndexOf(1, 3), 0) << "α is typed";
    d->CtrlGrid3Enter();
    EXPECT_EQ(d->CtrlGrid3->Ctrls().Count(), 4) << "registered once";

    d->CtrlGrid3->SetCurrent(1, 1);
    ASSERT_EQ(d->CtrlGrid3->CurrentControl(), d->ComboBox1);
    // The list spells the name differently from the stored text, so the entry can only be found by
    // its code, 2.
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("2: FC-21")) << "the stored \"2: Fc-21\"";
    d->ComboBox1->setCurrentIndex(2);
    // Moving to another cell is what writes the list's choice into the cell; the text is read
    // after the move for that reason.
    d->CtrlGrid3->SetCurrent(1, 3);
    EXPECT_EQ(d->CtrlGrid3->Cells(1, 1), QStringLiteral("3: FC-24"));
    d->CtrlGrid3->SetCurrent(1, 1);
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("3: FC-24")) << "the choice is kept";

    d->CtrlGrid3->SetCurrent(1, 5);
    ASSERT_EQ(d->CtrlGrid3->CurrentControl(), d->ComboBox4);
    // This choice is made without leaving the cell, so the calculation has to fetch it from the
    // list itself. Otherwise the stirrups would be designed with the old SD295.
    d->ComboBox4->setCurrentIndex(1);
    ASSERT_TRUE(d->Button1Click()) << "the list's choice is taken into its cell first";
    EXPECT_EQ(d->haridata.conmei, QStringLiteral("FC-24"));
    EXPECT_EQ(d->haridata.tekin_st, QStringLiteral("SD345"));
    EXPECT_EQ(d->haridata.tekin_syu, QStringLiteral("SD295"));
}

TEST_F(RcBeamDialog, TheMomentAndShearRowsShowTheSignGuideAndTheSectionRowsTheSection)
{
    auto d = open();
    // The picture of the section is taken before any cell is chosen and serves as the reference
    // for both comparisons at the end.
    const QImage section = d->PaintBox1->grab().toImage();
    const struct {
        int row;
        uint8_t layer;
    } steps[] = {{kML0 + 1, 1}, {kQk, 1}, {kDt, 0}, {TFrchari1::kMarkRow, 0}, {kML0, 1}, {kB, 0}};
    // The order of the steps covers changes in both directions as well as moves that stay within
    // one layer, from a load row to a load row and from a section row to the mark.
    for (const auto& s : steps) {
        d->CtrlGrid1->SetCurrent(1, s.row);
        EXPECT_EQ(d->_eno, s.layer) << s.row;
    }
    d->CtrlGrid1->SetCurrent(1, kML0 + 2);
    EXPECT_NE(d->PaintBox1->grab().toImage(), section) << "the sign guide is drawn";
    d->CtrlGrid1->SetCurrent(1, kB);
    EXPECT_EQ(d->PaintBox1->grab().toImage(), section);
}

} // namespace

} // namespace dialogs_rc_beam_test
