// The text table: names, room labels, tips and dialog lines by number.
#include "sim/dialog_style.h"
#include "sim/text_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// episode_name counts from 1 and text_name from 0 over the same names, so episode 14 is
// text_name(13). Outside 1..36, it gives nullptr.
TEST(TextTable, EpisodeNamesByEpisode) {
    struct Case {
        int episode;
        const char *name;
    } cases[] = {{1, "A Flying Start"}, {2, "Outside The Box"}, {14, "The Omega 13"}, {18, "Synchronized"},
                 {30, "Undone"},        {33, "The Alpha 12"},   {36, "All Good Things"}};
    for (const Case &c : cases) {
        ASSERT_NE(episode_name(c.episode), nullptr);
        EXPECT_STREQ(episode_name(c.episode), c.name);
        EXPECT_STREQ(text_name(c.episode - 1), c.name);
    }
    EXPECT_EQ(episode_name(0), nullptr);
    EXPECT_EQ(episode_name(37), nullptr);
}

TEST(TextTable, RoomLabelsByLabelNumber) {
    struct Case {
        int label;
        const char *text;
    } cases[] = {{0, "Recharging Station"},
                 {1, "- Sector C -"},
                 {9, "Experimental Chamber 6"},
                 {26, "Inner chambers"},
                 {33, "Nothing here to see, move along"},
                 {34, "Shipyard"}};
    for (const Case &c : cases) {
        EXPECT_STREQ(room_label_text(c.label), c.text);
        // Room labels follow the 36 episode names in text_name, so label 0 is entry 36.
        EXPECT_STREQ(text_name(36 + c.label), c.text);
    }
    // A bad level value draws nothing rather than some other text.
    for (int bad : {-1, 35, 1000}) {
        // Unlike episode_name, a label out of range gives an empty string, not nullptr.
        EXPECT_STREQ(room_label_text(bad), "") << bad;
    }
}

TEST(TextTable, Tips) {
    EXPECT_STREQ(tip_text(0), "Tip: Locate your objectives, and find out what obstacles you need to overcome.");
    EXPECT_STREQ(tip_text(4), "Tip: Solution hints might be in dialogs, the episode name or picture at the "
                              "episode selection screen.");
    std::string secret = tip_text(TEXT_SECRET_TIP);
    // rfind from position 0 can only match at the start, so a result of 0 means the tip begins
    // with that text.
    EXPECT_EQ(secret.rfind("Secret Tip: ", 0), 0u);
    EXPECT_NE(secret.find("DOWN"), std::string::npos);
    EXPECT_NE(secret.find("Follow the Leader"), std::string::npos); // the dance's name
    EXPECT_LE(secret.size(), 110u); // typed on the pause screen, one line
    EXPECT_EQ(tip_text(6), nullptr);
    EXPECT_EQ(text_name(TEXT_NAME_COUNT), nullptr);
}

TEST(TextTable, EveryNameIsThere) {
    for (int i = 0; i < TEXT_NAME_COUNT; i++) {
        ASSERT_NE(text_name(i), nullptr) << i;
        EXPECT_GT(strlen(text_name(i)), 0u) << i;
    }
}

// Each '&' breaks a line, so five at most keeps a line to six rows in its box, within 211
// characters.
TEST(TextTable, DialogLinesFitTheirBoxes) {
    for (int i = 0; i < DIALOG_LINES; i++) {
        const char *line = dialog_line(i);
        ASSERT_NE(line, nullptr) << i;
        EXPECT_LE(strlen(line), 211u) << i;
        int breaks = 0;
        for (const char *c = line; *c; c++) {
            breaks += *c == '&';
        }
        EXPECT_LE(breaks, 5) << i;
    }
    EXPECT_EQ(dialog_line(-1), nullptr);
    EXPECT_EQ(dialog_line(DIALOG_LINES), nullptr);
}

// The first character picks the speaker's style. A line with no mark, such as "x", and "!x" both
// get the font 11 style, so '!' is no mark.
TEST(TextTable, SpeakerMarks) {
    struct Case {
        const char *line;
        int font, r, g, b, y, spacing;
    } cases[] = {
        {"%x", 2, 200, 200, 200, 570, 24},  {"{x", 14, 255, 200, 50, 576, 66}, {"}x", 16, 100, 255, 100, 568, 28},
        {"$x", 22, 255, 255, 100, 586, 40}, {"^x", 15, 255, 200, 50, 576, 40}, {"~x", 1, 255, 200, 200, 586, 40},
        {"#x", 8, 200, 255, 200, 586, 40},  {"@x", 10, 255, 200, 150, 586, 40}, {"_x", 22, 255, 200, 150, 586, 40},
        {":x", 10, 150, 255, 255, 586, 40}, {"|x", 10, 200, 255, 150, 586, 40}, {"x", 11, 255, 255, 200, 586, 40},
        {"!x", 11, 255, 255, 200, 586, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Unmarked lines still get a style, so s is used without a null check.
        const SpeakerStyle *s = speaker_style(c.line);
        EXPECT_EQ(s->font, c.font);
        EXPECT_EQ(s->r, c.r);
        EXPECT_EQ(s->g, c.g);
        EXPECT_EQ(s->b, c.b);
        EXPECT_EQ(s->y, c.y);
        EXPECT_EQ(s->spacing, c.spacing);
        // This holds only because no marked style in the table uses font 11.
        EXPECT_EQ(is_speaker_mark(c.line[0]), c.font != 11);
    }
}
