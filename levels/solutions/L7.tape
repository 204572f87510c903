# L7 Solitude: proof of solution (no paradoxes), four selves, three jumps
# Skip Mote's goodbye.
20 -
2 ENTER
# onto the hall plate and hold the hall door open for a good while
35 RIGHT
300 -
# out of the pit and over the post into the twelve-second pad
20 RIGHT+UP
16 RIGHT
10 -
# twelve seconds back
60 DOWN
1 -
# second self arrives on the pad; the first still stands on the hall plate
112 -
# hop the post and walk through the open door
18 RIGHT+UP
60 RIGHT
# up onto the ledge and into the pit of the ledge plate
10 RIGHT+UP
22 UP
18 RIGHT+UP
22 RIGHT
# hold the ledge plate for a long while: the first of the twin doors stays open
410 -
# hop out of the plate's pit and over the post into the twenty-second pad
18 RIGHT+UP
7 RIGHT
10 -
# twenty seconds back
60 DOWN
1 -
# the third self arrives beside the second, who still holds the ledge plate
116 -
# out of the pad, off the end of the ledge, back under it to the floor plate
18 RIGHT+UP
34 RIGHT
120 LEFT
# hold the floor plate (second twin door open) until the second self is about to leave the ledge plate
354 -
# back up onto the ledge, across the empty ledge plate and into the twenty-second pad again
20 UP
38 RIGHT+UP
6 RIGHT
16 -
24 RIGHT+UP
11 RIGHT
10 -
60 DOWN
1 -
# the fourth self arrives while the second holds the ledge plate and the third the floor plate
116 -
18 RIGHT+UP
128 RIGHT
# through both twin doors while both plates are held; face the exit and leave
4 -
6 UP
