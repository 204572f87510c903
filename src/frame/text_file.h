// Reads a whole small text file (a tape, a table beside the rooms).
#pragma once

#include <string>

// Appends the file's bytes to `out`; false when it cannot be opened.
bool read_text_file(const char *path, std::string *out);
