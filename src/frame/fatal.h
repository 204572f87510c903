// Unrecoverable conditions: a fixed text in a message box and on stderr,
// then the process ends with exit code 1. Nothing is saved on the way out.
#pragma once

[[noreturn]] void fatal(const char *text);
