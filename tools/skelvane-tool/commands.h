// Subcommands of skelvane-tool. Each takes the arguments after its name and
// returns the process exit code.
#pragma once

int cmd_archive(int argc, char **argv);
int cmd_sound(int argc, char **argv);
int cmd_level(int argc, char **argv);
int cmd_run(int argc, char **argv);
int cmd_render(int argc, char **argv);
int cmd_records(int argc, char **argv);
int cmd_verify(int argc, char **argv);
int cmd_explore(int argc, char **argv);
int cmd_ticks(int argc, char **argv);

// A whole decimal number and nothing else: "12" yes, "12x" and "" no.
bool parse_long(const char *text, long *out);
