// Two fixtures of one name in two headers: the clash the check refuses.
#pragma once
class RoomTest {
    int small = 0;
};
namespace {
struct Local {
    int a;
};
} // namespace
