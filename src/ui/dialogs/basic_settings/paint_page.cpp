/*
 * Shows the fills of one layer group at a time and writes edits of colour, kind, direction and
 * paint method directly into work_.HBetanuri for shownGroup_. Picture names take another path:
 * they stay in the boxes until TabControl1Changing moves them to work_.Mykoment, so that has to
 * run before shownGroup_ changes. TabControl1Change then fills the boxes from the working copy,
 * with showing_ set so that the resulting change signals are not taken for edits. Apply hands over
 * just the names, since the fills are already in the working copy.
 */
#include "ui/dialogs/basic_settings/paint_page.h"

#include "ui/dialogs/basic_settings/colour_box.h"
#include "ui/dialogs/basic_settings/page_controls.h"
#include "ui/dialogs/limited_edit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kGroups = 16;
constexpr int kPictureNameChars = 40;
constexpr int kTextureKind = 3;

// The four accessors from here on take layer 0 for D and 1 for E; any other number gives F. They
// return references, so the same call serves reading and writing.
TColor& StartOf(Rbetanuri& b, int layer)
{
    return layer == 0 ? b.leiya_d : layer == 1 ? b.leiya_e : b.leiya_f;
}
TColor& EndOf(Rbetanuri& b, int layer)
{
    return layer == 0 ? b.leiya_d2 : layer == 1 ? b.leiya_e2 : b.leiya_f2;
}
uint8_t& KindOf(Rbetanuri& b, int layer)
{
    return layer == 0 ? b.beta_gura_d : layer == 1 ? b.beta_gura_e : b.beta_gura_f;
}
uint8_t& DirectionOf(Rbetanuri& b, int layer)
{
    return layer == 0 ? b.Houkou_d : layer == 1 ? b.Houkou_e : b.Houkou_f;
}

QStringList KindItems()
{
    // The position of an item is the stored kind: 0 solid, 1 and 2 gradations, 3 texture, then the
    // hatches, so hatch 01 is kind 4 and hatch 53 is kind 56. Inserting an item would shift the
    // meaning of stored fills.
    QStringList items{QStringLiteral("ベタ"), QStringLiteral("ｸﾞﾗﾃﾞ-ｼｮﾝ(エリア毎)"),
                      QStringLiteral("ｸﾞﾗﾃﾞ-ｼｮﾝ(用紙全体)"), QStringLiteral("テクスチャ")};
    for (int i = 1; i <= 53; ++i)
        items << QStringLiteral("ハッチﾊﾟﾀｰﾝ%1").arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

// The directions of a gradation; layer D names its first two by the axis,
// layers E and F by the way the colour runs.
QStringList GradationItems(int layer)
{
    QStringList items{QStringLiteral("上下"),
                      QStringLiteral("左右"),
                      QStringLiteral("中(上→下)"),
                      QStringLiteral("中(左→右)"),
                      QStringLiteral("斜め(左上→下)"),
                      QStringLiteral("斜め(左下→上)"),
                      QStringLiteral("斜め中(左上→下)"),
                      QStringLiteral("斜め中(左下→上)"),
                      QStringLiteral("ベタ(透過)"),
                      QStringLiteral("上→下(透過)"),
                      QStringLiteral("左→右(透過)"),
                      QStringLiteral("斜め(透過)")};
    // The layer counts from 1 here, as in Houkou_Set, so 1 is layer D; StartOf and its neighbours
    // count from 0.
    if (layer != 1) {
        items[0] = QStringLiteral("上→下");
        items[1] = QStringLiteral("左→右");
    }
    return items;
}

QString GroupCaption(int g)
{
    // The number is written in base 16, so group 10 is captioned with A and group 15 with F.
    return QStringLiteral("ｸﾞﾙ-ﾌﾟ") + QString::number(g, 16).toUpper();
}

} // namespace

