# L2 Outside The Box: proof tape. A past self holds the shelf button while Tock walks through the last door.
# opening talk: let it start, then skip it (Mote opens the first door)
50 -
2 ENTER
# into the crate bay; skip the crate talk when it starts
70 RIGHT
2 RIGHT+ENTER
# push the crate into the button's recess
110 RIGHT
# hop over the crate and walk through the open door into the hallway
12 UP
6 RIGHT+UP
40 RIGHT
# the grid fault talk starts in the hallway (skip)
2 RIGHT+ENTER
60 RIGHT
# the pad hall: Mote notices the timepad (skip)
25 RIGHT
2 RIGHT+ENTER
# hop onto the pad's left post and drop in between the posts
30 RIGHT
12 UP
4 RIGHT+UP
20 RIGHT
# Mote's lesson at the pad (skip)
2 ENTER
# fly up to the shelf and stand on its button: the last door opens
8 UP
44 LEFT+UP
15 -
# hold the button a while (the door stays open while something stands here)
120 -
# walk off the shelf, back to the pad and drop in between the posts
30 RIGHT
20 RIGHT
12 UP
4 RIGHT+UP
20 RIGHT
# wind the pad up and let the chosen moment run back to just after leaving the pad
# (the first DOWN turns Tock to face the pad, the second one winds it up)
3 DOWN
3 -
84 DOWN
1 -
# let go at frame 500: the world runs back and Tock arrives on the pad while its past self flies to the shelf
112 -
# hop out over the right post and walk through the door the past self is holding open
12 UP
4 RIGHT+UP
63 RIGHT
# past the door Tock greets its past self; let the line play out
150 -
# stand in the exit doorway, face it, leave
2 UP
4 -
2 UP
40 -
