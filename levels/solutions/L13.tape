# L13 Clear Purpose: proof of solution (no paradoxes)
# Lower lab: onto the stop plate by the start; the dispenser stops and the belt empties.
26 RIGHT
40 -
# Skip Brask's talk.
2 ENTER
# Stay on the plate: the last crates ride out of the beam and the lab door opens.
380 -
# Into the pad (fifteen seconds back) and go.
6 UP
10 RIGHT+UP
14 RIGHT+UP
20 -
2 RIGHT
25 -
60 DOWN
1 -
# The old Tock still holds the plate, so the beam is clear and the door open: run through it.
120 -
4 UP
10 RIGHT+UP
175 RIGHT
20 -
# Up the shaft: onto the ledge, through the hole, onto the upper floor.
40 UP
14 RIGHT+UP
30 -
10 RIGHT+UP
40 UP
20 LEFT+UP
30 -
# Upper lab: onto the stop plate under the dispenser and hold it for ten seconds.
78 LEFT
250 -
# Walk to the door at the far end of the slow belt; the gap left by the stop reaches the beam
# there later, and the door opens.
6 UP
10 LEFT+UP
80 LEFT
10 -
68 LEFT
15 -
# At the exit: face it and leave.
4 UP
6 -
4 UP
