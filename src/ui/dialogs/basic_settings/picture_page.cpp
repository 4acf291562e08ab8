/*
 * Shows three picture settings in two check boxes and a radio group and writes the choices back
 * into a settings record. Fill takes the values from the canvas and Load from a record, and both
 * go through Show. Apply is the way out and sets only the three picture fields.
 */
#include "ui/dialogs/basic_settings/picture_page.h"

#include "canvas/tcadbox.h"
#include "ui/dialogs/basic_settings/page_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ui {

PicturePage::PicturePage(BasicSettingsWork& work, QWidget* parent)
    : QWidget(parent), work_(work)
{
    auto* group = new QGroupBox(QStringLiteral("設定"), this);
    auto* v = new QVBoxLayout(group);
    CheckBox12 = new QCheckBox(QStringLiteral("画像は一番最後に作図する。"), group);
    // The item index is stored as the kind, so the order of these captions gives a record's number
    // its meaning.
    RadioGroup7 = new BasicRadioGroup(
        QStringLiteral("ビットマップ画像の表示方法"),
        {QStringLiteral("１）そのまま表示（透明色なし）"), QStringLiteral("２）白色は透明にする"),
         QStringLiteral("３）白色は透明、画像は全て透ける（印刷のみ）")},
        group);
    CheckBox13 = new QCheckBox(QStringLiteral("jpeg画像をﾋﾞｯﾄﾏｯﾌﾟ画像に変換して開く"), group);
    v->addWidget(CheckBox12);
    v->addWidget(RadioGroup7);
    v->addWidget(CheckBox13);
    for (const char* note : {"*変更した場合は画像ﾌｧｲﾙを開き直してください。",
                             "*２）を選択して画像部分が黒く印刷される場合は、",
                             "２）の選択は諦めて下さい。",
                             "１）または ３）に変更して印刷して下さい。"})
        v->addWidget(new QLabel(QString::fromUtf8(note), group));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(group);
    outer->addStretch();
}

void PicturePage::Show(bool drawLast, int32_t kind, bool jpegToBitmap)
{
    CheckBox12->setChecked(drawLast);
    keptKind_ = kind;
    RadioGroup7->SetItemIndex(kind);
    CheckBox13->setChecked(jpegToBitmap);
}

void PicturePage::Fill()
{
    const TcadBox& c = work_.canvas;
    Show(c.FBitDrawtyp, c.FBittukatyp, c.Fjpgtobmp);
}

void PicturePage::Load(const Tsyoki_data& r) { Show(r.BitDrawtyp, r.Bittukatyp, r.jpgtobmp); }

bool PicturePage::Check(BasicSettingsRefusal&) { return true; }

void PicturePage::Apply(Tsyoki_data& sd)
{
    sd.BitDrawtyp = CheckBox12->isChecked();
    const int kind = RadioGroup7->ItemIndex();
    // A negative index means no item is selected; the kind last given to Show then goes back
    // unchanged. If 5 was shown and the group reports -1, 5 is written.
    sd.Bittukatyp = kind < 0 ? keptKind_ : kind;
    sd.jpgtobmp = CheckBox13->isChecked();
}

} // namespace ui
