# Rescue tape, room 12 "Soft Landing" (Upper Lift): the proof tape's way down,
# then the Milp. It floats in the big lift hall's upper air, out of reach
# from the floor: step off the rising big lift to the left into it, fall back
# to the floor with it in tow, wait for the lift's next trip, ride it up and
# step off onto the ledge, and take the exit door with the Milp.
#
# the opening talk, skipped line by line
30 -
1 ENTER
6 -
1 ENTER
6 -
1 ENTER
6 -
# push the canister to the deck's edge and wait for lift one
60 RIGHT
140 -
# lift one pauses at the top: push the canister on and stay beside it
30 RIGHT
110 -
# at the landing: push it onto plate 1, hop over it, through door 1
30 RIGHT
10 UP
20 UP+RIGHT
30 RIGHT
# onto the console: lift two goes down empty, the gate opens
13 RIGHT
280 -
# off the console (the gate shuts) and into the pad
6 UP
22 UP+RIGHT
11 RIGHT
4 -
# twenty seconds back
52 DOWN
111 -
# Tock 2: out of the pad, push the second canister onto lift two
4 UP
12 UP+RIGHT
60 RIGHT
# Tock 1 steps on the console: the lift carries Tock 2 and the canister down
140 -
# through the open gate onto plate 3
72 RIGHT
# over the canister, through door 3, onto the big lift
8 UP
16 UP+RIGHT
71 RIGHT
# ride up; step off to the left into the Milp and fall back to the floor
36 -
22 LEFT
# the big lift goes out through the roof and comes back for us
324 -
18 RIGHT
# ride up again and step off onto the ledge with the exit door
49 -
18 RIGHT
14 -
4 RIGHT
10 -
# out with the Milp
1 UP
5 -
1 UP
80 -
