// A structural walk of a datafile archive before the library's loader
// reads it. The loader trusts every size it finds: a truncated archive or
// one with bytes spliced in crashes it, or quietly yields other objects.
// The walk follows the object list from the first header to the last
// byte and refuses any size that does not fit, so a damaged archive is
// caught while a clean message can still be given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Whether the archive at `path` (read under `password`, or none) is whole;
// `why` (optional) says what is wrong when it is not.
bool archive_is_whole(const char *path, const char *password, std::string *why = nullptr);

// The same for the archive's bytes as the packfile layer hands them on
// (after its own magic number and the password are dealt with).
bool archive_bytes_are_whole(const std::vector<uint8_t> &bytes, std::string *why = nullptr);
