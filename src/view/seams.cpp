/*
 * Holds the one shared set of seams and restores it to unset.
 */
#include "view/seams.h"

ViewSeams view_seams;

void reset_view_seams() {
    view_seams = ViewSeams();
}
