/*
 * Edits three sets of per-pen values through one grid and one value box, which show a single set
 * at a time. The sets are held in MyRandom: FormCreate fills it from the settings file, ShowSet
 * copies a set to the controls, and StoreGrid copies the grid back. current_ names the set on
 * show, so the controls must be stored under it before it changes. TabChange and Button1Click both
 * read the value box first and stop there if that fails, leaving MyRandom untouched. Only
 * Button1Click carries values out of the dialog, to RandomSettei and the file.
 */
#include "ui/dialogs/random_settings_dialog.h"
#include "ui/dialogs/dialog_choice_fields.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/tcolor.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/mainwindow/main_settings_file.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

constexpr int kPatchSize = 12;
// The columns' defaults for a cell that holds no whole number.
constexpr uint8_t kDefaultAmplitude = 1, kDefaultCountMin = 4, kDefaultCountMax = 5,
                  kDefaultType = 0;

QComboBox* CellList(QWidget* parent, const QStringList& items)
{
    auto* list = new QComboBox(parent);
    list->addItems(items);
    // The drop-down shows its whole list without scrolling.
    list->setMaxVisibleItems(static_cast<int>(items.size()));
    return list;
}

// Both ends are included: Numbers(12, 30, 2) gives 12, 14 and so on up to 30. The step must be
// positive, or the loop would not move towards its end.
QStringList Numbers(int from, int to, int step = 1)
{
    QStringList out;
    for (int n = from; n <= to; n += step)
        out.push_back(QString::number(n));
    return out;
}

// Text that is no whole number gives the fallback, while a number out of range is clamped instead:
// "300" becomes 255 and "-4" becomes 0.
uint8_t CellByte(const QString& text, uint8_t fallback)
{
    int32_t v = 0;
    if (!TryStrToInt(text, v))
        return fallback;
    return static_cast<uint8_t>(std::clamp<int32_t>(v, 0, 255));
}

} // namespace

TFrandam1::TFrandam1(QWidget* owner, const TcadBox& canvas, bool writable)
    : QDialog(owner), writable_(writable)
{
    setWindowTitle(QStringLiteral("ランダム設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    TabControl1 = new QTabBar(this);
    for (int i = 1; i <= SetCount; ++i)
        TabControl1->addTab(QStringLiteral("設定 %1").arg(i));

    CtrlGrid1 = new TCtrlGrid(this);
    CtrlGrid1->SetColCount(5);
    // Row 0 and column 0 hold the titles, so pen p stands in grid row p and the values in columns
    // 1 to 4.
    CtrlGrid1->SetRowCount(kPens + 1);
    CtrlGrid1->SetColTitles({QStringLiteral("NO"), QStringLiteral("最大振幅"),
                             QStringLiteral("分割数①"), QStringLiteral("分割数②"),
                             QStringLiteral("タイプ")});
    QStringList pens{QStringLiteral("NO")};
    for (int p = 1; p <= kPens; ++p)
        pens.push_back(QStringLiteral("PEN%1").arg(p));
    CtrlGrid1->SetRowTitles(pens);
    for (int c = 0; c < CtrlGrid1->ColCount(); ++c) {
        CtrlGrid1->SetColAlignment(c, Qt::AlignCenter);
        CtrlGrid1->SetColWidth(c, 72);
    }
    CtrlGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Each pen row beside a patch of the pen's screen colour.
    for (int p = 1; p <= kPens; ++p) {
        QPixmap patch(kPatchSize, kPatchSize);
        patch.fill(QColor::fromRgb(platform::TColorToRgb(canvas.Pen_color[static_cast<size_t>(p)])));
        // The header counts its items from 0, while the grid rows and Pen_color are indexed by the
        // pen number: pen 1 is item 0.
        if (QTableWidgetItem* title = CtrlGrid1->verticalHeaderItem(p - 1))
            title->setIcon(QIcon(patch));
    }
    CtrlGrid1->setMinimumSize(5 * 72 + 40, (kPens + 1) * 24 + 4);

    // Twenty choices: 1 to 10 singly, then 12 to 30 in twos.
    QStringList amplitudes = Numbers(1, 10);
    amplitudes += Numbers(12, 30, 2);
    AmplitudeList = CellList(CtrlGrid1, amplitudes);
    CountList1 = CellList(CtrlGrid1, Numbers(2, 20));
    CountList2 = CellList(CtrlGrid1, Numbers(2, 20));
    TypeList = CellList(CtrlGrid1, Numbers(0, 10));
    // The lists stay hidden here; CtrlGridClick later hands them to the grid, one for each value
    // column.
    for (QComboBox* list : {AmplitudeList, CountList1, CountList2, TypeList})
        list->hide();
    connect(CtrlGrid1, &TCtrlGrid::Click, this, [this] { CtrlGridClick(); });

    ComboCalc1 = new TComboCalc(this);
    // Read as shown on OK: an emptied box is refused there, not made 0 or 1.
    ComboCalc1->SetEmptyLeftToOwner(true);
    ComboCalc1->addItems({QStringLiteral("0"), QStringLiteral("0.1"), QStringLiteral("0.2"),
                          QStringLiteral("0.3"), QStringLiteral("0.4"), QStringLiteral("0.5"),
                          QStringLiteral("0.6"), QStringLiteral("0.7")});
    auto* shortest = new QHBoxLayout;
    shortest->addWidget(new QLabel(QStringLiteral("変換を行う最小線長さ(図寸)"), this));
    shortest->addWidget(ComboCalc1);
    shortest->addStretch(1);

    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });

    auto* v = new QVBoxLayout(this);
    v->addWidget(TabControl1);
    v->addWidget(CtrlGrid1);
    v->addLayout(shortest);
    for (const char16_t* note :
         {u"実際の振幅=0.002*線長*最大振幅", u"ランダムに線分割数①か②のどちらかを選択し変換する。",
          u"タイプ　0：入替え無し 　1～10(ﾍﾟﾝNO)：ﾗﾝﾀﾞﾑにﾀｲﾌﾟ(ﾍﾟﾝ)NOに入替わる",
          u"（印刷時に、所々に線幅(芯厚)を変えた表現が可能）"})
        v->addWidget(new QLabel(QString::fromUtf16(note), this));
    v->addLayout(closing.row);

    // The sets are loaded before the tab signal is connected, so TabChange cannot store a grid
    // that has not been filled yet.
    FormCreate();
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int to) { TabChange(to); });
}

