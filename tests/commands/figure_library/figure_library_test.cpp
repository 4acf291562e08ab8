// Making library figures on the canvas: the range selection dtTateguHani
// (rectangles, single picks, its band and cancel), the base point
// dtZukeiHozon with its preview, and the saves as an own figure file and as
// figure-command text.

#include "commands/figure_library/figure_file_saving.h"
#include "commands/parametric/parametric_figure_saving.h"

#include "canvas/slots/copy_slots.h"
#include "commands/copy/clip_stock.h"
#include "commands/select/select_fixture.h"
#include "model/figure_file/own_figure_file.h"
#include "model/layer_tables.h"
#include "platform/clipboard.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "support/sized_text_styles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace figure_library_test {

namespace {

using selecttest::kRed;

// Clicks go straight to the handlers of the current mode in world coordinates. The tests then read
// the marks in the store, the pixels, and the codes told to the main window.
struct FigureLibrary : selecttest::SelectFixture {
    void SetUp() override
    {
        SelectFixture::SetUp();
        box->FMyMoziRetu = test_support::SizedTextStyles(); // style 1: 3 x 4 mm
        box->FButonType = dtTateguHani;
    }

    // The handlers are looked up by the mode at the time of the call, so once a command has
    // changed FButonType the next event goes to the new mode.
    void press(double x, double y, ShiftState s)
    {
        registry.handlers(box->FButonType).Down(*box, s, x, y);
    }
    // The release carries no buttons. What it needs to know about the press must have been kept by
    // the Down handler.
    void release(double x, double y)
    {
        registry.handlers(box->FButonType).Up(*box, 0, x, y);
        bus->flush();
    }
    void move(double x, double y, ShiftState s = 0)
    {
        registry.handlers(box->FButonType).Move(*box, s, x, y);
    }
    void draw() { store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu, false); }
    void layer(int l, uint8_t state) { store().FRead_Check[0][static_cast<size_t>(l)] = state; }

    // Returns the codes told during these clicks: 106 from the range selection, 105 from the base
    // point. Each point needs a state of its own, because the iterator over the states is not
    // checked against its end.
    std::vector<int> clicks(std::initializer_list<std::pair<double, double>> points,
                            std::initializer_list<ShiftState> states)
    {
        auto s = states.begin();
        for (const auto& [x, y] : points) {
            press(x, y, *s++);
            release(x, y);
        }
        return flush();
    }

    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// A failed read is recorded but does not stop the test, so callers assert the number of figures
// before they index them. The styles passed in are empty; a match with the canvas's styles
// therefore has to come from the file.
TMzukeiFileObj ReadBack(const QString& name)
{
    TMzukeiFileObj f;
    EXPECT_TRUE(f.Zukei_Open(name, TRRmoziretu2{})) << name.toStdString();
    return f;
}

// A point as a pair, for comparisons that print.
std::pair<double, double> XY(Tpointdbl p) { return {p.x, p.y}; }
std::pair<double, double> XY(double x, double y) { return {x, y}; }

// A file that cannot be opened gives the same empty array as an empty file. Where the difference
// matters, the test asks QFile::exists.
QByteArray FileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// ---- dtTateguHani ----

TEST_F(FigureLibrary, TheRangeSelectionDecodesTheButtons)
{
    const int line = add(selecttest::Line(10, 10, 50, 10));
    draw();
    enum class Does { Opens, Picks, Nothing };
    struct Case {
        uint8_t shift;
        Does does;
    };
    // Shift or Ctrl changes nothing for either button. Both buttons together, the middle button,
    // Alt and a double click are ignored even when the left button is among them.
    const Case cases[] = {
        {ssLeft, Does::Opens},           {ssLeft | ssShift, Does::Opens},
        {ssLeft | ssCtrl, Does::Opens},  {ssRight, Does::Picks},
        {ssRight | ssCtrl, Does::Picks}, {ssRight | ssShift, Does::Picks},
        {ssLeft | ssRight, Does::Nothing}, {ssMiddle, Does::Nothing},
        {ssLeft | ssAlt, Does::Nothing}, {ssLeft | ssDouble, Does::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shift));
        // Without this reset a range opened by one case would still be open in the next, whose
        // click would then set the second corner.
        box->S_Switch = false;
        box->S_button = _M_button::none;
        fig(line).flg = FlgNone;
        const std::vector<int> told = clicks({{30, 10}}, {c.shift});
        EXPECT_EQ(box->S_Switch, c.does == Does::Opens);
        EXPECT_EQ(fig(line).flg, c.does == Does::Picks ? FlgMarked : FlgNone);
        // Opening a range tells nothing yet; a code comes when a selection is done.
        EXPECT_EQ(told, c.does == Does::Picks ? std::vector<int>{106} : std::vector<int>{});
    }
}

