/*
 * Defines the shared values with their starting zeros; the screens include the header.
 */
#include "shell/app_globals.h"

int Which_Level = 0;
int open_check = 0;
eng::Size ResolutionSize;
float Device_Resosultion_Height = 0;
