/*
 * Holds the single selection screen state and a few lookups built on it. thumbnail_image picks the
 * strip picture for an episode from its kind and availability, and the replay helpers ask the
 * replay catalogue about the replay chosen for the currently selected episode.
 */
#include "front/selection_state.h"

#include "frame/asset_ids.h"
#include "front/replay_catalogue.h"

SelectionScreen selection;

// Indexed by story episode index from 0 to LAST_STORY_INDEX; challenges and the epilogue do not
// use it.
static const int STORY_THUMBNAILS[LAST_STORY_INDEX + 1] = {
    IMG_THUMBNAIL_1,  IMG_THUMBNAIL_2,  IMG_THUMBNAIL_3,  IMG_THUMBNAIL_4,  IMG_THUMBNAIL_5,  IMG_THUMBNAIL_6,
    IMG_THUMBNAIL_7,  IMG_THUMBNAIL_8,  IMG_THUMBNAIL_9,  IMG_THUMBNAIL_10, IMG_THUMBNAIL_11, IMG_THUMBNAIL_12,
    IMG_THUMBNAIL_13, IMG_THUMBNAIL_14, IMG_THUMBNAIL_15, IMG_THUMBNAIL_16, IMG_THUMBNAIL_17, IMG_THUMBNAIL_18,
    IMG_THUMBNAIL_19, IMG_THUMBNAIL_20, IMG_THUMBNAIL_21, IMG_THUMBNAIL_22, IMG_THUMBNAIL_23, IMG_THUMBNAIL_24,
    IMG_THUMBNAIL_25, IMG_THUMBNAIL_26, IMG_THUMBNAIL_27, IMG_THUMBNAIL_28, IMG_THUMBNAIL_29, IMG_THUMBNAIL_30,
};

int thumbnail_image(int index, bool available) {
    // Tested first, so the epilogue always gets its own picture, whether it is available or not.
    if (index == EPILOGUE_INDEX) {
        return IMG_THUMBNAIL_36;
    }
    if (is_challenge_index(index)) {
        return available ? IMG_THUMBNAIL_CHALLENGE : IMG_THUMBNAIL_CHALLENGE_LOCKED;
    }
    return available ? STORY_THUMBNAILS[index] : IMG_THUMBNAIL_LOCKED;
}

int selected_replay_count() {
    return replay_count(selection.selected);
}

bool selected_replay_valid() {
    // The short-circuit keeps a replay index of -1 from reaching read_replay_summary.
    return selection.replay >= 0 && read_replay_summary(selection.selected, selection.replay);
}

