/*
 * Places pictures from a file or the clipboard and keeps the size and base point with which the
 * canvas handles them. When the canvas reports a placed picture, onNotify passes to Took122, which
 * takes over its size; typed sizes enter at ComboBCalc11Click. Both end in Kiten_Keisan, which
 * writes the two corner offsets to H_D1 and H_D2. The shared state is the current size in x1 and
 * y1, its copy in S_x and S_y, and the base point in Kiten_ichi. A change to the size or the base
 * point must be followed by Kiten_Keisan, or the canvas keeps the old offsets.
 */
#include "ui/panels/image_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/pictures/picture_commands.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/replacing_file.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <array>

namespace ui {

namespace {

// Where each base point lies in the unturned picture, from its lower left
// corner, as fractions of the width and the height (by list entry).
struct BasePointAt {
    double u, v;
};
// The order must match the entries of ComboBox1 and the values of BKitan_bango, because
// Kiten_Keisan uses the base point directly as the index. Entry 0 is the upper left corner: no
// width, full height.
constexpr std::array<BasePointAt, 9> kBasePoints{{
    {0, 1},     // Bhidariu
    {0, 0.5},   // BhidariC
    {0, 0},     // Bhidarid
    {0.5, 1},   // BueC
    {0.5, 0.5}, // Bcenter
    {0.5, 0},   // BsitaC
    {1, 1},     // BMigiu
    {1, 0.5},   // BMigiC
    {1, 0},     // BMigid
}};

const QStringList& PictureOpenFilters()
{
    // The list is built on the first call and shared afterwards. Its first entry joins all the
    // endings that the others offer singly, so a new format has to be added in two places.
    static const QStringList filters{
        QStringLiteral("すべて (*.gif *.jpg *.jpeg *.png *.bmp *.emf *.wmf *.tif *.tiff)"),
        QStringLiteral("GIF (*.gif)"),
        QStringLiteral("JPEG (*.jpg *.jpeg)"),
        QStringLiteral("PNG (*.png)"),
        QStringLiteral("ビットマップ (*.bmp)"),
        QStringLiteral("拡張メタファイル (*.emf)"),
        QStringLiteral("メタファイル (*.wmf)"),
        QStringLiteral("TIFF (*.tif *.tiff)"),
    };
    return filters;
}

// The clipboard's picture: a bitmap, or the program's metafile form (SVG)
// drawn at its own size. Null when it holds neither.
QImage ClipboardPicture()
{
    try {
        return platform::Clipboard::System().GetPicture();
    } catch (const platform::ClipboardError&) {
        // A clipboard that cannot be read ends in the same null picture as one without a picture,
        // so the caller needs just one test.
        return QImage();
    }
}

// The name the clipboard's picture is saved under: the chosen file's own
// name in lower case (its folder as chosen: another case names another
// folder), cut at the first ".bmp", and ".bmp" appended.
QString ClipboardFileName(const QString& chosen)
{
    const QFileInfo info(chosen);
    QString name = info.fileName().toLower();
    // The name is already in lower case, so .BMP is found too. "Plan.BMP" becomes "plan.bmp",
    // while "Photo.jpg" has nothing to cut and becomes "photo.jpg.bmp".
    if (const qsizetype at = name.indexOf(QStringLiteral(".bmp")); at >= 0)
        name.truncate(at);
    name += QStringLiteral(".bmp");
    return QDir(info.path()).filePath(name);
}

} // namespace

TFrame15::TFrame15(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), tools_(nullptr, -1)
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);

    SpeedButton6 = MakeToolButton(this, u"クリップ画像",
                                  u"クリップボードの画像データをファイルに保存し、その画像を取り込む。");
    SpeedButton11 = MakeToolButton(this, u"ファイル画像", u"画像ﾌｧｲﾙを読み込む");
    Label3 = new QLabel(QStringLiteral("BXH"), this);
    ComboBCalc11 = new TComboBCalc(this);
    SetItems(ComboBCalc11, {u"0,0", u"50,50", u"70,70", u"100,100", u"150,150", u"200,200",
                            u"250,250", u"300,300"});
    ComboBCalc11->setEditText(QStringLiteral("1,1"));
    Hint(ComboBCalc11, u"図寸法　{縦横比固定の場合Ｙ方向自動計算]");
    ComboBCalc11->FWenter = false;
    ComboBCalc11->Fzerokyohi = true;
    ComboBCalc11->setFixedWidth(92);
    CheckBox1 = new QCheckBox(QStringLiteral("縦横比固定"), this);
    CheckBox1->setChecked(true);
    Hint(CheckBox1, u"縦横比固定する。");
    SpeedButton9 = MakeToolButton(this, u"設定", u"設定フォームを開く");
    SpeedButton2 = MakeToolButton(this, u"移動", u"画像を移動する。");
    SpeedButton4 = MakeToolButton(this, u"ｻｲｽﾞ変更", u"配置した画像ｻｲｽﾞを変更する。");
    SpeedButton7 = MakeToolButton(this, u"前面", u"画像を前面に移動する。");
    SpeedButton8 = MakeToolButton(this, u"背面", u"画像を背面に移動する。");
    Label1 = new QLabel(QStringLiteral("基点"), this);
    ComboBox1 = new TCombopiBox(this);
    // One blank entry for each of the nine base points; the index alone tells which is chosen.
    for (int i = 0; i < 9; ++i)
        ComboBox1->addItem(QStringLiteral(" "));
    ComboBox1->setCurrentIndex(Bcenter);
    ComboBox1->setFixedWidth(44);
    Hint(ComboBox1, u"画像基準点変更");
    SpeedButton5 = MakeToolButton(this, u"指定消去", u"画像を個別に消去する。");
    SpeedButton3 = MakeToolButton(this, u"全消去", u"全ての画像を消去する。");

    // The order of this list is the order on the bar. The layout does the placing, and the stretch
    // behind it keeps the controls together on the left.
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton6, SpeedButton11, Label3, ComboBCalc11, CheckBox1, SpeedButton9,
             SpeedButton2, SpeedButton4, SpeedButton7, SpeedButton8, Label1, ComboBox1,
             SpeedButton5, SpeedButton3})
        strip->addWidget(w);
    strip->addStretch();

    // The tools for moving, resizing, front, back and single deletion share one group. Clearing
    // all pictures is connected on its own further down, since it acts at once and sets no mode.
    tools_.Add(Ido, SpeedButton2, [this] { SpeedButton2Click(); });
    tools_.Add(Kakudai, SpeedButton4, [this] { ModeTool(dtpictureKakudai); });
    tools_.Add(Zen, SpeedButton7, [this] { ModeTool(dtpicturezen); });
    tools_.Add(Hai, SpeedButton8, [this] { ModeTool(dtpicturehai); });
    tools_.Add(Sakuzyo, SpeedButton5, [this] { ModeTool(dtpictureDel); });
    tools_.SetDown(Ido);

    // The picture page of the basic settings is reached from here once the
    // program has that dialog.
    SpeedButton9->setEnabled(Popups().HasPictureSettings());
    QObject::connect(SpeedButton9, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            Popups().PictureSettings(this, *box);
    });
    QObject::connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    QObject::connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    QObject::connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    // clicked is emitted for the user's press and not for setChecked, so only a real change by
    // hand moves the focus to the size box.
    QObject::connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        if (TcadBox* box = Context().canvas)
            box->SunPo.TateyokoHi = on ? 1 : 0;
        SelectAndFocus(ComboBCalc11);
    });
    ComboBox1->OnChange = [this](QObject*) { ComboBox1Change(); };
    // Qt emits activated even when the same entry is picked again, so the focus returns to the
    // size box after every choice from the list.
    QObject::connect(ComboBox1, &QComboBox::activated, this, [this] {
        if (!ComboBCalc11->hasFocus())
            ComboBCalc11->setFocus();
    });
    Label1->installEventFilter(this);
    ComboBox1->installEventFilter(this);

    PairBoxReactions size;
    size.store = [this](double B, double H) { ComboBCalc11Click(B, H); };
    size.enter = [this] {
        // Selects up to 40 characters, which covers a pair such as "200,200" whole, so the next
        // typing replaces it.
        if (QLineEdit* edit = ComboBCalc11->lineEdit())
            edit->setSelection(0, 40);
        ComboBCalc11->setFocus();
        Kiten_Keisan();
    };
    size.arrowsToCanvas = true;
    BindPairBox(*this, *ComboBCalc11, size, nullptr);
}

