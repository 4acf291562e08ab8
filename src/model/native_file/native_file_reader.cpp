// Reading the native drawing file: parse it, as it is read, into a staged
// drawing, and only when every section was read apply it to the
// canvas settings, the layer bar, the store and the program-wide records,
// with the reading options deciding which settings the file may replace.

#include "model/native_file/native_file_format.h"
#include "model/native_file/native_file_parse.h"
#include "model/native_file/ry_open_save.h"
#include "model/picture.h"

#include "platform/message_box.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

using namespace model::ryj;

// The largest drawing file read.
constexpr int64_t MaxDrawingFileBytes = int64_t(4) << 30;

// The texture fills' picture files beyond the picture limit, each once:
// they are not shown, which the open tells. The names stay in the drawing,
// so that a save gives the file's own back.
void TellTexturesTooLarge(const std::array<std::array<QString, 3>, 16>& paths)
{
    QStringList tooLarge;
    for (const auto& group : paths)
        for (const QString& path : group)
            if (!tooLarge.contains(path) && model::PictureFileTooLarge(path))
                tooLarge << path;
    if (!tooLarge.isEmpty())
        platform::MessageDlg(QStringLiteral("塗りつぶしの画像ファイルが512MBを超えるため、表示しません。\n") +
                                 tooLarge.join(u'\n'),
                             platform::MsgKind::Warning, platform::MbOK);
}

// The words of the open's message for a file refused by its content.
QString RefusalText(ParseStatus status)
{
    switch (status) {
    case ParseStatus::NotNative:
        return QStringLiteral("このファイルは,Rycadﾃﾞ-ﾀ-ファイルではありません！");
    case ParseStatus::TooNew:
        return QStringLiteral("下位ﾊﾞ-ｼﾞｮﾝでは、このﾌｧｲﾙを開く事ができません！") +
               QStringLiteral("\n\r") + QStringLiteral("最新ﾊﾞ-ｼﾞｮﾝにｱｯﾌﾟｸﾞﾚ-ﾄﾞしてください");
    case ParseStatus::Damaged:
        return QStringLiteral("このﾌｧｲﾙは壊れているため、開く事ができません！");
    case ParseStatus::Ok:
    case ParseStatus::ReadError: break;
    }
    return {};
}

// Layer state of a file older than the layer-state block, from the
// effective state.
uint8_t LayState_Conv(uint8_t v)
{
    if (v == 0 || v == 2)
        return v;
    return 1;
}

// The file-name part of a stored picture name, whichever separator it uses.
QString FileNamePart(const QString& stored)
{
    const qsizetype sep = std::max(stored.lastIndexOf(u'/'), stored.lastIndexOf(u'\\'));
    return stored.mid(sep + 1);
}

struct ApplyContext {
    DocumentSettings& cad;
    Tdrawinp& store;          // the figures and texts
    LayerBarState& bar;       // the layer states ...
    Tdrawinp& stateStore;     // ... and the store they go to (by _Han)
    model::ProgramRecords& records;
    const model::NativeReadOptions& options;
    bool keepComment;
    bool dropBadTexts; // texts whose index names no string leave, with a word
};

