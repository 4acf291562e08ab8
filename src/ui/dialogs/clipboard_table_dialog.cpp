/*
 * Builds a hidden or shown form that turns the clipboard text into figures held for placing, and
 * keeps the table settings that steer this. The constructor fills the controls from the settings
 * file, and both public functions at the end make a fresh form, so nothing but that file carries a
 * choice from one form to the next. A reading takes its settings from the controls, not from the
 * file. One table of keys drives both the loading and the saving of the section, which keeps the
 * two in step.
 */
#include "ui/dialogs/clipboard_table_dialog.h"
#include "ui/dialogs/dialog_choice_fields.h"

#include "canvas/tcadbox.h"
#include "commands/copy/held_copy_placing.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "platform/clipboard.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/panels/panel_tools.h"

#include <QButtonGroup>
#include <QCheckBox>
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

const QString kClipSection = QStringLiteral("Clip_set");

// One key of "Clip_set" and the setting it holds: a list index (with the
// list's length), a number shown in a value box (with its default, and what
// a box that holds no number is written as), or a flag.
struct ClipKey {
    // Exactly one of the three member pointers is set in a row of the table. The readers test
    // `index`, then `number`, and take `flag` for granted when both are null, so a row with none
    // of them would go through a null member pointer.
    const char* key;
    int ClipTableSettings::*index = nullptr;
    int count = 0;
    QString ClipTableSettings::*number = nullptr;
    double def = 0;
    // Used only in writing, where `def` is used only in reading. For "Mozi_pt" a stored text that
    // is no number is read as 15, while a box that holds no number is saved as 6.
    double unreadable = 0;
    bool ClipTableSettings::*flag = nullptr;
};
using Clip = ClipTableSettings;
// The same constants fill the drop-downs in the constructor and bound the stored indexes, so that
// an index accepted from the file has a line in its list.
constexpr int kClipStyles = 50, kClipLayers = 16;
// In the order they are written to the section.
constexpr ClipKey kClipKeys[] = {
    {"Mkiten", &Clip::Mkiten, 3},
    {"Skiten", &Clip::Skiten, 3},
    {"Senout", &Clip::Senout, 5},
    {"L_aki", nullptr, 0, &Clip::L_aki, 2, 0},
    {"R_aki", nullptr, 0, &Clip::R_aki, 2, 0},
    {"GaiSen_typ", &Clip::GaiSen_typ, kLineTypes},
    {"GaiSen_col", &Clip::GaiSen_col, kPens},
    {"Sen_Lay", &Clip::Sen_Lay, kClipLayers},
    {"YokoSen_typ", &Clip::YokoSen_typ, kLineTypes},
    {"YokoSen_col", &Clip::YokoSen_col, kPens},
    {"TateSen_typ", &Clip::TateSen_typ, kLineTypes},
    {"TateSen_col", &Clip::TateSen_col, kPens},
    {"Mozi_NO", &Clip::Mozi_NO, kClipStyles},
    {"Mozi_Lay", &Clip::Mozi_Lay, kClipLayers},
    {"Mozi_kan", nullptr, 0, &Clip::Mozi_kan, 6, 6},
    {"Mozi_pt", nullptr, 0, &Clip::Mozi_pt, 15, 6},
    {"M_KeiHan", nullptr, 0, nullptr, 0, 0, &Clip::M_KeiHan},
    {"M_cyouHan", nullptr, 0, nullptr, 0, 0, &Clip::M_cyouHan},
    {"M_Maxl", nullptr, 0, &Clip::M_Maxl, 11, 11},
};

// The buttons get the ids 0, 1, 2 .. in the order of `items`, and the checked id is what the
// settings store. Reordering the items would therefore change the meaning of files already saved.
// The group is a child of the box and goes with it; the caller gets the box through `box` to put
// it in a layout.
QButtonGroup* RadioGroup(QWidget* parent, QGroupBox*& box, const QString& title,
                         std::initializer_list<const char16_t*> items, bool across)
{
    box = new QGroupBox(title, parent);
    QBoxLayout* l = across ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                           : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const char16_t* item : items) {
        auto* b = new QRadioButton(QString::fromUtf16(item), box);
        group->addButton(b, id++);
        l->addWidget(b);
    }
    return group;
}

void Check(QButtonGroup* g, int id)
{
    // An id without a button, such as the -1 of a group with nothing checked, leaves the group as
    // it is.
    if (QAbstractButton* b = g->button(id))
        b->setChecked(true);
}

