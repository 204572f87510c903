/*
 * Defines the shared seam table; value-initialising SimSeams resets every pointer to null.
 */
#include "sim/seams.h"

SimSeams sim_seams;

void reset_sim_seams() {
    sim_seams = SimSeams();
}
