// The level type table: what one script line of each type builds, from a
// fresh world, pinned field by field.
#include "frame/random.h"
#include "sim_fixture.h"

#include <cstdio>
#include <set>

// Fixture that builds one script line from scratch and turns the result into a single text: each
// entity, each scheduled event, each nonzero play value and the number of random draws. This way a
// whole build can be compared with one string.
class LevelTypes : public SimTest {
protected:
    // Builds one script line alone, in theme 0, with the simulation
    // generator at a fixed seed, and describes what it built.
    static std::string build(const char *text) {
        // The reset, theme 0 and fixed seed make every build start alike. Without them, entities
        // left from the previous line, themed picture numbers or a moved generator would change
        // the description.
        reset_world();
        reset_play_state();
        play.level_theme = 0;
        sim_srand(RANDOM_SEED);
        LevelLine line;
        // The line is parsed and built directly, with no load, so no room lines or tick layer
        // appear in the output.
        parse_level_line(text, &line);
        build_level_line(line);
        return describe_world();
    }

    // Fields filled from the generator hold the values drawn after this seed. Changing the seed
    // changes every table row that shows a nonzero draw count.
    static constexpr uint32_t RANDOM_SEED = 1234;

private:
    static std::string number(double v) {
        char text[32];
        // %g prints whole numbers without a fraction and values such as 0.8 briefly, so one helper
        // covers int, bool and double fields.
        snprintf(text, sizeof text, "%g", v);
        return text;
    }

    // Kind and position, then every field that differs from a new entity's.
    static std::string describe(const Entity *e) {
        // A default-built Entity is the baseline. Only fields that differ from it are printed, so
        // a builder that sets a field to its default value leaves no trace in the text.
        static const Entity fresh;
        // Kind and position are always printed, even when they are zero.
        std::string s = "kind " + number(e->kind) + " at " + number(e->x) + "," + number(e->y);
        auto field = [&](const char *name, double value, double initial) {
            // Fields are compared after conversion to double, so a bool prints as 1 and an int as
            // a whole number.
            if (value != initial) {
                s += std::string(" ") + name + " " + number(value);
            }
        };
        field("w", e->width, fresh.width);
        field("h", e->height, fresh.height);
        field("solid", e->solid, fresh.solid);
        field("image", e->image, fresh.image);
        field("frame_image", e->frame_image, fresh.frame_image);
        field("state", e->state, fresh.state);
        field("anim", e->anim, fresh.anim);
        field("anim_tick", e->anim_tick, fresh.anim_tick);
        field("link", e->link, fresh.link);
        field("link_mode", e->link_mode, fresh.link_mode);
        field("subtype", e->subtype, fresh.subtype);
        field("p1", e->param1, fresh.param1);
        field("p2", e->param2, fresh.param2);
        field("p3", e->param3, fresh.param3);
        field("p4", e->param4, fresh.param4);
        field("c1", e->counter1, fresh.counter1);
        field("c2", e->counter2, fresh.counter2);
        field("c3", e->counter3, fresh.counter3);
        field("push_x", e->push_x, fresh.push_x);
        field("push_y", e->push_y, fresh.push_y);
        field("dx", e->draw_dx, fresh.draw_dx);
        field("dy", e->draw_dy, fresh.draw_dy);
        field("flip", e->flip, fresh.flip);
        field("angle", e->angle, fresh.angle);
        field("fade", e->fade, fresh.fade);
        field("shrink", e->shrink, fresh.shrink);
        field("signal", e->signal, fresh.signal);
        field("carry", e->carry_stamp, fresh.carry_stamp);
        field("prev_x", e->prev_x, fresh.prev_x);
        field("prev_y", e->prev_y, fresh.prev_y);
        // Only the presence of a track node is shown, because its address changes from run to run.
        if (e->track_node) {
            s += " track";
        }
        return s;
    }

