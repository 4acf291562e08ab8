/*
 * Turns stored command settings into drop-down choices and back. Fill gathers the values from the
 * window's record and the program-wide option records, Load from a single settings record, and
 * both hand them to Show, so the two sources share one mapping. Apply reads the choices into the
 * record it is given and does not touch the option records.
 */
#include "ui/dialogs/basic_settings/command_page.h"

#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/controls/paper_scale_items.h"
#include "ui/mainwindow/main_window_fields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace ui {

namespace {

// The paper box offers papers 0-4 and 8-14; the papers between have no item.
int PaperItem(int32_t paper)
{
    if (paper >= 0 && paper <= 4)
        return paper;
    // With 5-7 left out, paper 8 becomes item 5 and paper 14 becomes item 11.
    if (paper >= 8 && paper <= 14)
        return paper - 3;
    return -1;
}

QStringList LayerItems()
{
    return {QStringLiteral("書込ﾚｲﾔ"), QStringLiteral("元ﾚｲﾔ")};
}

} // namespace

CommandPage::CommandPage(BasicSettingsWork& work, QWidget* parent)
    : QWidget(parent), work_(work)
{
    auto* group = new QGroupBox(QStringLiteral("ｺﾏﾝﾄﾞ"), this);
    auto* form = new QFormLayout(group);
    ComboBox13 = MakeChoiceBox({QStringLiteral("90"), QStringLiteral("15"), QStringLiteral("30"),
                                QStringLiteral("45"), QStringLiteral("60"), QStringLiteral("10"),
                                QStringLiteral("5"), QStringLiteral("0")},
                               group);
    ComboBox11 = MakeChoiceBox(PaperBoxItemTexts(), group);
    ComboBox14 = MakeChoiceBox(NumberItems(1, 60), group);
    form->addRow(QStringLiteral("/ ｺﾏﾝﾄﾞ立上り設定角度"), ComboBox13);
    form->addRow(QStringLiteral("新規立ち上げ用紙ｻｲｽﾞ"), ComboBox11);
    form->addRow(QStringLiteral("文字ＮＯ"), ComboBox14);

    auto* layers = new QGroupBox(QStringLiteral("ｺﾏﾝﾄﾞ選択時の書込ﾎﾞﾀﾝのﾁｪｯｸ位置設定"), group);
    auto* lf = new QFormLayout(layers);
    // The records hold numbers for these choices, not their texts, so reordering the items would
    // change what settings already stored mean.
    ComboBox17 = MakeChoiceBox(LayerItems(), layers);
    ComboBox18 = MakeChoiceBox({QStringLiteral("元属性"), QStringLiteral("書込ﾚｲﾔ"),
                                QStringLiteral("書込ｸﾞﾙｰﾌﾟ")},
                               layers);
    ComboBox19 = MakeChoiceBox(LayerItems(), layers);
    ComboBox20 = MakeChoiceBox(LayerItems(), layers);
    lf->addRow(QStringLiteral("ﾌｧｲﾙｺﾏﾝﾄﾞ"), ComboBox17);
    lf->addRow(QStringLiteral("複写・移動ｺﾏﾝﾄﾞ"), ComboBox18);
    lf->addRow(QStringLiteral("JW図形"), ComboBox19);
    lf->addRow(QStringLiteral("Ry図形"), ComboBox20);
    form->addRow(layers);

    auto* v = new QVBoxLayout(this);
    v->addWidget(group);
    v->addStretch();

    // These take the box pointers, so they can be set only once the boxes are made; Show and Apply
    // reach the six boxes through them.
    angle_ = StoredChoice(ComboBox13, 0);
    textNo_ = StoredChoice(ComboBox14, 1);
    fileLayer_ = StoredChoice(ComboBox17, 1);
    copyLayer_ = StoredChoice(ComboBox18, 0);
    jwLayer_ = StoredChoice(ComboBox19, 1);
    ryLayer_ = StoredChoice(ComboBox20, 1);
}

void CommandPage::Show(int32_t angle, int32_t paper, int32_t textNo, int32_t fileLayer,
                       int32_t copyLayer, int32_t jwLayer, int32_t ryLayer)
{
    angle_.Show(angle);
    // Kept because the box may be unable to show it: paper 6 selects no item, the index stays -1,
    // and Apply then writes the 6 back instead of a wrong paper.
    keptPaper_ = paper;
    ComboBox11->setCurrentIndex(PaperItem(paper));
    textNo_.Show(textNo);
    fileLayer_.Show(fileLayer);
    copyLayer_.Show(copyLayer);
    jwLayer_.Show(jwLayer);
    ryLayer_.Show(ryLayer);
}

void CommandPage::Fill()
{
    const Tsyoki_data& sd = work_.window.sd;
    // Only the paper and the text style come from sd here; the angle and the layer choices are
    // read from the option records.
    Show(KomandSet2.Kakudo_goto_index, sd.syo_yosiNo, sd.syo_MoziNo, KomandSet3.File_Layer,
         KomandSet3.Copy_Layer, MemoSettei.jwzu_Layer, MemoSettei.Ryzu_Layer);
}

void CommandPage::Load(const Tsyoki_data& r)
{
    Show(r.Sen_kitemindex, r.syo_yosiNo, r.syo_MoziNo, r.FLayer_Hozi, r.CLayer_Hozi,
         r.jwLayer_Hozi, r.RyLayer_Hozi);
}

// The values come from lists or were kept by Show, so there is no typed text to refuse.
bool CommandPage::Check(BasicSettingsRefusal&) { return true; }

void CommandPage::Apply(Tsyoki_data& sd)
{
    const int paper = ComboBox11->currentIndex();
    sd.syo_yosiNo = paper < 0 ? keptPaper_ : PaperNumberOfItem(paper);
    sd.Sen_kitemindex = angle_.Value();
    sd.syo_MoziNo = textNo_.Value();
    sd.FLayer_Hozi = fileLayer_.Value();
    sd.CLayer_Hozi = copyLayer_.Value();
    sd.jwLayer_Hozi = jwLayer_.Value();
    sd.RyLayer_Hozi = ryLayer_.Value();
}

} // namespace ui
