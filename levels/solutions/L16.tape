# Proof tape, room 16 "Backtracking": one jump, two Tocks.
# Plan: Tock 1 walks the whole room, holds the plate at the gallery's end,
# lets go (the exit door and the cross door behind it shut) and comes back
# along the gallery to the free pad; it winds the pad back almost to the
# start. Tock 2 walks the room again through the still open cross door
# and leaves while the past Tock 1 stands on the plate.
# Tock 1: out of the pit and along the corridor under the gallery
10 RIGHT
40 UP+RIGHT
# past the gallery's end, up the shaft and onto the plate (exit door and cross door open)
165 RIGHT
52 UP
6 UP+LEFT
10 LEFT
12 -
9 LEFT
# hold the plate for a long while
150 -
# let go (both doors shut) and walk the gallery back; drop to the landing (the echo talks)
8 UP+LEFT
200 LEFT
25 -
# skip the echo; into the free pad
4 ENTER
6 -
10 LEFT
15 -
# wind it far back, to frame 130, and let go
183 DOWN
1 -
# Tock 2: wait until it has formed and hop out of the pad
113 -
6 UP
4 UP+RIGHT
# through the still open cross door and across the pit
50 RIGHT
# up onto the corridor, under the plate where the past Tock 1 stands, through the exit door
40 UP+RIGHT
187 RIGHT
# face the viewer and leave
8 -
1 DOWN
8 -
1 UP
20 -