    static std::string describe_world() {
        std::string s;
        auto add = [&](const std::string &part) {
            s += (s.empty() ? "" : "; ") + part;
        };
        // Entities are listed in world order, and the robot that world.present_robot points to is
        // marked "present"; the type 1 and 63 rows show it.
        for (const Entity *e = world.head; e; e = e->next) {
            add(describe(e) + (e == world.present_robot ? " present" : ""));
        }
        // Events follow in list order, with their instance number and whether they carry a track.
        for (const ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
            add("event " + number(ev->type) + " frame " + number(ev->frame) + " arg1 " + number(ev->arg1) +
                " arg2 " + number(ev->arg2) + " instance " + number(ev->instance) + (ev->track ? " track" : ""));
        }
        // Play values are printed only when nonzero. A type 31 line at x 0 would therefore print
        // nothing for room_left.
        const std::pair<const char *, int> values[] = {
            {"room_left", play.room_left},
            {"room_top", play.room_top},
            {"room_right", play.room_right},
            {"room_bottom", play.room_bottom},
            {"horizon", play.horizon_y},
            {"arrival_limit", play.arrival_limit},
            {"arrivals_left", play.arrivals_left},
            {"exit_dialog", play.exit_dialog},
            {"camera_x", play.camera_x},
            {"camera_y", play.camera_y},
            {"instances", play.instance_count},
            {"timepad", play.timepad_present},
            {"hyper_chamber", play.hyper_chamber_present},
            {"tall_lift", play.type67_lift},
        };
        for (auto [name, value] : values) {
            if (value != 0) {
                add(std::string(name) + " " + number(value));
            }
        }
        // The draw count is printed only when it is nonzero. A search that fails prints "draws
        // -1".
        if (int draws = draws_since_seed()) {
            add("draws " + number(draws));
        }
        return s;
    }

    // How many values the build drew from the simulation generator (it
    // leaves the generator reseeded).
    static int draws_since_seed() {
        uint32_t after = sim_rand_state();
        sim_srand(RANDOM_SEED);
        // The search gives up after 100 steps and returns -1, which the description then shows.
        for (int draws = 0; draws < 100; draws++) {
            if (sim_rand_state() == after) {
                return draws;
            }
            sim_rand();
        }
        return -1;
    }
};

// A script line and the exact description that building it alone must produce.
struct BuiltLine {
    const char *line; // "type x y a b"
    const char *built;
};

