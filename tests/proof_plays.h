// The designed rooms' proof tapes (levels/solutions/L<n>.tape) and the
// clock each leaves its room on: the proof tape test plays them, the replay
// tests save and verify their wins.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct ProofPlay {
    int episode;
    int episode_time; // frames on the clock when the tape leaves the room
};

inline void PrintTo(const ProofPlay &p, std::ostream *os) {
    *os << "L" << p.episode << " in " << p.episode_time << " frames";
}

inline const std::vector<ProofPlay> &proof_plays() {
    static const std::vector<ProofPlay> plays = {
        {1, 959},   {2, 1136},  {3, 1835},  {4, 4068},  {5, 1801},  {6, 3001},  {7, 2257},  {8, 1398},
        {9, 884},   {10, 1029}, {11, 2786}, {12, 1484}, {13, 1595}, {14, 1783}, {15, 939},  {16, 1299},
    };
    return plays;
}

// The rooms that have a proof tape, in order.
inline std::vector<int> proof_rooms() {
    std::vector<int> rooms;
    for (const ProofPlay &p : proof_plays()) {
        rooms.push_back(p.episode);
    }
    return rooms;
}

inline std::string proof_tape_path(int episode) {
    return std::string(SKELVANE_SOURCE_DIR) + "/levels/solutions/L" + std::to_string(episode) + ".tape";
}