TComboCalc* ValueBox(QWidget* parent, std::initializer_list<const char16_t*> items)
{
    auto* box = new TComboCalc(parent);
    SetItems(box, items);
    box->FMainasu = false;
    box->Fseisu = false;
    box->Fzerokyohi = false;
    box->setFixedWidth(70);
    return box;
}

} // namespace

// Starts from the defaults of the structure and replaces them key by key. What comes out can go
// straight into the controls: list indexes are within their lists and number texts have been
// through a conversion to a number and back.
ClipTableSettings ReadClipSettings(const platform::IniFile& ini)
{
    ClipTableSettings s;
    for (const ClipKey& k : kClipKeys) {
        const QString v = ini.readString(kClipSection, QLatin1String(k.key));
        if (k.index) {
            // A value the list does not hold gives the default.
            const int i = StrToIntDef(v, s.*k.index);
            if (i >= 0 && i < k.count)
                s.*k.index = i;
        } else if (k.number) {
            // The default of a number comes from the key table here, not from the structure, and
            // the text is rewritten in the form FloatToStr gives.
            s.*k.number = FloatToStr(StrToFloatDef(v, k.def));
        } else {
            // Any whole number but 0 counts as set; a text that is no whole number keeps the
            // default of the structure.
            s.*k.flag = StrToIntDef(v, s.*k.flag ? 1 : 0) != 0;
        }
    }
    return s;
}

// List indexes are written unchecked. A list with nothing chosen gives -1, which ReadClipSettings
// later turns down in favour of the default.
void WriteClipSettings(platform::IniFile& ini, const ClipTableSettings& s)
{
    for (const ClipKey& k : kClipKeys) {
        QString v;
        if (k.index) {
            v = QString::number(s.*k.index);
        } else if (k.number) {
            double x = 0;
            // The box text is checked only here, since Settings() hands it over as typed. "4.5" is
            // written as 4.5, and a text such as "abc" in "L_aki" is written as 0.
            v = FloatToStr(TryStrToFloat(s.*k.number, x) ? x : k.unreadable);
        } else {
            v = s.*k.flag ? QStringLiteral("1") : QStringLiteral("0");
        }
        ini.writeString(kClipSection, QLatin1String(k.key), v);
    }
}

