/*
 * Shows the canvas's text styles as a checkable list beside a content pattern, and copies the
 * user's choice back to the canvas on OK. FormCreate loads both from canvas_.SunPo, the buttons
 * and the context menu item then change only the controls, and Button1Click writes the result. Row
 * 0 of the list is a caption, so a style's number is also its row number, and the methods here
 * index the list on that basis.
 */
#include "ui/dialogs/text_style_filter_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/strings.h"
#include "model/command_params.h"
#include "model/text_style.h"
#include "platform/message_box.h"
#include "ui/dialogs/popup_dialog.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kStyleFilterBelowCursor = 18;
constexpr int kStyles = TextStyleCount - 1; // styles 1-60; 0 is no style
constexpr int kListWidth = 330, kListHeight = 300;

} // namespace

QString TextStyleFilterItem(int style, int width, int height, int pitch)
{
    // Sizes arrive in tenths of a millimetre, so a width of 35 is shown as 3.5. The closing %s
    // receives an empty string and adds nothing.
    return Format("No%-3d  W=%-3.1f  H=%-3.1f  間隔=%-3.1fmm%s", style, width / 10.0,
                  height / 10.0, pitch / 10.0, QString());
}

TFmo_set2::TFmo_set2(QWidget* owner, TcadBox& canvas) : QDialog(owner), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("文字Ｎoの詳細設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* label = new QLabel(QStringLiteral("選択文字列　(複数選択は文字間に「”」挿入)"), this);
    LabeledEdit1 = new QLineEdit(this);
    label->setBuddy(LabeledEdit1);
    SpeedButton11 = new QToolButton(this);
    SpeedButton11->setText(QStringLiteral("削除"));
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setMinimumSize(kListWidth, kListHeight);
    CheckListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    OnlyThisSize = new QAction(QStringLiteral("クリックしたサイズのみ選択"), CheckListBox1);
    CheckListBox1->addAction(OnlyThisSize);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button3 = new QPushButton(QStringLiteral("全て選択"), this);
    Button4 = new QPushButton(QStringLiteral("全て解除"), this);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(Button4, &QPushButton::clicked, this, [this] { CheckAll(false); });
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    connect(OnlyThisSize, &QAction::triggered, this, [this] { OnlySelectedSize(); });

    auto* pattern = new QGridLayout;
    pattern->addWidget(label, 0, 0, 1, 2);
    pattern->addWidget(LabeledEdit1, 1, 0);
    pattern->addWidget(SpeedButton11, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button3, Button4})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {Button1, Button2})
        buttons->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(pattern);
    v->addWidget(CheckListBox1);
    v->addLayout(buttons);

    // Runs once all the controls exist, because it fills the list and the edit box.
    FormCreate();
    setFixedSize(sizeHint());
}

void TFmo_set2::PlaceAt(QPoint cursor) { PlaceAcrossCursor(*this, cursor, kStyleFilterBelowCursor); }

void TFmo_set2::FormCreate()
{
    CheckListBox1->clear();
    // The header is a caption, not a style: it cannot be checked.
    auto* header = new QListWidgetItem(QStringLiteral("文字サイズリスト"), CheckListBox1);
    // Enabled alone also means not selectable, which keeps the caption out of the selection that
    // OnlySelectedSize looks at.
    header->setFlags(Qt::ItemIsEnabled);
    TSyoukyoTyp& f = canvas_.SunPo.SyoukyoTyp;
    for (int i = 1; i <= kStyles; ++i) {
        const Rmoziretu2& s = canvas_.FMyMoziRetu[static_cast<size_t>(i)];
        auto* item = new QListWidgetItem(TextStyleFilterItem(i, s.Haba, s.takasa, s.Pitch),
                                         CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // SakLMozi turns the style number into the position of its member in the filter set;
        // Button1Click uses the same mapping to write the checks back.
        item->setCheckState(f.test(static_cast<size_t>(SakLMozi(i))) ? Qt::Checked
                                                                      : Qt::Unchecked);
    }
    const QString& pattern = canvas_.SunPo.MoziRetu3;
    LabeledEdit1->setText(pattern);
    // f refers to the canvas's own set, so this takes effect on opening and stays even if the
    // dialog is then cancelled.
    f.set(SakMoziMei, !pattern.isEmpty());
}

bool TFmo_set2::StyleChecked(int style) const
{
    // item() gives null for a row outside the list, so a style such as 61 counts as unchecked.
    const QListWidgetItem* item = CheckListBox1->item(style);
    return item && item->checkState() == Qt::Checked;
}

void TFmo_set2::SetStyleChecked(int style, bool checked)
{
    // The range test keeps a check box from appearing on the caption in row 0, and keeps a null
    // item past the last style from being used.
    if (style >= 1 && style <= kStyles)
        CheckListBox1->item(style)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TFmo_set2::CheckAll(bool checked)
{
    for (int i = 1; i <= kStyles; ++i)
        SetStyleChecked(i, checked);
}

void TFmo_set2::SpeedButton11Click() { LabeledEdit1->clear(); }

bool TFmo_set2::OnlySelectedSize()
{
    // The header names no size.
    const int selected = CheckListBox1->currentRow();
    const QListWidgetItem* item = CheckListBox1->currentItem();
    // A row can be current without being selected, so both are tested; row 0 is the caption.
    if (selected < 1 || !item || !item->isSelected()) {
        platform::ShowMessage(QStringLiteral("先に文字NOを選択してください"));
        return false;
    }
    for (int i = 1; i <= kStyles; ++i)
        SetStyleChecked(i, i == selected);
    return true;
}

void TFmo_set2::Button1Click()
{
    TSyoukyoTyp& f = canvas_.SunPo.SyoukyoTyp;
    // Unchecked styles are taken out as well as checked ones put in. Members of the set other than
    // the styles and SakMoziMei stay as they were.
    for (int i = 1; i <= kStyles; ++i)
        f.set(static_cast<size_t>(SakLMozi(i)), StyleChecked(i));
    const QString text = LabeledEdit1->text();
    // Trimming only decides whether there is a pattern. A text of blanks alone stores an empty
    // string and clears the member, while " A" is stored with its leading blank.
    const bool pattern = !Trim(text).isEmpty();
    f.set(SakMoziMei, pattern);
    canvas_.SunPo.MoziRetu3 = pattern ? text : QString();
    done(QDialog::Accepted);
}

void TFmo_set2::Button2Click() { done(QDialog::Rejected); }

// Esc and the close box arrive here through QDialog. Button2Click must end with done(), since
// calling reject() from there would recurse without end.
void TFmo_set2::reject() { Button2Click(); }

} // namespace ui