TEST_F(FigureLibrary, LeftLeftMarksARangeAndLeftRightUnmarksItBothTold)
{
    const int inside = add(selecttest::Line(20, 20, 40, 20));
    const int outside = add(selecttest::Line(120, 20, 140, 20));
    draw();
    // The rectangle from (10, 10) to (50, 30) holds the first line whole and is far from the
    // second. The button of the second click decides: left marks, right unmarks.
    EXPECT_EQ(clicks({{10, 10}, {50, 30}}, {ssLeft, ssLeft}), std::vector<int>{106});
    EXPECT_EQ(marked(), std::set<int>{inside});
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(box->T_button, _M_button::none);
    EXPECT_EQ(at(30, 20), kRed);

    EXPECT_EQ(clicks({{10, 10}, {50, 30}}, {ssLeft, ssRight}), std::vector<int>{106});
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(at(30, 20), selecttest::kGreen);
    // A range over nothing is told all the same.
    EXPECT_EQ(clicks({{60, 60}, {70, 70}}, {ssLeft, ssLeft}), std::vector<int>{106});
    EXPECT_EQ(fig(outside).flg, FlgNone);
}

TEST_F(FigureLibrary, TheBandRunsAlongTheScreenWhileTheRangeTurnsWithTheAxisAngle)
{
    const int inTurned = add(selecttest::Point(60, 5));
    const int inUpright = add(selecttest::Point(45, 38));
    draw();
    // Along axes at 45 degrees the corners (40, 20) and (100, 40) span x + y from 60 to 140 and x
    // - y from 20 to 60. The point (60, 5) gives 65 and 55 and is inside, though below the upright
    // band. The point (45, 38) gives 83 and 7 and is outside, though within the band.
    box->SunPo.Zikukaku = 45;
    press(40, 20, ssLeft);
    release(40, 20);
    move(100, 40);
    // These are the middles of the band's four edges.
    for (const auto& [x, y] : {std::pair{70.0, 20.0}, {70.0, 40.0}, {40.0, 30.0}, {100.0, 30.0}})
        EXPECT_NE(at(x, y), 0u) << "the band's upright edge at " << x << "," << y;
    EXPECT_EQ(at(60, 5), 0u) << "no turned edge";
    move(100, 40, ssLeft); // a button held: the band stays
    press(100, 40, ssLeft);
    release(100, 40);
    EXPECT_EQ(marked(), std::set<int>{inTurned});
    EXPECT_EQ(fig(inUpright).flg, FlgNone);
    for (const auto& [x, y] : {std::pair{70.0, 20.0}, {70.0, 40.0}})
        EXPECT_EQ(at(x, y), 0u) << "the band is gone at " << x << "," << y;
}