PaintPage::PaintPage(BasicSettingsWork& work, QWidget* parent) : QWidget(parent), work_(work)
{
    TabControl1 = new QTabBar(this);
    TabControl1->setExpanding(false);
    TabControl1->setUsesScrollButtons(true);
    for (int g = 0; g < kGroups; ++g)
        TabControl1->addTab(GroupCaption(g));

    auto* colours = new QGroupBox(QStringLiteral("ﾍﾟｲﾝﾄ色"), this);
    auto* grid = new QGridLayout(colours);
    const char* heads[] = {"開始色", "終了色", "着色・ハッチ種別", "着色方法", "画像ファイル名"};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(heads[c]), colours), 0, c + 1);
    const char* rows[] = {"ﾚｲﾔＤ", "ﾚｲﾔＥ", "ﾚｲﾔＦ"};
    const QStringList kinds = KindItems();
    for (int layer = 0; layer < 3; ++layer) {
        const size_t l = static_cast<size_t>(layer);
        const int row = layer + 1;
        grid->addWidget(new QLabel(QString::fromUtf8(rows[layer]), colours), row, 0);
        StartColour[l] = new ColourBox(colours);
        EndColour[l] = new ColourBox(colours);
        for (ColourBox* b : {StartColour[l], EndColour[l]})
            b->setFixedSize(40, 20);
        Kind[l] = MakeChoiceBox(kinds, colours);
        Direction[l] = new QComboBox(colours);
        Direction[l]->setMinimumContentsLength(10);
        PictureName[l] = LimitedEdit(kPictureNameChars, colours);
        PictureName[l]->setMinimumWidth(160);
        PictureButton[l] = new QPushButton(QStringLiteral("画像"), colours);
        grid->addWidget(StartColour[l], row, 1);
        grid->addWidget(EndColour[l], row, 2);
        grid->addWidget(Kind[l], row, 3);
        grid->addWidget(Direction[l], row, 4);
        grid->addWidget(PictureName[l], row, 5);
        grid->addWidget(PictureButton[l], row, 6);

        connect(StartColour[l], &ColourBox::colourChosen, this,
                [this, layer](TColor c) { ColourChosen(layer, false, c); });
        connect(EndColour[l], &ColourBox::colourChosen, this,
                [this, layer](TColor c) { ColourChosen(layer, true, c); });
        connect(StartColour[l], &ColourBox::rightClicked, this, [this, layer] { SwapColours(layer); });
        connect(EndColour[l], &ColourBox::rightClicked, this, [this, layer] { SwapColours(layer); });
        // This signal also comes when the program fills the box, which is why KindChanged and
        // DirectionChanged look at showing_ first.
        connect(Kind[l], &QComboBox::currentIndexChanged, this, [this, layer] { KindChanged(layer); });
        connect(Direction[l], &QComboBox::currentIndexChanged, this,
                [this, layer] { DirectionChanged(layer); });
        connect(PictureButton[l], &QPushButton::clicked, this,
                [this, layer] { SpeedButton42Click(layer); });
    }

    RadioGroup1 = new BasicRadioGroup(
        QStringLiteral("ペイント作画方法"),
        {QStringLiteral("中抜きペイント"), QStringLiteral("重ねペイント"), QStringLiteral("ペイントしない")},
        this);
    // Clicked comes from a click by the user and not from SetItemIndex, so showing another group
    // does not write its method back.
    connect(RadioGroup1, &BasicRadioGroup::Clicked, this, [this](int item) {
        work_.HBetanuri[static_cast<size_t>(shownGroup_)].ironuriTyp = static_cast<uint8_t>(item);
    });
    Button2 = new QPushButton(QStringLiteral("これらの全設定(ｺﾒﾝﾄ以外）を全てのｸﾞﾙ-ﾌﾟにｺﾋﾟ-する"), this);
    Button5 = new QPushButton(QStringLiteral("左記のﾍﾟｲﾝﾄ作画方法のみ全てのｸﾞﾙ-ﾌﾟﾟにｺﾋﾟ-する"), this);
    SpeedButton13 = new QPushButton(QStringLiteral("全てのｸﾞﾙ-ﾌﾟのｺﾒﾝﾄをｸﾘｱする"), this);
    connect(Button2, &QPushButton::clicked, this, &PaintPage::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &PaintPage::Button5Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &PaintPage::SpeedButton13Click);

    auto* bottom = new QGridLayout;
    bottom->addWidget(RadioGroup1, 0, 0, 3, 1);
    bottom->addWidget(Button5, 0, 1);
    bottom->addWidget(Button2, 1, 1);
    bottom->addWidget(SpeedButton13, 2, 1);

    auto* v = new QVBoxLayout(this);
    v->addWidget(TabControl1);
    v->addWidget(colours);
    v->addLayout(bottom);
    for (const char* note : {"べた塗りは、開始色の色で着色する。",
                             "中抜きについては、種別がベタを選択した場合のみ有効です。",
                             "ハッチを選択した場合は開始色は前景色となり、終了色は背景色になります。"})
        v->addWidget(new QLabel(QString::fromUtf8(note), this));
    v->addStretch();

    // Connected last, because adding the first tab already emits currentChanged, at a time when
    // the boxes do not exist yet. When the signal arrives the tab has moved on, but shownGroup_
    // still names the old group: the names have to be stored first and the new group shown after
    // that.
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int) {
        TabControl1Changing();
        TabControl1Change();
    });
}