// With the main window's frame at (100, 50) and a panel area 200 wide, the dialog goes to (380,
// 130). Without a main window the offsets count from (0, 0).
void TFrandam1::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    const QPoint at = mainWindow ? mainWindow->frameGeometry().topLeft() : QPoint();
    move(at.x() + panelAreaWidth + 80, at.y() + 80);
}

void TFrandam1::FormCreate()
{
    const platform::IniFile ini(platform::ProgramSettingsFile());
    for (int i = 0; i < SetCount; ++i)
        MyRandom[static_cast<size_t>(i)] = ReadRandomSet(ini, i);
    // A set number the dialog has no tab for opens on the first set.
    const int32_t no = StrToIntDef(ini.readString(QStringLiteral("Random_set"),
                                                  QStringLiteral("NO")),
                                   0);
    // The number counts from 0 while the tab titles count from 1: a stored 2 opens "設定 3", and a
    // stored 3 falls back to the first set.
    current_ = no >= 0 && no < SetCount ? no : 0;
    {
        // The tab is set silently, as ShowSet fills the controls right after.
        const QSignalBlocker quiet(TabControl1);
        TabControl1->setCurrentIndex(current_);
    }
    ShowSet(current_);
}

// Overwrites whatever the controls show, so edits to the set shown before must already be stored.
void TFrandam1::ShowSet(int i)
{
    const RRandomSettei& r = MyRandom[static_cast<size_t>(i)];
    for (int p = 0; p < kPens; ++p) {
        const size_t k = static_cast<size_t>(p);
        CtrlGrid1->SetCells(1, p + 1, QString::number(r.yure[k]));
        CtrlGrid1->SetCells(2, p + 1, QString::number(r.b_Min[k]));
        CtrlGrid1->SetCells(3, p + 1, QString::number(r.b_Max[k]));
        CtrlGrid1->SetCells(4, p + 1, QString::number(r.type[k]));
    }
    // The selection is dropped before the text is set, because dropping it also empties the edit
    // field. Anser is then set to the same value as the text.
    ComboCalc1->setCurrentIndex(-1);
    ComboCalc1->setEditText(FloatToStr(r.min_L));
    ComboCalc1->Anser = r.min_L;
}

