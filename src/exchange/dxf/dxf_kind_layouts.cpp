// LAYOUT, the object that names a layout and the record of its block, and
// VIEWPORT, a view of the model on a layout's sheet: neither draws a
// figure; they name a sheet the drawing leaves out, with its scales
// (dxf_paper_space.h).

#include "exchange/dxf/dxf_kinds.h"

#include "exchange/dxf/dxf_paper_space.h"
#include "exchange/dxf/dxf_text.h"

namespace dxf {

namespace {

class LayoutReader final : public EntityReader {
public:
    void Start(EntityScan&) override
    {
        name_.clear();
        record_ = 0;
        inLayout_ = false;
    }
    // The name and the block's record are the layout's own groups, after
    // its plot settings, which have a group 1 of their own.
    bool Pair(EntityScan& s) override
    {
        if (s.code == 100)
            inLayout_ = s.v == "AcDbLayout";
        else if (inLayout_ && s.code == 1)
            name_ = DecodeEscapes(s.text(s.v));
        else if (inLayout_ && s.code == 330)
            record_ = HandleOf(s.v);
        return true;
    }
    void Finish(EntityScan& s) override
    {
        QHash<uint64_t, QString>& names = s.stage.layoutNaming.nameOfRecord;
        if (record_ != 0 && !name_.isEmpty() && !names.contains(record_))
            names.insert(record_, name_);
    }

private:
    QString name_;
    uint64_t record_ = 0;
    bool inLayout_ = false;
};

class ViewportReader final : public EntityReader {
public:
    void Start(EntityScan&) override { viewport_ = SheetViewport{}; }
    bool Pair(EntityScan& s) override
    {
        switch (s.code) {
        case 41: viewport_.paperH = s.number(0); break;
        case 45: viewport_.viewH = s.number(0); break;
        case 69: viewport_.id = s.integer(0); break;
        case 67: s.stage.space.pair(s.v); break;
        default: break;
        }
        return true;
    }
    // A viewport of the model space is no sheet's.
    void Finish(EntityScan& s) override
    {
        FigureStage& st = s.stage;
        if (st.intoBlock < 0 && !st.space.paper())
            return;
        viewport_.block = st.intoBlock;
        st.layoutNaming.viewports.push_back(viewport_);
    }

private:
    SheetViewport viewport_;
};

} // namespace

std::unique_ptr<EntityReader> MakeLayoutReader() { return std::make_unique<LayoutReader>(); }
std::unique_ptr<EntityReader> MakeViewportReader() { return std::make_unique<ViewportReader>(); }

} // namespace dxf
