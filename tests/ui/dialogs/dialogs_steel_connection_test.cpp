// The steel connection dialog: a first run's settings, the refusals of
// "出力" (no lower column, plates of 0, too little to draw), "計算" filling
// the plate boxes and leaving the drawing to place after "ｷｬﾝｾﾙ", the
// drawing handed over in paper millimetres with the layers of "出力設定",
// the scallop switch, and the settings kept in "K_List.ini" with grid rows
// as comma text.

#include "ui/dialogs/steel_connection_dialog.h"

#include "ui/dialogs/member_dialog_fixture.h"
#include "ui/mainwindow_fixtures.h"

#include "model/tdrawinp.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/picker_boxes.h"
#include "ui/mainwindow/klist_file.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <memory>
#include <vector>

namespace dialogs_steel_connection_test {

namespace {

// The section of "K_List.ini" that holds this dialog's settings.
const QString kSection = QStringLiteral("SSiguchi");
// The plate thicknesses to choose from, in rising order. A first run shows this text, and it also
// replaces a list that was saved empty.
const QString kDefaultList = QStringLiteral("6,9,12,13,14,15,16,18,20,22,25,28,32,36,38,40,45,50");

// Each test opens the dialog on a prepared canvas, fills the size grids and plate boxes, and runs
// Button1Click ("出力") or Button4Click ("計算"). Both return whether they went through. A refusal
// shows up as a message box and an empty copy(), a success as figures in copy().
class ConnectionDialog : public mainwindow_test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        box = std::make_unique<TcadBox>(registry, services);
        // Prepares the canvas for the drawings; the expected coordinates below are real
        // millimetres divided by 50.
        uitest::SetUpMemberCanvas(*box);
    }
    QString klist() const { return platform::ProgramFolder() + QLatin1String(ui::KListFileName); }
    // The dialog is shown, so the tests can tell by isVisible() whether an action closed it.
    // writable = false plays a program folder that may not be written.
    std::unique_ptr<ui::TFsigu1> open(bool writable = true)
    {
        auto d = std::make_unique<ui::TFsigu1>(nullptr, *box, writable);
        d->show();
        return d;
    }
    std::vector<Rdata> copy() const { return uitest::HandedOver(*box); }
    static void FillSizes(ui::TFsigu1& d) { uitest::FillConnectionSizes(d); }
    // Sets the top and bottom plates. The three boxes for plates in between keep what they have,
    // which is 0 on a first run.
    static void Plates(ui::TFsigu1& d, const QString& top, const QString& bottom)
    {
        d.ComboCalc5->setEditText(top);
        d.ComboCalc6->setEditText(bottom);
    }

    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

TEST_F(ConnectionDialog, AFirstRunShowsTheDefaults)
{
    // A figure left over from an earlier command, so that the empty copy data checked below is the
    // dialog's doing.
    box->MyDraw1->Copydata_add(Rdata{}, 200);
    const auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("鉄骨"));
    EXPECT_EQ(d->PageControl1->tabText(0), QStringLiteral("出力設定"));
    EXPECT_EQ(d->PageControl1->currentIndex(), 1) << "鉄骨仕口 first";
    EXPECT_EQ(box->FButonType, dtCopyZukei);
    EXPECT_TRUE(copy().empty()) << "the running command and its copy data are gone";
    for (QButtonGroup* g : {d->RadioGroup1, d->RadioGroup2, d->RadioGroup3})
        EXPECT_EQ(g->checkedId(), 0);
    EXPECT_EQ(d->ComboCalc1->currentText(), QStringLiteral("0"));
    EXPECT_EQ(d->ComboCalc2->currentText(), QStringLiteral("25"));
    EXPECT_EQ(d->Edit1->text(), kDefaultList);
    EXPECT_EQ(d->ComboCalc3->currentText(), QStringLiteral("35"));
    EXPECT_EQ(d->ComboCalc4->currentText(), QStringLiteral("32"));
    for (TComboCalc* b : {d->ComboCalc5, d->ComboCalc6, d->ComboCalc7, d->ComboCalc8, d->ComboCalc9})
        EXPECT_EQ(b->currentText(), QStringLiteral("0"));
    EXPECT_EQ(d->Plates.PLU, 0);
    EXPECT_EQ(d->CtrlGrid1->Cells(0, 2), QStringLiteral("②H-"));
    EXPECT_EQ(d->CtrlGrid1->Cells(5, 0), QStringLiteral("ﾘｽﾄ "));
    EXPECT_EQ(d->CtrlGrid2->Cells(0, 1), QStringLiteral("①□-"));
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_TRUE(d->CtrlGrid1->Cells(c, r).isEmpty()) << c << " " << r;
    for (QCheckBox* c : {d->PLriyo, d->PLMout, d->BMout})
        EXPECT_FALSE(c->isChecked());
    for (ui::TMColorBox* b : {d->MColorBox1, d->MColorBox2, d->MColorBox3, d->MColorBox4})
        EXPECT_EQ(b->currentIndex(), 0);
    EXPECT_EQ(d->ComboBox7->currentText(), QStringLiteral("1"));
    EXPECT_EQ(d->ComboBox8->currentText(), QStringLiteral("1"));
    EXPECT_EQ(d->ComboBox9->currentText(), QStringLiteral("2")) << "柱(内側)";
    for (QComboBox* b : {d->ComboBox3, d->ComboBox4, d->ComboBox6})
        EXPECT_EQ(b->currentText(), QStringLiteral("0"));
    // The layers are named by hexadecimal digits and end at D, which is index 13.
    EXPECT_EQ(d->ComboBox3->itemText(d->ComboBox3->count() - 1), QStringLiteral("D"));
    EXPECT_EQ(d->ComboBox2->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("2"));
}

