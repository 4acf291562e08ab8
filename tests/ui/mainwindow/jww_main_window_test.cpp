// JWW drawings through the main window: saved with save-as and save, opened
// from the chooser, the recent list, a drop and the command line; the
// previous copy; files that cannot be taken; the chooser's JWW type.

#include "ui/mainwindow_file_fixture.h"
#include "ui/user_script.h"

#include "exchange/jww_fixtures.h"

#include "exchange/jww/jww_file.h"
#include "model/program_records.h"
#include "ui/controls/layer_bar.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <vector>

namespace jww_main_window_test {

namespace {

using mainwindow_test::ReadFile;
using platform::MsgResult;

// Saves a known drawing as JWW, opens it again by several routes, and compares the bytes on disk,
// the document read from them and the state of the window. drawPlan writes straight into the
// window's store, layer bar and text classes, and the tests then work through the window's own
// open and save calls. Later checks pick figures by index, so the order in which drawPlan adds
// them matters. Layer names and the drawing's comment sit in records shared by the whole program,
// which outlive a window and have to be changed or checked by hand. Files that are damaged, short
// or not acceptable are made from bytes or documents built here.
struct JwwWindowTest : filetest::FileWindowTest {
    // Appends a figure as a command would.
    void add(const Rdata& r) { w->cadBox1->MyDraw1->cdata_add(r); }
    // Fills just the fields that the figure kinds share. The caller sets the coordinates that
    // belong to its kind, and whatever it leaves alone keeps the value a new Rdata starts with.
    Rdata figure(ZuDrawType kind, uint8_t col, uint8_t glp, uint8_t lay, uint8_t typ = 1)
    {
        Rdata r;
        r.ztyp = kind;
        r.col = col;
        r.glp = glp;
        r.lay = lay;
        r.typ = typ;
        return r;
    }
    // The text itself goes into the store's string list and the record refers to it by index. The
    // end point lies 20 to the right of the start, and the angle is 30 unless the text is
    // vertical, where it is 0.
    void addText(const QString& s, uint8_t no, double x, double y, uint8_t glp, uint8_t y_t = 0)
    {
        Tdrawinp& st = *w->cadBox1->MyDraw1;
        st.FStrList << s;
        Rdata r = figure(DrMozi, 2, glp, 1);
        r.no = no;
        r.y_t = y_t;
        r.mx1 = x;
        r.my1 = y;
        r.mx2 = x + 20;
        r.my2 = y;
        r.kakudo = y_t == YtVertical ? 0 : 30;
        // Taken after the append, so the last index is the new string's: with two strings already
        // there the list grows to three and s becomes 2.
        r.s = static_cast<int32_t>(st.FStrList.size() - 1);
        add(r);
    }

