#pragma once
// The program's colour type lives with the drawing calls of the platform
// layer; this header is kept for code that only needs the type.
#include "platform/tcolor.h"