void ApplySettings(const StagedDrawing& st, const ApplyContext& c, uint8_t& kpapaNo)
{
    DocumentSettings& cad = c.cad;
    LayerBarState& bar = c.bar;
    const model::NativeReadOptions& opt = c.options;

    cad.FPapa_No = st.paperNo;
    kpapaNo = st.paperNo;
    cad.FGrupe_Scale = st.groupScales;

    cad.FWriteGrupe_No = st.writeGroup;
    bar.FWriteGrupe_No = st.writeGroup;
    bar.FRG_ban = st.writeGroup;
    cad.FWriteReiya_No = st.writeLayer;
    bar.FWriteReiya_No = st.writeLayer;

    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l) {
            const uint8_t v = st.readCheck[g][l];
            bar.Read_Check[g][l] = v;
            c.stateStore.FRead_Check[g][l] = v;
            if (st.version < FirstWithLayerStates)
                bar.LCheck[g][l] = LayState_Conv(v);
        }
    for (int g = 0; g < 16; ++g)
        bar.FR_ban[g] = st.FR_ban[g] > 15 ? 0 : st.FR_ban[g];
    bar.LGCheck = st.LGCheck;
    if (st.hasLCheck)
        bar.LCheck = st.LCheck;

    for (size_t i = 0; i < st.styles.size(); ++i) {
        const StagedStyle& s = st.styles[i];
        Rmoziretu2& m = cad.FMyMoziRetu[static_cast<size_t>(st.firstStyle) + i];
        m.Haba = s.Haba;
        m.takasa = s.takasa;
        m.Pitch = s.Pitch;
        if (opt.textColours) {
            m.col = s.col;
            if (!st.oldLayout) {
                m.Pcol = s.Pcol;
                m.PBcol = s.PBcol;
            }
        }
        if (opt.fontNames) {
            m.fontname = model::CutToCp932Bytes(s.fontname, StyleFontNameBytes);
            if (!st.oldLayout)
                m.Pfontname = model::CutToCp932Bytes(s.Pfontname, StyleFontNameBytes);
        }
        if (opt.textWeights) {
            m.Futosa = s.Futosa1;
            if (!st.oldLayout)
                m.Futosa = s.Futosa2;
        }
    }

    for (int p = 1; p <= st.penCount; ++p) {
        const size_t k = static_cast<size_t>(p - 1);
        if (opt.lineColours && !st.penColors.empty())
            cad.Pen_color[static_cast<size_t>(p)] = st.penColors[k];
        if (opt.printWidths)
            cad.Pen_width[static_cast<size_t>(p)] = st.penWidths[k];
    }

    for (int g = 0; g < 16; ++g) {
        Rbetanuri& b = cad.Betanuri[static_cast<size_t>(g)];
        const Rbetanuri& f = st.fills[static_cast<size_t>(g)];
        b.leiya_d = f.leiya_d;
        b.leiya_e = f.leiya_e;
        b.leiya_f = f.leiya_f;
        b.leiya_d2 = f.leiya_d2;
        b.leiya_e2 = f.leiya_e2;
        b.leiya_f2 = f.leiya_f2;
        b.ironuriTyp = f.ironuriTyp;
        b.beta_gura_d = f.beta_gura_d;
        b.beta_gura_e = f.beta_gura_e;
        b.beta_gura_f = f.beta_gura_f;
        b.Houkou_d = f.Houkou_d;
        b.Houkou_e = f.Houkou_e;
        b.Houkou_f = f.Houkou_f;
    }
    cad.FPrintMoziiro = st.printMoziiro;
    cad.FPrintSeniro = st.printSeniro;
    for (int p = 1; p <= st.penCount; ++p) {
        const size_t k = static_cast<size_t>(p - 1);
        cad.Pen_Tenkei[static_cast<size_t>(p)] = st.penTenkei[k];
        if (!st.prdotColors.empty())
            cad.Prdot_color[static_cast<size_t>(p)] = st.prdotColors[k];
    }

    if (st.hasLinePatterns) {
        for (int i = 1; i <= LineTypeCount; ++i) {
            cad.Senpitch[static_cast<size_t>(i)] = st.senpitch[static_cast<size_t>(i)];
            if (cad.Senpitch[static_cast<size_t>(i)][0] >= 0)
                cad.Senpitch[1][0] = 1;
        }
        for (int i = 1; i <= LineTypeCount; ++i) {
            cad.prSenpitch[static_cast<size_t>(i)] = st.prSenpitch[static_cast<size_t>(i)];
            if (cad.prSenpitch[static_cast<size_t>(i)][0] >= 0)
                cad.prSenpitch[1][0] = 1.0;
        }
    }

    cad.Pen_color[0] = st.background;
    if (opt.background)
        cad.Color = cad.Pen_color[0];
    else if (st.oldLayout)
        cad.Color = opt.defaultColor;
}

void ApplyFixed(const StagedDrawing& st, const ApplyContext& c)
{
    model::ProgramRecords& rec = c.records;
    rec.SunpoSet = st.sunpoSet;
    if (st.hasPanelOptions)
        rec.PanelOptions = st.panelOptions;
    if (st.hasFillPaths)
        rec.FillPicturePaths = st.fillPaths;
    for (int g = 0; g < 16; ++g) {
        Rbetanuri& b = c.cad.Betanuri[static_cast<size_t>(g)];
        const auto& paths = rec.FillPicturePaths[static_cast<size_t>(g)];
        b.Filepath_d = paths[0];
        b.filepath_e = paths[1];
        b.filepath_f = paths[2];
    }
    rec.Names = st.names;
}

