# Proof tape, room 10 "In a Tight Spot" (Sky Lift >): no jumps, one Tock.
# Plan: WARDEN's warning plays at the start; walk into the hall, where the
# lockdown seals both floor doors, opens the door up on the left and starts
# the two-minute purge; the echo at the sealed door says "left, then up". Fly
# up onto the ledge, through the upper door, onto the emergency lift: its talk
# starts it. Step off at the top, let Mote open the Sky Lift, and leave.
#
# WARDEN, skipped line by line
30 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
# along the corridor into the hall
75 RIGHT
21 -
# into the lockdown zone; the lockdown talk
25 RIGHT
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
# on to the sealed door 13: the echo
40 RIGHT
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
# back left, up past the ledge's end, over the ledge and through door 14
10 LEFT
26 LEFT
50 UP
12 UP+LEFT
# onto the lift; its talk starts it
63 LEFT
1 ENTER
6 -
1 ENTER
6 -
# ride the lift up the shaft
345 -
# step off at the top before it goes down again, into Mote's talk
62 RIGHT
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
# the Sky Lift is open: face the viewer and leave
72 RIGHT
10 -
1 UP
5 -
1 UP
60 -
