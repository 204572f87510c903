/*
 * Defines RoomTest and Local again, with members other than the first header's.
 */
#pragma once
class RoomTest {
    int bigger[64] = {};
};
namespace {
struct Local {
    double b;
};
} // namespace
