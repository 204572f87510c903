// Password-protected archives. The password is set only for the one read
// that needs it and cleared on every way out, so nothing else (the records
// file above all) is ever opened with a password in force.
#pragma once

#include <allegro.h>

class PackfilePasswordScope {
public:
    explicit PackfilePasswordScope(const char *password) { packfile_password(password); }
    ~PackfilePasswordScope() { packfile_password(nullptr); }
    PackfilePasswordScope(const PackfilePasswordScope &) = delete;
    PackfilePasswordScope &operator=(const PackfilePasswordScope &) = delete;
};

constexpr const char *LEVEL_ARCHIVE = "skelvane2.dat";
constexpr int EPISODE_COUNT = 36;

// The level archive's password, a build setting.
const char *level_archive_password();
