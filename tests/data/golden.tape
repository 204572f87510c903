# The golden pictures' play: idle, walk onto the pad, turn, hold the pad
# until it selects, let go; the robot warps back to frame 150 and fades in.
240 -
41 RIGHT
10 -
1 DOWN
10 -
60 DOWN
100 -