    // Lines, arcs, ellipses, points and texts on three groups with their
    // scales, layer states and Japanese names, on A3.
    void drawPlan()
    {
        TcadBox& c = *w->cadBox1;
        c.FPapa_No = 3;
        c.FGrupe_Scale[0] = 100;
        c.FGrupe_Scale[1] = 50;
        c.FGrupe_Scale[2] = 20;
        // Three text classes get sizes that differ from one another: 3 is 35 by 35, 12 is 70 by 80
        // with pitch 10, and 4 is 50 by 50. A mixed-up class therefore shows in the size after
        // reopening.
        c.FMyMoziRetu[3].Haba = c.FMyMoziRetu[3].takasa = 35;
        c.FMyMoziRetu[12].Haba = 70;
        c.FMyMoziRetu[12].takasa = 80;
        c.FMyMoziRetu[12].Pitch = 10;
        c.FMyMoziRetu[4].Haba = c.FMyMoziRetu[4].takasa = 50;
        TLeiya& bar = *w->Leiya1;
        bar.LGCheck[1] = LayerDisplayOnly;
        bar.LCheck[2][5] = LayerHidden;
        // Layer 4 is the write layer of group 2, and group 2 is made the write group just below.
        // The reopened drawing must then report group 2 and layer 4 as the place it writes to.
        bar.FR_ban[2] = 4;
        bar.FRG_ban = 2;
        // The bar and the drawing hold the write group separately, so both are set to 2 to agree.
        c.FWriteGrupe_No = 2;
        model::LayerGroupNames& names = model::ProgramWideRecords().Names;
        names.setGroupName(0, QStringLiteral("平面図"));
        names.setGroupName(1, QStringLiteral("立面図"));
        names.setLayerName(2, 4, QStringLiteral("柱"));
        model::ProgramWideRecords().FirstSeta.JwFile_Koment = QStringLiteral("事務所棟");

        Rdata l = figure(DrSen, 3, 0, 1);
        l.x1 = 10, l.y1 = 20, l.x2 = 400, l.y2 = 280;
        add(l);
        // Pen 9 here and pen 10 on the next line are both above what comes back: each is found as
        // pen 8 after saving, while pen 3 of the first line stays 3.
        l = figure(DrSen, 9, 1, 2, 2);
        l.x1 = 0, l.y1 = 0, l.x2 = 50.25, l.y2 = 0;
        add(l);
        l = figure(DrSen, 10, 2, 5, 3);
        l.x1 = 1, l.y1 = 2, l.x2 = 3, l.y2 = 4;
        add(l);
        Rdata a = figure(Dren, 5, 0, 0);
        // No angles are set for this one, and the full circle must come back with start and end
        // both exactly 0.
        a.ex1 = 100, a.ey1 = 100, a.r = 20, a.henpei = 1;
        add(a); // a full circle
        // The record is used again, so the centre and the radius of 20 carry over and just the
        // angles change.
        a.kaisikaku = 30, a.syurokaku = 120;
        add(a);
        a = figure(Dren, 6, 1, 3);
        a.ex1 = 200, a.ey1 = 150, a.r = 30, a.henpei = 0.5, a.katamuki = 20;
        // The end angle is smaller than the start, so the arc runs through zero. Swapped or sorted
        // angles would show as 60 and 300.
        a.kaisikaku = 300, a.syurokaku = 60;
        add(a);
        Rdata p = figure(DrTen, 4, 2, 4);
        p.tx1 = 300, p.ty1 = 50;
        add(p);
        addText(QStringLiteral("一階平面図"), 3, 50, 250, 0);
        addText(QStringLiteral("大きな文字"), 12, 60, 200, 1);
        addText(QStringLiteral("縦書き"), 4, 380, 100, 2, YtVertical);
    }

