/*
 * Builds a catalogue of replay files for the episode selection screen and plays entries from it.
 * scan_replays lists the directory and keeps the regular files whose names episode_of accepts,
 * sorted by name and capped. It then reorders each episode's files by modification time within the
 * places they hold, and numbers them from 1 per episode. Entries start unread: read_replay_summary
 * fills one from its file on first request and caches the outcome, and play_replay rereads it
 * before starting the viewer or the ghost simulation.
 */
#include "front/replay_catalogue.h"

#include "frame/asset_ids.h"
#include "frame/display.h"
#include "frame/music.h"
#include "frame/resources.h"
#include "frame/sound.h"
#include "front/replay_store.h"
#include "play/play_loop.h"
#include "world/play_state.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int EPISODES = 36;

struct CatalogueFile {
    std::string name; // without the directory
    int episode = 0;
    struct timespec written = {};
};

struct Catalogue {
    std::vector<ReplayEntry> entries;
    // counts[i] is how many entries episode index i has, which is also the number given to its
    // latest one.
    int counts[EPISODES] = {};
};

Catalogue catalogue;
// Returned by replay_entry for a position outside the catalogue: status not read, number 0.
const ReplayEntry NO_ENTRY;

bool ends_with_dat(const std::string &name) {
    return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".dat") == 0;
}

// "Ep<n>_<anything>.dat", with "Ep" and ".dat" in any case; 0 when the
// name is not a replay's.
int episode_of(const std::string &name) {
    if (name.size() < 2 || strncasecmp(name.c_str(), "ep", 2) != 0 || !ends_with_dat(name)) {
        return 0;
    }
    const char *digits = name.c_str() + 2;
    // strtol alone would skip leading spaces and accept a sign, so the first character after "Ep"
    // must be a digit. For example "EP07_run.dat" gives 7, while "Ep7.dat" and "Ep37_x.dat" give
    // 0.
    if (*digits < '0' || *digits > '9') {
        return 0;
    }
    char *end = nullptr;
    long episode = strtol(digits, &end, 10);
    if (*end != '_' || end[1] == '\0' || episode < 1 || episode > EPISODES) {
        return 0;
    }
    return (int)episode;
}

