#include "canvas/text_extent.h"

#include "kernel/text/jtext_utils.h"