    // Returns copies in the order of the store. Filtering by kind lets a test index the lines or
    // arcs without depending on how different kinds are interleaved.
    std::vector<Rdata> figuresOf(ZuDrawType kind) const
    {
        std::vector<Rdata> out;
        for (const Rdata& r : w->cadBox1->MyDraw1->Fdata)
            if (r.ztyp == kind)
                out.push_back(r);
        return out;
    }
};

void ExpectNear(double a, double b)
{
    // An absolute tolerance for coordinates and angles that went through the file and back. Codes,
    // counts and sizes are compared exactly instead.
    EXPECT_NEAR(a, b, 1e-9);
}

TEST_F(JwwWindowTest, SavedAsJwwAndOpenedAgain)
{
    drawPlan();
    const QString file = at("a.jww");
    choose(file);
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(title(), "a.jww");
    EXPECT_FALSE(w->update_data);
    EXPECT_FALSE(QFile::exists(at("a.jw$"))) << "nothing was there to keep";

    // What the file holds, then what the window makes of it.
    JwwDocument doc;
    ASSERT_TRUE(jwwRead(file, doc));
    EXPECT_EQ(doc.JwwSen.size(), 3u);
    // Pens 9 and 10 are already 8 in the file, which shows that the change is made on writing and
    // not on reading.
    EXPECT_EQ(doc.JwwSen[1].Root.m_nPenColor, 8);
    EXPECT_EQ(doc.JwwSen[2].Root.m_nPenColor, 8);

    // The routes are the chooser, the recent list, a drop and the command line, in that order.
    for (int route = 0; route < 4; ++route) {
        SCOPED_TRACE(route);
        // The window still holds figures from the setup or the pass before, so the answer has to
        // be ready before the new drawing is asked for.
        boxes.answerWith(MsgResult::Yes);
        w->Action43Execute(nullptr); // a new drawing, after the question
        // The name records do not belong to the window. Overwriting the name proves that the one
        // found below was read from the file and not simply left over.
        model::ProgramWideRecords().Names.setGroupName(0, QStringLiteral("別"));
        boxes.clear();
        if (route == 0) {
            choose(file);
            w->Open1Click();
        } else if (route == 1) {
            w->FileNameKeep1Select(file);
        } else if (route == 2) {
            w->AcceptFiles({file});
        } else {
            makeWindow({file});
        }
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        EXPECT_EQ(w->SaveFileName, file);
        // The command line names the drawing as it was given.
        EXPECT_EQ(title(), route == 3 ? file : QStringLiteral("a.jww"));

        // Bound after the route has run, since makeWindow on the last route sets up the window
        // anew and an earlier reference could be stale.
        TcadBox& c = *w->cadBox1;
        EXPECT_EQ(c.FPapa_No, 3);
        EXPECT_EQ(c.FGrupe_Scale[1], 50);
        EXPECT_EQ(c.FGrupe_Scale[2], 20);
        EXPECT_EQ(c.FWriteGrupe_No, 2);
        // drawPlan does not set this number. It follows from the layer bar, where group 2 had
        // layer 4 as its write layer.
        EXPECT_EQ(c.FWriteReiya_No, 4);
        EXPECT_EQ(w->Leiya1->LGCheck[1], LayerDisplayOnly);
        EXPECT_EQ(w->Leiya1->LCheck[2][5], LayerHidden);
        // The state was set on group 1 as a whole, yet it must also reach the read check of a
        // single layer, here layer 2 of that group.
        EXPECT_EQ(c.MyDraw1->FRead_Check[1][2], LayerDisplayOnly);
        const model::ProgramRecords& records = model::ProgramWideRecords();
        EXPECT_EQ(records.Names.groupName(0), QStringLiteral("平面図"));
        EXPECT_EQ(records.Names.groupName(1), QStringLiteral("立面図"));
        EXPECT_EQ(records.Names.layerName(2, 4), QStringLiteral("柱"));
        EXPECT_EQ(records.FirstSeta.JwFile_Koment, QStringLiteral("事務所棟"));

        const auto lines = figuresOf(DrSen);
        ASSERT_EQ(lines.size(), 3u);
        ExpectNear(lines[0].x1, 10);
        ExpectNear(lines[0].y2, 280);
        EXPECT_EQ(lines[0].col, 3);
        EXPECT_EQ(lines[1].col, 8) << "pen 9";
        EXPECT_EQ(lines[1].typ, 2);
        EXPECT_EQ(lines[1].glp, 1);
        EXPECT_EQ(lines[1].lay, 2);
        ExpectNear(lines[1].x2, 50.25);
        EXPECT_EQ(lines[2].col, 8) << "pen 10";
        const auto arcs = figuresOf(Dren);
        ASSERT_EQ(arcs.size(), 3u);
        EXPECT_EQ(arcs[0].kaisikaku, 0);
        EXPECT_EQ(arcs[0].syurokaku, 0);
        ExpectNear(arcs[1].kaisikaku, 30);
        ExpectNear(arcs[1].syurokaku, 120);
        ExpectNear(arcs[2].ex1, 200);
        ExpectNear(arcs[2].ey1, 150);
        ExpectNear(arcs[2].kaisikaku, 300);
        ExpectNear(arcs[2].syurokaku, 60);
        ExpectNear(arcs[2].katamuki, 20);
        EXPECT_DOUBLE_EQ(arcs[2].henpei, 0.5);
        EXPECT_DOUBLE_EQ(arcs[2].r, 30);
        const auto points = figuresOf(DrTen);
        ASSERT_EQ(points.size(), 1u);
        ExpectNear(points[0].tx1, 300);
        ExpectNear(points[0].ty1, 50);
        const auto texts = figuresOf(DrMozi);
        ASSERT_EQ(texts.size(), 3u);
        // In the order drawPlan adds the texts. The values w and h are the size of the text's
        // class, not of the string.
        const struct {
            const char16_t* text;
            double x, y;
            int w, h, glp, y_t;
        } expected[] = {{u"一階平面図", 50, 250, 35, 35, 0, 0},
                        {u"大きな文字", 60, 200, 70, 80, 1, 0},
                        {u"縦書き", 380, 100, 50, 50, 2, YtVertical}};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Rdata& t = texts[i];
            EXPECT_EQ(c.MyDraw1->FStrList.value(t.s), QString::fromUtf16(expected[i].text));
            ExpectNear(t.mx1, expected[i].x);
            ExpectNear(t.my1, expected[i].y);
            // The size is looked up through the number the text carries now, so the check holds
            // even if reading gives the text another class number with the same size.
            EXPECT_EQ(c.FMyMoziRetu[t.no].Haba, expected[i].w);
            EXPECT_EQ(c.FMyMoziRetu[t.no].takasa, expected[i].h);
            EXPECT_EQ(t.glp, expected[i].glp);
            EXPECT_EQ(t.y_t, expected[i].y_t);
        }
        EXPECT_EQ(c.FMyMoziRetu[texts[1].no].Pitch, 10);
    }
}

TEST_F(JwwWindowTest, SavingOverKeepsThePreviousCopyAndFitsTheView)
{
    drawPlan();
    const QString file = at("a.jww");
    choose(file);
    ASSERT_TRUE(w->N15Click());
    // These bytes are what the previous copy must contain after the second save.
    const QByteArray first = ReadFile(file);
    Rdata l = figure(DrSen, 1, 0, 0);
    l.x2 = 5;
    add(l);
    // The figure went into the store without a command, so the changed flag is set by hand.
    // Without that, the check that saving clears it would prove nothing.
    w->update_data = true;
    TcadBox& c = *w->cadBox1;
    c.MResize();
    const double fitted = c.Fbairitu;
    // Moves the view well away from the fitted one. If the fitted factor were 0.5 it would now be
    // 1.5, and a save that left the view alone would fail the comparison.
    c.Fbairitu = fitted * 3;

    w->Action48Execute(nullptr);
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(ReadFile(at("a.jw$")), first);
    EXPECT_FALSE(QFile::exists(at("a.r$$")));
    JwwDocument doc;
    ASSERT_TRUE(jwwRead(file, doc));
    // Three lines from drawPlan and the one added above.
    EXPECT_EQ(doc.JwwSen.size(), 4u);
    EXPECT_FALSE(w->update_data);
    EXPECT_FALSE(backsUpAtTheTick()) << "as written";
    EXPECT_DOUBLE_EQ(c.Fbairitu, fitted) << "a save as JWW fits the view again";
    // The full listing also catches leftovers under names nobody thought to check.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), (QStringList{"a.jw$", "a.jww"}));

    // A drawing the file cannot hold: a message, and both files stay.
    const QByteArray second = ReadFile(file);
    // The top byte is set, so the value is no plain RGB colour and the save has to refuse it. The
    // message quotes it in hexadecimal.
    c.Color = 0x80000005u;
    w->update_data = true;
    w->Action48Execute(nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(messages()[0], file + QStringLiteral(u" に保存できませんでした。\n背景色 $80000005 はRGBの色ではありません。"));
    EXPECT_EQ(ReadFile(file), second);
    // A failed save must leave the drawing marked as changed, or the user could close it believing
    // it was written.
    EXPECT_TRUE(w->update_data);
}

TEST_F(JwwWindowTest, AFileThatCannotBeTakenLeavesDrawingNameAndTitle)
{
    drawPlan();
    const QString kept = at("kept.jww");
    choose(kept);
    ASSERT_TRUE(w->N15Click());
    const QByteArray good = ReadFile(kept);
    mainwindow_test::WriteFile(at("cut.jww"), good.left(good.size() / 2));
    mainwindow_test::WriteFile(at("other.jww"), QByteArray(5000, 'x'));
    JwwDocument doc;
    // Starting from a good file leaves the write group as the one thing that is wrong. Group 16 is
    // just past the last one accepted, 15, and the builder itself writes it without complaint.
    ASSERT_TRUE(ReadJwwBytes(good, doc));
    doc.JWWHd.m_nWriteGLay = 16;
    QByteArray refused;
    ASSERT_TRUE(BuildJwwFile(doc, refused));
    mainwindow_test::WriteFile(at("group16.jww"), refused);

    const struct {
        const char* name;
        const char16_t* reason;
    } cases[] = {
        {"cut.jww", u"JWWファイルが壊れています。"},
        {"other.jww", u"JWWファイルではありません。"},
        {"group16.jww", u"書込みレイヤグループ 16 は扱えません（0～15）。"},
    };
    const int figuresBefore = figures();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = at(c.name);
        for (int route = 0; route < 3; ++route) {
            SCOPED_TRACE(route);
            // The address is compared as well as the contents, because a store replaced by an
            // equal one would still mean that the drawing had been given up.
            const Tdrawinp* store = w->cadBox1->MyDraw1.get();
            boxes.clear();
            if (route == 0)
                boxes.answerWith(MsgResult::Yes); // the browser's question before it hands over
            openBy(route, name);
            // The list and a drop read the file before they would ask.
            ASSERT_EQ(boxes.boxes().size(), route == 0 ? 2u : 1u) << messages().join('|').toStdString();
            EXPECT_EQ(messages().back(),
                      name + QStringLiteral(u" を開けません。\n") + QString::fromUtf16(c.reason));
            EXPECT_EQ(boxes.boxes().back().kind, platform::MsgKind::Error);
            EXPECT_EQ(w->cadBox1->MyDraw1.get(), store);
            EXPECT_EQ(figures(), figuresBefore);
            EXPECT_EQ(w->cadBox1->FPapa_No, 3);
            EXPECT_EQ(w->Leiya1->LGCheck[1], LayerDisplayOnly);
            EXPECT_EQ(model::ProgramWideRecords().Names.groupName(0), QStringLiteral("平面図"));
            EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment,
                      QStringLiteral("事務所棟"));
            EXPECT_EQ(w->SaveFileName, kept);
            EXPECT_EQ(title(), "kept.jww");
        }
    }
}

