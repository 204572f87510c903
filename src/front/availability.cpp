/*
 * Derives the selection strip's open episodes from the records block, where completed means a
 * nonzero best time, and returns how far the strip may move.
 */
#include "front/availability.h"

#include "front/records.h"

const int CHALLENGE_KEY_INDEX[CHALLENGE_COUNT] = {8, 11, 14, 18, 22};

int apply_availability(RecordsBlock *block) {
    EpisodeRecord *rec = block->rec;
    for (int i = 0; i < SELECTION_EPISODES; i++) {
        rec[i].completed = rec[i].best_time != 0;
        rec[i].available = 0;
    }
    rec[0].available = 1;
    for (int i = 1; i <= LAST_STORY_INDEX; i++) {
        // A completed episode stays open even when its predecessor is not, so a gap in the story
        // chain does not close later episodes.
        rec[i].available = rec[i - 1].completed || rec[i].completed;
    }
    int last = LAST_STORY_INDEX;
    bool challenges_done = true;
    for (int c = 0; c < CHALLENGE_COUNT; c++) {
        const EpisodeRecord &key = rec[CHALLENGE_KEY_INDEX[c]];
        int index = FIRST_CHALLENGE_INDEX + c;
        rec[index].available = key.completed && key.milp_rescued;
        if (rec[index].available) {
            last = index;
        }
        challenges_done = challenges_done && rec[index].completed;
    }
    if (rec[LAST_STORY_INDEX].completed) {
        // With the story finished, the limit becomes 34 even while challenges are still closed.
        last = FIRST_CHALLENGE_INDEX + CHALLENGE_COUNT - 1;
        if (challenges_done) {
            last = EPILOGUE_INDEX;
            rec[EPILOGUE_INDEX].available = 1;
        }
    }
    return last;
}

int compute_availability() {
    load_records();
    return apply_availability(&records.block);
}

int first_open_index(const RecordsBlock &block) {
    for (int i = 0; i < SELECTION_EPISODES; i++) {
        if (!block.rec[i].completed) {
            return i;
        }
    }
    return EPILOGUE_INDEX;
}