TEST_F(ConnectionDialog, OutputRefusesAMissingColumnAndPlatesOfZero)
{
    const auto d = open();
    // A beam depth with no column. Filling in all the sizes afterwards moves the refusal on to the
    // plates, so the sizes are checked first.
    d->CtrlGrid1->SetCells(1, 1, QStringLiteral("600"));
    EXPECT_FALSE(d->Button1Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("部材の未入力部分があります。確認して下さい。"));
    FillSizes(*d);
    EXPECT_FALSE(d->Button1Click());
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[1].text, QStringLiteral("最上ﾌﾟﾚｰﾄ、最下ﾌﾟﾚｰﾄは、０入力は出来ません。"));
    // One plate at 0 is enough for a refusal, even with a thickness in the other. The messages are
    // not cleared in this test, so the counts run on from 1 to 4.
    Plates(*d, QStringLiteral("18"), QStringLiteral("0"));
    EXPECT_FALSE(d->Button1Click());
    EXPECT_EQ(messages.boxes().size(), 3u);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(copy().empty());
    EXPECT_FALSE(QFile::exists(klist())) << "nothing saved";

    // "計算" has no plate check, but the same column check.
    d->CtrlGrid2->SetCells(1, 1, QString());
    EXPECT_FALSE(d->Button4Click());
    EXPECT_EQ(messages.boxes().size(), 4u);
}