// A drawing of `lines` lines as the writer writes it, but with the count of
// records `declared`, and without the block list and pictures after the
// lines when `cut`: the file cut at a record boundary.
QByteArray LinesFile(uint64_t declared, int lines, bool cut)
{
    // The declared count and the number of lines written are independent. With 32767, 1 and false
    // the file claims 32767 records, holds one and still ends properly; with 5, 3 and true it
    // stops right after the third.
    JwwDocument doc;
    InitJwwHeader(doc);
    platform::PieceWriter out(nullptr);
    JwwFileWriter file(out, doc);
    EXPECT_TRUE(file.begin(declared));
    for (int i = 0; i < lines; ++i) {
        CDataSen s;
        s.Root.m_nPenStyle = 1;
        s.Root.m_nPenColor = 2;
        s.m_start_x = i;
        s.m_end_x = i + 10;
        s.m_end_y = 5;
        file.objects().write(s);
    }
    // What follows the lines is written by end(), so leaving it out makes the cut fall exactly
    // between records and not inside one.
    if (!cut)
        file.end();
    return out.take();
}

// What the window showed when a message came.
struct Shown {
    QString text;
    platform::MsgKind kind;
    unsigned buttons;
    platform::MsgResult defaultButton;
    // Title and canvas are taken while the message is up, because afterwards the window may
    // already show the other drawing.
    QString title;
    QImage canvas;
};

