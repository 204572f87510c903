// skelvane-tool: the developers' and power users' command line. Everything
// runs headless: no display, no sound card, a fixed clock.
#include "commands.h"

#include <allegro.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Dispatches the first argument to the subcommand of the same name in COMMANDS. That command gets
// the remaining arguments, and its return value becomes the exit code. A missing or unknown
// command name prints every entry's name and help line and returns 2. Command pairs a name with
// its function and one line of help. parse_long is defined here and declared in commands.h, so
// every subcommand shares the same number rule.
struct Command {
    const char *name;
    int (*run)(int argc, char **argv);
    const char *help;
};

bool parse_long(const char *text, long *out) {
    char *end = nullptr;
    long v = strtol(text, &end, 10);
    // Empty text, or any character left after the digits, fails, and *out is then left untouched.
    // strtol itself skips leading whitespace and takes a sign, so " 12" and "-3" both pass.
    if (!*text || *end) {
        return false;
    }
    *out = v;
    return true;
}

// Table order sets the order of the usage listing. Lookup takes the first exact match.
static const Command COMMANDS[] = {
    {"archive", cmd_archive, "[DIR]  list both archives and check every object the game loads"},
    {"sound", cmd_sound,
     "[--music N] [--effect N] [--tone HZ] [--seconds S] [--data DIR]  play through the sound card"},
    {"level", cmd_level, "FILE | --episode N [--data DIR]  load a level script and show what it builds"},
    {"run", cmd_run,
     "--episode N | --level FILE [--tape FILE] [--ticks N] [--trace] [--kinds K,..] [--records FILE]  play "
     "headlessly"},
    {"render", cmd_render, "--episode N | --level FILE [--tape FILE] [--tick T] [--view WxH] --out FILE.png  draw the room"},
    {"explore", cmd_explore,
     "--episode N [--tries K] [--seed S] [--data DIR] [--out DIR]  look for shortcuts with random tapes"},
    {"ticks", cmd_ticks, "--episode N | --level FILE [--data DIR] [--stack PX]  list the Ticks beyond the robot's reach"},
    {"records", cmd_records, "[FILE]  show a records file (default levels.dat) as JSON, without changing it"},
    {"verify", cmd_verify, "[--data DIR] FILE...  play replay files again from their events and check their claims"},
};

static void usage() {
    fprintf(stderr, "usage: skelvane-tool COMMAND [ARGS]\n");
    for (const Command &c : COMMANDS) {
        fprintf(stderr, "  %s %s\n", c.name, c.help);
    }
}

int main(int argc, char **argv) {
    if (argc < 2) {
        usage();
        return 2;
    }
    for (const Command &c : COMMANDS) {
        if (strcmp(argv[1], c.name) == 0) {
            // The command sees only the arguments after its own name, with argv[0] being its first
            // argument.
            return c.run(argc - 2, argv + 2);
        }
    }
    usage();
    return 2;
}
// Allegro's END_OF_MAIN() must follow main, so the library can wrap the entry point on the
// platforms that need it.
END_OF_MAIN()