void PaintPage::Houkou_Set(int kind, int layer, int item)
{
    // Turns the layer number 1-3 into the array index 0-2.
    const size_t l = static_cast<size_t>(layer - 1);
    QComboBox* box = Direction[l];
    // The old state is put back at the end and not simply set to false, because TabControl1Change
    // calls this while it is still filling boxes. Without the flag, clear and addItems would reach
    // DirectionChanged and overwrite the stored direction.
    const bool was = showing_;
    showing_ = true;
    box->clear();
    if (kind == 1 || kind == 2)
        box->addItems(GradationItems(layer));
    else if (kind == kTextureKind)
        box->addItems({QStringLiteral("パターン1"), QStringLiteral("パターン2"),
                       QStringLiteral("パターン3"), QStringLiteral("パターン4")});
    else if (kind > kTextureKind)
        box->addItems({QStringLiteral("透過無"), QStringLiteral("全色透過"),
                       QStringLiteral("前景色透過"), QStringLiteral("背景色透過")});
    // A solid fill, or a kind the list does not know, has no direction.
    box->setEnabled(box->count() > 0);
    // A stored direction outside the list shows no item and stays stored. A hatch has four items,
    // for example, so direction 7 left from a gradation selects none.
    box->setCurrentIndex(item >= 0 && item < box->count() ? item : -1);
    PictureButton[l]->setEnabled(kind == kTextureKind);
    // The name box is emptied for any kind, so a caller that wants a name shown has to set it
    // afterwards. After a change of kind by the user it stays empty, and the next
    // TabControl1Changing stores that empty name.
    PictureName[l]->clear();
    showing_ = was;
}

void PaintPage::TabControl1Change()
{
    // From here on edits go to the new group, so the old group's names must already be stored.
    shownGroup_ = TabControl1->currentIndex();
    Rbetanuri& b = work_.HBetanuri[static_cast<size_t>(shownGroup_)];
    showing_ = true;
    for (int layer = 0; layer < 3; ++layer) {
        const size_t l = static_cast<size_t>(layer);
        StartColour[l]->SetColour(StartOf(b, layer));
        EndColour[l]->SetColour(EndOf(b, layer));
        const int kind = KindOf(b, layer);
        // A stored kind past the last item, 56, shows none; the byte itself is kept because
        // showing_ holds back KindChanged.
        Kind[l]->setCurrentIndex(kind < Kind[l]->count() ? kind : -1);
    }
    RadioGroup1->SetItemIndex(b.ironuriTyp);
    // The kinds have to be selected before this loop, since each direction list is built from the
    // item its kind box now shows.
    for (int layer = 0; layer < 3; ++layer)
        Houkou_Set(Kind[static_cast<size_t>(layer)]->currentIndex(), layer + 1,
                   DirectionOf(b, layer));
    // Comes after the direction loop because Houkou_Set empties the name boxes.
    for (int layer = 0; layer < 3; ++layer)
        SetPictureName(layer, work_.Mykoment[static_cast<size_t>(shownGroup_ * 3 + layer)]);
    showing_ = false;
}

void PaintPage::TabControl1Changing()
{
    // The names lie in one row, three to a group: layer E of group 2 is entry 2 * 3 + 1 = 7.
    for (int layer = 0; layer < 3; ++layer)
        work_.Mykoment[static_cast<size_t>(shownGroup_ * 3 + layer)] =
            PictureName[static_cast<size_t>(layer)]->text();
}

void PaintPage::SetPictureName(int layer, const QString& name)
{
    QLineEdit* edit = PictureName[static_cast<size_t>(layer)];
    AllowShownText(edit, name);
    // Fills just the box; the name reaches Mykoment with the next TabControl1Changing.
    edit->setText(name);
}

void PaintPage::KindChanged(int layer)
{
    if (showing_)
        return;
    const size_t l = static_cast<size_t>(layer);
    QComboBox* box = Kind[l];
    if (box->currentIndex() < 0) {
        box->setCurrentIndex(0); // comes back here with the first item
        return;
    }
    Rbetanuri& b = work_.HBetanuri[static_cast<size_t>(shownGroup_)];
    const int kind = box->currentIndex();
    KindOf(b, layer) = static_cast<uint8_t>(kind);
    // Houkou_Set keeps DirectionChanged quiet while it selects item 0, so the new direction has to
    // be written by hand below.
    Houkou_Set(kind, layer + 1, 0);
    // The direction box now shows its first item, and that is what the fill
    // takes; a solid fill keeps its (unused) direction.
    if (Direction[l]->currentIndex() == 0)
        DirectionOf(b, layer) = 0;
}

