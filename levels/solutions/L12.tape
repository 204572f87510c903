# Proof tape, room 12 "Soft Landing" (Upper Lift): one jump, two Tocks.
# Plan: push the first canister to the edge of the start deck, wait for the
# shuttle lift, push it on and ride down with it; at the landing push it off
# onto plate 1 (door 1 opens), hop over it. Tock 1 stands on the console for
# a while (lift 2 makes its trip empty, the gate opens and shuts), then takes
# the 20-second pad. Tock 2 arrives while Tock 1 is still on the way, pushes
# the second canister onto lift 2 and stays on beside it; Tock 1 steps on the
# console, the lift carries both down and the gate opens. Tock 2 pushes the
# canister through the gate onto plate 3 (door 3 opens), hops over it, walks
# onto the big lift and rides it out through the open roof.
#
# the opening talk, skipped line by line
30 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
# push the canister to the deck's edge and wait for lift one
60 RIGHT
140 -
# lift one pauses at the top: push the canister on and stay beside it
30 RIGHT
110 -
# at the landing: push it onto plate 1, hop over it, through door 1
30 RIGHT
10 UP
20 UP+RIGHT
30 RIGHT
# onto the console: lift two goes down empty, the gate opens
13 RIGHT
280 -
# off the console (the gate shuts) and into the pad
6 UP
22 UP+RIGHT
11 RIGHT
4 -
# twenty seconds back
52 DOWN
111 -
# Tock 2: out of the pad, push the second canister onto lift two
4 UP
12 UP+RIGHT
60 RIGHT
# Tock 1 steps on the console: the lift carries Tock 2 and the canister down
140 -
# through the open gate onto plate 3
72 RIGHT
# over the canister, through door 3, onto the big lift
8 UP
16 UP+RIGHT
71 RIGHT
# up through the open roof
200 -