// Places the picture lines of BmpstrList, from the last line to the first; a
// picture whose file is not found (or cannot be decoded) stays in the
// drawing as a text of its line where the picture was.
void Open_Picture_place(TRyOpenSaveobj& obj, Tdrawinp& store, bool Fjpgtobmp)
{
    const QString folder = QFileInfo(obj.Filename).absolutePath();
    const double ritu1 = Paper_Ritu(obj.kpapaNo, 1);
    bool missing = false;
    for (qsizetype i = obj.BmpstrList.size() - 1; i >= 0; --i) {
        PictureLine pl;
        // A group or layer beyond the 16 x 16 tables could neither be
        // counted nor shown; such a line is left alone like one that does
        // not parse.
        if (!Picture_Parse(obj.BmpstrList.at(i), pl) || pl.glp > 15 || pl.lay > 15)
            continue;
        QString path;
        const QString candidate = folder + u'/' + FileNamePart(pl.fileName);
        if (model::IsBoundedRegularFile(candidate, model::MaxPictureFileBytes))
            path = candidate;
        else if (model::IsBoundedRegularFile(pl.fileName, model::MaxPictureFileBytes))
            path = pl.fileName;
        // At most the 40 slots are filled; the lines beyond them are kept
        // as texts, like the pictures not found.
        if (path.isEmpty() || store.BitMap_Ban >= PictureSlotCount) {
            missing = true;
            continue;
        }
        bool placed = false;
        try {
            placed = store.BitMapdata_add(pl.x1, pl.y1, pl.x1 + pl.w / ritu1, pl.y1 + pl.h / ritu1,
                                          static_cast<uint8_t>(pl.glp),
                                          static_cast<uint8_t>(pl.lay), path, 0, Fjpgtobmp);
        } catch (const PictureLoadError&) {
            placed = false;
        }
        if (placed)
            obj.BmpstrList.removeAt(i);
        else
            missing = true;
    }
    if (!missing)
        return;
    for (qsizetype i = obj.BmpstrList.size() - 1; i >= 0; --i) {
        PictureLine pl;
        const QString& line = obj.BmpstrList.at(i);
        if (!Picture_Parse(line, pl) || pl.glp > 15 || pl.lay > 15)
            continue;
        store.FStrList.append(line);
        Rdata d;
        d.ztyp = DrMozi;
        d.col = 1;
        d.glp = static_cast<uint8_t>(pl.glp);
        d.lay = static_cast<uint8_t>(pl.lay);
        d.mx1 = pl.x1;
        d.my1 = pl.y1;
        d.mx2 = pl.x1 + Paper_Ritu(obj.kpapaNo, pl.w);
        d.my2 = pl.y1;
        d.kakudo = 0;
        d.no = 1;
        d.y_t = 0;
        d.mflg1 = 0;
        d.s = static_cast<int32_t>(store.FStrList.size() - 1);
        store.Filedata_add(d);
    }
}


void ApplyGrid(const StagedDrawing& st, DocumentSettings& cad, Rgrid_setdata& grid_setdata)
{
    if (!st.hasGrid)
        return;
    grid_setdata = st.grid;
    cad.FGridview = static_cast<uint8_t>(st.grid.RGridview & 0xFF);
    cad.FGridType = st.grid.RGridType;
    cad.SunPo.Grd_x = st.grid.RGrd_x;
    cad.SunPo.Grd_y = st.grid.RGrd_y;
    cad.SunPo.Grd_kx = st.grid.RGrd_kx;
    cad.SunPo.Grd_ky = st.grid.RGrd_ky;
    cad.SunPo.Grd_Kakudo = st.grid.RGrd_Kakudo;
}

// Everything a parsed file brings, in the order of the file.
void ApplyStaged(StagedDrawing& st, const ApplyContext& c, TRyOpenSaveobj& obj, bool Fjpgtobmp)
{
    if (c.keepComment)
        c.records.FirstSeta.JwFile_Koment = st.comment;
    ApplySettings(st, c, obj.kpapaNo);
    ApplyFixed(st, c);

    Tdrawinp& store = c.store;
    const bool storeHadFigures = !store.Fdata.empty();
    store.Filedata_take(std::move(st.figures), st.counts);

    store.FStrList = std::move(st.texts);
    obj.BmpstrList = std::move(st.pictureLines);
    Open_Picture_place(obj, store, Fjpgtobmp);

    ApplyGrid(st, c.cad, obj.grid_setdata);

    // Texts whose index names no string are dropped (with a word); the walk
    // over the whole list is needed only when the file's texts name an index
    // outside its strings, or when the list held figures before.
    const bool textsOutside =
        st.textRefs.lowest <= st.textRefs.highest &&
        (st.textRefs.lowest < 0 || st.textRefs.highest >= store.FStrList.size());
    if (c.dropBadTexts && (storeHadFigures || textsOutside))
        store.Filedata_err_del();
}

} // namespace