// A size the connection cannot be drawn with is told, by "出力" and by
// "計算" alike, with its cell made current: the dialog stays with the sizes
// as typed and nothing is handed over.
TEST_F(ConnectionDialog, SizesThatMakeNoConnectionAreToldWithTheirCell)
{
    // The limits differ by member: column ① must be above 0, while 0 is allowed for column ② and
    // the beams, which may be absent. "Half" is refused at the limit itself, as with a wall of 200
    // in a column of 400 or a flange of 300 in a beam of 600.
    const struct {
        int grid, col, row; // grid 1 beams, 2 columns
        const char* text;
        const char16_t* message;
    } cases[] = {
        {2, 1, 1, "abc", u"'abc' は数値ではありません。"},
        {2, 1, 1, "0", u"柱①のBは0より大きい数値にして下さい。"},
        {2, 1, 1, "-400", u"柱①のBは0より大きい数値にして下さい。"},
        {2, 3, 1, "0", u"柱①のtは0より大きい数値にして下さい。"},
        {2, 3, 1, "200", u"柱①のtは柱①のBの半分より小さい数値にして下さい。"},
        {2, 1, 2, "-300", u"柱②のBは0以上の数値にして下さい。"},
        {2, 3, 2, "x", u"'x' は数値ではありません。"},
        {1, 1, 1, "6OO", u"'6OO' は数値ではありません。"},
        {1, 4, 2, "300", u"梁②のtfは梁②のHの半分より小さい数値にして下さい。"},
        {1, 1, 3, "-600", u"梁③のHは0以上の数値にして下さい。"},
        {1, 4, 4, "-1", u"梁④のtfは0以上の数値にして下さい。"},
    };
    for (const bool output : {true, false})
        for (const auto& c : cases) {
            const auto d = open();
            // Valid sizes and plates go in first, so the one cell spoiled afterwards is the sole
            // reason for a refusal.
            FillSizes(*d);
            Plates(*d, QStringLiteral("16"), QStringLiteral("16"));
            TCtrlGrid* g = c.grid == 1 ? d->CtrlGrid1 : d->CtrlGrid2;
            g->SetCells(c.col, c.row, QString::fromUtf8(c.text));
            messages.clear();
            // Both buttons run through the same list of cases and have to answer with the same
            // words and the same cell.
            EXPECT_FALSE(output ? d->Button1Click() : d->Button4Click()) << c.text;
            ASSERT_EQ(messages.boxes().size(), 1u) << output << " " << c.text;
            EXPECT_EQ(messages.boxes()[0].text, QString::fromUtf16(c.message));
            EXPECT_EQ(g->Col(), c.col) << c.text;
            EXPECT_EQ(g->Row(), c.row) << c.text;
            EXPECT_EQ(g->Cells(c.col, c.row), QString::fromUtf8(c.text)) << "kept as typed";
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(copy().empty()) << c.text;
            // "計算" writes its results into the plate boxes, so the 16 still standing there shows
            // that the refusal came before any calculation.
            EXPECT_EQ(d->ComboCalc5->currentText(), QStringLiteral("16")) << "no plates calculated";
        }
    EXPECT_FALSE(QFile::exists(klist())) << "nothing saved";
}

TEST_F(ConnectionDialog, BeamsThreeAndFourAloneAreToldThatSizesAreMissing)
{
    for (const bool output : {true, false}) {
        const auto d = open();
        // The column and beams ③ and ④ have their main sizes, so what is lacking is a depth for
        // beam ① or ②. The dialog points to beam ①'s.
        d->CtrlGrid2->SetCells(1, 1, QStringLiteral("400"));
        d->CtrlGrid1->SetCells(1, 3, QStringLiteral("600"));
        d->CtrlGrid1->SetCells(1, 4, QStringLiteral("600"));
        Plates(*d, QStringLiteral("16"), QStringLiteral("16"));
        messages.clear();
        EXPECT_FALSE(output ? d->Button1Click() : d->Button4Click());
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("部材の未入力部分があります。確認して下さい。"));
        EXPECT_EQ(d->CtrlGrid1->Row(), 1) << "beam ①'s depth to fill in";
        EXPECT_EQ(d->CtrlGrid1->Col(), 1);
        EXPECT_TRUE(copy().empty());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->ComboCalc5->currentText(), QStringLiteral("16")) << "no plates calculated";
    }
    // Beam ② alone is drawn.
    const auto d = open();
    FillSizes(*d);
    // Emptying the depth and flange of beam ① takes it out of the connection although its width
    // and web are still filled in; beam ② is then enough to draw.
    d->CtrlGrid1->SetCells(1, 1, QString());
    d->CtrlGrid1->SetCells(4, 1, QString());
    messages.clear();
    EXPECT_TRUE(d->Button4Click());
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_FALSE(copy().empty());
}