// The controls are all made before Clip_Yomi runs at the end, because SetSettings goes through
// every one of the pointers it fills.
TFexel1::TFexel1(QWidget* owner, TcadBox& canvas, platform::Clipboard& clipboard, bool writable)
    : QDialog(owner), canvas_(canvas), clipboard_(clipboard), writable_(writable)
{
    setWindowTitle(QStringLiteral("クリップボード（テキスト）設定・罫線設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    QGroupBox* lineOutput = nullptr;
    RadioGroup1 = RadioGroup(this, lineOutput, QStringLiteral("線の出力指定"),
                             {u"線を全て出力", u"ヨコ線・外周線のみ出力", u"タテ線・外周線のみ出力",
                              u"外周線のみ出力", u"線を出力しない"},
                             false);

    auto* pens = new QGroupBox(QStringLiteral("線色・文字NO設定"), this);
    auto* pg = new QGridLayout(pens);
    // Makes one row of a line type list and a pen colour list and hands both back through the
    // reference parameters. The items are blank because only their position matters: the index of
    // the chosen line is the stored setting.
    auto penRow = [&](int row, const QString& label, TLineBox*& type, TMColorBox*& colour) {
        type = new TLineBox(pens);
        for (int i = 0; i < kLineTypes; ++i)
            type->addItem(QStringLiteral(" "));
        colour = new TMColorBox(pens);
        for (int i = 0; i < kPens; ++i)
            colour->addItem(QStringLiteral(" "));
        // The colours are those the canvas has when the form is made.
        colour->irocopy(canvas_.Pen_color);
        // Wide enough to show the pictures, not the items' texts.
        type->setMinimumWidth(110);
        colour->setMinimumWidth(70);
        pg->addWidget(new QLabel(label, pens), row, 0);
        pg->addWidget(type, row, 1);
        pg->addWidget(colour, row, 2);
    };
    penRow(0, QStringLiteral("外周線色種"), LineBox1, MColorBox1);
    penRow(1, QStringLiteral("ヨコ線色種"), LineBox2, MColorBox2);
    penRow(2, QStringLiteral("タテ線色種"), LineBox3, MColorBox3);
    auto listRow = [&](int row, const QString& label, QComboBox*& list, const QStringList& items) {
        list = new QComboBox(pens);
        list->addItems(items);
        pg->addWidget(new QLabel(label, pens), row, 0);
        pg->addWidget(list, row, 1);
    };
    QStringList styles, layers;
    // The shown number is one more than the stored index: style "1" is stored as 0 and "50" as 49.
    for (int n = 1; n <= kClipStyles; ++n)
        styles << QString::number(n);
    // Layers are shown as one hexadecimal digit, so index 10 reads "A" and index 15 reads "F";
    // here the first line is "0" and the index equals the layer shown.
    for (int n = 0; n < kClipLayers; ++n)
        layers << QString::number(n, 16).toUpper();
    listRow(3, QStringLiteral("文字NO"), ComboBox1, styles);
    listRow(4, QStringLiteral("線ﾚｲﾔ番号"), ComboBox2, layers);
    listRow(5, QStringLiteral("文字ﾚｲﾔ番号"), ComboBox3, layers);

    auto* texts = new QGroupBox(QStringLiteral("文字位置設定"), this);
    auto* tv = new QVBoxLayout(texts);
    QGroupBox* stringBox = nullptr;
    QGroupBox* numberBox = nullptr;
    RadioGroup2 = RadioGroup(texts, stringBox, QStringLiteral("文字列の場合の基点位置"),
                             {u"左", u"中", u"右"}, true);
    RadioGroup3 = RadioGroup(texts, numberBox, QStringLiteral("数値の場合の基点位置"),
                             {u"左", u"中", u"右"}, true);
    tv->addWidget(stringBox);
    tv->addWidget(numberBox);
    auto* boxes = new QGridLayout;
    // Each value takes two columns, its label at `col` and its box beside it, so pairs start at
    // columns 0 and 2 and the note between them spans four.
    auto valueRow = [&](int row, int col, const QString& label, TComboCalc* box) {
        auto* l = new QLabel(label + QStringLiteral("\n（図寸法）"), texts);
        boxes->addWidget(l, row, col);
        boxes->addWidget(box, row, col + 1);
    };
    ComboCalc1 = ValueBox(texts, {u"4", u"4.5", u"5", u"5.5", u"6", u"6.5", u"7", u"7.5", u"8",
                                  u"8.5", u"9"});
    ComboCalc2 = ValueBox(texts, {u"10", u"15", u"20", u"25", u"30", u"35", u"40", u"45", u"50"});
    ComboCalc3 = ValueBox(texts, {});
    ComboCalc4 = ValueBox(texts, {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"});
    valueRow(0, 0, QStringLiteral("文字行間"), ComboCalc1);
    valueRow(0, 2, QStringLiteral("文字間隔"), ComboCalc2);
    boxes->addWidget(new QLabel(QStringLiteral("*文字間隔より文字長が長い場合下記の数値"), texts), 1, 0,
                     1, 4);
    valueRow(2, 0, QStringLiteral("左の空き"), ComboCalc3);
    valueRow(2, 2, QStringLiteral("右の空き"), ComboCalc4);
    boxes->addWidget(new QLabel(QStringLiteral("最大長文字列"), texts), 3, 1, 1, 2, Qt::AlignCenter);
    tv->addLayout(boxes);
    CheckBox1 = new QCheckBox(QStringLiteral("文字先頭がｍまたは㎡の場合左に線を引かない"), texts);
    CheckBox2 = new QCheckBox(QStringLiteral("文字列が下記ﾊﾞｲﾄ以上の文字は間隔計算を無視"), texts);
    ComboCalc5 = ValueBox(texts, {u"10", u"15", u"20", u"25", u"30", u"35", u"40", u"45", u"50"});
    tv->addWidget(CheckBox1);
    tv->addWidget(CheckBox2);
    auto* limit = new QHBoxLayout;
    limit->addWidget(ComboCalc5);
    limit->addWidget(new QLabel(QStringLiteral("ﾊﾞｲﾄ"), texts));
    limit->addStretch();
    tv->addLayout(limit);

    SampleLabel = new QLabel(QStringLiteral("あいうえ"), this);
    QFont big = SampleLabel->font();
    big.setPointSize(20);
    SampleLabel->setFont(big);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setVisible(false);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button3 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    // Enter belongs to the value boxes.
    for (QPushButton* b : {Button1, Button2, Button3})
        b->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto* left = new QVBoxLayout;
    left->addWidget(lineOutput);
    left->addWidget(pens);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(texts);
    right->addWidget(SampleLabel);
    right->addStretch();
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(Button3);
    closing->addWidget(Button2);
    right->addLayout(closing);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);

    // FormCreate: merely opening the form starts the placing, with no
    // figures until a reading fills it.
    AwaitHeldFigures(canvas_);
    Clip_Yomi();
}

// The counterpart of SetSettings; a setting added to one needs its line in the other, and a row in
// the key table to be stored. The value boxes are read as plain text, which may be no number at
// all.
ClipTableSettings TFexel1::Settings() const
{
    ClipTableSettings s;
    s.Senout = RadioGroup1->checkedId();
    s.GaiSen_typ = LineBox1->currentIndex();
    s.GaiSen_col = MColorBox1->currentIndex();
    s.YokoSen_typ = LineBox2->currentIndex();
    s.YokoSen_col = MColorBox2->currentIndex();
    s.TateSen_typ = LineBox3->currentIndex();
    s.TateSen_col = MColorBox3->currentIndex();
    s.Mozi_NO = ComboBox1->currentIndex();
    s.Sen_Lay = ComboBox2->currentIndex();
    s.Mozi_Lay = ComboBox3->currentIndex();
    s.Mkiten = RadioGroup2->checkedId();
    s.Skiten = RadioGroup3->checkedId();
    s.Mozi_kan = ComboCalc1->currentText();
    s.Mozi_pt = ComboCalc2->currentText();
    s.L_aki = ComboCalc3->currentText();
    s.R_aki = ComboCalc4->currentText();
    s.M_KeiHan = CheckBox1->isChecked();
    s.M_cyouHan = CheckBox2->isChecked();
    s.M_Maxl = ComboCalc5->currentText();
    return s;
}

// Expects indexes that fit the lists, as ReadClipSettings delivers them.
void TFexel1::SetSettings(const ClipTableSettings& s)
{
    Check(RadioGroup1, s.Senout);
    LineBox1->setCurrentIndex(s.GaiSen_typ);
    MColorBox1->setCurrentIndex(s.GaiSen_col);
    LineBox2->setCurrentIndex(s.YokoSen_typ);
    MColorBox2->setCurrentIndex(s.YokoSen_col);
    LineBox3->setCurrentIndex(s.TateSen_typ);
    MColorBox3->setCurrentIndex(s.TateSen_col);
    ComboBox1->setCurrentIndex(s.Mozi_NO);
    ComboBox2->setCurrentIndex(s.Sen_Lay);
    ComboBox3->setCurrentIndex(s.Mozi_Lay);
    Check(RadioGroup2, s.Mkiten);
    Check(RadioGroup3, s.Skiten);
    for (auto [box, text] : {std::pair{ComboCalc1, &s.Mozi_kan}, std::pair{ComboCalc2, &s.Mozi_pt},
                             std::pair{ComboCalc3, &s.L_aki}, std::pair{ComboCalc4, &s.R_aki},
                             std::pair{ComboCalc5, &s.M_Maxl}}) {
        box->setEditText(*text);
        // The box keeps its number beside its text, so both are set together; a text that is no
        // number gives 0.
        box->Anser = StrToFloatDef(*text, 0);
    }
    CheckBox1->setChecked(s.M_KeiHan);
    CheckBox2->setChecked(s.M_cyouHan);
}

// Overwrites whatever the controls hold with the state of the file.
void TFexel1::Clip_Yomi()
{
    const platform::IniFile ini(platform::ProgramSettingsFile());
    SetSettings(ReadClipSettings(ini));
}

// Without the right to write it returns false before the file is opened. Otherwise true or false
// is what SaveSettingsFile reports.
bool TFexel1::Clip_Hozon()
{
    if (!writable_)
        return false;
    platform::IniFile ini(platform::ProgramSettingsFile());
    WriteClipSettings(ini, Settings());
    return SaveSettingsFile(ini);
}

// Closes whatever Clip_Hozon returns. When nothing could be saved, the choices end with this form,
// since the next reading makes its own form from the file.
void TFexel1::Button3Click()
{
    Clip_Hozon();
    accept();
}

// Nothing has to be put back: the edits live only in the controls, which are gone with the form.
void TFexel1::Button2Click() { reject(); }

namespace {

// A figure the drawing cannot hold.
QString TooLargeMessage() { return QStringLiteral("図形が大きすぎて作図できません。"); }

} // namespace

// The reason comes first and the refused command line below it. Without a failure the text is
// empty, with no line break in it.
QString FigureCommandFailureMessage(const FigureCommandFailure& f)
{
    QString what;
    switch (f.kind) {
    case FigureCommandFailure::Kind::Real: what = NotARealNumberMessage(f.field); break;
    case FigureCommandFailure::Kind::Integer: what = NotAnIntegerMessage(f.field); break;
    case FigureCommandFailure::Kind::Fields: what = QStringLiteral("項目の数が正しくありません。"); break;
    case FigureCommandFailure::Kind::Range:
        what = OutOfRangeMessage(f.field);
        break;
    case FigureCommandFailure::Kind::TooLarge: what = TooLargeMessage(); break;
    case FigureCommandFailure::Kind::None: return {};
    }
    return what + QStringLiteral("\n") + f.line;
}

// Runs in the order clipboard, rows, figures, placing. Each failure shows its message, closes the
// form and returns before HeldFigures_Haichi, so the placing begun by the constructor stays
// without figures.
void TFexel1::Button1Click()
{
    Clipstr.clear();
    std::optional<QString> text;
    try {
        // Two outcomes are told apart: a clipboard that cannot be read throws and is reported as
        // an error, while one without text gives an empty optional and only an information
        // message.
        text = clipboard_.GetText();
    } catch (const platform::ClipboardError& e) {
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error, platform::MbOK);
        close();
        return;
    }
    if (!text) {
        platform::MessageDlg(QStringLiteral("クリップボードにテキストデーターがありません。"),
                             platform::MsgKind::Information, platform::MbOK);
        close();
        return;
    }
    Clipstr = ClipboardRows(*text);
    // The mask keeps the index within 0 to 15, whatever the group number is: 3 stays 3 and 16
    // becomes 0.
    _Scale = canvas_.FGrupe_Scale[canvas_.FWriteGrupe_No & 15];

    FigureCommandContext context;
    context.scale = _Scale;
    context.FPentyp = canvas_.FPentyp;
    context.FPencol = canvas_.FPencol;
    context.FWriteGrupe_No = canvas_.FWriteGrupe_No;
    context.FWriteReiya_No = canvas_.FWriteReiya_No;
    context.FMozi_No = canvas_.FMozi_No;
    context.styles = &canvas_.FMyMoziRetu;
    // Warnings given during the reading go straight to a message box; a failure that ends it comes
    // back in `failure` instead.
    context.sink = [](const QString& message) {
        platform::MessageDlg(message, platform::MsgKind::Warning, platform::MbOK);
    };
    PlacingFigures built;
    FigureCommandFailure failure;
    // True means that the rows were taken as figure commands, even when one of them failed, so
    // `failure` has to be looked at before `built` is used. False leaves the rows to be laid out
    // as a table.
    if (Gaibu_Yomi(Clipstr, context, built, failure)) {
        if (failure.kind != FigureCommandFailure::Kind::None) {
            // Nothing of this reading is placed.
            platform::MessageDlg(FigureCommandFailureMessage(failure), platform::MsgKind::Error,
                                 platform::MbOK);
            close();
            return;
        }
    } else {
        // The table fills the same `built` as the commands would, so one placing call serves both
        // ways.
        const ClipTableResult resets =
            Hyou_Sakusei(Clipstr, Settings(), canvas_.FMyMoziRetu, built);
        if (resets.tooLarge) {
            platform::MessageDlg(TooLargeMessage(), platform::MsgKind::Error, platform::MbOK);
            close();
            return;
        }
        // A value the layout reports as reset is shown as 6 in its box. The file keeps its old
        // value, because a reading does not call Clip_Hozon.
        for (auto [reset, box] : {std::pair{resets.Mozi_kan, ComboCalc1},
                                  std::pair{resets.Mozi_pt, ComboCalc2}})
            if (reset) {
                box->setEditText(QStringLiteral("6"));
                box->Anser = 6;
            }
    }
    // Copy_Haichi: every figure keeps its own layer, as "元ﾚｲﾔ" places.
    HeldFigures_Haichi(canvas_, built.Copydata, built.MyStrList, 2);
    close();
}

// The form is never shown; making it already stops the running command and loads the settings.
// `writable` has no effect on this path, as nothing is saved.
void ReadClipboardTable(QWidget* owner, TcadBox& canvas, platform::Clipboard& clipboard,
                        bool writable)
{
    TFexel1 d(owner, canvas, clipboard, writable);
    d.Button1Click();
}

void ShowClipboardTableSettings(QWidget* owner, TcadBox& canvas, platform::Clipboard& clipboard,
                                bool writable)
{
    TFexel1 d(owner, canvas, clipboard, writable);
    // The frame with its title bar is the reference. A main window at left 100, top 50 and 1500
    // wide puts the form at x = 100 + 300 = 400 and y = 130. Without an owner the position is left
    // to Qt.
    if (const QWidget* w = owner ? owner->window() : nullptr) {
        const QRect m = w->frameGeometry();
        d.move(m.left() + m.width() / 5, m.top() + 80);
    }
    d.exec();
}

} // namespace ui
