# The machines room's play: while the pod runs, the robot plays one stage
# of the memory game (its first move is left) and lets go in stage 2, which
# shows a score of 1.
20 -
20 DOWN
12 DOWN+LEFT
10 DOWN
58 -