TEST_F(JwwWindowTest, AFileShortOfItsFiguresIsAskedAboutBeforeTheDrawingGoes)
{
    mainwindow_test::WriteFile(at("claims.jww"), LinesFile(32767, 1, false));
    mainwindow_test::WriteFile(at("cut.jww"), LinesFile(5, 3, true));
    const QString question = QStringLiteral(u"%1 は途中で終わっています。\n%2\n読めた分だけで開きますか？");
    const struct {
        const char* name;
        const char16_t* told;
        int lines;
    } cases[] = {
        {"claims.jww", u"図形 32767 個のうち 1 個しか読めませんでした。", 1},
        {"cut.jww", u"図形 5 個のうち 3 個しか読めませんでした。", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = at(c.name);
        const QString asked = question.arg(name, QString::fromUtf16(c.told));
        for (int route = 0; route < 3; ++route) {
            for (const bool keep : {false, true}) {
                // Both loop values in one number: 21 is the drop with the answer yes.
                SCOPED_TRACE(route * 10 + keep);
                makeWindow();
                exposeWindow();
                drawPlan();
                // No file of this name is written. The name is there so that the title and
                // SaveFileName have something to lose.
                w->SaveFileName = at("kept.jww");
                w->Title_Set();
                // Painting has to be finished before the picture is taken, since the one grabbed
                // during the question is compared with it pixel for pixel.
                w->FullRepaint();
                settle();
                const QString titleBefore = w->windowTitle();
                const QImage canvasBefore = w->canvasWidget->grab().toImage();
                const Tdrawinp* store = w->cadBox1->MyDraw1.get();
                const int figuresBefore = figures();

                std::vector<Shown> shown;
                // The handler fills shown by reference, so shown is declared first and outlives
                // the token.
                const platform::MessageHandlerToken watch =
                    platform::InstallMessageHandler([&](const platform::MessageRequest& r) {
                        shown.push_back({r.text, r.kind, r.buttons, r.defaultButton,
                                         w->windowTitle(), w->canvasWidget->grab().toImage()});
                        // Yes to the discard question; the user's choice to the other.
                        if (r.text == asked)
                            return keep ? MsgResult::Yes : MsgResult::No;
                        return MsgResult::Yes;
                    });
                openBy(route, name);
                settle();

                // Asked once, and while the drawing shown was still there.
                const auto q = std::find_if(shown.begin(), shown.end(),
                                            [&](const Shown& s) { return s.text == asked; });
                ASSERT_NE(q, shown.end()) << (shown.empty() ? "" : shown[0].text.toStdString());
                EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                        [&](const Shown& s) { return s.text == asked; }),
                          1);
                EXPECT_EQ(q->kind, platform::MsgKind::Warning);
                EXPECT_EQ(q->buttons, unsigned(platform::MbYes | platform::MbNo));
                EXPECT_EQ(q->defaultButton, MsgResult::No);
                EXPECT_EQ(q->title, titleBefore);
                EXPECT_TRUE(q->canvas == canvasBefore);
                // The browser asks to give up the drawing before it hands the
                // file over; the list and a drop read the file first.
                const size_t boxesShown = route == 0 || keep ? 2 : 1;
                ASSERT_EQ(shown.size(), boxesShown);
                EXPECT_EQ(q - shown.begin(), route == 0 ? 1 : 0);

                if (keep) {
                    EXPECT_EQ(figures(), c.lines);
                    EXPECT_EQ(w->SaveFileName, name);
                    EXPECT_EQ(title(), c.name);
                } else {
                    EXPECT_EQ(w->cadBox1->MyDraw1.get(), store);
                    EXPECT_EQ(figures(), figuresBefore);
                    EXPECT_EQ(w->cadBox1->FPapa_No, 3);
                    EXPECT_EQ(w->Leiya1->LGCheck[1], LayerDisplayOnly);
                    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment,
                              QStringLiteral("事務所棟"));
                    EXPECT_EQ(w->SaveFileName, at("kept.jww"));
                    EXPECT_EQ(w->windowTitle(), titleBefore);
                }
            }
        }
    }
}

