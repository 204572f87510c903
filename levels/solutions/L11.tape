# Proof tape, room 11 "Mind Blowing": one jump, two Tocks.
# Plan: reboot in the booth, through door 1 and door 3 (their talks skipped).
# Push the shelf canister into the gap: it bursts beside the plant jar, whose
# plate was holding door 4. Up through the lab floor; the jar talk brings the
# press online (its gate and its cubicle open). Tock 1 calls a canister from
# the cubicle, climbs in through the gate and pushes it off the right end of
# the gantry onto jar R. It drops to the floor, waits, calls a second canister
# and jumps twenty-five seconds back. Tock 2 climbs in meanwhile and waits
# right of the press; Tock 1's call drops the canister there, and Tock 2
# pushes it left, out through the gate, onto jar L. Doors 6 and 7 open.
# the caption, then the reboot talk and the Gardener, skipped
101 -
1 ENTER
3 -
1 ENTER
3 -
# to door 3; Brask opens it
75 RIGHT
5 -
1 ENTER
20 -
# through; Brask's long call, skipped; up onto the shelf left of the canister
20 RIGHT
1 ENTER+RIGHT
3 RIGHT
3 -
52 UP
12 UP+RIGHT
20 RIGHT
# push it off: it bursts on the floor beside the jar, door 4 opens
22 RIGHT
30 -
# over the gap, through door 4 onto the landing; the canister talk, skipped
12 UP
12 UP+RIGHT
34 RIGHT
1 ENTER+RIGHT
6 RIGHT
3 -
# up through the hole in the lab floor
28 UP+RIGHT
26 UP
10 UP+LEFT
20 LEFT
3 -
# over jar R's plinth, skipping the jar talk: the press comes online (its
# gate and its cubicle open)
1 ENTER
1 -
1 ENTER
1 -
1 ENTER
1 -
1 ENTER+UP
1 UP
1 ENTER+UP
1 UP
1 ENTER+UP
1 UP
1 ENTER+UP
1 UP
1 ENTER+UP
1 UP
1 ENTER+UP
1 UP
1 ENTER+UP
1 UP
1 ENTER+UP
1 UP
1 ENTER+UP
1 UP
1 ENTER+UP
1 UP
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+UP+LEFT
1 UP+LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER+LEFT
1 LEFT
1 ENTER
1 -
1 ENTER
1 -
1 ENTER
1 -
1 ENTER
1 -
1 ENTER
1 -
# into the cubicle, onto the plate: the first canister drops
22 LEFT
6 -
6 UP
8 UP+LEFT
16 -
# out, over the cubicle, down beside jar L's shelf
10 -
22 RIGHT
40 UP
14 UP+LEFT
6 LEFT
6 -
8 -
6 UP
14 UP+LEFT
30 LEFT
8 -
# onto the shelf, up to the perch, through the gate onto the gantry
6 LEFT
4 -
42 UP
10 UP+LEFT
4 LEFT
8 -
6 -
54 UP
14 UP+RIGHT
30 RIGHT
6 -
# push the canister right, off the end: it bursts on jar R's plinth
134 RIGHT
24 -
# drop after it and wait beside the pad
24 RIGHT
36 -
26 LEFT
10 -
420 -
# over the pad into the cubicle: the plate drops a second canister (frame ~1790)
6 UP
20 UP+LEFT
10 LEFT
10 -
14 LEFT
4 -
6 UP
8 UP+LEFT
16 -
# out and into the pad: twenty-five seconds back
8 -
22 RIGHT
8 UP+RIGHT
10 RIGHT
10 -
7 UP
8 UP+RIGHT
3 RIGHT
14 -
3 RIGHT
12 -
50 DOWN
110 -
# Tock 2 (frame ~1320): over the cubicle onto jar L's shelf
4 LEFT
30 UP
20 UP+LEFT
40 LEFT
6 -
4 UP
22 UP+LEFT
16 LEFT
6 -
# up to the perch, through the gate, under the press to its right side
6 -
54 UP
14 UP+RIGHT
30 RIGHT
6 -
50 RIGHT
10 -
# Tock 1 calls the press; push its canister left, through the gate and off
# the perch onto jar L
150 -
143 LEFT
30 -
# down to the floor, through doors 6 and 7 to the exit
60 LEFT
2 -
34 LEFT
6 -
# face the viewer and leave
4 DOWN
10 -
4 UP
60 -