// One line of every type, with arguments that take the less plain branch
// where a type has one (odd a, a channel and mode, a special b). Sizes are
// those of the pictures. When a type is meant to build something else, the
// failure prints the new description to put here.
static const BuiltLine BUILT[] = {
    {"0 1000 2000 0 0", "kind 6 at 1000,2000 w 40 h 40 solid 1 image 0 frame_image 0"},
    {"1 1000 2000 0 1",
     "kind 5 at 1050,2055 w 40 h 65 solid 1 frame_image 7 state 18 anim 1 link 60 p4 1 push_x 0.8 push_y 0.8 "
     "dx -49 dy -27 track present; "
     "event 0 frame 0 arg1 1050 arg2 2055 instance 1 track; "
     "camera_x 558; "
     "camera_y 1703; "
     "instances 1"},
    {"2 1000 2000 0 0",
     "kind 0 at 1000,2000 w 40 h 40 solid 1 image 8 frame_image 8 link 3558 push_x 0.9 push_y 0.9; draws 1"},
    {"3 1000 2000 0 0",
     "kind 0 at 1000,2000 w 60 h 60 solid 1 image 9 frame_image 9 link 3558 push_x 0.6 push_y 0.6; draws 1"},
    {"4 1000 2000 0 0",
     "kind 0 at 1000,2000 w 80 h 80 solid 1 image 10 frame_image 10 link 3558 push_x 0.3 push_y 0.3; draws 1"},
    {"5 1000 2000 1201 10004",
     "kind 6 at 1055,2100 w 20 h 30 solid 1; "
     "kind 6 at 1122,2100 w 20 h 30 solid 1; "
     "kind 8 at 1083,2115 w 30 h 5 solid 1 image 93 frame_image 93 state 32 link 12 link_mode 1 p3 -100 dx -82 "
     "dy -108; "
     "timepad 1"},
    {"6 1000 2000 1231 7", "kind 10 at 1000,2000 w 80 h 80 link 12 p1 7 p2 1 p3 3"},
    {"7 1000 2000 551 0",
     "kind 11 at 1000,2010 w 60 h 10 solid 1 image 53 frame_image 53 link 5 link_mode 20 p1 10"},
    {"8 1000 2000 1211 0",
     "kind 6 at 1000,2000 w 40 h 20 solid 1; "
     "kind 12 at 1000,2020 w 40 h 100 solid 1 frame_image 54 state 53 anim 21 link 12 link_mode 2 dy -20"},
    {"9 1000 2000 301 50",
     "kind 13 at 1000,2000 w 45 h 50 frame_image 61 state 58 anim 25 link 3 link_mode 1 push_y 50"},
    {"10 1000 2000 300 50",
     "kind 13 at 992,2000 w 45 h 50 frame_image 61 state 61 anim 27 link 3 link_mode 1 push_y 50 flip 1"},
    {"11 1000 2000 1201 3", "kind 14 at 1000,2000 w 1 h 1 link 12 link_mode 1 p1 128 p2 3"},
    {"12 1000 2000 0 0", "kind 6 at 1000,2000 w 80 h 40 solid 1 image 72 frame_image 72"},
    {"13 1000 2000 0 0", "kind 6 at 1000,2000 w 120 h 40 solid 1 image 73 frame_image 73"},
    {"14 1000 2000 0 0", "kind 6 at 1000,2000 w 160 h 40 solid 1 image 74 frame_image 74"},
    {"15 1000 2000 0 0", "kind 6 at 1000,2000 w 40 h 80 solid 1 image 75 frame_image 75"},
    {"16 1000 2000 0 0", "kind 6 at 1000,2000 w 40 h 120 solid 1 image 76 frame_image 76"},
    {"17 1000 2000 0 0", "kind 6 at 1000,2000 w 40 h 160 solid 1 image 77 frame_image 77"},
    {"18 1000 2000 0 0", "kind 6 at 1000,2000 w 80 h 80 solid 1 image 78 frame_image 78"},
    {"19 1000 2000 0 0", "kind 6 at 1000,2000 w 20 h 40 solid 1 image 79 frame_image 79"},
    {"20 1000 2000 0 0", "kind 6 at 1000,2000 w 40 h 40 image 80 frame_image 80"},
    {"21 1000 2000 0 0", "kind 6 at 1000,2000 w 200 h 20 solid 1 image 81 frame_image 81"},
    {"22 1000 2000 0 0", "kind 6 at 1000,2000 w 80 h 20 solid 1 image 82 frame_image 82"},
    {"23 1000 2000 0 0", "kind 6 at 1000,2000 w 20 h 80 solid 1 image 83 frame_image 83"},
    {"24 1000 2000 0 0", "kind 6 at 1000,2000 w 240 h 40 solid 1 image 84 frame_image 84"},
    {"25 1000 2000 0 0", "kind 6 at 1000,2000 w 120 h 120 solid 1 image 85 frame_image 85"},
    {"26 1000 2000 0 0", "kind 6 at 1000,2000 w 40 h 20 solid 1 image 86 frame_image 86"},
    {"27 1000 2000 0 0", "kind 6 at 1000,2000 w 80 h 40 image 87 frame_image 87"},
    {"28 1000 2000 0 0", "kind 6 at 1000,2000 w 40 h 80 image 88 frame_image 88"},
    {"29 1000 2000 0 0", "kind 6 at 1000,2000 w 120 h 20 image 89 frame_image 89"},
    {"30 1000 2000 0 0", "kind 15 at 1000,2000 w 200 h 120 image 90 frame_image 90 state 75"},
    {"31 1000 2000 0 0", "room_left 1000; room_top 2000"},
    {"32 1000 2000 0 0", "room_right 1000; room_bottom 2000"},
    {"33 1000 2000 0 12", "kind 16 at 1000,2000 w 160 h 20 solid 1 frame_image 94 state 63 anim 29 p2 -2"},
    {"34 1000 2000 101 3",
     "kind 16 at 1000,2000 w 240 h 20 solid 1 image 97 frame_image 97 state 64 anim 30 link 1 link_mode 1 p2 3"},
    {"35 1000 2000 0 5", "kind 16 at 1000,2000 w 320 h 20 solid 1 frame_image 100 state 63 anim 32 p2 5"},
    {"36 1000 2000 201 99",
     "kind 15 at 1000,2000 w 100 h 80 image 103 frame_image 103; "
     "kind 6 at 1000,2000 w 20 h 80 solid 1; "
     "kind 6 at 1080,2000 w 20 h 80 solid 1; "
     "kind 6 at 1020,2000 w 60 h 5 solid 1; "
     "kind 18 at 1000,2000 w 100 h 80 image 104 frame_image 104 fade 150; "
     "kind 17 at 1020,2005 w 60 h 60 image 105 frame_image 105 state 66 link 2 link_mode 1 p1 1 c3 1 dx -20 dy -5"},
    {"37 1000 2000 0 0",
     "kind 0 at 1000,2000 w 60 h 60 solid 1 image 106 frame_image 106 link 3558 push_x 0.4 push_y 0.4; draws 1"},
    {"38 1000 2000 101 13",
     "kind 1 at 1000,2000 w 80 h 20 solid 1 image 108 frame_image 108 state 67 link 1 link_mode 1 p1 -3"},
    {"39 1000 2000 0 0", "kind 15 at 1000,2000 w 80 h 40 image 109 frame_image 109; kind 7 at 1000,1980 w 20 h 20"},
    {"40 1000 2000 0 0", "kind 15 at 1000,2000 w 80 h 40 image 110 frame_image 110"},
    {"41 1000 2000 0 0", "kind 15 at 1000,2000 w 80 h 40 image 111 frame_image 111; kind 7 at 1000,2040 w 20 h 20"},
    {"42 1000 2000 510 30",
     "kind 19 at 1008,2020 w 4 h 100 image 112 frame_image 112 link 5 link_mode 4 subtype 1 p1 30 dx -8 dy -20"},
    {"43 1000 2000 0 2", "kind 1 at 1000,2000 w 80 h 20 solid 1 image 113 frame_image 113 state 69 p1 2"},
    {"44 1000 2000 0 0", "kind 1 at 1000,2000 w 80 h 20 solid 1 image 114 frame_image 114 state 69"},
    {"45 1000 2000 101 0",
     "kind 15 at 1000,2000 w 120 h 120 image 120 frame_image 120; "
     "kind 2 at 1060,2120 w 1 h 1 solid 1 frame_image 115 state 76 anim 34 link 1 link_mode 1 dx -60 dy -120"},
    {"46 1000 2000 120 50", "event 5 frame 50 arg1 1 arg2 0 instance 0"},
    {"47 1000 2000 301 75", "event 9 frame 75 arg1 3 arg2 1 instance 0"},
    {"48 1000 2000 0 0", "event 12 frame 1 arg1 0 arg2 0 instance 0"},
    {"49 1000 2000 0 9", "event 10 frame 9 arg1 0 arg2 0 instance 0"},
    {"50 1000 2000 0 4", "exit_dialog 4"},
    {"51 1000 2000 0 11", "event 11 frame 11 arg1 0 arg2 0 instance 0"},
    {"53 1000 2000 0 0", "kind 19 at 1000,2000 w 90 h 208 subtype 4"},
    {"54 1000 2000 0 0", "kind 6 at 1000,2000 w 80 h 80 image 129 frame_image 129"},
    {"55 1000 2000 0 0", "kind 6 at 1000,2000 w 120 h 80 image 130 frame_image 130"},
    {"56 1000 2000 0 30", "kind 21 at 1000,2000 w 80 h 80 p3 30"},
    {"57 1000 2000 0 0", "kind 15 at 1000,2000 w 160 h 120 image 142 frame_image 142 state 75"},
    {"58 1000 2000 0 0", "kind 15 at 1000,2000 w 240 h 160 image 143 frame_image 143 state 75"},
    {"59 1000 2000 0 0", "kind 15 at 1000,2000 w 320 h 200 image 144 frame_image 144 state 75"},
    {"60 1000 2000 0 0", "kind 18 at 1002,2000 w 80 h 120 image 145 frame_image 145"},
    {"61 1000 2000 0 1", "kind 15 at 1000,2000 w 120 h 80 image 146 frame_image 146 flip 1"},
    {"62 1000 2000 0 0",
     "kind 6 at 960,2000 w 80 h 100 solid 1; "
     "kind 6 at 1120,2000 w 80 h 100 solid 1; "
     "kind 22 at 1000,2000 w 160 h 100 image 153 frame_image 153"},
    {"63 1000 2000 0 0",
     "kind 6 at 1040,2000 w 80 h 30 solid 1; "
     "kind 6 at 1000,2000 w 40 h 80 solid 1; "
     "kind 6 at 1120,2000 w 40 h 80 solid 1; "
     "kind 5 at 1060,2035 w 40 h 65 solid 1 frame_image 7 state 17 anim 1 link 60 p4 1 push_x 0.8 push_y 0.8 "
     "dx -49 dy -27 angle 128 track present; "
     "kind 22 at 1000,2000 w 160 h 80 image 154 frame_image 154; "
     "event 0 frame 0 arg1 1060 arg2 2035 instance 1 track; "
     "camera_x 568; "
     "camera_y 1683; "
     "instances 1"},
    {"64 1000 2000 0 200", "arrival_limit 95; arrivals_left 95"},
    {"65 1000 2000 200 0",
     "kind 19 at 1020,2008 w 160 h 4 image 164 frame_image 164 link 2 link_mode 3 subtype 2 dx -20 dy -8"},
    {"66 1000 2000 301 0",
     "kind 19 at 1020,2008 w 320 h 4 image 165 frame_image 165 link 3 link_mode 3 subtype 3 dx -20 dy -8"},
    {"67 1000 2000 100 4",
     "kind 1 at 1000,2040 w 80 h 20 solid 1 image 166 frame_image 166 state 69 link 1 link_mode 1 p1 4 dy -46; "
     "tall_lift 1"},
    {"68 1000 2000 0 0",
     "kind 24 at 1000,2000 w 40 h 60 solid 1 image 167 frame_image 167 link 3558 subtype 7 p2 50 p3 2000 "
     "push_x 0.5 push_y 0.5; "
     "draws 1"},
    {"69 1000 2000 1211 300",
     "kind 6 at 1030,2100 w 10 h 20 solid 1; "
     "kind 6 at 1090,2100 w 10 h 20 solid 1; "
     "kind 25 at 1050,2115 w 30 h 5 solid 1 image 178 frame_image 178 state 90 subtype 15 p3 300 p4 120 c2 12 "
     "dx -50 dy -108; "
     "hyper_chamber 1"},
    {"70 1000 2000 0 0", "kind 15 at 1000,2000 w 100 h 100 image 184 frame_image 184 state 75"},
    {"71 1000 2000 0 0", "kind 26 at 1000,2000 w 80 h 80"},
    {"72 1000 2000 1 0",
     "kind 27 at 1000,2000 w 50 h 70 solid 1 image 196 frame_image 196 subtype 8 p3 1 c1 3558; draws 1"},
    {"73 1000 2000 0 0",
     "kind 27 at 1000,2000 w 60 h 80 solid 1 image 200 frame_image 200 subtype 8 c1 3558; draws 1"},
    {"74 1000 2000 0 0",
     "kind 27 at 1000,2000 w 40 h 50 solid 1 image 201 frame_image 201 subtype 8 c1 3558; draws 1"},
    {"75 1000 2000 0 0", "kind 28 at 1000,2000 w 80 h 80 image 70 frame_image 70 subtype 9 angle -10"},
    {"76 1000 2000 0 30",
     "kind 29 at 1000,2000 w 78 h 48 solid 1 image 227 frame_image 227 link 750 subtype 10 p4 50"},
    {"77 1000 2000 400 0", "kind 30 at 1000,2000 w 110 h 110 image 234 frame_image 234 state 82 link 4"},
    {"78 1000 2000 0 0",
     "kind 15 at 960,1980 w 110 h 70 image 244 frame_image 244; "
     "kind 31 at 1000,2000 w 30 h 30 image 235 frame_image 235 state 87 p2 4 c2 3558 angle 168; "
     "draws 3"},
    {"79 1000 2000 0 0", "kind 15 at 1000,2000 w 120 h 120 image 238 frame_image 238"},
    {"80 1000 2000 0 0", "kind 15 at 1000,2000 w 80 h 160 image 239 frame_image 239"},
    {"81 1000 2000 0 0", "kind 15 at 1000,2000 w 200 h 100 image 240 frame_image 240"},
    {"82 1000 2000 0 0", "kind 15 at 1000,2000 w 160 h 80 image 241 frame_image 241"},
    {"83 1000 2000 0 0", "kind 15 at 1000,2000 w 60 h 120 image 242 frame_image 242"},
    {"84 1000 2000 0 0", "kind 15 at 1000,2000 w 240 h 120 image 243 frame_image 243"},
    {"85 1000 2000 300 3", "kind 32 at 1000,2000 w 40 h 40 c2 3 c3 3"},
    {"86 1000 2000 0 0",
     "kind 34 at 1000,2000 w 60 h 60 solid 1 image 252 frame_image 252 link 3558 subtype 12 push_x 0.5 push_y 0.5; "
     "draws 1"},
    {"87 1000 2000 0 0",
     "kind 33 at 1000,2000 w 60 h 60 solid 1 image 252 frame_image 252 link 3558 subtype 12 push_x 0.5 push_y 0.5; "
     "draws 1"},
    {"88 1000 2000 0 0", "kind 15 at 1000,2000 w 400 h 200 image 313 frame_image 313 state 75"},
    {"89 1000 2000 7 1",
     "kind 35 at 1000,2000 w 40 h 40 solid 1 state 21 c1 7 c3 1 push_x 0.8 push_y 0.8 dx -40 dy -20"},
    {"90 1000 2000 0 0",
     "kind 36 at 1000,2000 w 220 h 210 solid 1 state 92 link 9 subtype 17 push_x 0.2 push_y 0.2"},
    {"91 1000 2000 0 0", "kind 38 at 1000,2000 w 160 h 120 image 372 frame_image 372"},
    {"92 1000 2000 0 0", "kind 15 at 1000,2000 w 200 h 160 image 374 frame_image 374"},
    {"95 1000 2000 0 0",
     "kind 22 at 1320,2080 w 160 h 100 image 420 frame_image 420; "
     "kind 39 at 1000,2000 w 500 h 300 image 413 frame_image 413 link 123"},
    {"96 1000 2000 0 0", "kind 6 at 1000,2000 w 80 h 80 solid 1"},
    {"97 1000 2000 0 0", "horizon 2000"},
    {"98 1000 2000 0 0", "kind 39 at 1000,2000 w 80 h 80"},
};