TEST_F(FigureLibrary, ACancelTakesAnOpenBandAwayAndKeepsTheMarks)
{
    const int line = add(selecttest::Line(20, 20, 40, 20));
    draw();
    // A mark made before the range is opened shows that the cancel ends only the range.
    clicks({{30, 20}}, {ssRight});
    ASSERT_EQ(fig(line).flg, FlgMarked);
    press(10, 50, ssLeft);
    release(10, 50);
    move(80, 90);
    move(90, 80);
    // The band is not on a window painted afresh; the next move draws it.
    box->Paint_original(false);
    // Taken when the fresh paint has removed the band. The comparison after the cancel covers the
    // whole buffer, so remains of the band at either (90, 80) or (95, 85) would show.
    const QImage before = box->backBuffer.copy();
    move(95, 85);
    ASSERT_NE(box->backBuffer, before);
    box->All_Esc(false);
    EXPECT_EQ(box->backBuffer, before);
    EXPECT_EQ(fig(line).flg, FlgMarked);
}

TEST_F(FigureLibrary, ASinglePickTakesATextBeforeALineAndTheShorterOfTwoTexts)
{
    const int line = add(selecttest::Line(20, 50, 60, 50));
    const int text = addText(20, 50, 60, 50);
    const int longText = addText(20, 80, 90, 80);
    const int shortText = addText(20, 80, 40, 80);
    draw();
    // The click is 2 mm above the line and within the text, which is 4 mm high and stands on that
    // line. The text wins.
    EXPECT_EQ(clicks({{40, 52}}, {ssRight}), std::vector<int>{106});
    EXPECT_EQ(marked(), std::set<int>{text});
    EXPECT_EQ(box->DelsenNo, -1) << "a text names no line";
    EXPECT_EQ(fig(line).flg, FlgNone);
    // Both texts start at (20, 80) and cover the click; the one 20 mm long is taken before the one
    // 70 mm long.
    clicks({{30, 82}}, {ssRight});
    EXPECT_EQ(marked(), (std::set<int>{text, shortText}));
    EXPECT_EQ(fig(longText).flg, FlgNone);
}

TEST_F(FigureLibrary, ASinglePickSeesOnlyEditableLayersAndTheFilterAndAPointByItsColour)
{
    Rdata hidden = selecttest::Line(10, 10, 50, 10);
    hidden.lay = 1;
    Rdata shown = selecttest::Line(10, 30, 50, 30);
    shown.lay = 2;
    Rdata filtered = selecttest::Line(10, 50, 50, 50);
    filtered.col = 4;
    Rdata dottedPoint = selecttest::Point(100, 10);
    dottedPoint.typ = 7;
    Rdata filteredPoint = selecttest::Point(100, 50);
    filteredPoint.col = 4;
    const int h = add(hidden), s = add(shown), f = add(filtered), p = add(dottedPoint),
              fp = add(filteredPoint);
    layer(1, LayerHidden);
    layer(2, LayerDisplayOnly);
    // Colour 4 and line type 7 are now protected. The point of type 7 can still be picked, because
    // a point is tested by its colour alone; the point of colour 4 cannot.
    box->SunPo.SyoukyoTyp.reset(SakLcol(4));
    box->SunPo.SyoukyoTyp.reset(SakLStyle(7));
    draw();
    for (const auto& [x, y] : {std::pair{30.0, 10.0}, {30.0, 30.0}, {30.0, 50.0}, {100.0, 50.0}})
        EXPECT_TRUE(clicks({{x, y}}, {ssRight}).empty()) << x << "," << y;
    EXPECT_EQ(clicks({{100, 10}}, {ssRight}), std::vector<int>{106});
    EXPECT_EQ(marked(), std::set<int>{p});
    // A picked point leaves its index here, while a picked text leaves -1.
    EXPECT_EQ(box->DelsenNo, p);
    for (int i : {h, s, f, fp})
        EXPECT_EQ(fig(i).flg, FlgNone);
}

