/*
 * Saves the play just won as a replay file under the first unused numbered name in the replays
 * directory. save_replay_of_play checks the directory, searches names through
 * first_free_replay_number, then hands the path to write_current_replay. That builds the trailer
 * from the play state and copies the Tick flags only in Ticks mode. It writes everything to a
 * ".tmp" path and renames it onto the final name. The outcome, success or error, is left in
 * play.replay_message for the result board.
 */
#include "front/records.h"
#include "front/replay_store.h"
#include "world/play_state.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

ReplayFiles replay_files;

// Far more replays of one episode than anyone keeps: the search for a free
// name stops here.
constexpr int MAX_REPLAY_NUMBER = 100000;

void reset_replay_files(const std::string &dir) {
    // Replacing the whole struct returns every field to its default before the directory is set.
    replay_files = ReplayFiles();
    replay_files.dir = dir;
}

std::string replay_file_name(int episode, bool ticks_mode, int number) {
    char name[64];
    // Episode 12, no Ticks, number 3 gives "Ep12_Replay3.dat".
    snprintf(name, sizeof name, ticks_mode ? "Ep%d_Ticks_Replay%d.dat" : "Ep%d_Replay%d.dat", episode, number);
    return name;
}

static bool is_directory(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

static bool exists(const std::string &path) {
    struct stat st;
    // lstat so that a link whose target is gone still counts as taken, and its name is not reused.
    return lstat(path.c_str(), &st) == 0;
}

int first_free_replay_number(const std::string &dir, int episode, bool ticks_mode) {
    for (int n = 1; n <= MAX_REPLAY_NUMBER; n++) {
        // The search starts at 1 each time, so a gap is refilled: with 1, 2 and 4 present it
        // returns 3.
        if (!exists(dir + "/" + replay_file_name(episode, ticks_mode, n))) {
            return n;
        }
    }
    // save_replay_of_play treats 0 as a failed save.
    return 0;
}

ReplayTrailer current_replay_trailer() {
    ReplayTrailer t;
    t.identity = (uint32_t)records_identity();
    t.episode = session.current_episode;
    t.episode_time = play.final_time;
    t.paradox_count = play.paradox_count;
    t.countdown_end = play.countdown_end;
    t.milp_rescued = play.milp_rescued ? 1 : 0;
    return t;
}

bool write_current_replay(const std::string &path) {
    ReplayTrailer trailer = current_replay_trailer();
    // Saved only once the paradoxes are counted: a reader refuses -1.
    if (trailer.paradox_count < 0) {
        return false;
    }
    bool flags[MAX_TICKS] = {};
    // Outside Ticks mode every flag stays false, so the file's flag block is all zeros.
    if (play.ticks_mode) {
        for (int i = 0; i < MAX_TICKS; i++) {
            flags[i] = play.tick_flags[i];
        }
    }
    std::string temp = path + ".tmp";
    // The rename runs only after write_replay_file succeeded; on either failure the temporary file
    // is unlinked and the target path is left as it was.
    if (!write_replay_file(temp.c_str(), play.event_list, trailer, flags) || rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

void save_replay_of_play() {
    const std::string &dir = replay_files.dir;
    // A missing directory yields number 0 and the error message; the directory is not created
    // here.
    int number = is_directory(dir) ? first_free_replay_number(dir, session.current_episode, play.ticks_mode) : 0;
    std::string name = replay_file_name(session.current_episode, play.ticks_mode, number);
    if (number > 0 && write_current_replay(dir + "/" + name)) {
        snprintf(play.replay_message, sizeof play.replay_message, "Replay saved (%s)", name.c_str());
    } else {
        snprintf(play.replay_message, sizeof play.replay_message, "Error saving replay");
    }
}
