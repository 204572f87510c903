# Rescue tape, room 15 "Short Fuse": the proof plan, but Tock 2 takes the Milp.
# Tock 1 never goes near the shaft; Tock 2 climbs onto the ledge, flies up the
# shaft to touch the Milp first, then runs under the shelf through the open gate.
# Plan: the hall button wakes the turret, its shot arms the three-second bomb,
# the bomb bursts off its plate and the hall door opens. In the gallery Tock 1
# waits by the trigger button, presses it (the one-second bomb over the gate
# will burst) and jumps fifteen seconds back from the pad. Tock 2 walks under the
# shelf and through the gate while it is still open; the past Tock 1 pulls
# the trigger, the bomb bursts, the gate shuts and the exit opens.
# the talk: walk in and skip Brask's lines; the blast shutter opens
20 -
30 ENTER+RIGHT
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
1 ENTER
3 -
# Tock 1: onto the hall button; the turret fires, three beeps, the door opens
75 RIGHT
90 -
# hop out of the button's pocket and walk into the gallery doorway
8 UP+RIGHT
90 RIGHT
1 LEFT
# wait, then step onto the trigger button
40 -
16 RIGHT
14 -
# hop out and into the pad; wind it and let go: fifteen seconds back
10 UP+RIGHT
9 RIGHT
9 UP
6 UP+RIGHT
8 RIGHT
1 LEFT
25 -
50 DOWN
1 -
# Tock 2 materialises; hop out of the pad, under the shelf, through the open gate
112 -
34 UP
8 UP+RIGHT
10 RIGHT
5 RIGHT
42 UP
10 -
95 RIGHT
# the past Tock 1 pulls the trigger; the bomb bursts, the gate shuts, the exit opens
150 -
1 DOWN
8 -
1 UP
30 -
