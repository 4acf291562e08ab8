/*
 * Connects the picture commands to the canvas in two ways: mouse handlers, a cancel routine and
 * bands go into the registry, while drawing, view check, printing and adding go into the picture
 * slots of the services.
 */
#include "commands/pictures/pictures_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/placed_pictures.h"
#include "canvas/slots/picture_slots.h"
#include "commands/pictures/picture_commands.h"

void RegisterPicturesFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtpictureMove, {pictureMove_Down, pictureMove_Move, pictureMove_Up});
    registry.setHandlers(dtpictureKakudai,
                         {pictureKakudai_Down, pictureKakudai_Move, pictureKakudai_Up});
    for (Sbuttontype mode : {dtpictureDel, dtpicturezen, dtpicturehai})
        registry.setHandlers(mode, {pictureDel_Down, pictureDel_Move, pictureDel_Up});
    registry.setCancel(CancelSlot::Picture_Esc, Picture_Esc);
    registry.setModeBand(dtpictureMove, Picture_Band);
    registry.setModeBand(dtpictureKakudai, Picture_Band);

    // Taken by reference, so the assignments below fill the services' own slots; a copy would be
    // lost on return.
    PictureSlots& pictures = services.picture();
    pictures.Picture_Draw = canvas::Picture_Draw;
    pictures.Picture_ViewCheck = canvas::Picture_ViewCheck;
    pictures.Picture_Print = canvas::Picture_Print;
    pictures.pictureAdd = pictureAdd;
}
