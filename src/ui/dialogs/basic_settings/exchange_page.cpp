/*
 * Carries the file exchange options between the program's records and the page's controls. Fill
 * packs the option sets into a temporary settings record and passes it to Load, so a fill and an
 * opened settings file reach the controls by the same path. The text pens are the only values
 * typed freely, so they are all that Check tests. Apply relies on that test and writes every
 * control back into the record it is given.
 */
#include "ui/dialogs/basic_settings/exchange_page.h"

#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/basic_settings/page_controls.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// Grid rows 1-10 are also elements 1-10 of jww_Mozi_PenNo. Row 0 holds the titles, and element 0
// is neither shown nor written back by the page.
constexpr int kTextPenRows = 10;
// The item of a JWC pen mapping that deletes the pen's figures; its stored
// value is the item + 1.
constexpr int kDeleteItem = 6;

} // namespace

ExchangePage::ExchangePage(BasicSettingsWork& work, QWidget* parent)
    : QWidget(parent), work_(work)
{
    // JWC saving.
    auto* jwc = new QGroupBox(QStringLiteral("jwcﾌｧｲﾙ保存設定"), this);
    auto* jg = new QGridLayout(jwc);
    jg->addWidget(new QLabel(QStringLiteral("ﾍﾟﾝNO7～10の保存時ﾍﾟﾝNO"), jwc), 0, 0, 1, 2);
    jg->addWidget(new QLabel(QStringLiteral("変更前"), jwc), 1, 0);
    jg->addWidget(new QLabel(QStringLiteral("変更後"), jwc), 1, 1);
    // These are narrow literals decoded with fromUtf8 below, so they must be compiled as UTF-8.
    const char* pens[] = {"ﾍﾟﾝNO7　-->>", "ﾍﾟﾝNO8　-->>", "ﾍﾟﾝNO9　-->>", "ﾍﾟﾝNO10-->>"};
    QStringList mapItems = NumberItems(1, 6);
    // This has to land on item 6, the one kDeleteItem names; more pens in front of it would move
    // it.
    mapItems << QStringLiteral("削除");
    for (int i = 0; i < 4; ++i) {
        jg->addWidget(new QLabel(QString::fromUtf8(pens[i]), jwc), 2 + i, 0);
        PenMapping[static_cast<size_t>(i)] = MakeChoiceBox(mapItems, jwc);
        jg->addWidget(PenMapping[static_cast<size_t>(i)], 2 + i, 1);
    }
    jg->addWidget(new QLabel(QStringLiteral("*jwcで保存すると、ﾍﾟﾝNO7～10は"), jwc), 6, 0, 1, 2);
    jg->addWidget(new QLabel(QStringLiteral("無効となります。"), jwc), 7, 0, 1, 2);

    auto* textPens = new QGroupBox(QStringLiteral("保存文字ﾍﾟﾝNO"), jwc);
    auto* tv = new QVBoxLayout(textPens);
    CtrlGrid2 = new TCtrlGrid(textPens);
    CtrlGrid2->SetColCount(2);
    CtrlGrid2->SetRowCount(kTextPenRows + 1);
    CtrlGrid2->SetColTitles({QString(), QStringLiteral("ﾍﾟﾝNO")});
    // The empty first title belongs to the heading row, so that 文字1 lands on row 1. The titles are
    // written out by hand and must change together with kTextPenRows.
    QStringList rows{QString()};
    for (int i = 1; i <= 9; ++i)
        rows << QStringLiteral("文字%1").arg(i);
    rows << QStringLiteral("文字10～");
    CtrlGrid2->SetRowTitles(rows);
    CtrlGrid2->SetColAlignment(1, Qt::AlignHCenter | Qt::AlignTop);
    CtrlGrid2->SetRowHeights(20);
    CtrlGrid2->SetColWidth(0, 64);
    CtrlGrid2->SetColWidth(1, 56);
    CtrlGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CtrlGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the scroll bars off, the size must hold the whole grid: 64 + 56 + 4 = 124 pixels wide
    // and 20 * 11 + 4 = 224 high. A new column width or row height has to be repeated here.
    CtrlGrid2->setFixedSize(64 + 56 + 4, 20 * (kTextPenRows + 1) + 4);
    // The cells are edited through an editable drop-down list, so that a
    // pen beyond the list's six can still be typed.
    CtrlGrid2Edit = MakeChoiceBox(NumberItems(1, 6), CtrlGrid2);
    CtrlGrid2Edit->setEditable(true);
    CtrlGrid2->Ctrls().Add(1, -1, CtrlGrid2Edit);
    tv->addWidget(CtrlGrid2);
    jg->addWidget(textPens, 0, 2, 8, 1);
    CheckBox15 = new QCheckBox(QStringLiteral("補助線は出力しない"), jwc);
    jg->addWidget(CheckBox15, 8, 0, 1, 3);
    jg->addWidget(
        new QLabel(QStringLiteral("文字No.11～No.50については、全て文字NO10に移動となる。"), jwc),
        9, 0, 1, 3);
    jg->addWidget(new QLabel(QStringLiteral("*ｽｹ-ﾙについては書込ｸﾞﾙ-ﾌﾟのｽｹ-ﾙとなる。"), jwc), 10,
                  0, 1, 3);

    // Reading native files.
    auto* ryj = new QGroupBox(QStringLiteral("Ryj読み込み設定"), this);
    auto* rv = new QVBoxLayout(ryj);
    CheckListBox2 = MakeCheckList(
        {QStringLiteral("ﾌｫﾝﾄ名を読む"), QStringLiteral("文字色を読む"),
         QStringLiteral("文字太さを読む"), QStringLiteral("線色を読む"),
         QStringLiteral("印刷線幅を読む"), QStringLiteral("背景色を読む")},
        ryj);
    rv->addWidget(CheckListBox2);

    // DXF saving.
    auto* dxf = new QGroupBox(QStringLiteral("DXF保存設定"), this);
    auto* dv = new QVBoxLayout(dxf);
    CheckBox6 = new QCheckBox(QStringLiteral("補助線を保存する"), dxf);
    CheckBox7 = new QCheckBox(QStringLiteral("点を円に変換して保存"), dxf);
    RadioGroup5 = new BasicRadioGroup(
        QString(), {QStringLiteral("画面表示されている要素のみ保存"), QStringLiteral("すべてのﾃﾞ-ﾀ-を保存")},
        dxf);
    dv->addWidget(CheckBox6);
    dv->addWidget(CheckBox7);
    dv->addWidget(RadioGroup5);

    // Reading JWW files.
    auto* jww = new QGroupBox(QStringLiteral("JWW読み込み設定"), this);
    auto* wv = new QVBoxLayout(jww);
    CheckListBox3 = MakeCheckList({QStringLiteral("ﾌｫﾝﾄ名を読む"), QStringLiteral("線色文字色を読む"),
                                   QStringLiteral("背景色を読む")},
                                  jww);
    wv->addWidget(CheckListBox3);

    auto* grid = new QGridLayout(this);
    grid->addWidget(jwc, 0, 0, 3, 1);
    grid->addWidget(ryj, 0, 1);
    grid->addWidget(dxf, 1, 1);
    grid->addWidget(jww, 2, 1);
}