QString TFrame15::HistoryKey() const { return QStringLiteral("gazou_com"); }

QList<QComboBox*> TFrame15::HistoryBoxes() const { return {ComboBCalc11}; }

void TFrame15::Prepare()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtpictureMove;
    box->SunPo.TateyokoHi = 1;
    box->SunPo.H_kakudo = 0;
    ComboBox1->setCurrentIndex(Bcenter);
    // Set directly as well, so the base point is the centre whether or not setting the index led
    // to ComboBox1Change.
    Kiten_ichi = Bcenter;
    // A kept width whose whole part is 0 is replaced by 200: 0.7 gives 200, 1.5 stays. When
    // TryTrunc fails, the value is left alone.
    int64_t whole = 0;
    if (TryTrunc(box->SunPo.FmP_x, whole) && whole == 0)
        box->SunPo.FmP_x = 200;
}

void TFrame15::Started()
{
    if (TcadBox* box = Context().canvas) {
        const double side = box->SunPo.FmP_x;
        // No picture has given its proportions yet, so the size starts as a square and the ratio
        // as 1. A kept width of 200 shows as "200,200".
        x1 = y1 = x2 = y2 = side;
        ComboBCalc11->setEditText(Format("%g,%g", side, side));
        ComboBCalc11->Atai_Set();
        ComboBCalc11->Anser_B = ComboBCalc11->Anser_H = side;
    }
    ComboBCalc11->setFocus();
    InstallHook();
}

