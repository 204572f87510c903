# Proof tape, room 8 "Target Practice" (High Security Zone): one arrival, two Tocks.
# Plan: push the heavy crate down the crawlway as a shield against bank one and fly up the
# shaft; the talk at the sealed gallery door ends with bank two waking and the door open.
# Tock 1 stands on the button behind the small crate: the one-shot turret spends its shot on
# the crate, the exit door opens while the button is held. Tock 1 holds it, goes back to the
# pad and returns to just after that shot; Tock 2 flies over the shaft, over Tock 1 and the
# lowered turret and leaves while the past Tock 1 still holds the door.
#
# Tock 1: push the heavy crate until the shaft is overhead (bank one's shots stop on it)
370 RIGHT
# up the shaft and onto the roof, at the sealed door: the talk starts; skip it line by line
25 UP
20 UP+RIGHT
40 RIGHT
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
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
# bank two is awake, the door is open: onto the button behind the small crate
42 RIGHT
# the one-shot turret rises and shatters the crate; hold the exit door open
280 -
# turn, hop out of the button's recess, back through the door and over the shaft
12 LEFT
6 LEFT+UP
36 LEFT
24 LEFT+UP
# over the pad's post and down into it
15 LEFT
12 LEFT+UP
8 LEFT
10 -
# wind it up and choose frame ~665, just after the crate shattered
110 DOWN
# Tock 2 materialises on the pad
114 -
# over the post, over the shaft, through the open door
14 RIGHT+UP
6 RIGHT
30 RIGHT+UP
8 -
26 RIGHT
# over Tock 1 on the button and the lowered turret, through the held exit door
26 RIGHT+UP
60 RIGHT
# face the viewer and leave
10 -
1 UP
5 -
1 UP
60 -
