/*
 * Keeps one process-wide callback and puts each question to it, answering Ready without one.
 */
#include "screens/room_packages.h"

namespace {

RoomPackageSource source = nullptr;

}  // namespace

void setRoomPackageSource(RoomPackageSource s) {
    source = s;
}

RoomPackage roomPackage(RoomId room, bool wanted) {
    return source ? source(room, wanted) : RoomPackage::Ready;
}