bool TRyOpenSaveobj::Open(RyCanvas Mycadbox, LayerBarState& _Lay, uint8_t _Readtyp,
                          bool Fjpgtobmp, uint8_t _Han, const RyLayerTarget* mainWindow,
                          bool view, model::ProgramRecords* scratch)
{
    refusal_.clear();
    if (!view && !QFileInfo::exists(Filename))
        return false;
    if (!model::IsBoundedRegularFile(Filename, MaxDrawingFileBytes))
        return false;
    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // The file is parsed as it is read, a piece at a time: only the staged
    // drawing grows, and it becomes the drawing without a copy.
    StagedDrawing st;
    ParseRequest request;
    request.checkMagic = true;
    request.layerFilter = view || _Readtyp == 1;
    request.figuresInTask = !view;
    const ParseStatus status =
        ParseNativeFile(file, static_cast<uint64_t>(file.size()), request, st);
    file.close();
    // A file that could not be read says nothing about its content.
    if (status == ParseStatus::ReadError)
        return false;

    // A preview leaves the program's records alone: what it reads goes to a
    // copy, so the next save of the current drawing writes what it would have.
    model::ProgramRecords previewRecords;
    if (view)
        previewRecords = records_;
    model::ProgramRecords& target = view ? previewRecords : records_;
    target.FirstSeta.RyFileHan = st.RyFileHan;
    if (!st.versionText.isNull())
        _varsion = st.version;

    refusal_ = RefusalText(status);
    refusalWarns_ = status == ParseStatus::TooNew;
    if (status != ParseStatus::Ok) {
        // A preview only says that it cannot show the file; the message
        // waits until the user opens it.
        if (!view)
            ShowRefusal();
        return false;
    }

    const bool toMain = _Han == 1 && mainWindow != nullptr;
    ApplyContext c{Mycadbox.settings,
                   Mycadbox.store,
                   toMain ? mainWindow->bar : _Lay,
                   toMain ? mainWindow->store : Mycadbox.store,
                   target,
                   records_.ReadOptions,
                   true,
                   true};
    const bool texturesNamed = st.hasFillPaths;
    ApplyStaged(st, c, *this, Fjpgtobmp);
    if (!view && texturesNamed)
        TellTexturesTooLarge(target.FillPicturePaths);

    if (view && scratch)
        *scratch = std::move(previewRecords);
    return true;
}

void TRyOpenSaveobj::ShowRefusal() const
{
    if (!refusal_.isEmpty())
        platform::MessageDlg(refusal_,
                             refusalWarns_ ? platform::MsgKind::Warning : platform::MsgKind::Error,
                             platform::MbYes);
}

bool TRyOpenSaveobj::Ry_Open(RyCanvas Mycadbox, LayerBarState& _Lay, uint8_t _Readtyp,
                             bool Fjpgtobmp, uint8_t _Han, const RyLayerTarget* mainWindow)
{
    return Open(Mycadbox, _Lay, _Readtyp, Fjpgtobmp, _Han, mainWindow, false, nullptr);
}

bool TRyOpenSaveobj::Ry_Open_view(RyCanvas Mycadbox, LayerBarState& _Lay, uint8_t _Readtyp,
                                  bool Fjpgtobmp, uint8_t _Han, const RyLayerTarget* mainWindow,
                                  model::ProgramRecords* scratch)
{
    return Open(Mycadbox, _Lay, _Readtyp, Fjpgtobmp, _Han, mainWindow, true, scratch);
}

bool TRyOpenSaveobj::Ry_save_open(RyCanvas Mycadbox, RyCanvas op_cad, LayerBarState& _Lay,
                                  LayerBarState& op_Lay)
{
    error_.clear();
    Figures figures;
    figures.list = &Mycadbox.store.Fdata;
    QByteArray bytes;
    if (!Build(Mycadbox, _Lay, figures, Mycadbox.store.FStrList, CommentKind::WorkingCopy, bytes))
        return false;

    StagedDrawing st;
    ParseRequest request;
    request.checkMagic = false;
    request.layerFilter = true;
    request.figuresInTask = false;
    if (ParseNativeFile(bytes, request, st) != ParseStatus::Ok)
        return false; // cannot happen for what was just written
    _varsion = st.version;

    ApplyContext c{op_cad.settings, op_cad.store, op_Lay, op_cad.store, records_,
                   records_.ReadOptions, false, false};
    ApplyStaged(st, c, *this, false);
    return true;
}