TEST_F(ConnectionDialog, CalculateFillsThePlatesAndTheDrawingOutlivesCancel)
{
    auto d = open();
    FillSizes(*d);
    // Beam ③ is deeper than beams ① and ②, so the 600 level lies between the top and bottom plates
    // and needs a plate of its own. Its flange of 22.5 is the thickest of the three.
    d->CtrlGrid1->SetCells(1, 3, QStringLiteral("800"));
    d->CtrlGrid1->SetCells(4, 3, QStringLiteral("22.5"));
    ASSERT_TRUE(d->Button4Click());
    EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
    // 22.5 is not in the list of thicknesses and goes up to the next entry, 25. The plate at 600
    // serves flanges of 17 and 13, and the larger one, 17, goes up to 18.
    EXPECT_EQ(d->ComboCalc5->currentText(), QStringLiteral("25"));
    EXPECT_EQ(d->ComboCalc6->currentText(), QStringLiteral("25"));
    EXPECT_EQ(d->ComboCalc7->currentText(), QStringLiteral("0")) << "600 and 600 share";
    EXPECT_EQ(d->ComboCalc8->currentText(), QStringLiteral("18")) << "the larger flange, 17";
    EXPECT_EQ(d->ComboCalc9->currentText(), QStringLiteral("0"));
    EXPECT_EQ(d->Plates.PLd[1], 18);
    EXPECT_FALSE(copy().empty());
    EXPECT_EQ(box->FButonType, dtCopyZukei);
    EXPECT_FALSE(QFile::exists(klist())) << "計算 saves no settings";

    // Counted before "ｷｬﾝｾﾙ", so the check afterwards shows that closing removes none of the
    // figures handed over.
    const size_t handed = copy().size();
    d->Button2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(copy().size(), handed) << "still there to place";
    EXPECT_EQ(box->FButonType, dtCopyZukei);
    EXPECT_FALSE(QFile::exists(klist()));
}

TEST_F(ConnectionDialog, OutputHandsOverInPaperMillimetresOnTheLayersChosen)
{
    const auto d = open();
    FillSizes(*d);
    Plates(*d, QStringLiteral("18"), QStringLiteral("18"));
    // 0 switches the corner arcs off, which leaves the 24 figures counted below.
    d->ComboCalc3->setEditText(QStringLiteral("0"));
    d->ComboBox3->setCurrentIndex(5);
    d->MColorBox1->setCurrentIndex(2);
    d->MColorBox4->setCurrentIndex(6);
    ASSERT_TRUE(d->Button1Click());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(box->FButonType, dtCopyZukei);
    EXPECT_EQ(box->SunPo.KakikomiLay, 2);
    const std::vector<Rdata> c = copy();
    ASSERT_EQ(c.size(), 24u) << "no scallops with the box at 0";
    // The lower stub's left face at x = 0 from the bottom plate down 300 mm.
    EXPECT_EQ(c[0].x1, 0);
    // y = 0 is the top of the connection and depths are negative. The lower stub starts at the
    // beam depth of 600 and ends 300 further down: -12 to -18 on paper.
    EXPECT_DOUBLE_EQ(c[0].y1, -600 / 50.0);
    EXPECT_DOUBLE_EQ(c[0].y2, -900 / 50.0);
    // Colour numbers are the box index plus one: index 2 gives 3, and index 6 gives 7 for the
    // inner walls. Their line type 2 comes from the first-run setting of ComboBox9.
    EXPECT_EQ(c[0].col, 3);
    EXPECT_EQ(c[2].col, 7) << "the inner walls";
    EXPECT_EQ(c[2].typ, 2);
    for (const Rdata& r : c) {
        EXPECT_EQ(r.lay, 5);
        EXPECT_EQ(r.glp, 0);
    }
}

TEST_F(ConnectionDialog, AnyScallopValueButZeroDrawsRadius35)
{
    const auto d = open();
    FillSizes(*d);
    Plates(*d, QStringLiteral("18"), QStringLiteral("18"));
    // The 20 is no radius. The box acts as a switch, so each of the four arcs is drawn at 35 mm,
    // 0.7 on paper.
    d->ComboCalc3->setEditText(QStringLiteral("20"));
    ASSERT_TRUE(d->Button4Click());
    int arcs = 0;
    for (const Rdata& r : copy())
        if (r.ztyp == Dren) {
            ++arcs;
            EXPECT_DOUBLE_EQ(r.r, 35 / 50.0);
        }
    EXPECT_EQ(arcs, 4);
}

