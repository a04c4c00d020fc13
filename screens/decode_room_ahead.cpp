/*
 * Hands a room's first pictures to the shared preloader, and its later ones only if asked.
 */
#include "engine/director.h"
#include "screens/room_pictures.h"

void decodeRoomAhead(RoomId room, bool whole) {
    eng::PicturePreloader& preloader = eng::Director::instance().picturePreloader();
    const RoomPictures pictures = roomPictures(room);
    preloader.preload(pictures.first);
    if (whole) preloader.preload(pictures.later);
}
