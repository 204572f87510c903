# L14 The Omega 13: proof of solution (no paradoxes)
# Hall 1. Step onto the plate by the start: the hall door opens while Tock stands there.
18 RIGHT
# Stand long enough that pad 13, which only ever goes thirteen seconds back, lands in this wait
# (and long enough that the pad has thirteen seconds of past to give: it refuses before frame 431).
300 -
# Over the post into pad 13, wind it up and let go.
8 RIGHT+UP
14 RIGHT
16 RIGHT+UP
20 -
6 RIGHT
25 -
60 DOWN
1 -
# The old Tock still holds the plate: out of the pad and through the open door.
115 -
4 UP
10 RIGHT+UP
50 RIGHT
# Hall 2: hop over plate B (far from the pad) and stand on plate A, beside the pad.
8 RIGHT+UP
48 RIGHT
# Hold A a long while: the Tock who comes back must find this one already standing here.
300 -
# Into pad 13 and back thirteen seconds.
24 RIGHT+UP
20 -
2 RIGHT
25 -
50 DOWN
1 -
# Second Tock: fly over the first one on plate A and land on plate B.
115 -
16 UP
30 LEFT+UP
50 LEFT
# Hold B. Then back to the pad soon after the first Tock has left it: the next Tock lands
# twenty-six seconds after the first one went back, while that one still holds A.
130 -
6 RIGHT
6 UP
10 RIGHT+UP
36 RIGHT
16 RIGHT+UP
20 -
12 RIGHT
25 -
50 DOWN
1 -
# Third Tock: A and B are both held right now. Straight through both doors before the first
# Tock lets go of A, then face the exit and leave.
120 -
4 UP
10 RIGHT+UP
50 RIGHT
20 -
4 UP
6 -
4 UP
