# Proof tape, room 9 "Delivery" (Storage Facilities): one jump, two Tocks.
# Plan: the button calls one crate; the belt drops it onto the pit plate and
# the hall door opens. Tock 1 flies up to the plate on the shelf (the last
# door opens; the Milp starts following Tock 1), waits, comes back to the
# fifteen-second pad and jumps. Tock 2 walks under the shelf, waits at the
# last door until the past Tock 1 holds it open, and walks out. The Milp stays
# behind with Tock 1.
#
# Tock 1: onto the call button; one crate drops onto the belt
14 RIGHT
20 -
10 RIGHT
16 -
# hop out of the button's pocket and wait at the pit for the crate
8 UP+RIGHT
50 RIGHT
110 -
# over the crate, through the hall door, over the pad and up onto the shelf plate
80 RIGHT
15 UP
30 UP+RIGHT
22 RIGHT
# hold the plate (the last door opens)
140 -
# back off the shelf and down into the pad
30 UP+LEFT
12 -
17 UP+LEFT
3 LEFT
15 -
# wind the pad up and let go: fifteen seconds back
60 DOWN
1 -
# Tock 2 materialises; hop out of the pad, walk under the shelf to the door
110 -
12 UP+RIGHT
# through the held door to the exit; face the viewer and leave
117 RIGHT
10 -
1 UP
5 -
1 UP
60 -