TEST_F(FigureLibrary, ASecondPickUnmarksAndEmptyPaperTellsNothing)
{
    EXPECT_TRUE(clicks({{30, 20}}, {ssRight}).empty()) << "an empty drawing";
    EXPECT_FALSE(box->FHaniAka_Cyu);
    const int line = add(selecttest::Line(20, 20, 40, 20));
    draw();
    EXPECT_EQ(clicks({{30, 20}}, {ssRight}), std::vector<int>{106});
    EXPECT_EQ(at(30, 20), kRed);
    // The same click again takes the mark off, and this is told with the same code as setting it.
    EXPECT_EQ(clicks({{30, 20}}, {ssRight}), std::vector<int>{106});
    EXPECT_EQ(fig(line).flg, FlgNone);
    EXPECT_EQ(at(30, 20), selecttest::kGreen);

    // A miss tells nothing and sets DelsenNo back to -1, but FHaniAka_Cyu stays as the picks
    // before left it, although no figure is marked any more.
    EXPECT_TRUE(clicks({{100, 80}}, {ssRight}).empty());
    EXPECT_EQ(box->DelsenNo, -1);
    EXPECT_FALSE(box->Hani_kiokuAru);
    EXPECT_TRUE(box->FHaniAka_Cyu);
}

TEST_F(FigureLibrary, ATextsFrameIsAsHighAsItsSuffixSaysToTheFraction)
{
    // Fifty pixels a millimetre: the suffix's 0.55 mm lies 2.5 pixels
    // above the 0.5 mm a cut to whole tenths would give.
    canvastest::SetView(*box, 1, 50, 0, 0);
    const int text = addText(0.2, 0.2, 1.8, 0.2, QStringLiteral("ab##10/5.5/0/0/0/0"));
    draw();
    // The frame reaches from 0.2 to 0.75, so 0.73 lies one pixel inside it. With a height cut to
    // 0.5 it would end at 0.70 and this click would miss. The click at 0.78 is above the frame in
    // both cases.
    EXPECT_EQ(clicks({{1.0, 0.73}}, {ssRight}), std::vector<int>{106});
    EXPECT_EQ(fig(text).flg, FlgMarked);
    EXPECT_TRUE(clicks({{1.0, 0.78}}, {ssRight}).empty());
}

// ---- dtZukeiHozon ----

struct BasePoint : FigureLibrary {
    // Index of the one figure the command may take: marked and on an editable layer. Of the other
    // two lines, one is marked but hidden and one is shown but not marked, so a count of one
    // proves both conditions.
    int line = -1;
    void SetUp() override
    {
        FigureLibrary::SetUp();
        Rdata l = selecttest::Line(20, 20, 40, 20);
        l.flg = FlgMarked;
        line = add(l);
        Rdata hidden = selecttest::Line(20, 60, 40, 60);
        hidden.flg = FlgMarked;
        hidden.lay = 1;
        add(hidden);
        add(selecttest::Line(120, 20, 140, 20)); // not marked
        layer(1, LayerHidden);
        draw();
        box->FButonType = dtZukeiHozon;
    }
};

TEST_F(BasePoint, TheFirstReleaseFixesTheBaseOnceAndTakesTheMarkedFigures)
{
    EXPECT_EQ(clicks({{30, 30}}, {ssLeft}), std::vector<int>{105});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(XY(box->Msold2), XY(30, 30));
    // The copy keeps the figure's drawing coordinates and loses its mark; the base point is not
    // subtracted until the figure is saved.
    ASSERT_EQ(store().FCopydata.Count(), 1);
    EXPECT_EQ(store().FCopydata[0].x1, 20) << "at its own place";
    EXPECT_EQ(store().FCopydata[0].flg, FlgNone);

    // A second click neither moves the base, nor tells the code again, nor copies the figure
    // twice.
    EXPECT_TRUE(clicks({{60, 60}}, {ssLeft}).empty());
    EXPECT_EQ(XY(box->Msold2), XY(30, 30));
    EXPECT_EQ(XY(box->Dstart), XY(30, 30));
    EXPECT_EQ(store().FCopydata.Count(), 1);
}