TEST_F(ConnectionDialog, TheTopPlateIsRaisedInOutputWithoutCalculating)
{
    const auto d = open();
    FillSizes(*d);
    // A top plate of 25 is typed and ComboCalc4 stays at its first-run 32. With PLriyo ticked the
    // top plate comes out as 32.
    Plates(*d, QStringLiteral("25"), QStringLiteral("18"));
    d->PLriyo->setChecked(true);
    ASSERT_TRUE(d->Button1Click());
    EXPECT_EQ(d->Plates.PLU, 32);
    bool found = false;
    // Looks for a level line, both ends at -32 / 50 = -0.64. The exact comparison works because
    // the expected value is formed by the same division by the scale.
    for (const Rdata& r : copy())
        found = found || (r.ztyp == DrSen && r.y1 == -32 / 50.0 && r.y2 == -32 / 50.0);
    EXPECT_TRUE(found) << "the top plate's underside at 32";
}

TEST_F(ConnectionDialog, TheSettingsComeBackWithTheRowsAsCommaText)
{
    auto d = open();
    FillSizes(*d);
    // The blank inside the value is deliberate: it makes the comma text put quotes around the
    // cell, and reading has to take them off again.
    d->CtrlGrid1->SetCells(2, 2, QStringLiteral("2 00"));
    Plates(*d, QStringLiteral("18"), QStringLiteral("16"));
    d->RadioGroup3->button(2)->setChecked(true);
    d->ComboCalc1->setEditText(QStringLiteral("-75"));
    d->Edit1->setText(QString());
    d->BMout->setChecked(true);
    d->ComboBox2->setCurrentIndex(6);
    d->ComboBox4->setCurrentIndex(13);
    ASSERT_TRUE(d->Button1Click());
    {
        const platform::IniFile ini(klist());
        // A row is stored with its title first and its list cell last. The list cell is empty,
        // hence the comma at the end; an unused beam row is the title followed by five commas.
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("Hari1")), QStringLiteral("①H-,600,200,11,17,"));
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("Hari2")),
                  QStringLiteral("②H-,600,\"2 00\",11,13,"));
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("Hari3")), QStringLiteral("③H-,,,,,"));
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("Hasira1")), QStringLiteral("①□-,400,400,19,"));
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("Houkou")), QStringLiteral("2"));
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("zure_sun")), QStringLiteral("-75"));
        // The key must exist and be empty. Checking the text alone could not tell an emptied list
        // from one that was never saved.
        EXPECT_TRUE(ini.valueExists(kSection, QStringLiteral("KizyunPL")));
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("KizyunPL")), QString()) << "saved empty";
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("BMout")), QStringLiteral("1"));
        // Choices are stored as an index counted from 0: 6 comes back as the text "7", and layer
        // 13 as "D".
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("BMozi_No")), QStringLiteral("6"));
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("HsLay_No")), QStringLiteral("13"));
        EXPECT_EQ(ini.readString(kSection, QStringLiteral("PL_U")), QStringLiteral("18"));
        const QStringList keys = ini.readSection(kSection);
        // The number of keys and their order are part of the file's layout, so a setting that is
        // added or moved shows up here.
        ASSERT_EQ(keys.size(), 34);
        EXPECT_EQ(keys.front(), QStringLiteral("Siboru"));
        EXPECT_EQ(keys[8], QStringLiteral("Hari1"));
        EXPECT_EQ(keys.back(), QStringLiteral("PL_3"));
    }

    // The second dialog is built before the assignment destroys the first. That is harmless
    // because the first has already saved and closed in Button1Click.
    d = open();
    EXPECT_EQ(d->CtrlGrid1->Cells(2, 2), QStringLiteral("2 00"));
    EXPECT_EQ(d->CtrlGrid1->Cells(4, 1), QStringLiteral("17"));
    EXPECT_EQ(d->CtrlGrid2->Cells(3, 1), QStringLiteral("19"));
    EXPECT_EQ(d->CtrlGrid1->Cells(0, 1), QStringLiteral("①H-"));
    EXPECT_EQ(d->RadioGroup3->checkedId(), 2);
    EXPECT_EQ(d->ComboCalc1->currentText(), QStringLiteral("-75"));
    EXPECT_EQ(d->Edit1->text(), kDefaultList) << "an emptied list comes back as the default";
    EXPECT_TRUE(d->BMout->isChecked());
    EXPECT_EQ(d->ComboBox2->currentText(), QStringLiteral("7"));
    EXPECT_EQ(d->ComboBox4->currentText(), QStringLiteral("D"));
    EXPECT_EQ(d->Plates.PLU, 18);
    EXPECT_EQ(d->Plates.PLD, 16);

    // "部材ｻｲｽﾞ全ｸﾘｱ" empties the sizes only.
    d->Button3->click();
    // The values go but the titles in column 0 stay, which matters because they are saved as part
    // of each row.
    EXPECT_TRUE(d->CtrlGrid1->Cells(1, 1).isEmpty());
    EXPECT_TRUE(d->CtrlGrid2->Cells(3, 1).isEmpty());
    EXPECT_EQ(d->CtrlGrid1->Cells(0, 1), QStringLiteral("①H-"));

    // A folder that may not be written keeps the file as it was.
    d = open(false);
    // Output still succeeds and returns true without a writable folder; just the saving is left
    // out, so the file keeps -75 and not 80.
    d->ComboCalc1->setEditText(QStringLiteral("80"));
    ASSERT_TRUE(d->Button1Click());
    EXPECT_EQ(platform::IniFile(klist()).readString(kSection, QStringLiteral("zure_sun")), QStringLiteral("-75"));
}

