# L1 A Flying Start: wake up, walk to the wall, get the propeller, fly over it, then three hops up the shaft to the exit
# wake-up talk: hold SPACE to hurry the lines; walking comes back after the shutter lifts
215 SPACE
# walk to the door, it opens at the end of the talk
150 RIGHT+SPACE
# on to the wall
60 RIGHT
1 RIGHT+ENTER
30 RIGHT
1 ENTER
30 -
# propeller is back: up and over the wall
70 UP+RIGHT
# the battery ran dry over the wall: drop into the hall, where the battery talk starts
35 RIGHT
# skip it
1 RIGHT+ENTER
80 RIGHT
8 -
# first hop: straight up beside the ledge, then over onto it
49 UP
10 UP+RIGHT
20 RIGHT
# second hop: to the left end of the ledge, straight up, then left onto the next one
28 LEFT
4 -
46 UP
12 UP+LEFT
12 LEFT
# third hop: back to the right end, straight up, then right onto the exit floor
8 RIGHT
4 -
46 UP
12 UP+RIGHT
14 RIGHT
# exit: stand in the doorway, UP to face it, UP again to go through
2 RIGHT
6 -
1 UP
4 -
1 UP
80 -