// A partner's JWW whose write group has a scale of 0 or below (or none that
// is a number), opened and saved as DXF: refused with the reason, no DXF
// file made, rather than figures all on one point or mirrored through the
// origin. The JWW itself is saved back with its scale as it came.
TEST_F(JwwWindowTest, AWriteGroupScaleOfZeroOrBelowIsNeverWrittenAsDxf)
{
    // Negative zero equals zero in a comparison and NaN does not equal even itself, which is why
    // the sign is checked separately below and the value just for real numbers.
    for (const double scale : {0.0, -0.0, -100.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(scale);
        JwwDocument doc = jwwtest::PartnersShadowStudyDocument();
        doc.JWWHd.GLay[1].m_adScale = scale; // group 1 is written to
        QByteArray bytes;
        ASSERT_TRUE(BuildJwwFile(doc, bytes));
        const QString plan = at("plan.jww");
        ASSERT_TRUE(jwwtest::WriteFile(plan, bytes));
        makeWindow();
        choose(plan);
        w->Open1Click();
        // The odd scale does not stop the file from being opened; the refusal comes with the DXF.
        ASSERT_EQ(figures(), 5) << messages().join('|').toStdString();
        ASSERT_EQ(w->cadBox1->FWriteGrupe_No, 1);
        boxes.clear();

        const QString dxf = at("plan.dxf");
        choose(dxf);
        EXPECT_FALSE(w->N15Click());
        ASSERT_EQ(boxes.boxes().size(), 1u) << messages().join('|').toStdString();
        EXPECT_TRUE(messages()[0].endsWith(
            QStringLiteral(u"書き込みグループの縮尺が正しくないため、DXFファイルを書けません。")))
            << messages()[0].toStdString();
        EXPECT_FALSE(QFile::exists(dxf));
        // The failed save must not take over the DXF name, or the next plain save would go there.
        EXPECT_EQ(w->SaveFileName, plan);

        boxes.clear();
        const QString again = at("again.jww");
        choose(again);
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        JwwDocument back;
        ASSERT_TRUE(ReadJwwBytes(ReadFile(again), back));
        EXPECT_EQ(std::signbit(back.JWWHd.GLay[1].m_adScale), std::signbit(scale));
        if (!std::isnan(scale)) {
            EXPECT_EQ(back.JWWHd.GLay[1].m_adScale, scale);
        }
        // Removed so that the next scale is saved under a free name and not over this round's
        // file.
        QFile::remove(again);
    }
}

TEST_F(JwwWindowTest, TheChooserOffersJwwDrawings)
{
    // Puts the real file browser in place of the fixture's prepared answers.
    w->ChooseFile = ui::ShowFileBrowser;
    QStringList kinds;
    // Has to be arranged before Open1Click, which does not return until the dialog is closed.
    uitest::WhenShown<ui::TShelview>([&](ui::TShelview& d) {
        for (int i = 0; i < d.ComboBox1->count(); ++i)
            kinds << d.ComboBox1->itemText(i);
        d.Cancel();
    });
    w->Open1Click();
    EXPECT_TRUE(kinds.contains(QStringLiteral("jww "))) << kinds.join('|').toStdString();

    // Saving a name under the JWW kind gives ".jww".
    addLines(1);
    w->SaveFilePath = work.path();
    uitest::WhenShown<ui::TShelview>([&](ui::TShelview& d) {
        d.ChangeKind(1);
        // Typed without an extension, so the ".jww" of the saved name can come from nowhere but
        // the chosen kind.
        d.Edit1->setText(QStringLiteral("bare"));
        d.ToolButton2->click();
    });
    EXPECT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    EXPECT_EQ(w->SaveFileName, at("bare.jww"));
    JwwDocument doc;
    // Reading it back shows that the kind decided the format as well as the name.
    EXPECT_TRUE(jwwRead(at("bare.jww"), doc));
}

} // namespace

} // namespace jww_main_window_test
