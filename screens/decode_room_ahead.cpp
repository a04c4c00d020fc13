#include "engine/director.h"
#include "screens/room_packages.h"
#include "screens/room_pictures.h"

void decodeRoomAhead(RoomId room, bool whole) {
    // A picture asked for before its file is there would stay the fallback.
    if (roomPackage(room, false) != RoomPackage::Ready) return;
    eng::PicturePreloader& preloader = eng::Director::instance().picturePreloader();
    const RoomPictures pictures = roomPictures(room);
    preloader.preload(pictures.first);
    if (whole) preloader.preload(pictures.later);
}
