#include "ui/dialogs/text_outline_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/text/text_outlines.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "platform/font_faces.h"
#include "platform/ini_file.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/font_name_dialog.h"
#include "ui/dialogs/settings_file_save.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

const QString kOutlineSection = QStringLiteral("outLine_set");
const QString kDefaultFace = QStringLiteral("ＭＳ ゴシック");

QToolButton* StyleButton(QWidget* parent, QHBoxLayout* row, const char16_t* caption)
{
    auto* b = new QToolButton(parent);
    b->setText(QString::fromUtf16(caption));
    b->setCheckable(true);
    b->setAutoRaise(true);
    row->addWidget(b);
    return b;
}

double PrecisionOf(const QString& text) { return StrToFloatDef(text, 30); }

} // namespace

TFMozito1::TFMozito1(QWidget* owner, TcadBox& canvas, model::TextOutlineFontImage& senMoziSet,
                     bool writable, const QString& settingsFile)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowMinimizeButtonHint),
      canvas_(canvas), senMoziSet_(senMoziSet), writable_(writable), settingsFile_(settingsFile)
{
    setWindowTitle(QStringLiteral("文字線分化"));
    chooseFont = [this]() -> QString {
        Tfontmei d(this);
        d.move(QCursor::pos());
        d.exec();
        return d.handan ? d.Fontnamae : QString();
    };
    auto* v = new QVBoxLayout(this);
    auto* row1 = new QHBoxLayout;
    FontButton = new QToolButton(this);
    FontButton->setAutoRaise(true);
    FontButton->setMinimumWidth(200);
    row1->addWidget(FontButton);
    SpeedButton1 = StyleButton(this, row1, u"標準");
    SpeedButton2 = StyleButton(this, row1, u"斜体");
    SpeedButton3 = StyleButton(this, row1, u"太字");
    SpeedButton3->hide();
    SpeedButton4 = StyleButton(this, row1, u"横");
    SpeedButton5 = StyleButton(this, row1, u"縦");
    row1->addStretch();
    v->addLayout(row1);
    auto* styles = new QButtonGroup(this);
    styles->addButton(SpeedButton1);
    styles->addButton(SpeedButton2);
    auto* directions = new QButtonGroup(this);
    directions->addButton(SpeedButton4);
    directions->addButton(SpeedButton5);

    auto* row2 = new QHBoxLayout;
    row2->addWidget(new QLabel(QStringLiteral("幅X高"), this));
    ComboBCalc1 = new TComboBCalc(this);
    for (int s = 40; s <= 80; s += 5)
        ComboBCalc1->addItem(QStringLiteral("%1,%1").arg(s));
    row2->addWidget(ComboBCalc1);
    row2->addWidget(new QLabel(QStringLiteral("X0.1 mm"), this));
    row2->addWidget(new QLabel(QStringLiteral("空き"), this));
    ComboCalc1 = new TComboCalc(this);
    ComboCalc1->FMainasu = false;
    for (int g = 0; g <= 9; ++g)
        ComboCalc1->addItem(QString::number(g));
    row2->addWidget(ComboCalc1);
    row2->addWidget(new QLabel(QStringLiteral("X0.1 mm"), this));
    row2->addWidget(new QLabel(QStringLiteral("出力精度"), this));
    ComboBox1 = new QComboBox(this);
    for (const char* p : {"2", "4", "6", "8", "10", "15", "20", "25", "30", "35", "40", "45", "50"})
        ComboBox1->addItem(QString::fromLatin1(p));
    row2->addWidget(ComboBox1);
    v->addLayout(row2);

    auto* row3 = new QHBoxLayout;
    row3->addWidget(new QLabel(QStringLiteral("出力文字列"), this));
    Edit1 = new QLineEdit(this);
    QFont editFont = Edit1->font();
    editFont.setPixelSize(19);
    Edit1->setFont(editFont);
    row3->addWidget(Edit1, 1);
    v->addLayout(row3);
    auto* row4 = new QHBoxLayout;
    row4->addStretch();
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button1->setDefault(true);
    row4->addWidget(Button1);
    row4->addWidget(Button2);
    v->addLayout(row4);
    setFixedSize(532, 155);
    LeaveEmptiedBoxesToDialog(*this);

    // Style and direction as the drawing keeps them.
    switch (model::TextOutlineStyle(senMoziSet_)) {
    case 1: SpeedButton2->setChecked(true); break;
    case 10:
        SpeedButton1->setChecked(true);
        SpeedButton3->setChecked(true);
        break;
    case 11:
        SpeedButton2->setChecked(true);
        SpeedButton3->setChecked(true);
        break;
    default: SpeedButton1->setChecked(true); break;
    }
    (model::TextOutlineDirection(senMoziSet_) == 1 ? SpeedButton5 : SpeedButton4)->setChecked(true);

    // The sizes and the string as the last OK left them.
    const platform::IniFile ini(settingsFile_);
    auto real = [&](const char* key, double def) {
        return StrToFloatDef(ini.readString(kOutlineSection, QString::fromLatin1(key)), def);
    };
    MHaba = real("Haba", 40);
    MTakasa = real("Takasa", 40);
    MAki = real("Aki", 5);
    MseidoNo = StrToIntDef(ini.readString(kOutlineSection, QStringLiteral("Seido")), 8);
    if (MseidoNo < 0 || MseidoNo >= ComboBox1->count())
        MseidoNo = 8;
    ComboBCalc1->setEditText(Format("%g,%g", MHaba, MTakasa));
    ComboBCalc1->Anser_B = MHaba;
    ComboBCalc1->Anser_H = MTakasa;
    ComboCalc1->setEditText(Format("%g", MAki));
    ComboCalc1->Anser = MAki;
    ComboBox1->setCurrentIndex(MseidoNo);
    Mseido = PrecisionOf(ComboBox1->currentText());
    Edit1->setText(ini.readString(kOutlineSection, QStringLiteral("Mozi")));
    SetFontName(ini.readString(kOutlineSection, QStringLiteral("FontName"), kDefaultFace));

    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { Mseido = PrecisionOf(ComboBox1->currentText()); });
    for (TComboBCalc* box : {ComboBCalc1})
        for (auto signal : {&TComboBCalc::clicked, &TComboBCalc::entered})
            connect(box, signal, this, [this] {
                MHaba = ComboBCalc1->Anser_B;
                MTakasa = ComboBCalc1->Anser_H;
            });
    for (auto signal : {&TComboCalc::clicked, &TComboCalc::entered})
        connect(ComboCalc1, signal, this, [this] { MAki = ComboCalc1->Anser; });
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        connect(b, &QToolButton::clicked, this, [this] { StyleClick(); });
    connect(FontButton, &QToolButton::clicked, this, [this] { FontClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TFMozito1::~TFMozito1() { QGuiApplication::inputMethod()->reset(); }

void TFMozito1::SetFontName(const QString& face)
{
    Fontname = face;
    FontButton->setText(face);
    QFont f = platform::FontForFace(face);
    f.setPixelSize(FontButton->font().pixelSize() > 0 ? FontButton->font().pixelSize() : 14);
    FontButton->setFont(f);
}

void TFMozito1::StyleClick()
{
    uint8_t style;
    if (SpeedButton3->isChecked())
        style = SpeedButton1->isChecked() ? 10 : 11;
    else
        style = SpeedButton1->isChecked() ? 0 : 1;
    model::SetTextOutlineStyle(senMoziSet_, style);
}

void TFMozito1::FontClick()
{
    const QString face = chooseFont ? chooseFont() : QString();
    fonthandan = !face.isEmpty();
    if (fonthandan)
        SetFontName(face);
}

void TFMozito1::TakeSizes()
{
    // What stands in the boxes counts, also when it was typed without Enter.
    const QStringList pair = ComboBCalc1->currentText().split(u',');
    if (!pair.isEmpty()) {
        const double w = StrToFloatDef(pair[0], MHaba);
        const double h = pair.size() > 1 ? StrToFloatDef(pair[1], MTakasa) : w;
        if (w > 0 && h > 0)
            MHaba = w, MTakasa = h;
    }
    const double gap = StrToFloatDef(ComboCalc1->currentText(), MAki);
    if (gap >= 0)
        MAki = gap;
}

void TFMozito1::Button1Click()
{
    if (!TakeTypedValues(*this))
        return;
    const QString text = Edit1->text();
    if (text.isEmpty()) {
        Edit1->setFocus();
        return;
    }
    Yes_NO = true;
    TakeSizes();
    const bool vertical = SpeedButton5->isChecked() && !SpeedButton4->isChecked();
    model::SetTextOutlineDirection(senMoziSet_, vertical ? 1 : 0);
    StringOutlineStyle style;
    style.face = Fontname;
    style.MHaba = MHaba;
    style.MTakasa = MTakasa;
    style.MAki = MAki;
    style.seido = Mseido;
    style.bold = SpeedButton3->isChecked();
    style.italic = SpeedButton2->isChecked();
    style.vertical = vertical;
    StringOutlines(canvas_, text, style);
    if (writable_) {
        MseidoNo = ComboBox1->currentIndex();
        platform::IniFile ini(settingsFile_);
        ini.writeString(kOutlineSection, QStringLiteral("Haba"), FloatToStr(MHaba));
        ini.writeString(kOutlineSection, QStringLiteral("Takasa"), FloatToStr(MTakasa));
        ini.writeString(kOutlineSection, QStringLiteral("Aki"), FloatToStr(MAki));
        ini.writeString(kOutlineSection, QStringLiteral("Seido"), QString::number(MseidoNo));
        ini.writeString(kOutlineSection, QStringLiteral("Mozi"), text);
        ini.writeString(kOutlineSection, QStringLiteral("FontName"), Fontname);
        SaveSettingsFile(ini);
    }
    accept();
}

void TFMozito1::Button2Click()
{
    Yes_NO = false;
    QDialog::reject();
}

} // namespace ui
