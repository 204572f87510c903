// The dialog file: what the build compiled from it, and what the build-time
// checker refuses.
#include "sim/dialog.h"
#include "sim/dialog_style.h"
#include "sim/text_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

// Both paths are rooted at SKELVANE_SOURCE_DIR, so the tests check the dialog text in the source
// tree and run the checker script where it sits.
static const fs::path DIALOG_FILE = fs::path(SKELVANE_SOURCE_DIR) / "text" / "dialogs.txt";
static const fs::path CHECKER = fs::path(SKELVANE_SOURCE_DIR) / "tools" / "dialogc" / "dialogc.py";

// The whole file is read through the stream buffer. A file that fails to open gives an empty
// string, not an exception.
static std::string read_file(const fs::path &p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// status is the raw value std::system returns, not the script's exit code, so the tests only
// compare it with zero. errors holds everything the checker wrote to standard error.
struct CheckResult {
    int status;
    std::string errors;
};

static CheckResult run_checker(const std::string &text) {
    // The directory is named after the process id, so separate test processes don't share input
    // files. It is removed after every run, so repeated calls in one process reuse the same name.
    fs::path dir = fs::temp_directory_path() / ("dialogc_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path input = dir / "dialogs.txt";
    fs::path errors = dir / "errors.txt";
    std::ofstream(input) << text;
    // Only standard error is redirected into errors.txt, and standard output passes through. -B
    // keeps Python from writing bytecode files beside the checker.
    std::string command = "/usr/bin/python3 -B " + CHECKER.string() + " --check " + input.string() + " 2> " +
                          errors.string();
    int status = std::system(command.c_str());
    // The error file must be read before remove_all deletes the directory.
    CheckResult r = {status, read_file(errors)};
    fs::remove_all(dir);
    return r;
}

// Replaces the first occurrence of `from` after `after`.
static std::string replace_first(std::string text, const std::string &after, const std::string &from,
                                 const std::string &to) {
    // If `after` is missing, the search for `from` starts at 0. An empty `after` is found at 0, so
    // the "a sequence missing" case searches the whole text. Because the search only starts at
    // `after`, the match may lie in a later sequence when `from` is absent from that one.
    size_t start = text.find(after);
    size_t at = text.find(from, start == std::string::npos ? 0 : start);
    // A missing `from` fails the current test and returns the text unedited. That case then also
    // fails its refusal checks, because the good file passes.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The text of the first "say" step of a sequence, from the voice on.
static std::string first_say(const std::string &text, const std::string &sequence) {
    // The header is matched together with its newline, so "sequence 2" does not match "sequence
    // 21". The result starts at the space before "say" and stops before the newline.
    size_t at = text.find(" say ", text.find(sequence + "\n"));
    size_t end = text.find('\n', at);
    return text.substr(at, end - at);
}

// The real file must pass before the broken variants mean anything, because every case in the next
// test is this text with one edit.
TEST(DialogFile, TheRealFilePasses) {
    CheckResult r = run_checker(read_file(DIALOG_FILE));
    EXPECT_EQ(r.status, 0) << r.errors;
}

TEST(DialogFile, BrokenFilesAreRefused) {
    const std::string good = read_file(DIALOG_FILE);
    std::string say2 = first_say(good, "sequence 2");
    // The search for the next space starts at index 5, past " say ", so it finds the space after
    // the voice number. For example, " say 21 Hello" gives " say 21 ".
    std::string voice2 = say2.substr(0, say2.find(' ', 5) + 1); // " say NN "
    // Each case is the good text with one edit. message must appear somewhere in the checker's
    // error output.
    struct Case {
        const char *what;
        std::string text;
        const char *message;
    } cases[] = {
        {"a command moved", replace_first(good, "sequence 0\n", "shutters open\n", "wait 9\n"),
         "sequence 0 step 17 must be 'shutters open', found 'wait 9'"},
        {"a command added", replace_first(good, "sequence 2\n", "box in\n", "gauge cues\n"),
         "'gauge cues' is a command"},
        {"a command changed", replace_first(good, "sequence 13\n", "countdown 4500", "countdown 4000"),
         "step 73 must be 'countdown 4500'"},
        {"a line too long", replace_first(good, "sequence 2\n", say2, voice2 + std::string(212, 'x')),
         "212 characters, at most 211"},
        {"six breaks", replace_first(good, "sequence 2\n", say2, voice2 + "a&b&c&d&e&f&g"),
         "6 '&' breaks, at most 5"},
        {"an empty printed line", replace_first(good, "sequence 2\n", say2, voice2 + "~Hello&&there"),
         "empty printed line"},
        {"two marks", replace_first(good, "sequence 2\n", say2, voice2 + "~~Hello"), "two speaker marks"},
        {"only a mark", replace_first(good, "sequence 2\n", say2, voice2 + "$"), "nothing to say"},
        {"a voice that is none", replace_first(good, "sequence 2\n", say2, " say 12 Hello"),
         "voice 12 is not one of"},
        {"a line moved to another sequence",
         replace_first(good, "sequence 2\n", say2 + "\n", "") + "", "sequence 2 must type lines 6-11"},
        {"a command cut off", replace_first(good, "sequence 86\n", "    L signal 1 on\n", ""),
         "sequence 86 ends at step 0 before its 'signal 1 on' at step 1"},
        {"a sequence missing", replace_first(good, "", "sequence 94\n", "note\n"),
         "94 sequences, must be 95"},
        {"no stage clear first", replace_first(good, "sequence 5\n", "    clear\n", ""),
         "sequence 5 must begin with 'clear'"},
        {"sequence 1 with steps", replace_first(good, "sequence 1\n", "empty\n", "empty\n    clear\n"),
         "sequence 1 is never started"},
        {"an unknown step", replace_first(good, "sequence 3\n", "box in\n", "box sideways\n"),
         "unknown step 'box sideways'"},
        {"a wait too long", replace_first(good, "sequence 3\n", "wait 50\n", "wait 900\n"),
         "wait 900 frames"},
        {"a portrait that does not exist", replace_first(good, "sequence 3\n", "portrait a 45", "portrait a 442"),
         "portrait image 442 does not exist"},
    };
    // Both a nonzero status and the expected message are required, so a refusal for some other
    // reason does not pass.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CheckResult r = run_checker(c.text);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    }
}

// dialog_head(n) gives the first step of sequence n, and the steps are chained through next. The
// shape required is: sequence 1 is empty, every other sequence starts with OP_CLEAR_STAGE, and
// each of the DIALOG_LINES lines is typed by exactly one OP_SAY step across all sequences.
TEST(DialogFile, CompiledSequencesHaveTheirShape) {
    build_dialogs();
    EXPECT_EQ(dialog_head(1), nullptr);
    int lines_typed[DIALOG_LINES] = {};
    for (int n = 0; n < DIALOG_SEQUENCES; n++) {
        if (n == 1) {
            continue;
        }
        ASSERT_NE(dialog_head(n), nullptr) << n;
        EXPECT_EQ(dialog_head(n)->op, OP_CLEAR_STAGE) << n;
        for (DialogStep *s = dialog_head(n); s; s = s->next) {
            EXPECT_NE(s->op, 20) << n;
            if (s->op == OP_SAY) {
                // These bounds asserts guard the lines_typed index before it is incremented.
                ASSERT_GE(s->a, 0);
                ASSERT_LT(s->a, DIALOG_LINES);
                lines_typed[s->a]++;
            }
        }
    }
    // A count of 0 means a line is never typed, and 2 means it is typed twice. Both fail.
    for (int i = 0; i < DIALOG_LINES; i++) {
        EXPECT_EQ(lines_typed[i], 1) << "line " << i;
    }
}

// Positions count next hops from the head starting at 0, the same numbering the checker uses in
// messages such as "sequence 0 step 17".
TEST(DialogFile, CommandStepsWhereTheRoomsExpectThem) {
    build_dialogs();
    struct Case {
        int sequence, position, op, a, b;
    } cases[] = {
        {0, 17, OP_SHUTTERS_OPEN, 0, 0}, {0, 35, OP_SIGNAL, 2, 4},    {13, 73, OP_COUNTDOWN, 4500, 0},
        {13, 74, OP_HUD_SHOW, 0, 0},     {19, 1, OP_GAUGE_SHOW, 999, 0}, {23, 7, OP_COUNTDOWN, 3050, 0},
        {34, 104, OP_WAIT_ROBOT, 0, 0},  {34, 110, OP_WAIT_ROBOT, 0, 0}, {41, 49, OP_SIGNAL, 2, 8},
        {53, 27, OP_WAIT_ROBOT, 0, 0},   {59, 90, OP_HYPER_END, 0, 0},   {70, 98, OP_CLEAR_TEXT, 0, 0},
        {70, 143, OP_MUSIC_START, 0, 0}, {74, 1, OP_SIGNAL, 5, 4},       {88, 70, OP_SIGNAL, 123, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "sequence " << c.sequence << " step " << c.position);
        DialogStep *s = dialog_head(c.sequence);
        // The walk stops on a null next, so a sequence that is too short fails at the ASSERT_NE
        // instead of crashing.
        for (int i = 0; i < c.position && s; i++) {
            s = s->next;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->op, c.op);
        EXPECT_EQ(s->a, c.a);
        EXPECT_EQ(s->b, c.b);
    }
    // Sequence 74's signal is step 1 in the table, so a count of 2 makes that signal its last
    // step.
    EXPECT_EQ(dialog_step_count(74), 2);
    EXPECT_EQ(dialog_step_count(75), 3);
}