void PaintPage::DirectionChanged(int layer)
{
    if (showing_)
        return;
    QComboBox* box = Direction[static_cast<size_t>(layer)];
    // With no item chosen the first one is selected, and the signal from that comes back here to
    // store 0. An empty list, as for a solid fill, has nothing to store.
    if (box->currentIndex() < 0) {
        if (box->count() > 0)
            box->setCurrentIndex(0);
        return;
    }
    DirectionOf(work_.HBetanuri[static_cast<size_t>(shownGroup_)], layer) =
        static_cast<uint8_t>(box->currentIndex());
}

void PaintPage::ColourChosen(int layer, bool end, TColor colour)
{
    Rbetanuri& b = work_.HBetanuri[static_cast<size_t>(shownGroup_)];
    (end ? EndOf(b, layer) : StartOf(b, layer)) = colour;
}

void PaintPage::SwapColours(int layer)
{
    const size_t l = static_cast<size_t>(layer);
    Rbetanuri& b = work_.HBetanuri[static_cast<size_t>(shownGroup_)];
    // Both colours are read before either box is set, otherwise the second read would give the
    // colour just written.
    const TColor start = StartColour[l]->Colour();
    const TColor end = EndColour[l]->Colour();
    StartColour[l]->SetColour(end);
    EndColour[l]->SetColour(start);
    StartOf(b, layer) = end;
    EndOf(b, layer) = start;
}

void PaintPage::Button2Click()
{
    // Taken as a copy, so the source stays fixed while the loop also passes over the shown group
    // itself. The boxes need no refresh, since they show that group.
    const Rbetanuri from = work_.HBetanuri[static_cast<size_t>(shownGroup_)];
    for (Rbetanuri& b : work_.HBetanuri) {
        // Only the values: the picture names are not in the working fills.
        b.leiya_d = from.leiya_d;
        b.leiya_e = from.leiya_e;
        b.leiya_f = from.leiya_f;
        b.leiya_d2 = from.leiya_d2;
        b.leiya_e2 = from.leiya_e2;
        b.leiya_f2 = from.leiya_f2;
        b.ironuriTyp = from.ironuriTyp;
        b.beta_gura_d = from.beta_gura_d;
        b.beta_gura_e = from.beta_gura_e;
        b.beta_gura_f = from.beta_gura_f;
        b.Houkou_d = from.Houkou_d;
        b.Houkou_e = from.Houkou_e;
        b.Houkou_f = from.Houkou_f;
    }
}

void PaintPage::Button5Click()
{
    const uint8_t method = work_.HBetanuri[static_cast<size_t>(shownGroup_)].ironuriTyp;
    for (Rbetanuri& b : work_.HBetanuri)
        b.ironuriTyp = method;
}

void PaintPage::SpeedButton13Click()
{
    // Names and boxes are both cleared: a text left in a box would be stored again by the next
    // TabControl1Changing.
    for (QString& name : work_.Mykoment)
        name.clear();
    for (QLineEdit* edit : PictureName)
        edit->clear();
}

void PaintPage::SpeedButton42Click(int layer)
{
    FileChooserRequest request;
    request.filters = {QStringLiteral(
        " '画像ファイル(*.png;*.jpg;*.jpeg;*.bmp;*.gif) (*.png *.jpg *.jpeg *.bmp *.gif)")};
    const FileChooserAnswer answer = ChooseFile(this, request);
    // A cancelled choice leaves the name in the box as it is.
    if (answer.chosen)
        SetPictureName(layer, answer.fileName);
}

// Shows the names from Mykoment without storing the boxes first, so text typed since the last
// TabControl1Changing is replaced. Load and PagesChanged do the same.
void PaintPage::Fill() { TabControl1Change(); }

void PaintPage::Load(const Tsyoki_data&) { TabControl1Change(); }

void PaintPage::SelectGroup(int group)
{
    // A group outside 0-15 is ignored. Choosing the tab already shown emits no signal, so the
    // boxes are not filled again.
    if (group >= 0 && group < kGroups)
        TabControl1->setCurrentIndex(group);
}

void PaintPage::PagesChanged() { TabControl1Change(); }

void PaintPage::Leaving() { TabControl1Changing(); }

bool PaintPage::Check(BasicSettingsRefusal&) { return true; }

// The dialog applies the working fills and names; the page only hands over
// the names typed for the shown group.
void PaintPage::Apply(Tsyoki_data&) { TabControl1Changing(); }

} // namespace ui
