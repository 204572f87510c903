// The selection screen's texts, built apart from the drawing so that each
// can be checked on its own: episode titles, times, Tick counts and the
// lines about a replay.
#pragma once

#include "front/replay_catalogue.h"

#include <cstdint>
#include <functional>
#include <string>

// "Episode XIV", "Challenge 2" or "Epilogue" for an index 0..35.
std::string episode_title(int index);

// The name under a thumbnail: the episode's name, or "?" for a challenge
// or the epilogue still locked.
std::string strip_label(int index, bool available);

// A run's time with a minute per paradox, "%02d:%02d.%02d", 99:59.99 at most.
std::string ranked_time_text(int32_t frames, int32_t paradoxes);

// "%d of %d (%2.1f%%)", or "All %d (100%%)" when every Tick was collected.
std::string ticks_text(int collected, int total);

// "Personal Replay  dd/mm/yy hh:mm" when the replay was recorded with this
// records file's identity, else "External Replay  ..."; local time.
std::string replay_author_text(const ReplayEntry &entry, uint32_t identity);

// The file name without its directory, cut so that it fits max_width
// pixels as measured by `width`, and ended with "..." when cut.
std::string replay_description(const std::string &path, int max_width,
                               const std::function<int(const std::string &)> &width);
