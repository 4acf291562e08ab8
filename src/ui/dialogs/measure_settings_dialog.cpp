/*
 * Edits the measuring options held in the canvas's SunPo record. Each combo box position is itself
 * the stored value, so the order of the items is part of the data format. FormCreate copies the
 * record into the controls and Button1Click copies it back. Nothing is written in between, so
 * cancelling needs no undo.
 */
#include "ui/dialogs/measure_settings_dialog.h"

#include "canvas/tcadbox.h"
#include "ui/dialogs/popup_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// The position of an item in the braces is the number later stored for it: add new items at the
// end, or existing settings change their meaning.
QComboBox* ChoiceList(QWidget* parent, std::initializer_list<const char16_t*> items)
{
    auto* list = new QComboBox(parent);
    for (const char16_t* item : items)
        list->addItem(QString::fromUtf16(item));
    return list;
}

// Entry 0 has five decimals and entry 5 none, so the decimals shown are 5 minus the entry: entry 2
// is "0.000", three decimals.
QComboBox* DigitList(QWidget* parent)
{
    return ChoiceList(parent, {u"0.00000", u"0.0000", u"0.000", u"0.00", u"0.0", u"0"});
}

// The list shows the stored entry, or none when it lies beyond the list.
void ShowEntry(QComboBox* list, uint8_t entry)
{
    // Index -1 clears the display: a stored 7 in a list of three shows blank, and StoreEntry then
    // keeps the 7.
    list->setCurrentIndex(entry < list->count() ? entry : -1);
}

// The entry chosen into the field; a list without an entry leaves it.
void StoreEntry(const QComboBox* list, uint8_t& field)
{
    // The lists hold at most six items, so the index fits the byte.
    if (const int i = list->currentIndex(); i >= 0)
        field = static_cast<uint8_t>(i);
}

} // namespace

TFtani1::TFtani1(QWidget* owner, TcadBox& canvas) : QDialog(owner), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("測定設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* units = new QGroupBox(QStringLiteral("距離、面積、座標(図芯)"), this);
    auto* grid = new QGridLayout(units);
    // Index 1 is the area and has square units. The three lists must keep the same scale order, as
    // TaniStyle uses one numbering per kind.
    UnitLists[0] = ChoiceList(units, {u"m", u"cm", u"mm"});
    UnitLists[1] = ChoiceList(units, {u"㎡", u"c㎡", u"m㎡"});
    UnitLists[2] = ChoiceList(units, {u"m", u"cm", u"mm"});
    for (QComboBox*& d : DigitLists)
        d = DigitList(units);
    // Rows in the order distance, coordinates, area.
    const struct {
        const char16_t* unit;
        const char16_t* digits;
        // The index into UnitLists and DigitLists. It differs from the row number because
        // coordinates, kind 2, are shown above area, kind 1.
        int kind;
    } rows[] = {{u"距離単位", u"距離桁数", 0}, {u"座標単位", u"座標桁数", 2},
                {u"面積単位", u"面積桁数", 1}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(QString::fromUtf16(row.unit), units), r, 0);
        grid->addWidget(UnitLists[static_cast<size_t>(row.kind)], r, 1);
        grid->addWidget(new QLabel(QString::fromUtf16(row.digits), units), r, 2);
        // The row number advances only here, after the four cells of the row are placed. The
        // rounding list below therefore lands in row 3.
        grid->addWidget(DigitLists[static_cast<size_t>(row.kind)], r++, 3);
    }
    grid->addWidget(new QLabel(QStringLiteral("数値丸め処理"), units), r, 0);
    RoundList = ChoiceList(units, {u"切り捨て", u"切り上げ", u"四捨五入"});
    grid->addWidget(RoundList, r++, 1);

    auto* origin = new QGroupBox(QStringLiteral("座標ｺﾋﾟｰ基準点設定"), this);
    auto* ov = new QVBoxLayout(origin);
    const char16_t* origins[] = {u"開始ﾎﾟｲﾝﾄ座標を原点とする。", u"用紙左下座標を原点とする。",
                                 u"画面から取得した座標を原点とする。"};
    for (size_t i = 0; i < OriginButtons.size(); ++i) {
        OriginButtons[i] = new QRadioButton(QString::fromUtf16(origins[i]), origin);
        ov->addWidget(OriginButtons[i]);
    }
    ov->addWidget(new QLabel(QStringLiteral("座標ｺﾋﾟｰの桁数は座標桁数の設定値になります。"), origin));
    ov->addWidget(new QLabel(QStringLiteral("（単位はｍ固定）"), origin));

    const ClosingButtons closing = MakeClosingButtons(
        *this, true, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(units);
    v->addWidget(origin);
    v->addLayout(closing.row);

    // Runs once all lists and buttons exist, because it sets every one of them.
    FormCreate();
    setFixedSize(sizeHint());
}

void TFtani1::PlaceBy(const QWidget* mainWindow) { PlaceByMainWindow(*this, mainWindow, 100); }

void TFtani1::FormCreate()
{
    const RkoteiSun& s = canvas_.SunPo;
    for (size_t k = 0; k < UnitLists.size(); ++k) {
        ShowEntry(UnitLists[k], s.TaniStyle[k]);
        ShowEntry(DigitLists[k], s.Tanikazu[k]);
    }
    ShowEntry(RoundList, s.TaniMarume);
    // A stored value of 3 or more matches no button, so the new dialog opens with none checked.
    for (size_t i = 0; i < OriginButtons.size(); ++i)
        OriginButtons[i]->setChecked(s.Skiten_typ == i);
}

void TFtani1::Button1Click()
{
    RkoteiSun& s = canvas_.SunPo;
    for (size_t k = 0; k < UnitLists.size(); ++k) {
        StoreEntry(UnitLists[k], s.TaniStyle[k]);
        StoreEntry(DigitLists[k], s.Tanikazu[k]);
    }
    StoreEntry(RoundList, s.TaniMarume);
    // With no button checked the loop assigns nothing and Skiten_typ keeps its value.
    for (size_t i = 0; i < OriginButtons.size(); ++i)
        if (OriginButtons[i]->isChecked())
            s.Skiten_typ = static_cast<uint8_t>(i);
    accept();
}

void TFtani1::Button2Click() { reject(); }

} // namespace ui
