// The table of a build that cannot run the rooms while it builds: no room's pictures known.
#include "screens/room_pictures.h"

RoomPictures roomPictures(RoomId /*room*/) {
    return {};
}
