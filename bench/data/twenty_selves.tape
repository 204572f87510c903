# Twenty selves (bench/data/twenty_selves.txt): one block per self, frame numbers in the comments.
# Self 1 plays from frame 1; every later self from frame 166, right after the rewind to 165,
# and arrives at 190. The same keys on the same frames keep all selves in step.
# run: skelvane-tool run --level bench/data/twenty_selves.txt --episode 3 --tape bench/data/twenty_selves.tape
# self 1
229 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 2
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 3
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 4
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 5
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 6
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 7
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 8
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 9
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 10
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 11
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 12
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 13
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 14
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 15
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 16
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 17
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 18
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 19
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
62 -  # until frame 460
50 DOWN  # wind the pad up, let go: it leaves at frame 548
57 -  # departure; the rewind lands on frame 165
# self 20, the last: it stays
64 -  # until frame 230
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
12 -  # until frame 290
8 UP  # hop back left to the slot before
20 LEFT+UP
20 LEFT
12 -  # until frame 350
8 UP  # hop right to the next slot
20 RIGHT+UP
20 RIGHT
302 -  # stay on pad 20 until frame 700