// Leaves min_L alone; the callers set it from the value they have already read and checked.
void TFrandam1::StoreGrid(int i)
{
    // The control on a cell gives its text back to the cell first.
    CtrlGrid1->ControlHide();
    RRandomSettei& r = MyRandom[static_cast<size_t>(i)];
    for (int p = 0; p < kPens; ++p) {
        const size_t k = static_cast<size_t>(p);
        r.yure[k] = CellByte(CtrlGrid1->Cells(1, p + 1), kDefaultAmplitude);
        r.b_Min[k] = CellByte(CtrlGrid1->Cells(2, p + 1), kDefaultCountMin);
        r.b_Max[k] = CellByte(CtrlGrid1->Cells(3, p + 1), kDefaultCountMax);
        r.type[k] = CellByte(CtrlGrid1->Cells(4, p + 1), kDefaultType);
    }
}

bool TFrandam1::ReadShortest(double& out) { return ReadValueBoxField(*ComboCalc1, out); }

// The tab bar has already moved when this runs, but current_ still names the set being left, whose
// values the controls hold.
bool TFrandam1::TabChange(int to)
{
    if (to == current_ || to < 0 || to >= SetCount)
        return true;
    double shortest = 0;
    if (!ReadShortest(shortest)) {
        const QSignalBlocker quiet(TabControl1);
        // The bar goes back to the set still on show, with its signal blocked so that this does
        // not call TabChange again.
        TabControl1->setCurrentIndex(current_);
        return false;
    }
    // Takes the focus away from the field being edited before the grid is read.
    Button1->setFocus(Qt::OtherFocusReason);
    StoreGrid(current_);
    // Still the set being left: going from tab 0 to tab 2, the grid and this value go into set 0,
    // and only then does current_ become 2.
    MyRandom[static_cast<size_t>(current_)].min_L = shortest;
    current_ = to;
    ShowSet(current_);
    return true;
}

void TFrandam1::CtrlGridClick()
{
    // The in-cell lists are attached at the first click on the grid.
    if (listsAttached_)
        return;
    // Set at the first click, so later clicks do not add the same lists again.
    listsAttached_ = true;
    CtrlGrid1->Ctrls().Add(1, -1, AmplitudeList);
    CtrlGrid1->Ctrls().Add(2, -1, CountList1);
    CtrlGrid1->Ctrls().Add(3, -1, CountList2);
    CtrlGrid1->Ctrls().Add(4, -1, TypeList);
}

bool TFrandam1::Button1Click()
{
    double shortest = 0;
    if (!ReadShortest(shortest))
        return false;
    // The same order as in TabChange: the value box is checked, the focus moved, and only then is
    // the grid stored.
    Button1->setFocus(Qt::OtherFocusReason);
    StoreGrid(current_);
    // Edits made on the other tabs are already in MyRandom, put there by TabChange, so only the
    // set on show still needs storing.
    RRandomSettei& set = MyRandom[static_cast<size_t>(current_)];
    set.min_L = shortest;
    // The set chosen is in use from now on, whether or not it can be stored.
    RandomSettei = set;
    if (writable_) {
        platform::IniFile ini(platform::ProgramSettingsFile());
        ini.writeString(QStringLiteral("Random_set"), QStringLiteral("NO"),
                        QString::number(current_));
        // All the sets are written, not just the one in use, since each tab may have been edited.
        for (int i = 0; i < SetCount; ++i)
            WriteRandomSet(ini, i, MyRandom[static_cast<size_t>(i)]);
        // A failed write is reported, but the dialog still closes as accepted and RandomSettei
        // keeps the new values for this run.
        if (!ini.updateFile())
            platform::MessageDlg(QStringLiteral("設定ファイルに書き込めませんでした。\n%1")
                                     .arg(ini.fileName()),
                                 platform::MsgKind::Error, platform::MbOK);
    }
    accept();
    return true;
}

// Edits stored by tab changes have gone no further than MyRandom, so RandomSettei and the settings
// file stay as they were.
void TFrandam1::Button2Click() { reject(); }

} // namespace ui
