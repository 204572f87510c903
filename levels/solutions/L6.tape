# Proof tape, room 6 "Mutual Exclusion" (Experimental Chamber 6): two arrivals, three Tocks.
# Plan: Tock 1 walks into the cell while its one-shot door is still open and holds the gate plate;
# Tock 2 arrives in the cell, leaves it before anyone seals it and holds the lock plate on the corridor roof;
# Tock 3 arrives on the gallery pad, steps on the backwards plate (seals the cell, opens the corridor)
# and walks through the corridor, lock and gate doors to the exit.
#
# Tock 1: skip the opening talk (the gauge still slides in)
30 -
1 ENTER
5 -
1 ENTER
# walk right; the backwards plate shuts the vestibule door while we stand on it, hop off and it opens
70 RIGHT
8 RIGHT+UP
# through the hall and the open one-shot door into the cell, onto the gate plate (gate opens)
300 RIGHT
# hold the gate until the runner is through (frame ~1000)
584 -
# hop over the post of the inner timepad and drop into it
8 RIGHT+UP
60 RIGHT
12 RIGHT+UP
4 RIGHT
20 -
8 RIGHT
10 -
# wind it up and choose frame ~130 (first arrival: one left)
240 DOWN
# Tock 2 materialises in the cell
115 -
# out over the post and through the one-shot door while it is still open
14 LEFT+UP
55 LEFT
8 LEFT+UP
22 LEFT
# fly up to the gallery over Tock 1 walking below
55 LEFT+UP
14 LEFT
5 -
# to the end of the gallery, straight up and onto the catwalk
18 RIGHT
34 UP
16 RIGHT+UP
15 RIGHT
20 -
# hop onto the corridor roof and walk to the lock plate above the lock door
18 RIGHT
12 RIGHT+UP
90 RIGHT
# hop onto the plate: the lock door below opens (the "last jump" talk plays)
12 RIGHT+UP
# hold it until frame ~850
279 -
# back along the roof, hop to the catwalk and drop to the gallery
76 LEFT
12 LEFT+UP
60 LEFT
# walk to the gallery timepad, hop the post and drop in
50 LEFT
12 LEFT+UP
4 LEFT
20 -
6 LEFT
5 -
# choose frame ~450 (second and last arrival)
147 DOWN
# Tock 3 materialises on the gallery pad
108 -
# hop the post and run to the end of the gallery
14 RIGHT+UP
46 RIGHT
# take off and pulse the propeller to keep height across to the corridor mouth
10 RIGHT+UP
2 RIGHT
3 RIGHT+UP
2 RIGHT
3 RIGHT+UP
2 RIGHT
3 RIGHT+UP
2 RIGHT
3 RIGHT+UP
2 RIGHT
3 RIGHT+UP
2 RIGHT
3 RIGHT+UP
2 RIGHT
3 RIGHT+UP
2 RIGHT
3 RIGHT+UP
2 RIGHT
3 RIGHT+UP
2 RIGHT
3 RIGHT+UP
# land on the backwards plate: the cell's one-shot door slams for good
30 RIGHT
# hop off it: the corridor door opens (the cell door flashes open and shut)
8 RIGHT+UP
10 RIGHT
40 -
# through the corridor, the lock door (Tock 2) and the gate door (Tock 1) to the exit
162 RIGHT
10 -
# face the viewer and leave
1 UP
5 -
1 UP
60 -