// Stored values count from 1: 3 selects item 2, and 7 selects the delete item. A value outside 1-7
// also shows as delete, for instance 0 (item -1) or 9 (item 8), and Apply then writes it as 7.
void ExchangePage::ShowPenMapping(int pen, int32_t value)
{
    // Widened first, because subtracting 1 from the smallest int32_t would overflow.
    const int64_t item = static_cast<int64_t>(value) - 1;
    PenMapping[static_cast<size_t>(pen)]->setCurrentIndex(
        item >= 0 && item <= kDeleteItem ? static_cast<int>(item) : kDeleteItem);
}

void ExchangePage::ShowTextPens(const int32_t* pens)
{
    // The cell editor is put away before the cells change, since TextPenCell prefers the text of
    // an open editor to that of the cell.
    CtrlGrid2->ControlHide();
    for (int row = 1; row <= kTextPenRows; ++row)
        CtrlGrid2->SetCells(1, row, QString::number(pens[row]));
}

// Reads a cell as the user sees it. While the drop-down is open on that row, its text counts, so a
// pen typed just before OK is taken even if the cell does not hold it yet. Check and Apply both
// read through here and so judge and store the same text.
QString ExchangePage::TextPenCell(int row) const
{
    if (CtrlGrid2->CurrentControl() == CtrlGrid2Edit && CtrlGrid2->LastCol() == 1 &&
        CtrlGrid2->LastRow() == row)
        return CtrlGrid2Edit->currentText();
    return CtrlGrid2->Cells(1, row);
}