std::vector<CatalogueFile> list_replay_files(const std::string &dir) {
    std::vector<CatalogueFile> files;
    DIR *d = opendir(dir.c_str());
    if (!d) {
        return files;
    }
    while (struct dirent *ent = readdir(d)) {
        CatalogueFile f;
        f.name = ent->d_name;
        f.episode = episode_of(f.name);
        struct stat st;
        // stat follows symbolic links, so a link to a regular file is listed; directories and
        // other types are skipped.
        if (f.episode && stat((dir + "/" + f.name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            f.written = st.st_mtim;
            files.push_back(f);
        }
    }
    closedir(d);
    // Sorted before the cap, so the same directory always gives the same
    // catalogue.
    std::sort(files.begin(), files.end(),
              [](const CatalogueFile &a, const CatalogueFile &b) { return a.name < b.name; });
    return files;
}

bool written_before(const CatalogueFile &a, const CatalogueFile &b) {
    // Seconds, then nanoseconds, then name, so two files with equal times still get a fixed order.
    if (a.written.tv_sec != b.written.tv_sec) {
        return a.written.tv_sec < b.written.tv_sec;
    }
    if (a.written.tv_nsec != b.written.tv_nsec) {
        return a.written.tv_nsec < b.written.tv_nsec;
    }
    return a.name < b.name;
}

// Each episode's files take the catalogue places they were listed in,
// oldest first, so the oldest replay of an episode is its number 1.
void order_by_age(std::vector<CatalogueFile> *files) {
    // Example: listed as Ep1_b (written at 5), Ep2_a, Ep1_c (written at 3), episode 1 holds places
    // 0 and 2. After sorting by age those places get Ep1_c and Ep1_b, giving Ep1_c, Ep2_a, Ep1_b,
    // with the other episodes' places untouched.
    for (int ep = 1; ep <= EPISODES; ep++) {
        std::vector<size_t> places;
        std::vector<CatalogueFile> mine;
        for (size_t i = 0; i < files->size(); i++) {
            if ((*files)[i].episode == ep) {
                places.push_back(i);
                mine.push_back((*files)[i]);
            }
        }
        std::sort(mine.begin(), mine.end(), written_before);
        for (size_t k = 0; k < places.size(); k++) {
            (*files)[places[k]] = mine[k];
        }
    }
}

ReplayEntry *entry_of(int episode_index, int n) {
    // The pointer points into catalogue.entries and is good only until the next scan_replays.
    int position = find_replay(episode_index, n);
    return position < 0 ? nullptr : &catalogue.entries[position];
}

void show_caching_caption() {
    BITMAP *bb = display.back_buffer;
    if (!bb || !res.fonts[FONT_HINT]) {
        return;
    }
    const char *text = "Caching ghost data...";
    clear_to_color(bb, makecol(0, 0, 0));
    // A dark copy offset by 2 pixels is drawn under the light text as a shadow, and present_frame
    // shows it at once.
    textout_ex(bb, res.fonts[FONT_HINT], text, 12, 735, makecol(55, 55, 55), -1);
    textout_ex(bb, res.fonts[FONT_HINT], text, 10, 733, makecol(200, 200, 200), -1);
    present_frame();
}

} // namespace

void scan_replays() {
    // Replacing the whole catalogue empties entries and counts; positions and pointers from before
    // the rescan no longer apply.
    catalogue = Catalogue();
    std::vector<CatalogueFile> files = list_replay_files(replay_files.dir);
    // The cap applies to the name-sorted list, so the entries kept are the first 995 names in byte
    // order, across all episodes, with upper case before lower case.
    if (files.size() > (size_t)REPLAY_CATALOGUE_MAX) {
        files.resize(REPLAY_CATALOGUE_MAX);
    }
    order_by_age(&files);
    for (const CatalogueFile &f : files) {
        ReplayEntry e;
        e.status = REPLAY_NOT_READ;
        e.episode_index = f.episode - 1;
        // An episode's files arrive oldest first after order_by_age, so the oldest gets 1.
        e.number = ++catalogue.counts[e.episode_index];
        e.write_time = (int64_t)f.written.tv_sec;
        e.name = replay_files.dir + "/" + f.name;
        catalogue.entries.push_back(e);
    }
}

int replay_count(int episode_index) {
    return episode_index >= 0 && episode_index < EPISODES ? catalogue.counts[episode_index] : 0;
}

int find_replay(int episode_index, int n) {
    int seen = 0;
    for (size_t i = 0; i < catalogue.entries.size(); i++) {
        // seen is compared before it is incremented, so n = 0 is the episode's first entry; a
        // negative n, or one at or past the count, matches nothing and gives -1.
        if (catalogue.entries[i].episode_index == episode_index && seen++ == n) {
            return (int)i;
        }
    }
    return -1;
}

const ReplayEntry &replay_entry(int position) {
    if (position < 0 || position >= (int)catalogue.entries.size()) {
        return NO_ENTRY;
    }
    return catalogue.entries[position];
}

bool read_replay_summary(int episode_index, int n) {
    ReplayEntry *e = entry_of(episode_index, n);
    if (!e) {
        return false;
    }
    // Both valid and unreadable outcomes are cached, so a file is opened at most once until
    // play_replay resets the status.
    if (e->status == REPLAY_NOT_READ) {
        Replay replay;
        // A file named for one episode but recorded in another is refused.
        bool ok = read_replay_file(e->name.c_str(), &replay) && replay.trailer.episode == e->episode_index + 1;
        e->status = ok ? REPLAY_VALID : REPLAY_UNREADABLE;
        if (ok) {
            e->episode_time = replay.trailer.episode_time;
            e->paradoxes = replay.trailer.paradox_count;
            e->milp_rescued = replay.trailer.milp_rescued != 0;
            e->ticks_collected = replay.ticks_collected;
            e->identity = replay.trailer.identity;
        }
    }
    return e->status == REPLAY_VALID;
}

ReplayPlayResult play_replay(int episode_index, int n, bool as_ghost) {
    ReplayPlayResult r;
    ReplayEntry *e = entry_of(episode_index, n);
    if (!e) {
        return r;
    }
    // Read again: the file may have changed since the list was made.
    e->status = REPLAY_NOT_READ;
    if (!read_replay_summary(episode_index, n)) {
        return r;
    }
    std::string path = e->name;
    // Passed to play_episode for a ghost and returned to the caller either way.
    r.collected_ticks = e->ticks_collected > 0;
    stop_effects(SOUND_COUNT);
    stop_music();
    session.current_episode = episode_index + 1;
    r.ok = true;
    if (as_ghost) {
        show_caching_caption();
        r.result = play_episode(episode_index + 1, path.c_str(), r.collected_ticks);
    } else {
        r.result = run_episode(path.c_str(), 0, false);
    }
    return r;
}