TEST_F(BasePoint, ARightPressTakesTheBaseFromTheDrawingOrNothing)
{
    // With nothing near to read, a right press leaves the phase as it was, so the user can simply
    // try again.
    EXPECT_TRUE(clicks({{90, 90}}, {ssRight}).empty());
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    // The cursor is 1 mm from the line's end (40, 20), and the base becomes that end exactly, not
    // the cursor position.
    EXPECT_EQ(clicks({{40.8, 20.6}}, {ssRight | ssShift}), std::vector<int>{105});
    EXPECT_EQ(XY(box->Msold2), XY(40, 20));
    EXPECT_EQ(box->Hint, QStringLiteral(u"  複写または移動位置を指示"));
}

TEST_F(BasePoint, ThePreviewFollowsTheCursorAndItsEraseLeavesTheBufferAsItWas)
{
    box->SunPo.H_kakudo = 30;
    // Copied before the base is set, so the comparison at the end covers the preview and the base
    // point markers alike.
    const QImage before = box->backBuffer.copy();
    clicks({{30, 30}}, {ssLeft});
    move(60, 50);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  ﾌｧｲﾙ保存ﾎﾞﾀﾝまたはｸﾘｯﾌﾟﾎﾞｰﾄﾞﾎﾞﾀﾝをｸﾘｯｸ"));
    EXPECT_NE(box->backBuffer, before);
    // A later press with the offset on lands away from the cursor; the
    // preview drawn at the cursor still goes.
    box->FOfsetRen = true;
    box->SunPo.ofs_x = 5;
    clicks({{60, 50}}, {ssLeft});
    EXPECT_EQ(XY(box->Msold2), XY(30, 30));
    // The preview to take away was drawn for the cursor at (60, 50). Erasing it at the position
    // shifted by the offset would leave pixels behind.
    move(70, 60);
    box->All_Esc(false);
    Repaint(); // the base point markers
    EXPECT_EQ(box->backBuffer, before);
}


TEST_F(BasePoint, TheSaveWritesTheMarkedFiguresOfEditableLayersAtTheWriteGroupsScale)
{
    Rdata text = storetest::Text(store(), QStringLiteral("図形"));
    text.flg = FlgMarked;
    text.mx1 = 25;
    text.my1 = 25;
    add(text);
    Rdata shown = selecttest::Line(20, 80, 40, 80);
    shown.flg = FlgMarked;
    shown.lay = 2;
    add(shown);
    layer(2, LayerDisplayOnly);
    // The last two arguments are group 1 and layer 0. With scale 100 for this group against 50 for
    // the write group, the scale in the file tells which of them was used.
    Rdata otherGroup = selecttest::Circle(50, 50, 5, 1, 0);
    otherGroup.flg = FlgMarked;
    add(otherGroup);
    box->FGrupe_Scale[0] = 50;
    box->FGrupe_Scale[1] = 100;
    box->FWriteGrupe_No = 0;
    draw();
    clicks({{30, 30}}, {ssLeft});

    const QString name = file("door.sk3");
    // With false as the last argument the base is the point clicked before; the copy panel passes
    // true and uses the range's first corner.
    ASSERT_TRUE(ZukeiHozonziko(*box, name, false));
    const TMzukeiFileObj f = ReadBack(name);
    EXPECT_EQ(f.Scale, 50) << "the write group's, whatever the figure's group";
    EXPECT_EQ(f.Point_x, 30);
    EXPECT_EQ(f.Point_y, 30);
    ASSERT_EQ(f.Zu_Data.size(), 3u) << "the line, the text and the circle";
    // Saved positions are relative to the base (30, 30): the line's 20 becomes -10, the text's 25
    // becomes -5 and the circle's 50 becomes 20.
    EXPECT_EQ(f.Zu_Data[0].x1, -10);
    EXPECT_EQ(f.Zu_Data[1].mx1, -5);
    EXPECT_EQ(f.Zu_Data[2].ex1, 20);
    EXPECT_EQ(f.SList, QStringList{QStringLiteral("図形")});
    EXPECT_EQ(f.Mymoziretu, box->FMyMoziRetu);

    // Back to the range selection, the marks kept and shown.
    EXPECT_EQ(box->FButonType, dtTateguHani);
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(XY(box->Msold2), XY(0, 0));
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_TRUE(store().FCopydata.empty());
    EXPECT_EQ(fig(line).flg, FlgMarked);
    EXPECT_EQ(at(30, 20), kRed);
    // The code comes only after the second click, so the first one must have found no range open
    // and no base point phase left over.
    EXPECT_EQ(clicks({{10, 10}, {15, 15}}, {ssLeft, ssLeft}), std::vector<int>{106})
        << "the next left press opens a range";
}