bool TFrame15::onNotify(int n)
{
    if (n != canvas_notice::PicturePlaced)
        return false;
    Took122();
    return true;
}

void TFrame15::Took122()
{
    const TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The size must be stored before ComboBCalc11Click runs, as that takes the ratio from x1 and
    // y1. For a picture of 300 by 200 it finds 200 / 300 and returns the height 200; with an old
    // square still stored it would make 300 of it.
    x1 = x2 = S_x = box->SunPo.b_x;
    y1 = y2 = S_y = box->SunPo.b_y;
    ComboBCalc11->setEditText(Format("%g,%g", x1, y1));
    ComboBCalc11->Anser_B = x1;
    ComboBCalc11->Anser_H = y1;
    ComboBCalc11Click(x1, y1);
    SelectAndFocus(ComboBCalc11);
}

void TFrame15::ComboBCalc11Click(double B, double H)
{
    // With the ratio locked, the typed height is ignored and computed from the width. If the size
    // was 300 by 200 and "150,50" is typed, the ratio 200 / 300 gives the height 100. A stored
    // width of 0 would divide by zero, so the ratio is then taken as 1.
    if (CheckBox1->isChecked()) {
        const double r = x1 == 0 ? 1.0 : y1 / x1;
        H = B * r;
        ComboBCalc11->Anser_B = B;
        ComboBCalc11->Anser_H = H;
        // Only the text is rounded. A width of 100 at the ratio 200 / 300 shows "100,67", while
        // Anser_H keeps 66.67 and the calculation goes on with that.
        ComboBCalc11->setEditText(Format("%1.0f,%1.0f", B, H));
    }
    // The new pair is also the source of the next ratio: after "100,50" without the lock,
    // switching the lock on keeps 2 to 1.
    x1 = x2 = S_x = B;
    y1 = y2 = S_y = H;
    // The width is what Started begins with the next time.
    if (TcadBox* box = Context().canvas)
        box->SunPo.FmP_x = x1;
    Kiten_Keisan();
}

void TFrame15::Kiten_Keisan()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const double W = x1, H = y1;
    // The index is not checked here; ComboBox1Change lets only 0 to 8 into Kiten_ichi.
    const BasePointAt at = kBasePoints[Kiten_ichi];
    const double u = at.u * W, v = at.v * H;
    // Turns the way from the lower left corner to the base point by the picture's angle, then
    // expresses the two corners relative to that point. For 200 by 100 with the centre and angle
    // 0, the point is (100, 50), so H_D1 is (-100, -50) and H_D2 is (100, 50).
    const Tpointdbl t = QuarterExactTurn(u, v, box->SunPo.H_kakudo);
    box->SunPo.H_D1 = {-t.x, -t.y};
    box->SunPo.H_D2 = {W - t.x, H - t.y};
}

void TFrame15::ComboBox1Change()
{
    const int entry = ComboBox1->currentIndex();
    // With no entry selected the index is -1 and the old base point stays, but the offsets are
    // computed anew all the same.
    if (entry >= 0 && entry <= 8)
        Kiten_ichi = static_cast<BKitan_bango>(entry);
    Kiten_Keisan();
}

void TFrame15::kiten_r_hen()
{
    ComboBCalc11->setFocus();
    // The current entry goes into the popup and is read back afterwards. A value outside 0 to 8
    // leaves the box as it is.
    int kiten = ComboBox1->currentIndex();
    Popups().BasePoint(this, QCursor::pos(), kiten, false);
    if (kiten >= 0 && kiten <= 8)
        ComboBox1->setCurrentIndex(kiten);
    ComboBox1Change();
}

void TFrame15::AfterCanvasClick(int kind)
{
    const TcadBox* box = Context().canvas;
    // The base point popup belongs to the move mode; in the resize, order and delete modes the
    // click is not followed up here.
    if (kind == 1 && box && box->FButonType == dtpictureMove)
        kiten_r_hen();
}

