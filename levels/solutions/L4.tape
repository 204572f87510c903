# L4 Buildup proof: skip the talk (the purge countdown starts), build a crate+self step at the bottom, climb the racks, then a crate + two selves tower under the exit
# I1: walk right to the crate; ENTER skips the warden's talk, which starts the three-minute countdown
3 -
40 RIGHT
1 RIGHT+ENTER
# push the crate right against the low stack
159 RIGHT
# hop onto the crate
14 UP
8 RIGHT
20 -
# wait on the crate for the next self
500 -
# back to the pad in the floor
205 LEFT
5 -
# wind the pad back to just after the start
146 DOWN
113 -
# I2: out of the pad and right to the crate
16 UP
4 RIGHT+UP
182 RIGHT
30 UP
8 RIGHT+UP
2 RIGHT
20 -
# from I1's head up onto the stack
54 UP
8 RIGHT+UP
14 RIGHT
10 -
# I2 climbs the racks: to the left edge of the stack, then up the zig-zag
18 LEFT
6 -
44 UP
20 LEFT+UP
12 LEFT
10 -
24 LEFT
6 -
44 UP
20 LEFT+UP
12 LEFT
10 -
18 LEFT
6 -
44 UP
20 LEFT+UP
12 LEFT
10 -
19 LEFT
6 -
44 UP
20 LEFT+UP
12 LEFT
10 -
24 RIGHT
6 -
44 UP
20 RIGHT+UP
12 RIGHT
10 -
20 RIGHT
6 -
44 UP
20 RIGHT+UP
12 RIGHT
10 -
# I2 on the top rack: hop over the pad, push the crate against the exit stack
4 RIGHT
14 RIGHT+UP
78 RIGHT
# up onto the crate and wait there for the next two selves
22 UP
10 RIGHT
10 -
570 -
# I2 back to the top pad
64 LEFT
5 -
# wind the top pad back to just after I2 reached the crate
145 DOWN
113 -
# I3: out of the pad and onto I2's head
14 UP
6 RIGHT+UP
40 RIGHT
8 -
40 UP
10 RIGHT
10 -
# I3 waits on I2's head, then back to the top pad
200 -
6 UP
65 LEFT
15 -
# wind back to just after I3 left the pad
98 DOWN
113 -
# I4 (the present): out of the pad, up onto I3's head
5 -
14 UP
6 RIGHT+UP
40 RIGHT
8 -
56 UP
10 RIGHT
10 -
# from the top of the tower up onto the exit stack
50 UP
14 RIGHT+UP
14 RIGHT
10 -
# at the exit: face the door, then leave
2 UP
4 -
2 UP
300 -