TEST_F(BasePoint, TheCopyPanelsSaveTakesTheRangesFirstCornerAndEndsTheRange)
{
    box->FButonType = dtHani;
    box->FHaniAka_Cyu = true;
    // This corner serves as the base, so the line at y = 20 is saved at 20 - 10 = 10.
    box->Dstart = {20, 10};
    const QString name = file("range.sk3");
    ASSERT_TRUE(box->services.copy().ZukeiHozonziko(*box, name, true));
    const TMzukeiFileObj f = ReadBack(name);
    EXPECT_EQ(f.Point_x, 20);
    EXPECT_EQ(f.Point_y, 10);
    ASSERT_EQ(f.Zu_Data.size(), 1u);
    EXPECT_EQ(f.Zu_Data[0].y1, 10);
    // The save ends in the same mode as the one from the base point command, but here the marks
    // are gone, since the range is cancelled too.
    EXPECT_EQ(box->FButonType, dtTateguHani);
    EXPECT_TRUE(marked().empty()) << "the range's cancel clears the selection";
}

TEST_F(BasePoint, NothingMarkedWritesTheCountAloneWhichReadsAsAnEmptyFigure)
{
    for (int i = 0; i < store().Fdata.Count(); ++i)
        fig(i).flg = FlgNone;
    const QString name = file("empty.sk3");
    ASSERT_TRUE(ZukeiHozonziko(*box, name, false));
    // Four zero bytes: a count of 0 and nothing after it.
    EXPECT_EQ(FileBytes(name), QByteArray(4, '\0'));

    platform::MessageBoxRecorder boxes;
    // A leftover figure, so that the empty list below shows that reading an empty figure replaces
    // the copy data and reports no error.
    store().FCopydata.push_back(selecttest::Line(1, 1, 2, 2));
    Ryzukei_Get(*box, name, 0, 0, 110000);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(store().FCopydata.empty());
}

TEST_F(BasePoint, ASavedFigureReadsBackIntoTheCopyDataAndACutOneIsRefusedWhole)
{
    clicks({{30, 30}}, {ssLeft});
    const QString name = file("door.sk3");
    ASSERT_TRUE(ZukeiHozonziko(*box, name, false));
    // The save has emptied the copy data, so the figure found now comes from the file.
    Ryzukei_Get(*box, name, 0, 0, 110000);
    ASSERT_EQ(store().FCopydata.Count(), 1) << "the marked line of the editable layer";
    EXPECT_EQ(store().FCopydata[0].x1, -10) << "relative to the base point";
    EXPECT_EQ(store().FCopydata[0].x2, 10);

    // A file short of its last record changes nothing and is reported: cut
    // before what the record keeps (mark, count, one entry: 25 bytes) and
    // the text count.
    QByteArray bytes = FileBytes(name);
    QFile cut(name);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The 3 bytes beyond those two parts make the cut reach into the record itself.
    cut.write(bytes.left(bytes.size() - 25 - 2 - 3));
    cut.close();
    platform::MessageBoxRecorder boxes;
    Ryzukei_Get(*box, name, 0, 0, 110000);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("図形ファイルを読めません\n") + name);
    // The copy data still holds the figure from the successful read, so nothing is replaced until
    // the whole file has been read.
    EXPECT_EQ(store().FCopydata.Count(), 1);
    EXPECT_EQ(store().FCopydata[0].x1, -10);
}

TEST_F(BasePoint, AnEmptyDrawingWritesNothing)
{
    // Unlike a drawing without marks, which writes its count, a drawing without figures creates no
    // file. It still counts as a success and ends the command.
    store().Fdata.clear();
    const QString name = file("none.sk3");
    ASSERT_TRUE(ZukeiHozonziko(*box, name, false));
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_EQ(box->FButonType, dtTateguHani);
}

