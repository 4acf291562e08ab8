#pragma once
// The picture of a member figure in a member dialog: the figure's lines and
// arcs, centred on the origin as the figure object builds them with the
// base point in the middle, fitted into a white square `side` pixels wide.

#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/rdata.h"

#include <QPixmap>

#include <span>

namespace ui {

QPixmap MemberFigurePicture(std::span<const Rdata> records, int side);

// The member settings as a picture needs them (the figure alone, centred,
// neither offset nor mirrored), put back when it goes.
class MemberPictureSettings {
public:
    MemberPictureSettings() : kept_(BuzaiSettei), box_(KomandoSettei.Box_R)
    {
        BuzaiSettei = RBuzaiSettei{};
        BuzaiSettei.BuzaiKiten = 4;
        KomandoSettei.Box_R = 3;
    }
    ~MemberPictureSettings()
    {
        BuzaiSettei = kept_;
        KomandoSettei.Box_R = box_;
    }
    MemberPictureSettings(const MemberPictureSettings&) = delete;
    MemberPictureSettings& operator=(const MemberPictureSettings&) = delete;

private:
    RBuzaiSettei kept_;
    uint8_t box_;
};

} // namespace ui