void TFrame15::ModeTool(Sbuttontype mode)
{
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = mode;
    }
}

void TFrame15::SpeedButton2Click()
{
    // Pressed after another picture mode, it moves pictures again.
    if (TcadBox* box = Context().canvas; box && box->FButonType != dtpictureMove) {
        box->All_Esc(false);
        box->FButonType = dtpictureMove;
    }
    // Returns to the size last stored by ComboBCalc11Click or Took122.
    x1 = x2 = S_x;
    y1 = y2 = S_y;
    // The host may not have supplied this callback, so it is tested before the call;
    // SpeedButton3Click does the same.
    if (Context().host.refreshLayerBar)
        Context().host.refreshLayerBar();
}

void TFrame15::PlaceFile(const QString& fileName)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    // The move mode is set before the picture is added. As long as pictureAdd leaves it so,
    // pressing the move tool afterwards finds the mode already right, and SpeedButton2Click does
    // not cancel the picture just added.
    box->FButonType = dtpictureMove;
    pictureAdd(*box, fileName);
    tools_.Press(Ido);
}

void TFrame15::SpeedButton11Click()
{
    FileChooserRequest request;
    request.title = QStringLiteral("画像ファイルを開く");
    request.filters = PictureOpenFilters();
    const FileChooserAnswer answer = Popups().ChooseFile(this, request);
    if (answer.chosen)
        PlaceFile(answer.fileName);
}

void TFrame15::SpeedButton6Click()
{
    // The picture is fetched before the file dialog opens, so nobody is asked for a name when
    // there is nothing to save, and a clipboard changed meanwhile has no effect.
    const QImage picture = ClipboardPicture();
    if (picture.isNull()) {
        platform::MessageDlg(QStringLiteral("ｸﾘｯﾌﾟﾎﾟｰﾄﾞに画像(bmp,emf)ﾃﾞｰﾀｰがありません。"),
                             platform::MsgKind::Information, platform::MbOK);
        return;
    }
    FileChooserRequest request;
    request.save = true;
    request.title = QStringLiteral("画像ファイルを保存");
    request.filters = {QStringLiteral("画像ファイル (*.jpg *.jpeg *.wmf *.emf *.bmp)")};
    const FileChooserAnswer answer = Popups().ChooseFile(this, request);
    if (!answer.chosen)
        return;
    // Whichever ending was chosen, the name now ends in .bmp, matching the format written below.
    const QString fileName = ClipboardFileName(answer.fileName);
    // Through the replacing file, as every save: a file the user may not
    // write, or a write that fails, leaves the file there as it was.
    platform::ReplacingFile out(fileName);
    // The steps run from left to right and stop at the first failure, so commit is reached only
    // after a complete write. RGB888 has no alpha channel, so transparency is not kept.
    const bool saved = out.open(QIODevice::WriteOnly) &&
                       picture.convertToFormat(QImage::Format_RGB888).save(&out, "BMP") && out.commit();
    if (!saved) {
        platform::ShowSaveFailure(fileName, out.errorString());
        return;
    }
    // The picture is placed from the saved file, as with 画像ファイル opening, so this must wait until
    // the commit has succeeded.
    PlaceFile(fileName);
}

void TFrame15::SpeedButton3Click()
{
    // Only OK goes on; any other answer leaves the pictures untouched.
    if (platform::MessageDlg(QStringLiteral("復活はできません！よろしいですか？"),
                             platform::MsgKind::Warning, platform::MbOK | platform::MbCancel) !=
        platform::MsgResult::OK)
        return;
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    picture_cls(*box);
    // A picture picked for moving or resizing is gone with the others.
    box->All_Esc(true);
    if (Context().host.refreshLayerBar)
        Context().host.refreshLayerBar();
}

bool TFrame15::eventFilter(QObject* watched, QEvent* e)
{
    // A click on the label is a short way back to the centre. ComboBox1Change is called directly,
    // so the offsets are renewed even if the centre was already selected.
    if (watched == Label1 && e->type() == QEvent::MouseButtonPress) {
        ComboBox1->setCurrentIndex(Bcenter);
        ComboBox1Change();
        return true;
    }
    // The keys that lead to the canvas are used up here, so they do not also change the base point
    // in the list. All other events go on to the base class, whose answer is returned.
    if (watched == ComboBox1 && e->type() == QEvent::KeyPress &&
        MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
        FocusCanvas();
        return true;
    }
    return CommandPanel::eventFilter(watched, e);
}

} // namespace ui