TEST_F(BasePoint, AFailedSaveSaysWhyAndKeepsTheCommandAndThePreviousFile)
{
    clicks({{30, 30}}, {ssLeft});
    platform::MessageBoxRecorder boxes;
    // The folder does not exist, so the file cannot be created.
    const QString missing = file("missing/door.sk3");
    EXPECT_FALSE(ZukeiHozonziko(*box, missing, false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(missing + QStringLiteral(" に保存できませんでした。")))
        << boxes.boxes()[0].text.toStdString();
    // The base point survives the failure, and the save can be repeated under another name.
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "not cancelled";

    const QString name = file("door.sk3");
    ASSERT_TRUE(ZukeiHozonziko(*box, name, false));
    const QByteArray before = FileBytes(name);
    // A text of 40000 characters is refused before the existing file is touched: its bytes are the
    // same afterwards.
    Rdata text = storetest::Text(store(), QString(40000, u'x'));
    text.flg = FlgMarked;
    add(text);
    boxes.clear();
    EXPECT_FALSE(ZukeiHozonziko(*box, name, false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("文字が長すぎるため、保存できません！"));
    EXPECT_EQ(FileBytes(name), before);
}

// ---- Figure-command text ----

struct FigureText : BasePoint {
    // Keeps the test off the system's clipboard. It is declared before the Clipboard that is built
    // on it.
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip{backend};

    // With toFile false the text goes to the clipboard and the name is not needed.
    bool save(const QString& name, bool toFile)
    {
        return HenkeiZukeiHozon(*box, name, toFile, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, clip);
    }
};

TEST_F(FigureText, TheMarkedLinesOfEditableLayersGoToTheFileAndTheClipboard)
{
    fig(line) = selecttest::Line(10, 20, 30, 20);
    fig(line).col = 2;
    fig(line).lay = 3;
    fig(line).flg = FlgMarked;
    // A marked figure that is not a line: it must add nothing to the text, just like the marked
    // line on the hidden layer.
    Rdata box4;
    box4.ztyp = DrBox;
    box4.flg = FlgMarked;
    add(box4);
    box->FGrupe_Scale[0] = 100;
    // The line starts at the base point, which gives 0:0. Its end is 20 mm further on, and at
    // scale 100 that is 2000:0. The 2 and the 3 are the colour and the layer set above.
    const QByteArray golden("\r\nline:0:0:2000:0:0:2:1:3\r\n");

    box->Msold2 = {10, 20};
    const QString name = file("door.pz1");
    ASSERT_TRUE(save(name, true));
    EXPECT_EQ(FileBytes(name), golden);
    EXPECT_EQ(box->FButonType, dtTateguHani);
    EXPECT_EQ(XY(box->Msold2), XY(0, 0));
    EXPECT_EQ(fig(line).flg, FlgMarked);

    // The first save set the base back to (0, 0); without this line the second text would have
    // other coordinates.
    box->Msold2 = {10, 20};
    ASSERT_TRUE(save(QString(), false));
    EXPECT_EQ(clip.GetText().value_or(QString()), QString::fromLatin1(golden));

    // An empty name writes nothing and still ends the command.
    box->FButonType = dtZukeiHozon;
    ASSERT_TRUE(save(QString(), true));
    EXPECT_EQ(box->FButonType, dtTateguHani);
}

TEST_F(FigureText, AFileThatCannotBeWrittenIsToldAndTheCommandStays)
{
    platform::MessageBoxRecorder boxes;
    const QString missing = file("missing/door.pz1");
    EXPECT_FALSE(save(missing, true));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(missing + QStringLiteral(" に保存できませんでした。")));
    // Only a successful save goes back to the range selection.
    EXPECT_EQ(box->FButonType, dtZukeiHozon);
}

} // namespace figure_library_test