// Every table row must describe its build exactly, and no type may appear in two rows.
TEST_F(LevelTypes, EveryTypeBuildsWhatItAlwaysHas) {
    std::set<int> seen;
    for (const BuiltLine &c : BUILT) {
        LevelLine line;
        parse_level_line(c.line, &line);
        // A failed insert means the type was already seen, so two rows test the same type.
        EXPECT_TRUE(seen.insert(line.type).second) << "two lines of type " << line.type;
        EXPECT_EQ(build(c.line), c.built) << c.line;
    }
    // A type the loader accepts and this table leaves out is a gap in it.
    for (int type = 0; type <= 98; type++) {
        bool refused = type == 52 || type == 93 || type == 94;
        EXPECT_EQ(seen.count(type), refused ? 0u : 1u) << "type " << type;
    }
}

// Ids with no type build nothing when build_level_line is called directly. The outer ids and the
// limits of a 32-bit int check that no range test lets them through.
TEST_F(LevelTypes, IdsWithoutATypeBuildNothing) {
    for (const char *line : {"52 1000 2000 101 1", "93 1000 2000 101 1", "94 1000 2000 101 1", "99 1000 2000 101 1",
                             "-1 1000 2000 101 1", "999 1000 2000 101 1", "1000 1000 2000 101 1",
                             "2147483647 1000 2000 101 1", "-2147483648 1000 2000 101 1"}) {
        // An empty description means no entity, no event, no nonzero play value and no draw from
        // the generator.
        EXPECT_EQ(build(line), "") << line; // not even a random draw
    }
}