void ExchangePage::Fill()
{
    // The program's option sets, put as a settings record holds them.
    Tsyoki_data r;
    // Load reads only what is set on this record, so a field added there needs its source added
    // here too.
    const model::SunpoSetImage& sunpo = work_.records.SunpoSet;
    int32_t* mapping[] = {&r.Pen7_HozonBan, &r.Pen8_HozonBan, &r.Pen9_HozonBan,
                          &r.Pen10_HozonBan};
    // The four mappings are read as neighbouring elements starting at Pen7_Ban; pen 2 of the loop,
    // for example, reads Pen7_Ban + 2 for pen 9.
    for (int pen = 0; pen < 4; ++pen)
        *mapping[pen] = sunpo[static_cast<size_t>(model::sunpo_offset::Pen7_Ban + pen)];
    // The record's array sets the count, so Mozi_PenNo must be at least as long.
    for (size_t i = 0; i < r.jww_Mozi_PenNo.size(); ++i)
        r.jww_Mozi_PenNo[i] = KomandoSettei.Mozi_PenNo[i];
    r.hozyosen_del = KomandoSettei.hozyosen_del;
    const model::NativeReadOptions& ro = work_.records.ReadOptions;
    r.FontMei_Han = ro.fontNames;
    r.Mozicol_Han = ro.textColours;
    r.MoziFutosa_Han = ro.textWeights;
    r.Sencol_Han = ro.lineColours;
    r.SenHaba_Han = ro.printWidths;
    r.Gamencol_Han = ro.background;
    r.Hozyo_Out = DxfSettei.out1;
    r.En_Henkan = DxfSettei.out2;
    r.Gamen_Nomi = DxfSettei.out3;
    // One tick box stands for the line and the text colours of JWW files,
    // which the program keeps as one switch.
    r.jFontMei_Han = JwwOpenSettei.fontNames;
    r.jSencol_Han = JwwOpenSettei.colours;
    r.jGamencol_Han = JwwOpenSettei.background;
    Load(r);
}

void ExchangePage::Load(const Tsyoki_data& r)
{
    const int32_t mapping[] = {r.Pen7_HozonBan, r.Pen8_HozonBan, r.Pen9_HozonBan,
                               r.Pen10_HozonBan};
    for (int pen = 0; pen < 4; ++pen)
        ShowPenMapping(pen, mapping[pen]);
    ShowTextPens(r.jww_Mozi_PenNo.data());
    CheckBox15->setChecked(r.hozyosen_del);
    // The order here must match both the item texts in the constructor and the indexes in Apply; a
    // swap in one place would store an option under another's name.
    SetChecks(*CheckListBox2, {r.FontMei_Han, r.Mozicol_Han, r.MoziFutosa_Han, r.Sencol_Han,
                               r.SenHaba_Han, r.Gamencol_Han});
    CheckBox6->setChecked(r.Hozyo_Out);
    CheckBox7->setChecked(r.En_Henkan);
    // Kept for Apply, which writes it back when no button is selected.
    keptDxfRange_ = r.Gamen_Nomi;
    RadioGroup5->SetItemIndex(r.Gamen_Nomi);
    SetChecks(*CheckListBox3, {r.jFontMei_Han, r.jSencol_Han, r.jGamencol_Han});
}

bool ExchangePage::Check(BasicSettingsRefusal& refusal)
{
    // Stops at the first cell that is not an integer. The pen number itself is not limited, so a
    // typed 12 passes and is stored as 12.
    for (int row = 1; row <= kTextPenRows; ++row) {
        const QString text = TextPenCell(row);
        int32_t v = 0;
        if (!TryStrToInt(text, v)) {
            // The grid is where the user goes, on the cell to correct.
            CtrlGrid2->SetCurrent(1, row);
            refusal.field = CtrlGrid2;
            refusal.message = NotAnIntegerMessage(text);
            return false;
        }
    }
    return true;
}

void ExchangePage::Apply(Tsyoki_data& sd)
{
    int32_t* mapping[] = {&sd.Pen7_HozonBan, &sd.Pen8_HozonBan, &sd.Pen9_HozonBan,
                          &sd.Pen10_HozonBan};
    // The reverse of ShowPenMapping: item 0 is stored as 1 and the delete item as 7.
    for (int pen = 0; pen < 4; ++pen)
        *mapping[pen] = PenMapping[static_cast<size_t>(pen)]->currentIndex() + 1;
    for (int row = 1; row <= kTextPenRows; ++row) {
        int32_t v = 0;
        TryStrToInt(TextPenCell(row), v); // Check has read every cell
        sd.jww_Mozi_PenNo[static_cast<size_t>(row)] = v;
    }
    sd.hozyosen_del = CheckBox15->isChecked();
    sd.FontMei_Han = Checked(*CheckListBox2, 0);
    sd.Mozicol_Han = Checked(*CheckListBox2, 1);
    sd.MoziFutosa_Han = Checked(*CheckListBox2, 2);
    sd.Sencol_Han = Checked(*CheckListBox2, 3);
    sd.SenHaba_Han = Checked(*CheckListBox2, 4);
    sd.Gamencol_Han = Checked(*CheckListBox2, 5);
    sd.Hozyo_Out = CheckBox6->isChecked();
    sd.En_Henkan = CheckBox7->isChecked();
    const int range = RadioGroup5->ItemIndex();
    // An index of -1 means no button is selected; the value from the last Load then stays as it
    // was.
    sd.Gamen_Nomi = range < 0 ? keptDxfRange_ : range;
    sd.jFontMei_Han = Checked(*CheckListBox3, 0);
    sd.jSencol_Han = Checked(*CheckListBox3, 1);
    sd.jGamencol_Han = Checked(*CheckListBox3, 2);
}

} // namespace ui
