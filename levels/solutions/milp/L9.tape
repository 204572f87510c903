# Rescue tape, room 9 "Delivery": the same plan, but Tock 2 reaches the Milp
# before the past Tock 1 does. The Milp follows whoever touches it first, so
# Tock 1 keeps its stay on the plate short (the jump lands Tock 2 earlier),
# Tock 2 flies straight onto the shelf, takes the Milp, drops off the far end
# before Tock 1 lands there, and leaves with it when the held door opens.
#
# Tock 1, as in the proof tape, up to the shelf plate
14 RIGHT
20 -
10 RIGHT
16 -
8 UP+RIGHT
50 RIGHT
110 -
80 RIGHT
15 UP
30 UP+RIGHT
22 RIGHT
# a short stay on the plate
60 -
# back into the pad
30 UP+LEFT
12 -
17 UP+LEFT
3 LEFT
15 -
# fifteen seconds back
60 DOWN
1 -
110 -
# Tock 2: straight up out of the pad and onto the shelf; the Milp follows
22 UP
20 UP+RIGHT
10 RIGHT
6 -
# over the plate and off the far end, before the past Tock 1 lands on it
24 UP+RIGHT
20 -
# wait at the last door; through it when it opens, out with the Milp
8 RIGHT
35 -
61 RIGHT
10 -
1 UP
5 -
1 UP
60 -
