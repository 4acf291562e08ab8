/*
 * Builds the settings dialog in two pages and fills them through FormCreate. The backup interval
 * travels from the timer into SaEdit2 as minutes, and Button1Click carries it back as milliseconds
 * once the number has passed its range check. The association page works on its own path: a button
 * click goes to ForTicked, which runs one step for each ticked kind and puts the outcome into
 * Label14. The kinds are known by number, 0 and 1, and the check boxes, the extension strings and
 * the two step methods must agree on that numbering.
 */
#include "ui/dialogs/system_settings_dialog.h"

#include "platform/file_associations.h"
#include "platform/message_box.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

// The timer is held by reference and must outlive the dialog. FormCreate runs last because it
// writes to SaEdit2 and Label14, which exist only after both pages are built.
Tbackset::Tbackset(QWidget* owner, QTimer& timer, QString programPath)
    : QDialog(owner), timer_(timer), programPath_(std::move(programPath))
{
    setWindowTitle(QStringLiteral("システム設定"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true); // the pages as flat buttons
    PageControl1->addTab(BuildBackupPage(), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ保存間隔設定"));
    PageControl1->addTab(BuildAssociationPage(), QStringLiteral("ファイル関連付け設定"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    FormCreate();
}

QWidget* Tbackset::BuildBackupPage()
{
    auto* page = new QWidget(this);
    // Typing stops at three characters; any character may be typed, and
    // the check comes with "OK".
    SaEdit2 = MakeNumericEdit(page, {false, 0, 0, 3});
    SaEdit2->setNumberOnly(false);
    SaEdit2->setLimitEnabled(false);
    SaEdit2->setAlignment(TSaEdit::TAlignment::taCenter);
    SaEdit2->setFixedWidth(48);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("保存間隔"), page));
    row->addWidget(SaEdit2);
    row->addWidget(new QLabel(QStringLiteral("分"), page));
    row->addStretch(1);
    auto* v = new QVBoxLayout(page);
    v->addLayout(row);
    for (const char16_t* line :
         {u"既存ﾌｧｲﾙを開いたﾌｫﾙﾀﾞ内に 上記間隔でRycad専用「*.ryj」",
          u"ﾌｧｲﾙのﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙとして「*.rbk」が作成されます。",
          u"また新規作成中では、Rycadがあるﾌｫﾙﾀﾞにﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの",
          u"「NONAME.rbk」が上記間隔で作成されます。",
          u"ただし､既存ﾌｧｲﾙをCDまたはFDからﾌｧｲﾙを立ち上げた場合は",
          u"ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙは作成しません。",
          u"上書保存した時に、上書前のﾌｧｲﾙが「ryj」ﾌｧｲﾙの場合、拡張",
          u"子「r$$」のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを、「jwc」ﾌｧｲﾙの場合、拡張子「ｊ$$」",
          u"のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを、同ﾌｫﾙﾀﾞ内に作成します。"})
        v->addWidget(new QLabel(QString::fromUtf16(line), page));
    v->addStretch(1);
    const ClosingButtons closing = MakeClosingButtons(
        *this, true, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });
    v->addLayout(closing.row);
    return page;
}

QWidget* Tbackset::BuildAssociationPage()
{
    auto* page = new QWidget(this);
    auto* group = new QGroupBox(QStringLiteral("関連付け(解除)をおこなう拡張子"), page);
    CheckBox4 = new QCheckBox(QStringLiteral("ryj　ファイル"), group);
    CheckBox3 = new QCheckBox(QStringLiteral("jwc　ファイル"), group);
    auto* boxes = new QVBoxLayout(group);
    boxes->addWidget(CheckBox4);
    boxes->addWidget(CheckBox3);
    BitBtn1 = new QPushButton(QStringLiteral("拡張子の登録"), page);
    BitBtn2 = new QPushButton(QStringLiteral("登録を解除"), page);
    Button5 = new QPushButton(QStringLiteral("閉じる"), page);
    // Inside a QDialog push buttons are auto-default unless told otherwise, so an Enter on this
    // page could press one of them and start a registration.
    for (QPushButton* b : {BitBtn1, BitBtn2, Button5})
        b->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    Label14 = new QLabel(page);
    QFont bold = Label14->font();
    bold.setBold(true);
    Label14->setFont(bold);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    buttons->addWidget(Button5);
    auto* v = new QVBoxLayout(page);
    v->addWidget(group);
    v->addLayout(buttons);
    v->addWidget(Label14);
    v->addStretch(1);
    return page;
}

void Tbackset::FormCreate()
{
    // Whole minutes by integer division: 600000 ms shows 10, while 90000 ms shows 1 because the
    // rest is dropped.
    SaEdit2->setText(QString::number(timer_.interval() / kBackupMsPerMinute));
    Label14->clear();
    // The first pair of strings belongs to kind 0 and the second to kind 1, as RegisterKind and
    // UnregisterKind pick them. The extensions are kept without a dot.
    AFileExt = QStringLiteral("ryj");
    AAppExp = QStringLiteral("RYJ ファイル");
    AFileExt2 = QStringLiteral("jwc");
    AAppExp2 = QStringLiteral("JWC ファイル");
}

bool Tbackset::Button1Click()
{
    int32_t minutes = 0;
    // The full int32 range is let through here so that the backup limits are judged below, with
    // their own message.
    if (!ReadIntegerField(*SaEdit2, INT32_MIN, INT32_MAX, minutes))
        return false;
    // Both ends are accepted: 10 and 480 pass, 9 and 481 are refused and the timer keeps its
    // interval.
    if (minutes < kBackupFewestMinutes || minutes > kBackupMostMinutes) {
        platform::ShowMessage(QString::fromUtf16(kBackupRangeMessage));
        FocusForCorrection(*SaEdit2);
        return false;
    }
    // The largest product is 480 × 60000 = 28800000, well within an int. If the timer is running,
    // QTimer starts its wait anew with the new interval.
    timer_.setInterval(minutes * kBackupMsPerMinute);
    accept();
    return true;
}

void Tbackset::Button2Click() { reject(); }

// Registrations made before closing stay in force; rejecting only ends the dialog, since the
// association buttons have already done their work.
void Tbackset::Button5Click() { reject(); }

bool Tbackset::Kanren_Touroku(const QString& programPath, const QString& extension,
                              const QString& description)
{
    const QIcon icon = QApplication::windowIcon();
    // An application without a window icon hands over a null image; otherwise the icon is drawn at
    // up to 48 pixels.
    const QImage image = icon.isNull() ? QImage() : icon.pixmap(48).toImage();
    return platform::RegisterFileKind(programPath, extension, description, image);
}

bool Tbackset::Kanren_Kaijo(const QString& extension)
{
    return platform::UnregisterFileKind(extension);
}

// Any kind other than 0 selects the second pair, so a third kind would need more than a longer
// loop in ForTicked.
bool Tbackset::RegisterKind(int kind)
{
    return kind == 0 ? Kanren_Touroku(programPath_, AFileExt, AAppExp)
                     : Kanren_Touroku(programPath_, AFileExt2, AAppExp2);
}

bool Tbackset::UnregisterKind(int kind) { return Kanren_Kaijo(kind == 0 ? AFileExt : AFileExt2); }

void Tbackset::ForTicked(bool (Tbackset::*one)(int kind), const QString& done,
                         const QString& failed)
{
    // Writes the present text back in black, so the red of an earlier failure is gone before the
    // new run. With nothing ticked, that text stays on view.
    ShowResult(Label14->text(), false);
    // The position in this array is the kind number handed to the step: CheckBox4 is kind 0,
    // CheckBox3 is kind 1.
    const bool ticked[2] = {CheckBox4->isChecked(), CheckBox3->isChecked()};
    if (!ticked[0] && !ticked[1])
        return;
    bool ok = true;
    // The step stands to the left of "&&", so a failure of kind 0 does not keep kind 1 from being
    // run. One failure is enough to make the whole result a failure.
    for (int kind = 0; kind < 2; ++kind)
        if (ticked[kind])
            ok = (this->*one)(kind) && ok;
    ShowResult(ok ? done : failed, !ok);
}

void Tbackset::BitBtn1Click()
{
    ForTicked(&Tbackset::RegisterKind, QStringLiteral("登録しました。"),
              QStringLiteral("登録に失敗しました。"));
}

void Tbackset::BitBtn2Click()
{
    ForTicked(&Tbackset::UnregisterKind, QStringLiteral("関連付けを解除しました。"),
              QStringLiteral("解除に失敗しました。"));
}

void Tbackset::ShowResult(const QString& text, bool failed)
{
    // The palette is changed on a copy and set back, which leaves the label's other colours as
    // they were.
    QPalette p = Label14->palette();
    p.setColor(QPalette::WindowText, failed ? Qt::red : Qt::black);
    Label14->setPalette(p);
    Label14->setText(text);
}

} // namespace ui
