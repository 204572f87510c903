// Stand-in until the text table is linked in; replaced by the text table
// (delete this file then: see view_hooks.cpp on weak stand-ins).
#include "view/text_table.h"

__attribute__((weak)) const char *room_label_text(int) {
    return "";
}
