# L5 Predictability: proof of solution (no paradoxes)
# Skip the opening talk; it wakes the chamber power (channel 2) and the pads come alive.
20 -
2 ENTER
# Lesson room: walk into the beam by the start; the first door opens while Tock stands in it.
25 RIGHT
# Stand in the beam long enough that the ten-second pad can reach back into this wait.
260 -
# Hop over the post into the first glittering pad.
24 RIGHT+UP
13 RIGHT
10 -
# Wind it up and let go: ten seconds back.
60 DOWN
1 -
# The old Tock is still standing in the beam, so the door is open: hop out and walk through.
108 -
16 RIGHT+UP
# Under the left ledge, on to the foot of the second pad.
90 RIGHT
# Fly up and back onto the left ledge, into beam X: door 2 opens.
30 UP
25 LEFT+UP
29 LEFT
# Hold beam X for a good while (the third self will need door 2 open late).
150 -
# Off the ledge and down into the second pad (sixteen seconds back).
30 RIGHT
14 RIGHT+UP
18 RIGHT
10 -
60 DOWN
1 -
# Second self arrives on the pad; wait until it has fully formed, then fly up and right
# onto the right ledge, into beam Y: door 3 opens.
108 -
28 UP
26 RIGHT+UP
25 RIGHT
# Hold beam Y, but not too long: the first self must still stand in beam X when the third
# self walks through door 2, and this self must not come back while the first self is
# still on the pad, nor jump so that the third self lands while this one is on the pad.
290 -
# Back down into the second pad and jump again.
28 LEFT
10 LEFT+UP
23 LEFT
8 -
72 DOWN
1 -
# Third self: both old selves stand in their beams right now. Out of the pad and straight
# through doors 2 and 3 before the first self leaves beam X.
110 -
16 RIGHT+UP
117 RIGHT
12 -
# At the exit: face it and leave.
4 UP
6 -
4 UP
120 -