TEST_F(ConnectionDialog, ItStandsBesideTheCommandButtonsAndWithinTheScreen)
{
    QWidget mainWindow;
    // With the window at (40, 30) and 92 passed for the buttons, the dialog belongs at x = 40 + 92
    // + 130 = 262 and y = 30 + 80 = 110.
    mainWindow.setGeometry(40, 30, 800, 600);
    const auto d = open();
    d->PlaceBy(&mainWindow, 92);
    EXPECT_EQ(d->pos(), QPoint(40 + 92 + 130, 30 + 80));
    const QRect free = mainWindow.screen()->availableGeometry();
    // From here the usual place would leave about 78 pixels to the right and 120 below, too little
    // for the dialog, so it has to be moved back.
    mainWindow.move(free.right() - 300, free.bottom() - 200);
    d->PlaceBy(&mainWindow, 92);
    // The frame is measured, not just the contents, so the border must fit as well. The check of
    // the left edge guards against moving back too far.
    EXPECT_LE(d->frameGeometry().right(), free.right());
    EXPECT_LE(d->frameGeometry().bottom(), free.bottom());
    EXPECT_GE(d->x(), free.left());
}

// Plates typed and not entered are the plates drawn; a plate the box cannot
// evaluate is told with the box's message and nothing is drawn.
TEST_F(ConnectionDialog, PlatesTypedAreThePlatesOutput)
{
    const auto d = open();
    FillSizes(*d);
    // Selecting everything first makes the keys replace the old text. Enter is not pressed, so the
    // box has been given no sign that the entry is finished.
    const auto typeOnly = [](QComboBox* b, const QString& text) {
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), text);
    };
    // "9*" lacks its second factor and cannot be worked out, while "20-2" in the other box gives
    // 18. One bad box is enough to stop the output.
    typeOnly(d->ComboCalc5, QStringLiteral("9*"));
    typeOnly(d->ComboCalc6, QStringLiteral("20-2"));
    EXPECT_FALSE(d->Button1Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes().back().text, QStringLiteral("計算式が正しくありません"));
    EXPECT_TRUE(copy().empty()) << "nothing drawn";

    // Just the top plate is typed again. The bottom one must have kept its entry through the
    // refusal, so both plates come to 18: 9*2 and 20-2.
    typeOnly(d->ComboCalc5, QStringLiteral("9*2"));
    ASSERT_TRUE(d->Button1Click());
    EXPECT_EQ(d->Plates.PLU, 18);
    EXPECT_EQ(d->Plates.PLD, 18);
    // The box ends up showing the result in place of the formula.
    EXPECT_EQ(d->ComboCalc5->currentText(), "18");
    EXPECT_FALSE(copy().empty());
}

} // namespace

} // namespace dialogs_steel_connection_test
